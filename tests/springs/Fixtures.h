// SPDX-License-Identifier: GPL-3.0-or-later
// Shared inputs of the spring tests: the default inputs of each tab and a
// temporary directory for data-file fixtures.
#pragma once

#include <unistd.h>
#include "springs/core/DataPruziny.h"
#include "springs/core/Materials.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace springs_test {

using namespace mervik::springs;

// Group row r of the built-in table put into the data as the window does.
inline void DosadSkupinu(DataPruziny& d, TabulkaPevnosti& p, int r) {
    ASSERT_TRUE(VyberSkupinu(r, p));
    const auto& s = SkupinyMaterialu[static_cast<size_t>(r)];
    d.Rm = s.Rm;
    d.PomerTauDm = s.PomerTauDm;
    d.G = s.G;
    d.ro = s.ro;
}

// Compression tab defaults: D = 70 given, group row 0, ground ends.
inline DataPruziny VychoziTlacna(TabulkaPevnosti& p) {
    DataPruziny d;
    d.F1 = 3;
    d.F8 = 600;
    d.L1 = 350;
    d.L8 = 120;
    d.h = 230;
    d.D = 70;
    d.Nz = 2;
    d.Zo = 2;
    d.PomerTau8 = 0.80;
    DosadSkupinu(d, p, 0);
    return d;
}

// Tension tab defaults: D = 46.45 given, group row 2, Ko = 1.07.
inline DataPruziny VychoziTazna(TabulkaPevnosti& p) {
    DataPruziny d;
    d.F1 = 10;
    d.F8 = 250;
    d.L1 = 330;
    d.L8 = 570;
    d.h = 240;
    d.D = 46.45;
    d.PomerTau8 = 0.92;
    d.Ko = 1.07;
    DosadSkupinu(d, p, 2);
    return d;
}

// Tension-with-preload tab defaults.
inline DataPruziny VychoziPredpeti(TabulkaPevnosti& p) {
    DataPruziny d;
    d.F0 = 20;
    d.F1 = 30;
    d.F8 = 270;
    d.L1 = 170;
    d.L8 = 410;
    d.h = 240;
    d.D = 46.45;
    d.PomerTau8 = 0.92;
    DosadSkupinu(d, p, 2);
    return d;
}

struct TempDir {
    std::filesystem::path path;
    TempDir() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("mervik_springs_") + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" + info->name();
        for (char& ch : name)
            if (ch == '/') ch = '_';
        path = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TempDir() { std::filesystem::remove_all(path); }
    std::string soubor(const std::string& name) const { return (path / name).string(); }
};

} // namespace springs_test
