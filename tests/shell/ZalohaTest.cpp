// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/core/Zaloha.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include <unistd.h>

using namespace mervik::shell;
namespace fs = std::filesystem;

namespace {

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

struct Pripad {
    const char* popis;
    std::string soubor;                // the foreign Mervik.ini
    std::optional<std::string> zaloha; // an earlier Mervik.ini.bak
    std::string poZaloze;              // the backup afterwards
    bool ulozena;
    const char* vezprave;
};

class ZalohaTest : public ::testing::TestWithParam<Pripad> {
protected:
    fs::path dir;
    void SetUp() override {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        for (char& ch : name)
            if (ch == '/') ch = '_';
        dir = fs::temp_directory_path() / ("mervik_zaloha_" + std::to_string(::getpid()) + "_" + name);
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
};

} // namespace

TEST_P(ZalohaTest, KeepsTheFileOnceAndSaysSo) {
    const Pripad& c = GetParam();
    const fs::path ini = dir / "Mervik.ini";
    std::ofstream(ini, std::ios::binary) << c.soubor;
    if (c.zaloha) std::ofstream(dir / "Mervik.ini.bak", std::ios::binary) << *c.zaloha;
    const Zaloha z = ZalohujCiziNastaveni(ini.string());
    EXPECT_EQ(z.ulozena, c.ulozena);
    EXPECT_NE(z.zprava.find(c.vezprave), std::string::npos) << z.zprava;
    EXPECT_NE(z.zprava.find("Mervik.ini.bak"), std::string::npos) << z.zprava;
    EXPECT_EQ(slurp(dir / "Mervik.ini.bak"), c.poZaloze);
    EXPECT_EQ(slurp(ini), c.soubor); // the file itself waits for the save
}

INSTANTIATE_TEST_SUITE_P(Cases, ZalohaTest, ::testing::Values(
    Pripad{"garbage", std::string("\x01\xFF\x00garbage", 10), std::nullopt, std::string("\x01\xFF\x00garbage", 10),
           true, "je uložen v souboru"},
    Pripad{"another program's", "[General]\nwidth=3\n", std::nullopt, "[General]\nwidth=3\n", true, "je uložen"},
    Pripad{"UTF-8 with a mark", "\xEF\xBB\xBFNastaven\xC3\xAD\r\n", std::nullopt, "\xEF\xBB\xBFNastaven\xC3\xAD\r\n",
           true, "je uložen"},
    Pripad{"empty, no backup yet", "", std::nullopt, "", true, "je uložen"},
    Pripad{"the same backup is there", "garbage", std::string("garbage"), "garbage", true, "je uložen"},
    Pripad{"an earlier backup of other bytes", "new garbage", std::string("old garbage"), "new garbage", true,
           "je uložen"},
    Pripad{"empty, an earlier backup stays", "", std::string("old garbage"), "old garbage", false, "prázdný"}));

TEST(Zaloha, BackupThatCannotBeWrittenIsSaid) {
    const fs::path dir = fs::temp_directory_path() / ("mervik_zaloha_dir_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "Mervik.ini.bak" / "inner");
    std::ofstream(dir / "Mervik.ini", std::ios::binary) << "garbage";
    const Zaloha z = ZalohujCiziNastaveni((dir / "Mervik.ini").string());
    EXPECT_FALSE(z.ulozena);
    EXPECT_NE(z.zprava.find("nelze uložit"), std::string::npos) << z.zprava;
    EXPECT_TRUE(fs::is_directory(dir / "Mervik.ini.bak" / "inner"));
    fs::remove_all(dir);
}
