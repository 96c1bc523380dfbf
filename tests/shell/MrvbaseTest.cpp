// SPDX-License-Identifier: GPL-3.0-or-later
#include "Najdi.h"
#include "Recorder.h"
#include "shell/Mrvbase.h"
#include "shell/Startup.h"
#include "tubes/Prumer.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>

#include <QLineEdit>

#include <QDialog>

#include <gtest/gtest.h>

#include <climits>

using namespace mervik;
using test::child;

namespace {
// The main window of the test, as main() holds it.
TFmrvbase* Fmrvbase = nullptr;
} // namespace

namespace {
// The tube window, built as its first opening builds it.
QDialog* oknoTrubek() { return Fmrvbase->Okno(Kalkulacka::Prumery); }
QLineEdit* trubka(const char* name) { return child<QLineEdit>(oknoTrubek(), name); }
} // namespace

namespace {
struct MrvbaseTest : ::testing::Test {
    test::Recorder rec;
    void SetUp() override { Fmrvbase = VytvorOkna(); }
    void TearDown() override {
        delete Fmrvbase;
        Fmrvbase = nullptr;
    }
};
} // namespace

TEST_F(MrvbaseTest, ButtonsAndMenuItemsCarryTheirCaptions) {
    EXPECT_EQ(Fmrvbase->windowTitle(), QString::fromUtf8("Mervik výpočty"));
    EXPECT_EQ(BezMnemoniky(child<QPushButton>(Fmrvbase, "Prumery")->text()), QString::fromUtf8("Průměry"));
    EXPECT_EQ(child<QPushButton>(Fmrvbase, "Prumery")->toolTip(), QString::fromUtf8("Výpočet mezních rozměrů trubek dle ČSN 42 5715"));
    EXPECT_EQ(BezMnemoniky(child<QPushButton>(Fmrvbase, "Bretez")->text()), QString::fromUtf8("Řetězy"));
    EXPECT_EQ(BezMnemoniky(child<QAction>(Fmrvbase, "M1VypRet1")->text()), QString::fromUtf8("Řetězy"));
    auto menus = Fmrvbase->menuBar()->actions();
    ASSERT_EQ(menus.size(), 3);
    EXPECT_EQ(BezMnemoniky(menus[0]->text()), QString::fromUtf8("Výpočty"));
    EXPECT_EQ(BezMnemoniky(menus[1]->text()), QString::fromUtf8("Nástroje"));
    EXPECT_EQ(BezMnemoniky(menus[2]->text()), QString::fromUtf8("Pomoc"));
}

TEST_F(MrvbaseTest, PrumeryOpensTheTubeWindowUnderThePictureBand) {
    Fmrvbase->move(100, 50);
    Fmrvbase->show();
    QPoint seen;
    rec.onModal = [&](QDialog* d) {
        seen = d->pos();
        return 0;
    };
    ASSERT_TRUE(child<QPushButton>(Fmrvbase, "Prumery")->isEnabled());
    child<QPushButton>(Fmrvbase, "Prumery")->click();
    ASSERT_EQ(rec.log.last(), "modal Fprumer");
    const QRect frame = Fmrvbase->frameGeometry();
    EXPECT_EQ(seen.x(), frame.left());
    EXPECT_EQ(seen.y(), frame.top() + frame.height() - Fmrvbase->centralWidget()->height() + 92);
    child<QAction>(Fmrvbase, "M1VypPrum1")->trigger();
    EXPECT_EQ(rec.log.last(), "modal Fprumer");
}

TEST_F(MrvbaseTest, CalculatorsThatHaveNotJoinedAreDisabled) {
    Fmrvbase->PripojOkno(Kalkulacka::Prumery, QString(), nullptr);
    EXPECT_FALSE(child<QPushButton>(Fmrvbase, "Prumery")->isEnabled());
    EXPECT_FALSE(child<QAction>(Fmrvbase, "M1VypPrum1")->isEnabled());
    child<QAction>(Fmrvbase, "M1VypPrum1")->trigger();
    EXPECT_TRUE(rec.log.isEmpty());
}

TEST_F(MrvbaseTest, PlacementFollowedByItsInverseKeepsTheMainWindow) {
    Fmrvbase->show();
    Fmrvbase->move(200, 120);
    const QPoint before = Fmrvbase->frameGeometry().topLeft();
    Fmrvbase->UmistiOstatni();
    const QPoint calc = oknoTrubek()->pos();
    Fmrvbase->move(0, 0);
    Fmrvbase->ObnovPolohu(calc.x(), calc.y());
    EXPECT_EQ(Fmrvbase->frameGeometry().topLeft(), before);
}

TEST_F(MrvbaseTest, HelpRequests) {
    child<QPushButton>(Fmrvbase, "Bhlp")->click();
    child<QAction>(Fmrvbase, "M1HelpMan1")->trigger();
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(Fmrvbase, &f1);
    QApplication::sendEvent(oknoTrubek(), &f1);
    EXPECT_EQ(rec.log, (QStringList{"help contents", "help contents", "help context 1", "help context 5"}));
}

TEST_F(MrvbaseTest, ClosingPlacesTheCalculatorsAndRunsTheCloseStep) {
    int closed = 0;
    Fmrvbase->PriZavreni = [&] { ++closed; };
    Fmrvbase->show();
    Fmrvbase->move(300, 200);
    oknoTrubek()->move(5, 5);
    Fmrvbase->close();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(oknoTrubek()->pos().x(), Fmrvbase->frameGeometry().left());
}

// Positions from the settings file: far off the screen or at the limits of int.
TEST_F(MrvbaseTest, RestoredMainWindowStaysOnTheScreen) {
    Fmrvbase->show();
    const QRect screen = Fmrvbase->screen()->availableGeometry();
    const QPoint cases[] = {{30000, 30000}, {-30000, -30000}, {INT_MAX, INT_MAX}, {INT_MIN, INT_MIN},
                            {INT_MAX, INT_MIN}, {0, INT_MAX - 50}};
    for (const QPoint& c : cases) {
        Fmrvbase->ObnovPolohu(c.x(), c.y());
        const QRect frame = Fmrvbase->frameGeometry();
        EXPECT_TRUE(screen.contains(frame)) << c.x() << "," << c.y() << " -> " << frame.x() << "," << frame.y();
    }
    // a position on the screen is kept as it is
    Fmrvbase->move(60, 40);
    Fmrvbase->UmistiOstatni();
    const QPoint calc = oknoTrubek()->pos();
    Fmrvbase->move(0, 0);
    Fmrvbase->ObnovPolohu(calc.x(), calc.y());
    EXPECT_EQ(Fmrvbase->frameGeometry().topLeft(), QPoint(60, 40));
}
