#include "Recorder.h"
#include "tubes/Prumer.h"

#include <QPushButton>

#include <gtest/gtest.h>

using namespace mervik;

namespace {
struct PrumerTest : ::testing::Test {
    test::Recorder rec;
    TFprumer w;
};
} // namespace

TEST_F(PrumerTest, DefaultsGiveTheWorkedExample) {
    w.show();
    EXPECT_EQ(w.Odmin->text(), "");
    w.Vypocet->click();
    EXPECT_EQ(w.Vprum->text(), "100.0");
    EXPECT_EQ(w.Silste->text(), "10.0");
    EXPECT_EQ(w.Odmin->text(), "99.00");
    EXPECT_EQ(w.Odmax->text(), "101.50");
    EXPECT_EQ(w.Smin->text(), "8.50");
    EXPECT_EQ(w.Smax->text(), "11.25");
    EXPECT_EQ(w.Idmin->text(), "76.50");
    EXPECT_EQ(w.Idmax->text(), "84.50");
    EXPECT_TRUE(rec.log.isEmpty());
}

TEST_F(PrumerTest, FieldShowsOneDecimalButTheComputationUsesTheTypedValue) {
    w.Vprum->setText("100.04");
    w.Vypocet->click();
    EXPECT_EQ(w.Vprum->text(), "100.0");
    EXPECT_EQ(w.Odmax->text(), "101.54"); // 100.04 * 1.015 = 101.5406
}

TEST_F(PrumerTest, TextThatIsNoNumberIsComputedAsZero) {
    w.Vprum->setText("abc");
    w.Silste->setText("4,4");
    w.Vypocet->click();
    EXPECT_EQ(w.Vprum->text(), "0.0");
    EXPECT_EQ(w.Silste->text(), "4.0");
    EXPECT_EQ(w.Odmin->text(), "-0.50");
    EXPECT_TRUE(rec.messages.isEmpty());
}

TEST_F(PrumerTest, AbsurdInputGivesAMessageAndNoResult) {
    w.Vprum->setText("1.79e308");
    w.Vypocet->click();
    EXPECT_EQ(w.Odmax->text(), "");
    ASSERT_EQ(rec.messages.size(), 1);
    EXPECT_FALSE(w.Odmin->text().contains("inf"));
}

TEST_F(PrumerTest, OpeningClearsTheResults) {
    w.show();
    w.Vypocet->click();
    w.hide();
    w.show();
    EXPECT_EQ(w.Odmin->text(), "");
    EXPECT_EQ(w.Vprum->text(), "100.0");
}

TEST_F(PrumerTest, FieldsCarryTheirCaptions) {
    EXPECT_EQ(w.Vprum->accessibleName(), QString::fromUtf8("Vnější pruměr trubky  [mm]"));
    EXPECT_EQ(w.windowTitle(), QString::fromUtf8("Výpočet  mezních rozměrů trubek dle ČSN 42 5715 "));
    EXPECT_EQ(w.findChild<QPushButton*>("Konec")->text(), "Konec");
}
