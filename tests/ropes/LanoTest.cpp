// SPDX-License-Identifier: GPL-3.0-or-later
#include "Extremni.h"
#include "Najdi.h"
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

#include <QAccessible>

#include <gtest/gtest.h>

using namespace mervik;
using test::child;

namespace {

// Drives the rope window as a user would: the tests find widgets by object name, fill them in,
// click Vypocet and read the result labels. Messages, beeps, help calls and the save and print
// dialogs end up in a Recorder, which also supplies the dialogs' answers, so nothing waits for a
// person. The results reach the screen, the saved file and the printout, and the last two are
// compared with one shared expected report. Further tests cover the settings bindings,
// accessibility and the layout under extreme input.
QString u(const char* s) { return QString::fromUtf8(s); }

// The order of the members matters: rec is constructed before the window and destroyed after it,
// so it is there for the window's whole life. Each test gets a new pair, hence default inputs and
// an empty log.
struct LanoTest : ::testing::Test {
    test::Recorder rec;
    TFlano w;
    void SetUp() override { w.show(); }
    // The order is that of the expected lists: for the defaults 26.395, 100.000, 0.942, 3.789,
    // 3.500. The verdict in Kvysle is not among them and is checked separately.
    QStringList results() const {
        return {child<HodnotaPopisek>(&w, "Zatiz")->text(), child<HodnotaPopisek>(&w, "Zatizd")->text(), child<HodnotaPopisek>(&w, "Etacelk")->text(), child<HodnotaPopisek>(&w, "Kcelko")->text(), child<HodnotaPopisek>(&w, "Kpozad")->text()};
    }
};

// The verdicts are spelled out here instead of being taken from the program, so a changed wording
// fails the tests.
const QString kVyhovuje = u("Dosažený souč. bezp. je větší nebo roven požadovanému => VYHOVUJE");
const QString kNevyhovuje = u("Dosažený souč. bezpečnosti je menší než požadovaný => NEVYHOVUJE");

} // namespace

TEST_F(LanoTest, DefaultsGiveAnAdequateRope) {
    // There is nothing to print or save before the first computation; the two buttons are enabled
    // by it.
    EXPECT_FALSE(child<QPushButton>(&w, "Btisk")->isEnabled());
    EXPECT_FALSE(child<QPushButton>(&w, "Bsave")->isEnabled());
    child<QPushButton>(&w, "Vypocet")->click();
    EXPECT_EQ(results(), (QStringList{"26.395", "100.000", "0.942", "3.789", "3.500"}));
    EXPECT_EQ(child<HodnotaPopisek>(&w, "Kvysle")->text(), kVyhovuje);
    EXPECT_EQ(child<HodnotaPopisek>(&w, "Kvysle")->palette().color(QPalette::WindowText), QColor(0, 255, 0));
    // The computation writes the inputs back in a uniform format: masses, strength and factor with
    // two decimals, counts as whole numbers.
    EXPECT_EQ((QStringList{child<QLineEdit>(&w, "Hmnor")->text(), child<QLineEdit>(&w, "Hmhak")->text(), child<QLineEdit>(&w, "Pocvet")->text(), child<QLineEdit>(&w, "Pocpru")->text(), child<QLineEdit>(&w, "Pevla")->text(),
                           child<QLineEdit>(&w, "Kzakl")->text()}),
              (QStringList{"1000.00", "100.00", "1", "4", "100.00", "3.50"}));
    // A successful computation also switches to the results page.
    EXPECT_EQ(child<QTabWidget>(&w, "PageControl1")->currentWidget(), child<QWidget>(&w, "TabSheet3"));
    EXPECT_TRUE(child<QPushButton>(&w, "Btisk")->isEnabled());
    EXPECT_TRUE(child<QPushButton>(&w, "Bsave")->isEnabled());
    EXPECT_TRUE(rec.log.isEmpty());
}

