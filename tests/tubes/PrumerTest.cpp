// SPDX-License-Identifier: GPL-3.0-or-later
#include "Extremni.h"
#include "Najdi.h"
#include "Recorder.h"
#include "tubes/Prumer.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace mervik;
using test::child;

namespace {
// Drives the tube dimension window through its named controls: tests type into the fields, click
// the compute button and read the result labels. The recorder is declared before the window, so it
// is installed as the window services before the window is built and outlives it on destruction.
// Messages the window raises end up in rec instead of on screen.
struct PrumerTest : ::testing::Test {
    test::Recorder rec;
    TFprumer w;
    QLineEdit* pole(const char* name) { return child<QLineEdit>(&w, name); }
    QLabel* vysledek(const char* name) { return child<QLabel>(&w, name); }
    void vypocet() { child<QPushButton>(&w, "Vypocet")->click(); }
};
} // namespace

// The inner diameters combine opposite extremes: 99.00 - 2 * 11.25 = 76.50 and 101.50 - 2 * 8.50 =
// 84.50. The empty log at the end shows that a normal computation raises no beep or message.
TEST_F(PrumerTest, DefaultsGiveTheWorkedExample) {
    w.show();
    EXPECT_EQ(vysledek("Odmin")->text(), "");
    vypocet();
    EXPECT_EQ(pole("Vprum")->text(), "100.0");
    EXPECT_EQ(pole("Silste")->text(), "10.0");
    EXPECT_EQ(vysledek("Odmin")->text(), "99.00");
    EXPECT_EQ(vysledek("Odmax")->text(), "101.50");
    EXPECT_EQ(vysledek("Smin")->text(), "8.50");
    EXPECT_EQ(vysledek("Smax")->text(), "11.25");
    EXPECT_EQ(vysledek("Idmin")->text(), "76.50");
    EXPECT_EQ(vysledek("Idmax")->text(), "84.50");
    EXPECT_TRUE(rec.log.isEmpty());
}

TEST_F(PrumerTest, FieldShowsOneDecimalButTheComputationUsesTheTypedValue) {
    pole("Vprum")->setText("100.04");
    vypocet();
    EXPECT_EQ(pole("Vprum")->text(), "100.0");
    // Rounding to 100.0 before computing would give 101.50 instead.
    EXPECT_EQ(vysledek("Odmax")->text(), "101.54"); // 100.04 * 1.015 = 101.5406
}

TEST_F(PrumerTest, TextThatIsNoNumberIsComputedAsZero) {
    pole("Vprum")->setText("abc");
    // Reading stops at the comma, so this becomes 4 and not 0.
    pole("Silste")->setText("4,4");
    vypocet();
    EXPECT_EQ(pole("Vprum")->text(), "0.0");
    EXPECT_EQ(pole("Silste")->text(), "4.0");
    // With a diameter of 0 the percentage is 0 too, and the least deviation of 0.5 mm remains.
    EXPECT_EQ(vysledek("Odmin")->text(), "-0.50");
    EXPECT_TRUE(rec.messages.isEmpty());
}

TEST_F(PrumerTest, OutOfRangeInputIsRefusedAndTheEarlierResultsStay) {
    // A valid computation first, so that there are results which a refusal could wrongly replace.
    vypocet();
    // 1e12 and 1e200 are far from overflowing a double, so the refusal is not limited to infinite
    // results. The typed text must stay as it was, not be reformatted to one decimal.
    for (const char* typed : {"1.79e308", "1e200", "1e12"}) {
        rec.messages.clear();
        pole("Vprum")->setText(typed);
        vypocet();
        ASSERT_EQ(rec.messages.size(), 1) << typed;
        EXPECT_EQ(pole("Vprum")->text(), typed);
        EXPECT_EQ(vysledek("Odmax")->text(), "101.50") << typed;
    }
}

TEST_F(PrumerTest, OpeningClearsTheResults) {
    w.show();
    vypocet();
    // Hiding and showing again counts as a new opening: results go, inputs stay. "100.0" is the
    // field as the computation reformatted it.
    w.hide();
    w.show();
    EXPECT_EQ(vysledek("Odmin")->text(), "");
    EXPECT_EQ(pole("Vprum")->text(), "100.0");
}

TEST_F(PrumerTest, FieldsCarryTheirCaptionsAndResultsReadAsTheirValues) {
    EXPECT_EQ(pole("Vprum")->accessibleName(), QString::fromUtf8("Vnější pruměr trubky  [mm]"));
    EXPECT_EQ(w.windowTitle(), QString::fromUtf8("Výpočet  mezních rozměrů trubek dle ČSN 42 5715 "));
    EXPECT_EQ(child<QPushButton>(&w, "Konec")->text(), "&Konec");
    // The label needs a value first, as its accessible name is expected to be the shown number and
    // its description the caption.
    vypocet();
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(vysledek("Odmin"));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text(QAccessible::Name), "99.00");
    EXPECT_EQ(a->text(QAccessible::Description), QString::fromUtf8("Minimální vnější pruměr trubky"));
}

TEST_F(PrumerTest, AbsurdInputsKeepTheWindowWholeAndReadable) {
    // The last callback restores both fields before each case, so an absurd diameter does not
    // linger while the wall thickness is being tested.
    const auto failures = test::ProverExtremni({&w, {"Vprum", "Silste"}, [&] { vypocet(); }, [&] {
                                                    pole("Vprum")->setText("100");
                                                    pole("Silste")->setText("10");
                                                }});
    EXPECT_TRUE(failures.isEmpty()) << failures.join("\n").toStdString();
}
