// SPDX-License-Identifier: GPL-3.0-or-later
#include "Najdi.h"
#include "Program.h"
#include "Recorder.h"
#include "belts/Remeny.h"
#include "common/core/TextFile.h"
#include "shell/Mrvbase.h"
#include "shell/Settings.h"
#include "shell/Startup.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace mervik;
using test::child;


namespace {

// okno() asks the main window for the belt dialog, so a test calls start() before it and again
// after closing.
struct OtevreniTest : test::ProgramTest {
    QDialog* okno() { return Fmrvbase->Okno(Kalkulacka::Remeny); }
};

} // namespace

TEST_F(OtevreniTest, ButtonAndMenuItemOpenTheBeltWindow) {
    start();
    EXPECT_TRUE(child<QPushButton>(Fmrvbase, "Bremen")->isEnabled());
    EXPECT_TRUE(child<QAction>(Fmrvbase, "M1VypRem1")->isEnabled());
    // Entries recorded during start() are dropped, so the comparison below sees just the two
    // openings.
    rec.log.clear();
    child<QPushButton>(Fmrvbase, "Bremen")->click();
    child<QAction>(Fmrvbase, "M1VypRem1")->trigger();
    EXPECT_EQ(rec.log, (QStringList{"modal Fremeny", "modal Fremeny"}));
    EXPECT_NE(qobject_cast<TFremeny*>(okno()), nullptr);
}

TEST_F(OtevreniTest, InputsSurviveARestartAndResetBringsTheDefaults) {
    start();
    QDialog* w = okno();
    ASSERT_TRUE(w);
    // The category is switched before the profile is picked, so index 1 is taken from the narrow
    // list and means SPA.
    test::child<RadioGroup>(w, "RGtrem")->Button(1)->click();
    test::child<QComboBox>(w, "CBtrem")->setCurrentIndex(1);
    test::child<RadioGroup>(w, "RGtzat")->Button(3)->click();
    test::child<RadioGroup>(w, "RGtpohuzk")->Button(1)->click();
    test::child<RadioGroup>(w, "RGprovoz")->Button(2)->click();
    test::child<RadioGroup>(w, "Rtza")->Button(4)->click();
    // Not a number on purpose: the raw text must come back, not a parsed value.
    test::child<QLineEdit>(w, "Eom")->setText("abc");
    test::child<QLineEdit>(w, "Eap")->setText("650");
    zavri();
    const std::vector<std::string> l = radky();
    ASSERT_EQ(l.size(), 163u);
    const std::vector<std::string> ulozene(l.begin() + 147, l.end());
    // In file order: size combination, category, classic and narrow machine type, load, operation,
    // profile, then the nine fields. The 1.8 was not typed; the service choices above proposed it.
    EXPECT_EQ(ulozene, (std::vector<std::string>{"4", "1", "0", "1", "3", "2", "1", "abc", "1035", "160", "224", "1.4",
                                                 "650", "6", "1.8", "2"}));

    start();
    // The dialog is fetched anew from the restarted main window; the earlier pointer is not
    // reused.
    w = okno();
    ASSERT_TRUE(w);
    EXPECT_EQ(test::child<RadioGroup>(w, "RGtrem")->ItemIndex(), 1);
    EXPECT_EQ(test::child<QComboBox>(w, "CBtrem")->currentText(), QString::fromUtf8("SPA  (dříve 12,5 x 10)"));
    EXPECT_EQ(test::child<RadioGroup>(w, "RGtzat")->ItemIndex(), 3);
    EXPECT_EQ(test::child<RadioGroup>(w, "RGtpohuzk")->ItemIndex(), 1);
    EXPECT_EQ(test::child<RadioGroup>(w, "RGprovoz")->ItemIndex(), 2);
    EXPECT_EQ(test::child<RadioGroup>(w, "Rtza")->ItemIndex(), 4);
    EXPECT_EQ(test::child<QLineEdit>(w, "Eom")->text(), "abc");
    EXPECT_EQ(test::child<QLineEdit>(w, "Eap")->text(), "650");

    // The reset acts on the dialog already fetched, so the same pointer must show the defaults
    // without a restart.
    child<QAction>(Fmrvbase, "M1NasIni1")->trigger();
    EXPECT_EQ(test::child<RadioGroup>(w, "RGtrem")->ItemIndex(), 0);
    EXPECT_EQ(test::child<QComboBox>(w, "CBtrem")->currentText(), QString::fromUtf8("B    (dříve 17 x 11)"));
    EXPECT_EQ(test::child<RadioGroup>(w, "RGtzat")->ItemIndex(), 1);
    EXPECT_EQ(test::child<RadioGroup>(w, "Rtza")->ItemIndex(), 0);
    EXPECT_EQ(test::child<QLineEdit>(w, "Eom")->text(), "1450");
    EXPECT_EQ(test::child<QLineEdit>(w, "Eap")->text(), "500");
    EXPECT_EQ(test::child<QLineEdit>(w, "Ec2")->text(), "1.1");
}
