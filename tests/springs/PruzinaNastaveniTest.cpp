// SPDX-License-Identifier: GPL-3.0-or-later
// The springs window in the whole program: opened from the main window, its
// inputs kept in the settings file from one run to the next.
#include "Najdi.h"
#include "Program.h"
#include "Recorder.h"
#include "common/core/TextFile.h"
#include "shell/Mrvbase.h"
#include "shell/Settings.h"
#include "shell/Startup.h"
#include "springs/Pruzina.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

using namespace mervik;
using test::child;

namespace {

// Runs the whole program and reaches the springs dialog through the main window, so menu wiring,
// saving and loading are exercised together. A test calls start() first, since otevri() goes
// through Fmrvbase, then changes widgets by object name. zavri() ends the run and radky() gives
// the settings lines to compare. A window pointer belongs to one run, so it is fetched again after
// a restart.
struct PruzinaNastaveni : test::ProgramTest {
    // The window as the user opens it.
    QDialog* otevri() {
        QDialog* w = Fmrvbase->Okno(Kalkulacka::Pruziny);
        if (w) w->show();
        return w;
    }
};

TEST_F(PruzinaNastaveni, ButtonAndMenuItemOpenTheSpringWindow) {
    start();
    // Drops what start-up recorded, so the comparison sees just the two openings, one from the
    // button and one from the menu.
    rec.log.clear();
    child<QPushButton>(Fmrvbase, "Pruziny")->click();
    child<QAction>(Fmrvbase, "M1VypPruz1")->trigger();
    EXPECT_EQ(rec.log, (QStringList{"modal Fpruzina", "modal Fpruzina"}));
}

TEST_F(PruzinaNastaveni, InputsAndChoicesSurviveARestart) {
    start();
    QDialog* w = otevri();
    ASSERT_NE(w, nullptr);
    child<QLineEdit>(w, "E1pf8")->setText("700");
    child<QLineEdit>(w, "E3pf0")->setText("abc");
    child<QComboBox>(w, "Matpru2")->setCurrentIndex(4);
    child<QRadioButton>(w, "RG2typoka_3")->click();
    // Typed after the eye type is clicked, because choosing a type overwrites Ko with its preset.
    // The other order would lose 1.01.
    child<QLineEdit>(w, "E2ko")->setText("1.01");
    child<QRadioButton>(w, "Lock3Epvd2")->click();
    child<QRadioButton>(w, "RGoprpl_1")->click();
    w->hide();
    zavri();
    const auto l = radky();
    EXPECT_EQ(l.at(84), "700");      // line 85
    EXPECT_EQ(l.at(122), "1.01");    // line 123
    EXPECT_EQ(l.at(123), "3");       // line 124
    EXPECT_EQ(l.at(124), "4");       // line 125
    EXPECT_EQ(l.at(126), "abc");     // line 127
    EXPECT_EQ(l.at(146), "2");       // line 147
    EXPECT_EQ(l.at(103), "1");       // line 104

    start();
    w = otevri();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(child<QLineEdit>(w, "E1pf8")->text(), "700.000");
    // Still 1.01 beside eye type 3, so restoring the type must not put its preset over the saved
    // Ko.
    EXPECT_EQ(child<QLineEdit>(w, "E2ko")->text(), "1.01");
    EXPECT_TRUE(child<QRadioButton>(w, "RG2typoka_3")->isChecked());
    EXPECT_EQ(child<QComboBox>(w, "Matpru2")->currentIndex(), 4);
    // G was never typed here; 68500 follows from material row 4 being selected again on load.
    EXPECT_EQ(child<QLineEdit>(w, "E2g")->text(), "68500");
    EXPECT_TRUE(child<QRadioButton>(w, "Lock3Epvd2")->isChecked());
    EXPECT_FALSE(child<QLineEdit>(w, "E3pvd2")->isHidden());
    EXPECT_TRUE(child<QLineEdit>(w, "E3pvd")->isHidden());
    EXPECT_TRUE(child<QLineEdit>(w, "E1zo")->isHidden());
    // text that is no number reads as 0 and shows so
    EXPECT_EQ(child<QLineEdit>(w, "E3pf0")->text(), "0.000");
}

TEST_F(PruzinaNastaveni, ResetIniBringsBackTheDefaults) {
    start();
    QDialog* w = otevri();
    ASSERT_NE(w, nullptr);
    child<QLineEdit>(w, "E1pf8")->setText("700");
    child<QRadioButton>(w, "RG2typoka_0")->click();
    child<QComboBox>(w, "Matpru3")->setCurrentIndex(5);
    child<QRadioButton>(w, "Lock1Eppv")->click();
    w->hide();
    // The reset runs in the same session with the window hidden, so the values checked below come
    // from reopening it, not from a restart.
    child<QAction>(Fmrvbase, "M1NasIni1")->trigger();
    w = otevri();
    EXPECT_EQ(child<QLineEdit>(w, "E1pf8")->text(), "600.000");
    EXPECT_TRUE(child<QRadioButton>(w, "RG2typoka_1")->isChecked());
    // 1.07 comes back together with eye type 1, and Rm 1470.0 below together with material row 2.
    EXPECT_EQ(child<QLineEdit>(w, "E2ko")->text(), "1.07");
    EXPECT_EQ(child<QComboBox>(w, "Matpru3")->currentIndex(), 2);
    EXPECT_TRUE(child<QRadioButton>(w, "Lock1Epvd")->isChecked());
    EXPECT_EQ(child<QLineEdit>(w, "E3rm")->text(), "1470.0");
}

} // namespace