TEST_F(LanoTest, OpeningClearsResultsAndDisablesPrinting) {
    child<QPushButton>(&w, "Vypocet")->click();
    // Showing the window again is what clears it, so hide and show stand for closing and
    // reopening.
    w.hide();
    w.show();
    // A cleared label holds one blank, not an empty string.
    EXPECT_EQ(results(), (QStringList{" ", " ", " ", " ", " "}));
    EXPECT_EQ(child<HodnotaPopisek>(&w, "Kvysle")->text(), " ");
    EXPECT_FALSE(child<QPushButton>(&w, "Btisk")->isEnabled());
    EXPECT_FALSE(child<QPushButton>(&w, "Bsave")->isEnabled());
}

TEST_F(LanoTest, SecondReevingShowsItsPictureAndCountsTheDrum) {
    EXPECT_FALSE(child<Obrazek>(&w, "Obrazek1")->isHidden());
    EXPECT_TRUE(child<Obrazek>(&w, "Obrazek2")->isHidden());
    child<RadioGroup>(&w, "Robr")->Button(1)->click();
    EXPECT_TRUE(child<Obrazek>(&w, "Obrazek1")->isHidden());
    EXPECT_FALSE(child<Obrazek>(&w, "Obrazek2")->isHidden());
    child<QPushButton>(&w, "Vypocet")->click();
    // The drum counts as one more pulley: 0.941584 * 0.96 = 0.904.
    EXPECT_EQ(child<HodnotaPopisek>(&w, "Etacelk")->text(), "0.904");
    EXPECT_EQ(child<HodnotaPopisek>(&w, "Zatiz")->text(), "25.339");
}

TEST_F(LanoTest, BothPicturesAreDrawings) {
    // Both pictures must report the same size, and the check below makes sure that they do not
    // come from one source.
    for (Obrazek* o : {child<Obrazek>(&w, "Obrazek1"), child<Obrazek>(&w, "Obrazek2")}) EXPECT_EQ(o->sizeHint(), QSize(400, 353)) << o->Zdroj().toStdString();
    EXPECT_NE(child<Obrazek>(&w, "Obrazek1")->Zdroj(), child<Obrazek>(&w, "Obrazek2")->Zdroj());
}

TEST_F(LanoTest, OneSectionLosesNothingOrOnePulley) {
    child<QLineEdit>(&w, "Pocpru")->setText("1");
    child<QPushButton>(&w, "Vypocet")->click();
    EXPECT_EQ(child<HodnotaPopisek>(&w, "Etacelk")->text(), "1.000");
    // Pocpru still holds one section, so only the drum's loss remains: 1 * 0.96.
    child<RadioGroup>(&w, "Robr")->SetItemIndex(1);
    child<QPushButton>(&w, "Vypocet")->click();
    EXPECT_EQ(child<HodnotaPopisek>(&w, "Etacelk")->text(), "0.960");
}

TEST_F(LanoTest, KindOfDutySetsTheFactor) {
    // Indexed by the position of the button in Rzatiz; three neighbouring kinds of duty share 4.1.
    const char* k[] = {"3.0", "3.5", "3.7", "4.1", "4.1", "4.1", "5.0", "5.6"};
    for (int i = 0; i < 8; ++i) {
        child<RadioGroup>(&w, "Rzatiz")->Button(i)->click();
        EXPECT_EQ(child<QLineEdit>(&w, "Kzakl")->text(), k[i]) << i;
        // Only the last kind of duty opens the factor for typing and brings up the table and the
        // overload choice.
        const bool table = i == 7;
        EXPECT_EQ(child<QLineEdit>(&w, "Kzakl")->isEnabled(), table) << i;
        // isHidden tells whether the widget itself was hidden. isVisible would be false for the
        // table in any case while another page of the tabs is in front.
        EXPECT_EQ(child<QFrame>(&w, "Tabulka")->isHidden(), !table) << i;
        EXPECT_EQ(child<RadioGroup>(&w, "Rpretiz")->isHidden(), !table) << i;
    }
    EXPECT_EQ(child<RadioGroup>(&w, "Rzatiz")->Button(7)->text(), u("Ostatní - dasaď dle tabulky"));
    // The table prints its figures with a decimal comma, while the input field needs a point.
    EXPECT_EQ(child<QFrame>(&w, "Tabulka")->findChild<QLabel*>("Tabk02")->text(), "5,6");
    EXPECT_EQ(child<QFrame>(&w, "Tabulka")->findChild<QLabel*>("Tabk23")->text(), "7,4");
}

