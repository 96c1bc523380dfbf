// SPDX-License-Identifier: GPL-3.0-or-later
#include "Extremni.h"
#include "Najdi.h"
#include "Recorder.h"
#include "common/Aprox.h"

#include <QAccessible>
#include <QApplication>
#include <QFocusEvent>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace mervik;
using test::child;

namespace {
// Drives the approximation window as a user would: it fills fields found by object name, presses
// the compute button and reads the result labels. The tests cover interpolation in one and two
// dimensions, the rewriting of inputs to three decimals, and which widgets each mode shows. They
// also cover the error text with its beep, and extreme inputs. GoogleTest builds a new fixture for
// each test, so neither field contents nor the beep count carry over.
struct AproxWindowTest : ::testing::Test {
    // Declared before the window, so it is constructed first and destroyed last.
    test::Recorder rec;
    TFaprox w;
    // Qt reports a child as visible only when its window is shown, so the visibility checks depend
    // on this.
    void SetUp() override { w.show(); }
    // Sets the texts without leaving a field or computing; the fields for the second dimension
    // keep what they hold.
    void fill1d(const char* x1, const char* x, const char* x2, const char* h11, const char* h21) {
        child<QLineEdit>(&w, "Ex1")->setText(x1);
        child<QLineEdit>(&w, "Exv")->setText(x);
        child<QLineEdit>(&w, "Ex2")->setText(x2);
        child<QLineEdit>(&w, "Eh11")->setText(h11);
        child<QLineEdit>(&w, "Eh21")->setText(h21);
    }
};
} // namespace

TEST_F(AproxWindowTest, FirstOpeningTurnsPlaceholdersIntoZeros) {
    for (QLineEdit* e : {child<QLineEdit>(&w, "Ex1"), child<QLineEdit>(&w, "Exv"), child<QLineEdit>(&w, "Ex2"), child<QLineEdit>(&w, "Ey1"), child<QLineEdit>(&w, "Eyv"), child<QLineEdit>(&w, "Ey2"), child<QLineEdit>(&w, "Eh11"), child<QLineEdit>(&w, "Eh21"), child<QLineEdit>(&w, "Eh12"), child<QLineEdit>(&w, "Eh22")})
        EXPECT_EQ(e->text(), "0.000") << e->objectName().toStdString();
    // The result label stays hidden until something has been computed.
    EXPECT_FALSE(child<HodnotaPopisek>(&w, "Vysledek1d")->isVisible());
    EXPECT_FALSE(child<QLineEdit>(&w, "Ey1")->isVisible());
}

// Inputs are kept as text because the case covers parsing and formatting as well as the
// arithmetic.
struct OneDCase {
    const char *x1, *x, *x2, *h11, *h21, *shown;
    int beeps;
};

// Adds parameters to the plain window fixture, so each case runs in its own window.
class AproxOneD : public AproxWindowTest, public ::testing::WithParamInterface<OneDCase> {};

TEST_P(AproxOneD, ResultLabel) {
    const auto& c = GetParam();
    fill1d(c.x1, c.x, c.x2, c.h11, c.h21);
    child<QPushButton>(&w, "Bvypoc")->click();
    // The label must appear for failed cases too, since it also carries the error text.
    EXPECT_TRUE(child<HodnotaPopisek>(&w, "Vysledek1d")->isVisible());
    EXPECT_FALSE(child<HodnotaPopisek>(&w, "Vysledek2d")->isVisible());
    EXPECT_EQ(child<HodnotaPopisek>(&w, "Vysledek1d")->text(), c.shown);
    EXPECT_EQ(rec.beeps, c.beeps);
}

