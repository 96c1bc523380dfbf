// SPDX-License-Identifier: GPL-3.0-or-later
#include "Najdi.h"
#include "Program.h"
#include "Recorder.h"
#include "common/Widgets.h"
#include "shell/Mrvbase.h"
#include "shell/Settings.h"
#include "shell/Startup.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

// Drives the program from its main window into the chain window and checks what opens, in what
// order, and which inputs last. The fixture's otevri() sets the recorder's modal callback, clicks
// the opening button and runs the given actions while that click is still being handled. The
// restart test calls it three times: to enter values, to find them again after zavri() and
// start(), and to see the defaults after the reset.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

using namespace mervik;
using test::child;

namespace {

struct RetezOtevreni : test::ProgramTest {
    // Opens "Řetězy" from the main window and runs what the user does in it.
    void otevri(const std::function<void(QDialog*)>& uvnitr) {
        rec.onModal = [&](QDialog* d) {
            // Aproximace opens a second dialog from inside uvnitr; without this test the callback
            // would run again on that one.
            if (d->objectName() != "Fretez") return 0;
            d->show(); // as the modal showing does: the window's activation
            uvnitr(d);
            d->hide();
            return 0;
        };
        child<QPushButton>(Fmrvbase, "Bretez")->click();
        // The callback refers to this call's parameter, so it must not stay set after the return.
        rec.onModal = nullptr;
    }
};

} // namespace

TEST_F(RetezOtevreni, ButtonAndMenuItemOpenTheChainWindow) {
    start();
    EXPECT_TRUE(child<QPushButton>(Fmrvbase, "Bretez")->isEnabled());
    EXPECT_TRUE(child<QAction>(Fmrvbase, "M1VypRet1")->isEnabled());
    child<QPushButton>(Fmrvbase, "Bretez")->click();
    child<QAction>(Fmrvbase, "M1VypRet1")->trigger();
    EXPECT_EQ(rec.log, (QStringList{"modal Fretez", "modal Fretez"}));
}

TEST_F(RetezOtevreni, AproximaceOpensTheInterpolationToolOverTheChainWindow) {
    start();
    otevri([](QDialog* d) { child<QPushButton>(d, "Aproximace")->click(); });
    EXPECT_EQ(rec.log, (QStringList{"modal Fretez", "modal Faprox"}));
}

TEST_F(RetezOtevreni, InputsSurviveARestartAndResetIniBringsTheDefaultsBack) {
    start();
    otevri([](QDialog* d) {
        child<RadioGroup>(d, "Rtz")->Button(4)->click();
        child<QLineEdit>(d, "Ap")->setText("1234");
        child<QLineEdit>(d, "Ozret")->setText("08 B");
        child<QLineEdit>(d, "K7")->setText("0.9");
    });
    zavri();

    start();
    otevri([](QDialog* d) {
        EXPECT_EQ(child<RadioGroup>(d, "Rtz")->ItemIndex(), 4);
        // the opening refreshes the pages, and so writes each number out
        EXPECT_EQ(child<QLineEdit>(d, "Ap")->text(), "1234.000");
        EXPECT_EQ(child<QLineEdit>(d, "Ozret")->text(), "08 B");
        EXPECT_EQ(child<QLineEdit>(d, "K7")->text(), "0.900");
        // Input type 4 leaves Ov out, so the restored type has to take effect on the fields too.
        EXPECT_TRUE(child<QLineEdit>(d, "Ov")->isHidden());
    });
    // The reset happens in the running program, and the next opening must show the defaults
    // without another start().
    child<QAction>(Fmrvbase, "M1NasIni1")->trigger();
    otevri([](QDialog* d) {
        EXPECT_EQ(child<RadioGroup>(d, "Rtz")->ItemIndex(), 0);
        EXPECT_EQ(child<QLineEdit>(d, "Ap")->text(), "1000.000");
        EXPECT_EQ(child<QLineEdit>(d, "Ozret")->text(), "12 B");
        EXPECT_EQ(child<QLineEdit>(d, "K7")->text(), "1.101");
        EXPECT_FALSE(child<QLineEdit>(d, "Ov")->isHidden());
    });
}
