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

#include <gtest/gtest.h>

#include <climits>

using namespace mervik;

namespace {
struct MrvbaseTest : ::testing::Test {
    test::Recorder rec;
    void SetUp() override { VytvorOkna(); }
    void TearDown() override {
        delete Fmrvbase;
        Fmrvbase = nullptr;
    }
};
} // namespace

TEST_F(MrvbaseTest, ButtonsAndMenuItemsCarryTheirCaptions) {
    EXPECT_EQ(Fmrvbase->windowTitle(), QString::fromUtf8("Mervik výpočty"));
    EXPECT_EQ(Fmrvbase->Prumery->text(), QString::fromUtf8("Průměry"));
    EXPECT_EQ(Fmrvbase->Prumery->toolTip(), QString::fromUtf8("Výpočet mezních rozměrů trubek dle ČSN 42 5715"));
    EXPECT_EQ(Fmrvbase->Bretez->text(), QString::fromUtf8("Řetězy"));
    EXPECT_EQ(Fmrvbase->M1VypRet1->text(), QString::fromUtf8("Řetězy"));
    auto menus = Fmrvbase->menuBar()->actions();
    ASSERT_EQ(menus.size(), 3);
    EXPECT_EQ(menus[0]->text(), QString::fromUtf8("Výpočty"));
    EXPECT_EQ(menus[1]->text(), QString::fromUtf8("Nástroje"));
    EXPECT_EQ(menus[2]->text(), QString::fromUtf8("Pomoc"));
}

TEST_F(MrvbaseTest, PrumeryOpensTheTubeWindowUnderThePictureBand) {
    Fmrvbase->move(100, 50);
    Fmrvbase->show();
    QPoint seen;
    rec.onModal = [&](QDialog* d) {
        seen = d->pos();
        return 0;
    };
    ASSERT_TRUE(Fmrvbase->Prumery->isEnabled());
    Fmrvbase->Prumery->click();
    ASSERT_EQ(rec.log.last(), "modal Fprumer");
    const QRect frame = Fmrvbase->frameGeometry();
    EXPECT_EQ(seen.x(), frame.left());
    EXPECT_EQ(seen.y(), frame.top() + frame.height() - Fmrvbase->centralWidget()->height() + 92);
    Fmrvbase->M1VypPrum1->trigger();
    EXPECT_EQ(rec.log.last(), "modal Fprumer");
}

TEST_F(MrvbaseTest, CalculatorsThatHaveNotJoinedAreDisabled) {
    Fmrvbase->PripojOkno(Kalkulacka::Prumery, nullptr);
    EXPECT_FALSE(Fmrvbase->Prumery->isEnabled());
    EXPECT_FALSE(Fmrvbase->M1VypPrum1->isEnabled());
    Fmrvbase->M1VypPrum1->trigger();
    EXPECT_TRUE(rec.log.isEmpty());
}

TEST_F(MrvbaseTest, PlacementFollowedByItsInverseKeepsTheMainWindow) {
    Fmrvbase->show();
    Fmrvbase->move(200, 120);
    const QPoint before = Fmrvbase->frameGeometry().topLeft();
    Fmrvbase->UmistiOstatni();
    const QPoint calc = Fprumer->pos();
    Fmrvbase->move(0, 0);
    Fmrvbase->ObnovPolohu(calc.x(), calc.y());
    EXPECT_EQ(Fmrvbase->frameGeometry().topLeft(), before);
}

TEST_F(MrvbaseTest, HelpRequests) {
    Fmrvbase->Bhlp->click();
    Fmrvbase->M1HelpMan1->trigger();
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(Fmrvbase, &f1);
    QApplication::sendEvent(Fprumer, &f1);
    EXPECT_EQ(rec.log, (QStringList{"help contents", "help contents", "help context 1", "help context 5"}));
}

TEST_F(MrvbaseTest, ClosingPlacesTheCalculatorsAndRunsTheCloseStep) {
    int closed = 0;
    Fmrvbase->PriZavreni = [&] { ++closed; };
    Fmrvbase->show();
    Fmrvbase->move(300, 200);
    Fprumer->move(5, 5);
    Fmrvbase->close();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Fprumer->pos().x(), Fmrvbase->frameGeometry().left());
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
    const QPoint calc = Fprumer->pos();
    Fmrvbase->move(0, 0);
    Fmrvbase->ObnovPolohu(calc.x(), calc.y());
    EXPECT_EQ(Fmrvbase->frameGeometry().topLeft(), QPoint(60, 40));
}