// The first case is 100 + (200 - 100) * 5 / 10 = 150; x = 15 continues the same line to 250. With
// x1 equal to x2 there is no slope, so a result exists only when both table values agree.
INSTANTIATE_TEST_SUITE_P(Cases, AproxOneD, ::testing::Values(
    OneDCase{"0", "5", "10", "100", "200", "150.000", 0},
    OneDCase{"0", "15", "10", "100", "200", "250.000", 0},   // extrapolates without a word
    OneDCase{"3", "7", "3", "5", "5", "5.000", 0},
    OneDCase{"3", "7", "3", "5", "6", "Chyba", 1},
    OneDCase{"0", "1e300", "1e-300", "0", "1e300", "Chyba", 1})); // beyond the range of numbers

TEST_F(AproxWindowTest, TwoDimensionalCell) {
    // Selecting the second mode is what reveals the extra fields checked next.
    child<RadioGroup>(&w, "Rtyp")->SetItemIndex(1);
    EXPECT_TRUE(child<QLineEdit>(&w, "Ey1")->isVisible());
    EXPECT_TRUE(child<QLineEdit>(&w, "Eh22")->isVisible());
    // Along x the halfway point gives 5 at y1 and 25 at y2; y = 10 is halfway from 0 to 20, so the
    // result is 15.
    fill1d("0", "5", "10", "0", "10");
    child<QLineEdit>(&w, "Ey1")->setText("0");
    child<QLineEdit>(&w, "Eyv")->setText("10");
    child<QLineEdit>(&w, "Ey2")->setText("20");
    child<QLineEdit>(&w, "Eh12")->setText("20");
    child<QLineEdit>(&w, "Eh22")->setText("30");
    child<QPushButton>(&w, "Bvypoc")->click();
    EXPECT_EQ(child<HodnotaPopisek>(&w, "Vysledek2d")->text(), "15.000");
    EXPECT_TRUE(child<HodnotaPopisek>(&w, "Vysledek2d")->isVisible());
    EXPECT_FALSE(child<HodnotaPopisek>(&w, "Vysledek1d")->isVisible());
}

TEST_F(AproxWindowTest, ComputesWithTheRewrittenValue) {
    // 2.71828 shows as 2.718 and the result uses 2.718
    fill1d("0", "2.71828", "10", "0", "1000");
    // The click alone must rewrite the field, as no focus event is sent. The unrounded input would
    // give 271.828.
    child<QPushButton>(&w, "Bvypoc")->click();
    EXPECT_EQ(child<QLineEdit>(&w, "Exv")->text(), "2.718");
    EXPECT_EQ(child<HodnotaPopisek>(&w, "Vysledek1d")->text(), "271.800");
}

TEST_F(AproxWindowTest, BackToOneDimensionHidesWithoutClearing) {
    child<RadioGroup>(&w, "Rtyp")->SetItemIndex(1);
    // Already written with three decimals, so reformatting cannot be mistaken for clearing in the
    // last two checks.
    child<QLineEdit>(&w, "Ey1")->setText("4.000");
    child<QLineEdit>(&w, "Eh22")->setText("9.000");
    // Computing before the switch lets the checks below also cover a result left over from the
    // two-dimensional mode.
    child<QPushButton>(&w, "Bvypoc")->click();
    // Goes through the button itself, so the group's index has to follow a click as well as a
    // call.
    child<RadioGroup>(&w, "Rtyp")->Button(0)->click();
    EXPECT_EQ(child<RadioGroup>(&w, "Rtyp")->ItemIndex(), 0);
    for (QWidget* hidden : std::initializer_list<QWidget*>{child<QLineEdit>(&w, "Ey1"), child<QLineEdit>(&w, "Eyv"), child<QLineEdit>(&w, "Ey2"), child<QLineEdit>(&w, "Eh12"), child<QLineEdit>(&w, "Eh22"), child<HodnotaPopisek>(&w, "Vysledek1d"), child<HodnotaPopisek>(&w, "Vysledek2d")})
        EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
    EXPECT_EQ(child<QLineEdit>(&w, "Ey1")->text(), "4.000");
    EXPECT_EQ(child<QLineEdit>(&w, "Eh22")->text(), "9.000");
}

