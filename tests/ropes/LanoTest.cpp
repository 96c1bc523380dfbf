#include "Recorder.h"
#include "VychoziZprava.h"
#include "common/IniBinding.h"
#include "common/Picture.h"
#include "common/Report.h"
#include "common/core/Cp1250.h"
#include "ropes/Lano.h"

#include <QApplication>
#include <QFile>
#include <QFrame>
#include <QKeyEvent>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace mervik;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

struct LanoTest : ::testing::Test {
    test::Recorder rec;
    TFlano w;
    void SetUp() override { w.show(); }
    QStringList results() const {
        return {w.Zatiz->text(), w.Zatizd->text(), w.Etacelk->text(), w.Kcelko->text(), w.Kpozad->text()};
    }
};

const QString kVyhovuje = u("Dosažený souč. bezp. je větší nebo roven požadovanému => VYHOVUJE");
const QString kNevyhovuje = u("Dosažený souč. bezpečnosti je menší než požadovaný => NEVYHOVUJE");

} // namespace

TEST_F(LanoTest, DefaultsGiveAnAdequateRope) {
    EXPECT_FALSE(w.Btisk->isEnabled());
    EXPECT_FALSE(w.Bsave->isEnabled());
    w.Vypocet->click();
    EXPECT_EQ(results(), (QStringList{"26.395", "100.000", "0.942", "3.789", "3.500"}));
    EXPECT_EQ(w.Kvysle->text(), kVyhovuje);
    EXPECT_EQ(w.Kvysle->palette().color(QPalette::WindowText), QColor(0, 255, 0));
    EXPECT_EQ((QStringList{w.Hmnor->text(), w.Hmhak->text(), w.Pocvet->text(), w.Pocpru->text(), w.Pevla->text(),
                           w.Kzakl->text()}),
              (QStringList{"1000.00", "100.00", "1", "4", "100.00", "3.50"}));
    EXPECT_EQ(w.PageControl1->currentWidget(), w.TabSheet3);
    EXPECT_TRUE(w.Btisk->isEnabled());
    EXPECT_TRUE(w.Bsave->isEnabled());
    EXPECT_TRUE(rec.log.isEmpty());
}

TEST_F(LanoTest, OpeningClearsResultsAndDisablesPrinting) {
    w.Vypocet->click();
    w.hide();
    w.show();
    EXPECT_EQ(results(), (QStringList{" ", " ", " ", " ", " "}));
    EXPECT_EQ(w.Kvysle->text(), " ");
    EXPECT_FALSE(w.Btisk->isEnabled());
    EXPECT_FALSE(w.Bsave->isEnabled());
}

TEST_F(LanoTest, SecondReevingShowsItsPictureAndCountsTheDrum) {
    EXPECT_FALSE(w.Obrazek1->isHidden());
    EXPECT_TRUE(w.Obrazek2->isHidden());
    w.Robr->Button(1)->click();
    EXPECT_TRUE(w.Obrazek1->isHidden());
    EXPECT_FALSE(w.Obrazek2->isHidden());
    w.Vypocet->click();
    EXPECT_EQ(w.Etacelk->text(), "0.904");
    EXPECT_EQ(w.Zatiz->text(), "25.339");
}

TEST_F(LanoTest, BothPicturesAreDrawings) {
    for (Obrazek* o : {w.Obrazek1, w.Obrazek2}) EXPECT_EQ(o->sizeHint(), QSize(400, 353)) << o->Zdroj().toStdString();
    EXPECT_NE(w.Obrazek1->Zdroj(), w.Obrazek2->Zdroj());
}

TEST_F(LanoTest, OneSectionLosesNothingOrOnePulley) {
    w.Pocpru->setText("1");
    w.Vypocet->click();
    EXPECT_EQ(w.Etacelk->text(), "1.000");
    w.Robr->SetItemIndex(1);
    w.Vypocet->click();
    EXPECT_EQ(w.Etacelk->text(), "0.960");
}

TEST_F(LanoTest, KindOfDutySetsTheFactor) {
    const char* k[] = {"3.0", "3.5", "3.7", "4.1", "4.1", "4.1", "5.0", "5.6"};
    for (int i = 0; i < 8; ++i) {
        w.Rzatiz->Button(i)->click();
        EXPECT_EQ(w.Kzakl->text(), k[i]) << i;
        const bool table = i == 7;
        EXPECT_EQ(w.Kzakl->isEnabled(), table) << i;
        EXPECT_EQ(w.Tabulka->isHidden(), !table) << i;
        EXPECT_EQ(w.Rpretiz->isHidden(), !table) << i;
    }
    EXPECT_EQ(w.Rzatiz->Button(7)->text(), u("Ostatní - dasaď dle tabulky"));
    EXPECT_EQ(w.Tabulka->findChild<QLabel*>("Tabk02")->text(), "5,6");
    EXPECT_EQ(w.Tabulka->findChild<QLabel*>("Tabk23")->text(), "7,4");
}