TEST_F(LanoTest, OtherDutyWithBendingAndOverloadProtection) {
    child<RadioGroup>(&w, "Rzatiz")->SetItemIndex(7);
    child<RadioGroup>(&w, "Rpretiz")->Button(1)->click();
    child<RadioGroup>(&w, "Rohyb")->Button(1)->click();
    child<QPushButton>(&w, "Vypocet")->click();
    EXPECT_EQ(child<QLineEdit>(&w, "Kzakl")->text(), "5.60");
    // (5.6 + 0.7) * 0.84 = 5.292, more than the achieved 3.789, hence the red verdict below.
    EXPECT_EQ(child<HodnotaPopisek>(&w, "Kpozad")->text(), "5.292");
    EXPECT_EQ(child<HodnotaPopisek>(&w, "Kvysle")->text(), kNevyhovuje);
    EXPECT_EQ(child<HodnotaPopisek>(&w, "Kvysle")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    // the user's own factor from the table
    child<QLineEdit>(&w, "Kzakl")->setText("4.4");
    child<QPushButton>(&w, "Vypocet")->click();
    EXPECT_EQ(child<HodnotaPopisek>(&w, "Kpozad")->text(), "4.284"); // (4.4 + 0.7) * 0.84
}

TEST_F(LanoTest, LeavingOtherDutyResetsTheOverloadProtection) {
    child<RadioGroup>(&w, "Rzatiz")->SetItemIndex(7);
    child<RadioGroup>(&w, "Rpretiz")->SetItemIndex(1);
    EXPECT_EQ(w.f, 0.84);
    // Rpretiz is hidden for this kind of duty, so a leftover 0.84 would lower the required factor
    // unseen: 4.1 * 0.84 = 3.444 in place of 4.100.
    child<RadioGroup>(&w, "Rzatiz")->SetItemIndex(3);
    EXPECT_EQ(child<RadioGroup>(&w, "Rpretiz")->ItemIndex(), 0);
    EXPECT_EQ(w.f, 1.0);
    child<QPushButton>(&w, "Vypocet")->click();
    EXPECT_EQ(child<HodnotaPopisek>(&w, "Kpozad")->text(), "4.100");
}

TEST_F(LanoTest, ReopeningPutsTheStandardFactorBack) {
    child<RadioGroup>(&w, "Rzatiz")->SetItemIndex(7);
    child<QLineEdit>(&w, "Kzakl")->setText("6.8");
    w.hide();
    w.show();
    // A typed factor does not survive reopening; the field returns to the 5.6 that the chosen duty
    // sets.
    EXPECT_EQ(child<QLineEdit>(&w, "Kzakl")->text(), "5.6");
}

TEST_F(LanoTest, RollerBearingsRaiseTheEfficiency) {
    child<RadioGroup>(&w, "Rkladky")->Button(1)->click();
    child<QPushButton>(&w, "Vypocet")->click();
    // (1 - 0.98^4) / (4 * 0.02) = 0.07763184 / 0.08 = 0.970.
    EXPECT_EQ(child<HodnotaPopisek>(&w, "Etacelk")->text(), "0.970");
    EXPECT_EQ(child<HodnotaPopisek>(&w, "Zatiz")->text(), "27.203");
}

TEST_F(LanoTest, ZeroCountsAreCorrectedWithAMessage) {
    const struct {
        // Text that is no number, such as "abc", is treated like a zero count.
        const char *vet, *pru;
        bool message;
    } cases[] = {{"0", "4", true}, {"1", "abc", true}, {"0", "0", true}, {"2", "4", false}};
    for (const auto& c : cases) {
        // The log keeps growing through the test, so it is emptied to compare one case at a time.
        rec.log.clear();
        child<QLineEdit>(&w, "Pocvet")->setText(c.vet);
        child<QLineEdit>(&w, "Pocpru")->setText(c.pru);
        child<QPushButton>(&w, "Vypocet")->click();
        EXPECT_NE(child<QLineEdit>(&w, "Pocvet")->text(), "0");
        EXPECT_NE(child<QLineEdit>(&w, "Pocpru")->text(), "0");
        if (c.message)
            EXPECT_EQ(rec.log, (QStringList{"beep", u("message: Chyba v zadaných hodnotách. Zkontroluj zadání !")}));
        else
            EXPECT_TRUE(rec.log.isEmpty());
        EXPECT_TRUE(child<QPushButton>(&w, "Btisk")->isEnabled()) << "the computation goes on";
    }
    // The corrected count is also the one computed with: 1 and 4 are the defaults, so their load
    // of 26.395 comes back.
    child<QLineEdit>(&w, "Pocvet")->setText("0");
    child<QLineEdit>(&w, "Pocpru")->setText("4");
    child<QPushButton>(&w, "Vypocet")->click();
    EXPECT_EQ(child<QLineEdit>(&w, "Pocvet")->text(), "1");
    EXPECT_EQ(child<HodnotaPopisek>(&w, "Zatiz")->text(), "26.395");
}

TEST_F(LanoTest, DecimalCommaEndsTheNumber) {
    child<QLineEdit>(&w, "Pevla")->setText("4,4");
    child<QLineEdit>(&w, "Hmnor")->setText("abc");
    child<QPushButton>(&w, "Vypocet")->click();
    // Reading stops at the comma, so "4,4" counts as 4, and the rewritten field shows the user
    // what was taken. "abc" gives 0.00, and the 100 kg left in Hmhak is enough for the computation
    // to go on.
    EXPECT_EQ(child<QLineEdit>(&w, "Pevla")->text(), "4.00");
    EXPECT_EQ(child<QLineEdit>(&w, "Hmnor")->text(), "0.00");
    EXPECT_EQ(child<HodnotaPopisek>(&w, "Zatizd")->text(), "4.000");
}

TEST_F(LanoTest, NoMassStopsWithAMessageAndLeavesTheScreen) {
    child<QLineEdit>(&w, "Hmnor")->setText("0");
    child<QLineEdit>(&w, "Hmhak")->setText("0");
    child<QPushButton>(&w, "Vypocet")->click();
    // An assertion, because the entries are indexed below.
    ASSERT_EQ(rec.log.size(), 2);
    EXPECT_EQ(rec.log[0], "beep");
    EXPECT_TRUE(rec.log[1].startsWith("message: "));
    EXPECT_EQ(results(), (QStringList{" ", " ", " ", " ", " "}));
    EXPECT_FALSE(child<QPushButton>(&w, "Btisk")->isEnabled());
    EXPECT_FALSE(child<QPushButton>(&w, "Bsave")->isEnabled());
    EXPECT_NE(child<QTabWidget>(&w, "PageControl1")->currentWidget(), child<QWidget>(&w, "TabSheet3"));

    // a good computation before it stays on screen
    child<QLineEdit>(&w, "Hmnor")->setText("1000");
    child<QLineEdit>(&w, "Hmhak")->setText("100");
    child<QPushButton>(&w, "Vypocet")->click();
    // -100 and the 100 in Hmhak add up to zero, so this computation stops with the error and must
    // not touch the earlier results.
    child<QLineEdit>(&w, "Hmnor")->setText("-100");
    child<QPushButton>(&w, "Vypocet")->click();
    EXPECT_EQ(child<HodnotaPopisek>(&w, "Zatiz")->text(), "26.395");
    for (const QString& r : results()) EXPECT_FALSE(r.contains("inf") || r.contains("nan"));
}

TEST_F(LanoTest, HelpButtonsExplainTheirTerms) {
    child<QPushButton>(&w, "Bohybhelp")->click();
    child<QPushButton>(&w, "Bcyklushelp")->click();
    child<QPushButton>(&w, "Bzatizhelp")->click();
    child<QPushButton>(&w, "Button1Bnormhelp")->click();
    // rec.messages holds the bare texts, without the "message: " that the log puts before them.
    // The order is that of the clicks above.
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
    // The bindings are reached through one shared object, by the number of the settings line; cti
    // reads the widget's value as text and pis sets it.
    auto& ini = IniVazby::Instance();
    const struct {
        int line;
        // Nothing has been computed yet, so the fields still hold their plain defaults: "1000",
        // not the "1000.00" that Vypocet writes back.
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
    EXPECT_TRUE(child<QLineEdit>(&w, "Kzakl")->isEnabled());
    EXPECT_EQ(child<QLineEdit>(&w, "Kzakl")->text(), "5.6");
    // Writing through the binding must reach the widget of this window, which is why the field is
    // read and not the binding.
    ini.Najdi(81)->pis("6");
    EXPECT_EQ(child<QLineEdit>(&w, "Pocpru")->text(), "6");
    ini.Najdi(72)->pis("1");
    EXPECT_FALSE(child<Obrazek>(&w, "Obrazek2")->isHidden());
}

TEST_F(LanoTest, CaptionsAndHelp) {
    EXPECT_EQ(w.windowTitle(), u("Výpočet ocelových lan pro jeřáby a zdvihadla dle ČSN 27 0100"));
    // The mnemonic marks are taken out first, so moving a shortcut to another letter does not
    // break the comparison.
    EXPECT_EQ(BezMnemoniky(child<QPushButton>(&w, "Vypocet")->text()), u("Vypočet"));
    EXPECT_EQ(BezMnemoniky(child<QPushButton>(&w, "Bsave")->text()), u("Tisk do souboru"));
    EXPECT_EQ(child<QTabWidget>(&w, "PageControl1")->tabText(0), u("Zadání uspořádání kladek"));
    EXPECT_EQ(child<QTabWidget>(&w, "PageControl1")->tabText(1), u("Zadání zbývajících charakteristik"));
    EXPECT_EQ(child<QTabWidget>(&w, "PageControl1")->tabText(2), u("Výsledky"));
    EXPECT_EQ(child<QLineEdit>(&w, "Hmnor")->accessibleName(), u("Hmot.t normového břemena [kg]"));
    EXPECT_EQ(child<RadioGroup>(&w, "Rpretiz")->title(), u("Zařízení proti přetížení"));
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    // sendEvent delivers the key at once and straight to the window, so neither focus nor an event
    // loop is needed.
    QApplication::sendEvent(&w, &f1);
    EXPECT_EQ(rec.log, QStringList{"help context 12"});
}

TEST_F(LanoTest, ReportOfTheDefaultsLineByLine) {
    child<QPushButton>(&w, "Vypocet")->click();
    // The saving and printing tests compare with the same kZpravaVychozi, so a change of the
    // report's text is made in one place.
    EXPECT_EQ(w.Tisk(), kZpravaVychozi);
}

TEST_F(LanoTest, SaveWritesLanaTxt) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Lana.txt");
    child<QPushButton>(&w, "Vypocet")->click();
    // The answer has to be in place before the click, since the dialog is answered while the click
    // is being handled.
    rec.saveAnswers = {path};
    child<QPushButton>(&w, "Bsave")->click();
    EXPECT_EQ(rec.log, QStringList{u("save: Ulož výpočet lan jako ...|Lana.txt|Textový soubor|*.txt")});
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    std::string expected;
    // Every line, the last one included, ends in CR LF and is encoded in code page 1250. The file
    // is read without text mode, so the comparison is byte for byte.
    for (const auto& line : kZpravaVychozi) expected += Utf8ToCp1250(line) + "\r\n";
    EXPECT_EQ(f.readAll().toStdString(), expected);
}

TEST_F(LanoTest, PrintGoesThroughThePrintDialog) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("Lana.pdf");
    // Takes the place of the print dialog: it turns the printer to a PDF file in the temporary
    // folder and returns true, as if the user had confirmed.
    rec.onPrint = [&](QPrinter& p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pdf);
        return true;
    };
    child<QPushButton>(&w, "Vypocet")->click();
    child<QPushButton>(&w, "Btisk")->click();
    EXPECT_EQ(rec.log, QStringList{"print"});
    ASSERT_TRUE(QFile::exists(pdf));
    // Without the tool only the text comparison is skipped; the log and the existence of the PDF
    // have been checked by then.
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
    // The expected lines go through the same treatment, blank lines dropped and spacing reduced,
    // so what is compared is the words and their order, not the layout.
    QStringList expected;
    for (const auto& line : kZpravaVychozi) {
        const QString l = QString::fromStdString(line).simplified();
        if (!l.isEmpty()) expected << l;
    }
    EXPECT_EQ(printed, expected);
}

