#include "Recorder.h"
#include "common/Aprox.h"

#include <QApplication>
#include <QFocusEvent>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace mervik;

namespace {
struct AproxWindowTest : ::testing::Test {
    test::Recorder rec;
    TFaprox w;
    void SetUp() override { w.show(); }
    void fill1d(const char* x1, const char* x, const char* x2, const char* h11, const char* h21) {
        w.Ex1->setText(x1);
        w.Exv->setText(x);
        w.Ex2->setText(x2);
        w.Eh11->setText(h11);
        w.Eh21->setText(h21);
    }
};
} // namespace

TEST_F(AproxWindowTest, FirstOpeningTurnsPlaceholdersIntoZeros) {
    for (QLineEdit* e : {w.Ex1, w.Exv, w.Ex2, w.Ey1, w.Eyv, w.Ey2, w.Eh11, w.Eh21, w.Eh12, w.Eh22})
        EXPECT_EQ(e->text(), "0.000") << e->objectName().toStdString();
    EXPECT_FALSE(w.Vysledek1d->isVisible());
    EXPECT_FALSE(w.Ey1->isVisible());
}

struct OneDCase {
    const char *x1, *x, *x2, *h11, *h21, *shown;
    int beeps;
};

class AproxOneD : public AproxWindowTest, public ::testing::WithParamInterface<OneDCase> {};

TEST_P(AproxOneD, ResultLabel) {
    const auto& c = GetParam();
    fill1d(c.x1, c.x, c.x2, c.h11, c.h21);
    w.Bvypoc->click();
    EXPECT_TRUE(w.Vysledek1d->isVisible());
    EXPECT_FALSE(w.Vysledek2d->isVisible());
    EXPECT_EQ(w.Vysledek1d->text(), c.shown);
    EXPECT_EQ(rec.beeps, c.beeps);
}

INSTANTIATE_TEST_SUITE_P(Cases, AproxOneD, ::testing::Values(
    OneDCase{"0", "5", "10", "100", "200", "150.000", 0},
    OneDCase{"0", "15", "10", "100", "200", "250.000", 0},   // extrapolates without a word
    OneDCase{"3", "7", "3", "5", "5", "5.000", 0},
    OneDCase{"3", "7", "3", "5", "6", "Chyba", 1},
    OneDCase{"0", "1e300", "1e-300", "0", "1e300", "Chyba", 1})); // beyond the range of numbers

TEST_F(AproxWindowTest, TwoDimensionalCell) {
    w.Rtyp->SetItemIndex(1);
    EXPECT_TRUE(w.Ey1->isVisible());
    EXPECT_TRUE(w.Eh22->isVisible());
    fill1d("0", "5", "10", "0", "10");
    w.Ey1->setText("0");
    w.Eyv->setText("10");
    w.Ey2->setText("20");
    w.Eh12->setText("20");
    w.Eh22->setText("30");
    w.Bvypoc->click();
    EXPECT_EQ(w.Vysledek2d->text(), "15.000");
    EXPECT_TRUE(w.Vysledek2d->isVisible());
    EXPECT_FALSE(w.Vysledek1d->isVisible());
}

TEST_F(AproxWindowTest, ComputesWithTheRewrittenValue) {
    // 2.71828 shows as 2.718 and the result uses 2.718
    fill1d("0", "2.71828", "10", "0", "1000");
    w.Bvypoc->click();
    EXPECT_EQ(w.Exv->text(), "2.718");
    EXPECT_EQ(w.Vysledek1d->text(), "271.800");
}

TEST_F(AproxWindowTest, BackToOneDimensionHidesWithoutClearing) {
    w.Rtyp->SetItemIndex(1);
    w.Ey1->setText("4.000");
    w.Eh22->setText("9.000");
    w.Bvypoc->click();
    w.Rtyp->Button(0)->click();
    EXPECT_EQ(w.Rtyp->ItemIndex(), 0);
    for (QWidget* hidden : std::initializer_list<QWidget*>{w.Ey1, w.Eyv, w.Ey2, w.Eh12, w.Eh22, w.Vysledek1d, w.Vysledek2d})
        EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
    EXPECT_EQ(w.Ey1->text(), "4.000");
    EXPECT_EQ(w.Eh22->text(), "9.000");
}

TEST_F(AproxWindowTest, LeavingAFieldRewritesIt) {
    w.Ex1->setFocus();
    w.Ex1->setText("abc");
    // focus moves on within the window: the field's exit
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(w.Ex1, &out);
    EXPECT_EQ(w.Ex1->text(), "0.000");
    w.Ex2->setText("1,5");
    QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason); // leaving the window is no exit
    QApplication::sendEvent(w.Ex2, &away);
    EXPECT_EQ(w.Ex2->text(), "1,5");
}
