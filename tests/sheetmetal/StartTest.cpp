// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing scale at the program's start: its settings lines are read and
// written whether or not a sheet-metal window is ever opened.
#include "Program.h"
#include "Najdi.h"
#include "Recorder.h"
#include "common/Okna.h"
#include "common/core/TextFile.h"
#include "sheetmetal/Scal.h"
#include "shell/Mrvbase.h"
#include "shell/Settings.h"
#include "shell/Startup.h"
#include "shell/core/IniFormat.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace mervik;

namespace {

struct Start : test::ProgramTest {
    void SetUp() override {
        Merit = {};
        ProgramTest::SetUp();
    }
    // A settings file of defaults with the scale's two lines as given.
    void soubor(const char* n1, const char* n2) {
        std::vector<std::string> l{shell::kHlavickaNastaveni};
        for (const auto& r : shell::TabulkaNastaveni()) l.push_back(r.vychozi ? r.vychozi : "");
        l[48] = n1;
        l[49] = n2;
        ASSERT_TRUE(PisRadky(shell::kSouborNastaveni, l).ok);
    }
};

} // namespace

TEST_F(Start, ScaleReadAtStartIsInForceWithoutItsDialog) {
    soubor("1", " 20 ");
    start();
    EXPECT_EQ(Merit.n1, 1);
    EXPECT_EQ(Merit.n2, 20);
    EXPECT_EQ(Fmrvbase->Registr()->Hotove("TFscal"), nullptr);
    QDialog* w = Fmrvbase->Okno(Kalkulacka::Ohyb);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(test::child<QLabel>(w, "Label18")->text(), "M 1:20");
    EXPECT_EQ(Fmrvbase->Registr()->Hotove("TFscal"), nullptr);
    zavri();
    // never confirmed in the dialog: written back as read
    const auto l = radky();
    EXPECT_EQ(l.at(48), "1");
    EXPECT_EQ(l.at(49), " 20 ");
    EXPECT_TRUE(rec.messages.isEmpty());
}

TEST_F(Start, ScaleConfirmedInTheDialogIsWhatTheFileKeeps) {
    soubor("1", "1");
    start();
    QDialog* w = Fmrvbase->Okno(Kalkulacka::Rozvin);
    ASSERT_NE(w, nullptr);
    rec.onModal = [](QDialog* d) {
        d->show();
        d->findChild<QLineEdit*>("Em1")->setText("1");
        d->findChild<QLineEdit*>("Em2")->setText("0.25");
        d->findChild<QPushButton*>("Ok")->click();
        return d->result();
    };
    test::child<QPushButton>(w, "Bscale")->click();
    EXPECT_EQ(test::child<QLabel>(w, "Label19")->text(), "M 1:0.25");
    zavri();
    const auto l = radky();
    EXPECT_EQ(l.at(48), "1.0");
    EXPECT_EQ(l.at(49), "0.25");
    // and the next start takes it
    start();
    EXPECT_EQ(Merit.k, 4);
}