TEST_F(LanoTest, CountBelowOneIsCorrectedWithTheMessageNeverPassedAsItIs) {
    for (const char* field : {"Pocpru", "Pocvet"}) {
        rec.log.clear();
        child<QLineEdit>(&w, "Pocpru")->setText("4");
        child<QLineEdit>(&w, "Pocvet")->setText("1");
        // Both counts are first set to valid values, so that only the field under test is wrong
        // and the previous round leaves nothing behind.
        child<QLineEdit>(&w, field)->setText("-3");
        child<QPushButton>(&w, "Vypocet")->click();
        EXPECT_EQ(rec.log, (QStringList{"beep", u("message: Chyba v zadaných hodnotách. Zkontroluj zadání !")}))
            << field;
        // The count becomes 1, not 3: the sign is not simply dropped.
        EXPECT_EQ(child<QLineEdit>(&w, field)->text(), "1") << field;
        // computed with the corrected count: one section has ηc = 1
        EXPECT_EQ(child<HodnotaPopisek>(&w, "Etacelk")->text(), QString(field) == "Pocpru" ? "1.000" : "0.942");
    }
}

TEST_F(LanoTest, ResultsReadAsTheirValuesWithTheCaptionAsDescription) {
    child<QPushButton>(&w, "Vypocet")->click();
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(child<HodnotaPopisek>(&w, "Kcelko"));
    ASSERT_NE(a, nullptr);
    // A screen reader announces the name, so it has to be the value itself; the caption goes into
    // the description.
    EXPECT_EQ(a->text(QAccessible::Name), "3.789");
    EXPECT_EQ(a->text(QAccessible::Description), u("Celková bezpečnost"));
    QAccessibleInterface* v = QAccessible::queryAccessibleInterface(child<HodnotaPopisek>(&w, "Kvysle"));
    EXPECT_EQ(v->text(QAccessible::Name), kVyhovuje);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(child<RadioGroup>(&w, "Robr")->Button(0))->role(),
              QAccessible::RadioButton);
}