TEST_F(AproxWindowTest, LeavingAFieldRewritesIt) {
    child<QLineEdit>(&w, "Ex1")->setFocus();
    child<QLineEdit>(&w, "Ex1")->setText("abc");
    // focus moves on within the window: the field's exit
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    // sendEvent delivers the event before returning, so the text can be checked at once, without
    // relying on real focus changes.
    QApplication::sendEvent(child<QLineEdit>(&w, "Ex1"), &out);
    // Text that is not a number becomes zero.
    EXPECT_EQ(child<QLineEdit>(&w, "Ex1")->text(), "0.000");
    child<QLineEdit>(&w, "Ex2")->setText("1,5");
    QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason); // leaving the window is no exit
    QApplication::sendEvent(child<QLineEdit>(&w, "Ex2"), &away);
    // The comma is still there, which shows that the field was not reformatted.
    EXPECT_EQ(child<QLineEdit>(&w, "Ex2")->text(), "1,5");
}

TEST_F(AproxWindowTest, ResultReadsAsItsValueAndAbsurdInputsGiveChybaNeverDigits) {
    // x lies halfway between 1 and 2, so the result is halfway between 10 and 20.
    fill1d("1", "1.5", "2", "10", "20");
    child<QPushButton>(&w, "Bvypoc")->click();
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(child<HodnotaPopisek>(&w, "Vysledek1d"));
    ASSERT_NE(a, nullptr);
    // Assistive tools get the figure as the name, and what it means as the description.
    EXPECT_EQ(a->text(QAccessible::Name), "15.000");
    EXPECT_EQ(a->text(QAccessible::Description), QString::fromUtf8("Výsledek jednorozměrné aproximace"));
    // 1e200 still fits a double, and so would half of it, so this error does not come from
    // overflow. The field also keeps the text as typed.
    child<QLineEdit>(&w, "Eh21")->setText("1e200");
    child<QPushButton>(&w, "Bvypoc")->click();
    EXPECT_EQ(child<HodnotaPopisek>(&w, "Vysledek1d")->text(), "Chyba");
    EXPECT_EQ(child<QLineEdit>(&w, "Eh21")->text(), "1e200");
}

TEST_F(AproxWindowTest, AbsurdInputsKeepTheWindowWholeAndReadable) {
    for (int typ : {0, 1}) {
        child<RadioGroup>(&w, "Rtyp")->SetItemIndex(typ);
        // Lists only the fields used in the current mode; the one-dimensional list leaves out the
        // five hidden ones.
        const QStringList fields = typ == 0 ? QStringList{"Ex1", "Exv", "Ex2", "Eh11", "Eh21"}
                                            : QStringList{"Ex1", "Exv", "Ex2", "Eh11", "Eh21",
                                                          "Ey1", "Eyv", "Ey2", "Eh12", "Eh22"};
        // Passes the window, the field names and two actions: one that computes and one that puts
        // ordinary values back.
        const auto failures = test::ProverExtremni({&w, fields, [&] { child<QPushButton>(&w, "Bvypoc")->click(); },
                                                    [&] {
                                                        // Fills all ten fields in either mode, since setText
                                                        // also works on hidden ones. These values give 15 in
                                                        // one dimension and 25 in two.
                                                        fill1d("1", "1.5", "2", "10", "20");
                                                        child<QLineEdit>(&w, "Ey1")->setText("1");
                                                        child<QLineEdit>(&w, "Eyv")->setText("1.5");
                                                        child<QLineEdit>(&w, "Ey2")->setText("2");
                                                        child<QLineEdit>(&w, "Eh12")->setText("30");
                                                        child<QLineEdit>(&w, "Eh22")->setText("40");
                                                    }});
        // The mode number is printed first, because both modes run in the same test.
        EXPECT_TRUE(failures.isEmpty()) << typ << "\n" << failures.join("\n").toStdString();
    }
}