TEST_F(LanoTest, OtherDutyWithBendingAndOverloadProtection) {
    w.Rzatiz->SetItemIndex(7);
    w.Rpretiz->Button(1)->click();
    w.Rohyb->Button(1)->click();
    w.Vypocet->click();
    EXPECT_EQ(w.Kzakl->text(), "5.60");
    EXPECT_EQ(w.Kpozad->text(), "5.292");
    EXPECT_EQ(w.Kvysle->text(), kNevyhovuje);
    EXPECT_EQ(w.Kvysle->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    // the user's own factor from the table
    w.Kzakl->setText("4.4");
    w.Vypocet->click();
    EXPECT_EQ(w.Kpozad->text(), "4.284"); // (4.4 + 0.7) * 0.84
}

TEST_F(LanoTest, LeavingOtherDutyResetsTheOverloadProtection) {
    w.Rzatiz->SetItemIndex(7);
    w.Rpretiz->SetItemIndex(1);
    EXPECT_EQ(w.f, 0.84);
    w.Rzatiz->SetItemIndex(3);
    EXPECT_EQ(w.Rpretiz->ItemIndex(), 0);
    EXPECT_EQ(w.f, 1.0);
    w.Vypocet->click();
    EXPECT_EQ(w.Kpozad->text(), "4.100");
}

TEST_F(LanoTest, ReopeningPutsTheStandardFactorBack) {
    w.Rzatiz->SetItemIndex(7);
    w.Kzakl->setText("6.8");
    w.hide();
    w.show();
    EXPECT_EQ(w.Kzakl->text(), "5.6");
}

TEST_F(LanoTest, RollerBearingsRaiseTheEfficiency) {
    w.Rkladky->Button(1)->click();
    w.Vypocet->click();
    EXPECT_EQ(w.Etacelk->text(), "0.970");
    EXPECT_EQ(w.Zatiz->text(), "27.203");
}

TEST_F(LanoTest, ZeroCountsAreCorrectedWithAMessage) {
    const struct {
        const char *vet, *pru;
        bool message;
    } cases[] = {{"0", "4", true}, {"1", "abc", true}, {"0", "0", true}, {"2", "4", false}};
    for (const auto& c : cases) {
        rec.log.clear();
        w.Pocvet->setText(c.vet);
        w.Pocpru->setText(c.pru);
        w.Vypocet->click();
        EXPECT_NE(w.Pocvet->text(), "0");
        EXPECT_NE(w.Pocpru->text(), "0");
        if (c.message)
            EXPECT_EQ(rec.log, (QStringList{"beep", u("message: Chyba v zadaných hodnotách. Zkontroluj zadání !")}));
        else
            EXPECT_TRUE(rec.log.isEmpty());
        EXPECT_TRUE(w.Btisk->isEnabled()) << "the computation goes on";
    }
    w.Pocvet->setText("0");
    w.Pocpru->setText("4");
    w.Vypocet->click();
    EXPECT_EQ(w.Pocvet->text(), "1");
    EXPECT_EQ(w.Zatiz->text(), "26.395");
}

TEST_F(LanoTest, DecimalCommaEndsTheNumber) {
    w.Pevla->setText("4,4");
    w.Hmnor->setText("abc");
    w.Vypocet->click();
    EXPECT_EQ(w.Pevla->text(), "4.00");
    EXPECT_EQ(w.Hmnor->text(), "0.00");
    EXPECT_EQ(w.Zatizd->text(), "4.000");
}

TEST_F(LanoTest, NoMassStopsWithAMessageAndLeavesTheScreen) {
    w.Hmnor->setText("0");
    w.Hmhak->setText("0");
    w.Vypocet->click();
    ASSERT_EQ(rec.log.size(), 2);
    EXPECT_EQ(rec.log[0], "beep");
    EXPECT_TRUE(rec.log[1].startsWith("message: "));
    EXPECT_EQ(results(), (QStringList{" ", " ", " ", " ", " "}));
    EXPECT_FALSE(w.Btisk->isEnabled());
    EXPECT_FALSE(w.Bsave->isEnabled());
    EXPECT_NE(w.PageControl1->currentWidget(), w.TabSheet3);

    // a good computation before it stays on screen
    w.Hmnor->setText("1000");
    w.Hmhak->setText("100");
    w.Vypocet->click();
    w.Hmnor->setText("-100");
    w.Vypocet->click();
    EXPECT_EQ(w.Zatiz->text(), "26.395");
    for (const QString& r : results()) EXPECT_FALSE(r.contains("inf") || r.contains("nan"));
}

TEST_F(LanoTest, HelpButtonsExplainTheirTerms) {
    w.Bohybhelp->click();
    w.Bcyklushelp->click();
    w.Bzatizhelp->click();
    w.Button1Bnormhelp->click();
    EXPECT_EQ(rec.messages,
              (QStringList{u("Střídavý ohyb lana - ohyb lana přes další kladku, která se otáčí v opačném smyslu než "
                             "předcházející kladka nebo buben"),
                           u("Pracovní cyklus lana - období od počátku jednoho zdvihu do počátku následujícího zdvihu."),
                           u("Poměrné zatížení lana - poměr zatížení od průměrného břemena k zatížení od normovaného "
                             "břemena vyjádřený v procentech.\r\nZatížení od průměrného břemena - aritmetický průměr "
                             "většího počtu případů zatížení od různých břemen."),
                           u("Zatížení od normového břemena - zatížení břemenem rovným nosnosti jeřábu nebo "
                             "příslušného zdvihacího zařízení.")}));
}

TEST_F(LanoTest, RememberedInputsAreBoundToTheirSettingsLines) {
    auto& ini = IniVazby::Instance();
    const struct {
        int line;
        QString expected;
    } defaults[] = {{72, "0"},    {73, "0"},   {74, "0"},   {75, "1"}, {76, "0"},
                    {77, "1000"}, {78, "100"}, {79, "100"}, {80, "1"}, {81, "4"}};
    for (const auto& d : defaults) {
        const IniVazba* v = ini.Najdi(d.line);
        ASSERT_TRUE(v) << d.line;
        EXPECT_EQ(v->cti(), d.expected) << d.line;
    }
    EXPECT_TRUE(ini.Najdi(75)->radio);
    ini.Najdi(75)->pis("7"); // as the settings load does: a click
    EXPECT_TRUE(w.Kzakl->isEnabled());
    EXPECT_EQ(w.Kzakl->text(), "5.6");
    ini.Najdi(81)->pis("6");
    EXPECT_EQ(w.Pocpru->text(), "6");
    ini.Najdi(72)->pis("1");
    EXPECT_FALSE(w.Obrazek2->isHidden());
}

TEST_F(LanoTest, CaptionsAndHelp) {
    EXPECT_EQ(w.windowTitle(), u("Výpočet ocelových lan pro jeřáby a zdvihadla dle ČSN 27 0100"));
    EXPECT_EQ(w.Vypocet->text(), u("Vypočet"));
    EXPECT_EQ(w.Bsave->text(), u("Tisk do souboru"));
    EXPECT_EQ(w.PageControl1->tabText(0), u("Zadání uspořádání kladek"));
    EXPECT_EQ(w.PageControl1->tabText(1), u("Zadání zbývajících charakteristik"));
    EXPECT_EQ(w.PageControl1->tabText(2), u("Výsledky"));
    EXPECT_EQ(w.Hmnor->accessibleName(), u("Hmot.t normového břemena [kg]"));
    EXPECT_EQ(w.Rpretiz->title(), u("Zařízení proti přetížení"));
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(&w, &f1);
    EXPECT_EQ(rec.log, QStringList{"help context 12"});
}

TEST_F(LanoTest, ReportOfTheDefaultsLineByLine) {
    w.Vypocet->click();
    EXPECT_EQ(w.Tisk(), kZpravaVychozi);
}

TEST_F(LanoTest, SaveWritesLanaTxt) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Lana.txt");
    w.Vypocet->click();
    rec.saveAnswers = {path};
    w.Bsave->click();
    EXPECT_EQ(rec.log, QStringList{u("save: Ulož výpočet lan jako ...|Lana.txt|Textový soubor|*.txt")});
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    std::string expected;
    for (const auto& line : kZpravaVychozi) expected += Utf8ToCp1250(line) + "\r\n";
    EXPECT_EQ(f.readAll().toStdString(), expected);
}

TEST_F(LanoTest, PrintGoesThroughThePrintDialog) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("Lana.pdf");
    rec.onPrint = [&](QPrinter& p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pdf);
        return true;
    };
    w.Vypocet->click();
    w.Btisk->click();
    EXPECT_EQ(rec.log, QStringList{"print"});
    ASSERT_TRUE(QFile::exists(pdf));
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
    QProcess p;
    p.start("pdftotext", {"-layout", "-enc", "UTF-8", pdf, "-"});
    p.waitForFinished();
    QStringList printed;
    for (QString row : QString::fromUtf8(p.readAllStandardOutput()).split('\n')) {
        // the text's columns as the PDF reader guesses them: blanks compared as one
        row = row.simplified();
        if (!row.isEmpty()) printed << row;
    }
    QStringList expected;
    for (const auto& line : kZpravaVychozi) {
        const QString l = QString::fromStdString(line).simplified();
        if (!l.isEmpty()) expected << l;
    }
    EXPECT_EQ(printed, expected);
}