TEST_F(LanoTest, AbsurdInputsKeepTheWindowWholeAndReadable) {
    // The helper gets the window, the fields to fill, an action that computes and one that puts
    // the default inputs back. It returns its findings as a list, so one run reports them all
    // together.
    const auto failures = test::ProverExtremni(
        {&w, {"Hmnor", "Hmhak", "Pocvet", "Pocpru", "Pevla"}, [&] { child<QPushButton>(&w, "Vypocet")->click(); },
         [&] {
             child<QLineEdit>(&w, "Hmnor")->setText("1000");
             child<QLineEdit>(&w, "Hmhak")->setText("100");
             child<QLineEdit>(&w, "Pocvet")->setText("1");
             child<QLineEdit>(&w, "Pocpru")->setText("4");
             child<QLineEdit>(&w, "Pevla")->setText("100");
         }});
    EXPECT_TRUE(failures.isEmpty()) << failures.join("\n").toStdString();
}

TEST_F(LanoTest, ReferenceTableFiguresKeepClearOfTheirBordersAndHeadingsTakeAtMostTwoLines) {
    // The table exists on screen only for the last kind of duty and with the second page in front.
    // The events are processed so that the layout is settled before widths are measured.
    child<RadioGroup>(&w, "Rzatiz")->SetItemIndex(7);
    child<QTabWidget>(&w, "PageControl1")->setCurrentIndex(1);
    QApplication::processEvents();
    auto* table = child<QFrame>(&w, "Tabulka");
    ASSERT_TRUE(table->isVisible());
    for (QLabel* l : table->findChildren<QLabel*>()) {
        const int text = l->fontMetrics().horizontalAdvance(l->text());
        if (l->wordWrap()) {
            // Wrapped labels are the headings: the height they need at their real width may be two
            // lines at most, with two pixels of tolerance.
            EXPECT_LE(l->heightForWidth(l->width()), 2 * l->fontMetrics().lineSpacing() + 2) << l->text().toStdString();
        } else if (l->frameShape() == QFrame::Box) {
            // the figure, its margins and a pixel of air on each side inside the frame
            EXPECT_LE(text + 2 * l->margin() + 2 * l->frameWidth() + 2, l->width()) << l->text().toStdString();
        }
    }
}
