// SPDX-License-Identifier: GPL-3.0-or-later
// The program as a user starts and closes it, in a directory of its own so
// that its settings file is the test's. Header only: a test that includes it
// links the shell.
#pragma once

#include "Recorder.h"
#include "common/core/TextFile.h"
#include "shell/Mrvbase.h"
#include "shell/Settings.h"
#include "shell/Startup.h"
#include "shell/core/IniFormat.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mervik::test {

struct ProgramTest : ::testing::Test {
    Recorder rec;
    QTemporaryDir dir;
    QString puvodni = QDir::currentPath();
    // The main window, as main() holds it.
    TFmrvbase* Fmrvbase = nullptr;

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        QDir::setCurrent(dir.path());
    }
    void TearDown() override {
        konec();
        QDir::setCurrent(puvodni);
    }
    // The start: every window, the settings, the first activation.
    void start() {
        Fmrvbase = VytvorOkna();
        PripojNastaveni(Fmrvbase);
        Fmrvbase->show();
    }
    // Closing as the user does: the settings are saved.
    void zavri() {
        Fmrvbase->close();
        konec();
    }
    // Ending without the closing steps.
    void konec() {
        delete Fmrvbase;
        Fmrvbase = nullptr;
    }
    std::vector<std::string> radky() {
        std::vector<std::string> l;
        EXPECT_TRUE(CtiRadky(shell::kSouborNastaveni, l).ok);
        return l;
    }
};

} // namespace mervik::test
