// SPDX-License-Identifier: GPL-3.0-or-later
#include "Extremni.h"
#include "Najdi.h"
#include "Recorder.h"
#include "chains/Retez.h"
#include "chains/Stranky.h"
#include "chains/core/Calculation.h"
#include "common/IniBinding.h"
#include "common/core/Cp1250.h"
#include "common/core/SetLine.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

// Failures show texts, not bytes.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

using namespace mervik;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

// The order is shared: kVychozi holds the default for the same index, and the settings test
// expects these fields on consecutive lines from 52 on.
const char* const kPole[] = {"Om", "Ov", "Zm", "Zv", "I", "Ap", "Pp", "Ozret", "Hm1m", "Rozcl",
                             "Sklou", "Fpret", "Psmer", "K1", "K2", "K3", "K4", "K5", "K6", "K7"};
const char* const kVychozi[] = {"100", "25", "20", "80", "4", "1000", "1", "12 B", "1.25", "19.05",
                                "89", "30", "28.3", "1.108", "2", "0.73", "1", "1", "1.042", "1.101"};
// vysledky() collects the labels in this order, so the expected list in the worked example has to
// follow it.
const char* const kVysledky[] = {"Pj", "Pc", "Z1", "Z2", "O1", "O2", "Dt1", "Dt2", "Ipres", "Npres", "Nzaok",
                                 "Rychl", "Aoso", "Aos", "Ks", "Kd", "Pvp", "Pdv"};
const char* const kVerdikty[] = {"Aosvysledek", "Ksvysledek", "Kdvysledek", "Pdvysledek"};

// Runs a shown chain window against a recorder. The helpers find widgets by object name and work
// them as a user would, through clicks and typed texts; beeps, messages and dialogs end up in
// rec.log. The recorder is declared before the window, so it is constructed first and destroyed
// last.
struct RetezTest : ::testing::Test {
    test::Recorder rec;
    TFretez w;
    void SetUp() override { w.show(); }

    QLineEdit* pole(const char* name) { return test::child<QLineEdit>(&w, name); }
    QString text(const char* name) {
        auto* l = test::child<QLabel>(&w, name);
        // A label that is not found reads as an empty text, which still differs from the single
        // blank of a cleared result.
        return l ? l->text() : QString();
    }
    QPushButton* tlacitko(const char* name) { return test::child<QPushButton>(&w, name); }
    VicerradkoveStranky* stranky() { return test::child<VicerradkoveStranky>(&w, "Sadaretez"); }
    QWidget* stranka(const char* name) { return test::child<QWidget>(&w, name); }
    QString aktualni() { return stranky()->Stranka()->objectName(); }
    // the user clicks the page's tab
    void zalozka(const char* page) { stranky()->ZalozkaCislo(stranky()->IndexStranky(stranka(page)))->click(); }
    void vypocet() { tlacitko("Vypocet")->click(); }
    // Puts back the texts and the input type, but leaves results, captions and the current page
    // alone.
    void vychozi() {
        for (size_t i = 0; i < std::size(kPole); ++i) pole(kPole[i])->setText(kVychozi[i]);
        test::child<RadioGroup>(&w, "Rtz")->SetItemIndex(0);
    }
    QStringList vysledky() {
        QStringList l;
        for (const char* n : kVysledky) l << text(n);
        return l;
    }
    // "Tisk do souboru" into a temporary file, read back as lines
    QStringList ulozeno(QByteArray* bajty = nullptr) {
        // The directory and the file in it are deleted when this function returns, so the content
        // is read completely before that.
        QTemporaryDir dir;
        const QString path = dir.filePath("Retez.txt");
        // Queued before the click, since the file name is asked for while the click is being
        // handled.
        rec.saveAnswers = {path};
        tlacitko("Tiskso")->click();
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) return {};
        const QByteArray b = f.readAll();
        if (bajty) *bajty = b;
        // The bytes are converted before splitting, so callers can compare the lines with UTF-8
        // literals. The raw bytes go out through the parameter for tests of the encoding itself.
        QStringList lines =
            QString::fromStdString(Cp1250ToUtf8(b.toStdString())).split(QStringLiteral("\r\n"));
        // The report ends with a line break, and splitting leaves an empty entry after it that is
        // not a line of the report.
        if (!lines.isEmpty() && lines.back().isEmpty()) lines.pop_back();
        return lines;
    }
};

QString radek(const char* label, const char* value, const char* unit) {
    return QString::fromStdString(SetLine(label, value, unit));
}

} // namespace

TEST_F(RetezTest, DefaultsGiveTheWorkedExample) {
    EXPECT_FALSE(tlacitko("Tisk")->isEnabled());
    EXPECT_FALSE(tlacitko("Tiskso")->isEnabled());
    vypocet();
    // The values hang together: the pitch diameter is 19.05 / sin(180°/20) = 121.776, the link
    // count 156.724 goes up to the even 158, and the dynamic safety 9.522 is the static 19.044
    // divided by the shock factor 2.
    EXPECT_EQ(vysledky(), (QStringList{"1.236", "1.187", "20", "80", "100.000", "25.000", "121.776", "485.229", "4.000",
                                       "156.724", "158", "0.635", "1000.0", "1012.3", "19.044", "9.522", "17.700",
                                       "22.746"}));
    EXPECT_EQ(text("Aosvysledek"), u("Osová vzdálenost je větší než součet poloměrů kol => VYHOVUJE"));
    EXPECT_EQ(text("Ksvysledek"), u("Statická bezpečnost je větší nebo rovna 7 => VYHOVUJE"));
    EXPECT_EQ(text("Kdvysledek"), u("Dynamická bezpečnost je větší nebo rovna 5 => VYHOVUJE"));
    EXPECT_EQ(text("Pdvysledek"), u("Řetěz na otlačení VYHOVUJE"));
    for (const char* n : kVerdikty)
        EXPECT_EQ(test::child<QLabel>(&w, n)->palette().color(QPalette::WindowText), QColor(0, 255, 0)) << n;
    EXPECT_EQ(aktualni(), "TSVys");
    EXPECT_TRUE(tlacitko("Tisk")->isEnabled());
    EXPECT_TRUE(tlacitko("Tiskso")->isEnabled());
    // The calculation writes the fields back in display form: three decimals here, none for the
    // whole number, and the chain's designation as typed.
    EXPECT_EQ(pole("Om")->text(), "100.000");
    EXPECT_EQ(pole("Zm")->text(), "20");
    EXPECT_EQ(pole("Ozret")->text(), "12 B");
    EXPECT_TRUE(rec.log.isEmpty()) << rec.log.join('\n').toStdString();
}

TEST_F(RetezTest, FailingVerdictsAreRed) {
    // A breaking force of 10 instead of 30 kN divides both safeties by three: 19.044 becomes
    // 6.348, below 7, and 9.522 becomes 3.174, below 5. The joint pressure does not depend on it,
    // so that verdict stays green.
    pole("Fpret")->setText("10");
    vypocet();
    EXPECT_EQ(text("Ksvysledek"), u("Statická bezpečnost je menší než 7 => NEVYHOVUJE"));
    EXPECT_EQ(text("Kdvysledek"), u("Dynamická bezpečnost je menší než 5 => NEVYHOVUJE"));
    for (const char* n : {"Ksvysledek", "Kdvysledek"})
        EXPECT_EQ(test::child<QLabel>(&w, n)->palette().color(QPalette::WindowText), QColor(255, 0, 0)) << n;
    EXPECT_EQ(test::child<QLabel>(&w, "Pdvysledek")->palette().color(QPalette::WindowText), QColor(0, 255, 0));
}

TEST_F(RetezTest, OpeningClearsResultsAndDisablesPrinting) {
    vypocet();
    // Hiding and showing again is a new opening for the window, although the object and its fields
    // live on.
    w.hide();
    w.show();
    // A cleared result is one blank, not an empty text.
    for (const QString& v : vysledky()) EXPECT_EQ(v, " ");
    for (const char* n : kVerdikty) EXPECT_EQ(text(n), " ");
    EXPECT_FALSE(tlacitko("Tisk")->isEnabled());
    EXPECT_FALSE(tlacitko("Tiskso")->isEnabled());
    EXPECT_EQ(aktualni(), "TSZad");
}

// A zero in a tested field, hidden or not, becomes 1 with the message, and
// the calculation goes on with it.
struct Nula {
    const char* pole;
    const char* prepsano;  // the field afterwards
    const char* vysledek;  // a result label showing the replaced value
    const char* ocekavano; // nullptr: no result (a sprocket of one tooth)
};

class RetezNula : public RetezTest, public ::testing::WithParamInterface<Nula> {};

// The message about the replaced zero comes first in the log. Where the calculation then fails as
// well, its own message follows and is the last entry, which is why the two checks look at
// opposite ends.
TEST_P(RetezNula, BecomesOneWithTheMessage) {
    pole(GetParam().pole)->setText("0");
    vypocet();
    EXPECT_EQ(pole(GetParam().pole)->text(), GetParam().prepsano);
    ASSERT_GE(rec.log.size(), 2);
    EXPECT_EQ(rec.log.mid(0, 2),
              (QStringList{"beep", "message: " + u("Chyba v zadaných hodnotách. Zkontroluj zadání !")}));
    if (GetParam().ocekavano) {
        EXPECT_EQ(text(GetParam().vysledek), GetParam().ocekavano);
        EXPECT_TRUE(tlacitko("Tisk")->isEnabled());
    } else {
        EXPECT_TRUE(rec.log.back().contains(u("mimo rozsah čísel"))) << rec.log.back().toStdString();
        EXPECT_EQ(text(GetParam().vysledek), " ");
    }
}

INSTANTIATE_TEST_SUITE_P(Pole, RetezNula,
                         ::testing::Values(Nula{"Zm", "1", "Z1", nullptr}, Nula{"Rozcl", "1.000", "Dt2", "25.471"},
                                           Nula{"I", "1.000", "Ipres", "4.000"}, Nula{"K4", "1.000", "Pj", "1.236"}),
                         [](const auto& info) { return std::string(info.param.pole); });

TEST_F(RetezTest, InputTypeFourShowsItsFieldsAndTheReportListsThem) {
    tlacitko("Bzadani")->click();
    EXPECT_EQ(aktualni(), "TSTypzad");
    test::child<RadioGroup>(&w, "Rtz")->Button(4)->click();
    tlacitko("Ok")->click();
    EXPECT_EQ(aktualni(), "TSZad");
    // isHidden() reports the field's own flag, whereas isVisible() would also be false for a field
    // on a page that is not in front.
    for (const char* n : {"Om", "Zm", "I"}) EXPECT_FALSE(pole(n)->isHidden()) << n;
    for (const char* n : {"Ov", "Zv"}) EXPECT_TRUE(pole(n)->isHidden()) << n;
    vypocet();
    const QStringList lines = ulozeno();
    ASSERT_GT(lines.size(), 10);
    // The input block starts after six heading lines, and its first three rows are the fields on
    // show.
    EXPECT_EQ(lines.mid(6, 4), (QStringList{radek("Otáčky malého kola", "100.000", "1/min"),
                                            radek("Počet zubů malého kola", "20    ", "     "),
                                            radek("Převodový poměr", "4.000", "     "),
                                            radek("Předběžná vzdálenost os", "1000.000", "mm   ")}));
}

// The report lists the fields on show: a type chosen but not yet applied
// with "Ok" or a page change leaves the old block.
TEST_F(RetezTest, ReportFollowsTheTypeLastApplied) {
    vypocet();
    test::child<RadioGroup>(&w, "Rtz")->Button(4)->click();
    const QStringList lines = ulozeno();
    ASSERT_GT(lines.size(), 10);
    // Row 7 tells the two types apart: type 0 has the second speed there, type 4 would have the
    // tooth count.
    EXPECT_EQ(lines[7], radek("Otáčky velkého kola", "25.000", "1/min"));
}

TEST_F(RetezTest, SavedReportOfTheDefaults) {
    vypocet();
    QByteArray bajty;
    const QStringList lines = ulozeno(&bajty);
    // The recorder logs the title, the suggested name and the filter of the save dialog in one
    // entry, so this covers its texts too.
    EXPECT_EQ(rec.log, QStringList{u("save: Ulož výpočet řetězového převodu jako ...|Retez.txt|Textový soubor|*.txt")});
    // code page 1250 with CR LF
    EXPECT_TRUE(bajty.startsWith(QByteArray::fromStdString(Utf8ToCp1250("Výpočet řetězového převodu dle ČSN 01 4809\r\n"))));
    // These two bytes are the letter ř in UTF-8, which occurs in the report's first line and would
    // show up if the conversion were skipped.
    EXPECT_FALSE(bajty.contains("\xc5\x99")); // no UTF-8
    // Equal counts mean that no line feed stands without its carriage return.
    EXPECT_EQ(bajty.count("\n"), bajty.count("\r\n"));
    ASSERT_EQ(lines.size(), 52);
    EXPECT_EQ(lines[0], u("Výpočet řetězového převodu dle ČSN 01 4809"));
    // the numbering of the report's items counts the input block as one
    EXPECT_EQ(lines[30], radek("Jmenovitý výkon", "1.236", "kW   "));
    const QString l39 = lines[40];
    EXPECT_EQ(l39.size(), 78);
    EXPECT_TRUE(l39.startsWith(u("Počet článků řetězu - zaokrouhleno na sudé číslo"))) << l39.toStdString();
    // Ten blanks follow the number: four for the decimals it lacks, one separator and five for the
    // empty unit.
    EXPECT_TRUE(l39.endsWith(u("158          "))) << l39.toStdString();
    // 158 stands where the whole part of 1012.3 and of 17.700 ends
    EXPECT_EQ(l39.indexOf("158") + 3, lines[42].indexOf("1012.3") + 4);
    // Adding the length of the whole part gives the column behind it, where the other numbers have
    // their decimal point.
    EXPECT_EQ(l39.indexOf("158") + 3, lines[43].indexOf("17.700") + 2);
    EXPECT_EQ(lines[51], u("Řetěz na otlačení VYHOVUJE").leftJustified(78));
}

TEST_F(RetezTest, FieldEditedAfterTheCalculationIsReportedAsItReads) {
    vypocet();
    pole("Ap")->setText("900");
    const QStringList lines = ulozeno();
    ASSERT_GT(lines.size(), 40);
    // Editing alone does not rewrite the field, so the report shows "900" without decimals. The
    // result line below still has the 1000.0 of the last calculation.
    EXPECT_EQ(lines[9], radek("Předběžná vzdálenost os", "900", "mm   "));
    EXPECT_EQ(lines[41], radek("Předběžná osová vzdálenost", "1000.0  ", "mm   "));
    EXPECT_TRUE(tlacitko("Tisk")->isEnabled());
}

TEST_F(RetezTest, PrintGoesThroughThePrintDialog) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("Retez.pdf");
    // Takes the place of the user in the print dialog: output goes to a PDF file, so no printer is
    // needed, and true stands for accepting.
    rec.onPrint = [&](QPrinter& p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pdf);
        return true;
    };
    vypocet();
    tlacitko("Tisk")->click();
    EXPECT_EQ(rec.log, QStringList{"print"});
    // The size is 0 for a missing file too, so this shows both that the file exists and that
    // something was printed.
    EXPECT_GT(QFile(pdf).size(), 0);
}

TEST_F(RetezTest, LeavingTheInputPageRewritesTheFieldsAndRefreshesTheCaptions) {
    pole("Ap")->setText("100");
    pole("Ozret")->setText("08 B");
    zalozka("TSk1");
    EXPECT_EQ(aktualni(), "TSk1");
    EXPECT_EQ(pole("Ap")->text(), "100.000");
    EXPECT_EQ(pole("Zm")->text(), "20");
    EXPECT_EQ(pole("Ozret")->text(), "08 B");
    EXPECT_EQ(text("Lz"), "z1 = 20");
    EXPECT_EQ(text("Li123"), "i = 4.000");
    EXPECT_EQ(text("Li567"), "i = 4.000");
    // 100 over 19.05 is 5.25, shown as 5. The speed and the ratio do not depend on the centre
    // distance and keep their default values.
    EXPECT_EQ(text("Lat"), "a = 5 t");
    EXPECT_EQ(text("Lv"), "v = 0.635 m/s");
    EXPECT_EQ(text("Lvt"), "v = 0.635 m/s");
    EXPECT_EQ(text("Lzt"), "z1 = 20");
    EXPECT_EQ(text("Ltyp"), u("Typ řetězu 08 B"));
}

// A drive the completion cannot make leaves the captions empty, not wrong.
TEST_F(RetezTest, CaptionsWithoutADriveStayEmpty) {
    zalozka("TSk1");
    // The captions are filled first, so that the empty ones below must come from clearing and not
    // from never having been set.
    EXPECT_EQ(text("Li123"), "i = 4.000");
    pole("Ov")->setText("0");
    zalozka("TSk4");
    for (const char* n : {"Lz", "Li123", "Lat", "Li567", "Lv", "Lvt", "Lzt"}) EXPECT_EQ(text(n), "") << n;
    // The chain's designation needs no drive, so its caption stays when the others are emptied.
    EXPECT_EQ(text("Ltyp"), u("Typ řetězu 12 B"));
    // The page refresh fails silently; beeps and messages belong to the calculation.
    EXPECT_TRUE(rec.log.isEmpty());
}

struct Napoveda {
    const char* tlacitko;
    const char* stranka;
    bool obnovi; // runs the page refresh (fields rewritten)
};

class RetezNapoveda : public RetezTest, public ::testing::WithParamInterface<Napoveda> {};

// The unformatted "100" serves as a probe: it becomes "100.000" if the button ran the page refresh
// and stays as typed if not.
TEST_P(RetezNapoveda, GoesToItsPage) {
    pole("Ap")->setText("100");
    pole("Ozret")->setText("08 B");
    tlacitko(GetParam().tlacitko)->click();
    EXPECT_EQ(aktualni(), GetParam().stranka);
    EXPECT_EQ(pole("Ap")->text(), GetParam().obnovi ? "100.000" : "100");
    // This button runs no refresh and still has to bring the type caption up to date by itself.
    if (QString(GetParam().tlacitko) == "Bhelpretez") {
        EXPECT_EQ(text("Ltyp"), u("Typ řetězu 08 B"));
    }
}

// Several buttons share a page: the ones for k1 and k3 lead to TSk1, those for k5, k6 and k7 to
// TSk4. The button for k2 goes to the page that refines it and does not refresh.
INSTANTIATE_TEST_SUITE_P(
    Tlacitka, RetezNapoveda,
    ::testing::Values(Napoveda{"Bhelpk1", "TSk1", true}, Napoveda{"Bhelpk2", "TSk2", false},
                      Napoveda{"Bhelpk3", "TSk1", true}, Napoveda{"Bhelpk4", "TSk3", true},
                      Napoveda{"Bhelpk5", "TSk4", true}, Napoveda{"Bhelpk6", "TSk4", true},
                      Napoveda{"Bhelpk7", "TSk4", true}, Napoveda{"Bhelptlak", "TSTlak", true},
                      Napoveda{"Bhelpretez", "TSRetez", false}, Napoveda{"Bzadani", "TSTypzad", false}),
    [](const auto& info) { return std::string(info.param.tlacitko); });

// What gives no result: the Czech reason, and the results and the print
// buttons of the last calculation stay.
struct BezVysledku {
    const char* nazev;
    // Receives the running fixture, so a case can change fields and the input type through its
    // helpers.
    std::function<void(RetezTest&)> zadej;
    const char* zprava; // a part of it
};

class RetezBezVysledku : public RetezTest, public ::testing::WithParamInterface<BezVysledku> {};

// Starts from a good calculation, because there must be earlier results to keep.
TEST_P(RetezBezVysledku, KeepsTheEarlierResults) {
    vypocet();
    const QStringList pred = vysledky();
    // The calculation has moved on to the results page. Going back first gives the last check its
    // meaning: a failed calculation must not turn the page.
    zalozka("TSZad");
    rec.log.clear();
    GetParam().zadej(*this);
    vypocet();
    ASSERT_FALSE(rec.log.isEmpty());
    // Just the last two entries are compared, so messages that come before the final refusal do
    // not disturb the test.
    EXPECT_EQ(rec.log.mid(rec.log.size() - 2, 1), QStringList{"beep"});
    EXPECT_TRUE(rec.log.back().contains(u(GetParam().zprava))) << rec.log.back().toStdString();
    EXPECT_EQ(vysledky(), pred);
    EXPECT_EQ(text("Ksvysledek"), u("Statická bezpečnost je větší nebo rovna 7 => VYHOVUJE"));
    EXPECT_TRUE(tlacitko("Tisk")->isEnabled());
    EXPECT_TRUE(tlacitko("Tiskso")->isEnabled());
    EXPECT_EQ(aktualni(), "TSZad");
}

// Type 2 takes both tooth counts from the fields, which lets the first case make them equal at 20.
// Power and mass are not among the fields tested for zero, so both zeros reach the calculation. In
// the last case the radii add up to about 3063 mm against a centre distance of 2000, and the
// calculation is refused rather than given a failing verdict.
INSTANTIATE_TEST_SUITE_P(
    Pripady, RetezBezVysledku,
    ::testing::Values(
        BezVysledku{"EqualTeeth",
                    [](RetezTest& t) {
                        test::child<RadioGroup>(&t.w, "Rtz")->SetItemIndex(2);
                        t.pole("Zv")->setText("20");
                    },
                    "stejný počet zubů"},
        BezVysledku{"NoPowerNoMass",
                    [](RetezTest& t) {
                        t.pole("Pp")->setText("0");
                        t.pole("Hm1m")->setText("0");
                    },
                    "Tah v řetězu vychází nulový"},
        BezVysledku{"TooLargeToShow", [](RetezTest& t) { t.pole("Om")->setText("1e200"); },
                    "mimo rozsah výpočtu"},
        BezVysledku{"CentreDistanceFarTooSmall",
                    [](RetezTest& t) {
                        test::child<RadioGroup>(&t.w, "Rtz")->SetItemIndex(2);
                        t.pole("Zm")->setText("10");
                        t.pole("Zv")->setText("1000");
                        t.pole("Ap")->setText("2000");
                    },
                    "příliš malá"}),
    [](const auto& info) { return std::string(info.param.nazev); });

TEST_F(RetezTest, NumberTooLargeToShowStaysAsTyped) {
    pole("Om")->setText("1e200");
    vypocet();
    EXPECT_EQ(pole("Om")->text(), "1e200");
    // The remaining fields are still rewritten, although one of them is out of range.
    EXPECT_EQ(pole("Ov")->text(), "25.000");
    EXPECT_EQ(text("Pj"), " ");
    EXPECT_FALSE(tlacitko("Tisk")->isEnabled());
}

TEST_F(RetezTest, RatioOutsideTheStandardWarnsAndGoesOn) {
    // 100 over 80 gives the ratio 1.25 and 25 teeth on the large sprocket. With about 127.5 links
    // the warned quotient is (127.5 - 20) / (25 - 20) = 21.5, against roughly 2.3 for the
    // defaults. Unlike the refusals above, this message does not stop the calculation.
    pole("Ov")->setText("80");
    vypocet();
    EXPECT_EQ(rec.log, (QStringList{"beep", "message: " + u("Poměr (X-z1)/(z2-z1) je mimo rozsah daný normou")}));
    EXPECT_EQ(text("Z2"), "25");
    EXPECT_EQ(aktualni(), "TSVys");
    EXPECT_TRUE(tlacitko("Tisk")->isEnabled());
}

TEST_F(RetezTest, AbsurdInputsNeverCrashGrowTheWindowOrShowInfOrNan) {
    QStringList fields;
    for (const char* n : kPole) fields << n;
    auto answer = [&] { rec.log.clear(); };
    // ProverExtremni gets the window, the fields to fill, the action to run and the way back to
    // the defaults; an empty list means it has nothing to report.
    EXPECT_EQ(test::ProverExtremni({&w, fields, [&] { vypocet(); answer(); }, [&] { vychozi(); }}), QStringList{});
    // the page refresh reads the same fields without the zero test
    EXPECT_EQ(test::ProverExtremni({&w, fields,
                                    [&] {
                                        // Going to another page and back makes two page changes,
                                        // and ends where the next round has to start.
                                        zalozka("TSk4");
                                        zalozka("TSZad");
                                    },
                                    [&] { vychozi(); }}),
              QStringList{});
    // and with the ratio given, which the completion divides by
    EXPECT_EQ(test::ProverExtremni({&w, fields, [&] { vypocet(); },
                                    [&] {
                                        vychozi();
                                        // Must come after vychozi(), which sets the input type
                                        // back to 0.
                                        test::child<RadioGroup>(&w, "Rtz")->SetItemIndex(6);
                                    }}),
              QStringList{});
}

TEST_F(RetezTest, RememberedInputsAreBoundToTheirSettingsLines) {
    auto& ini = IniVazby::Instance();
    ASSERT_TRUE(ini.Najdi(51));
    EXPECT_TRUE(ini.Najdi(51)->radio);
    EXPECT_EQ(ini.Najdi(51)->cti(), "0");
    for (int i = 0; i < 20; ++i) {
        const IniVazba* v = ini.Najdi(52 + i);
        ASSERT_TRUE(v) << 52 + i;
        // A text that is no number and differs from line to line shows two things: the binding
        // passes it on unchanged, and no two lines lead to the same field.
        const QString t = QStringLiteral("x%1").arg(52 + i);
        v->pis(t);
        EXPECT_EQ(pole(kPole[i])->text(), t) << 52 + i;
        EXPECT_EQ(v->cti(), t) << 52 + i;
    }
    ini.Najdi(51)->pis("9"); // clamped into the group
    EXPECT_EQ(test::child<RadioGroup>(&w, "Rtz")->ItemIndex(), 7);
}

TEST_F(RetezTest, CaptionsPagesAndHelp) {
    EXPECT_EQ(w.windowTitle(), u("Výpočet řetězových převodů dle ČSN 01 4809"));
    const QStringList tabs = {u("Zadání"), u("Výsledky"), u("Koeficienty k1, k2, k3"), u("Koeficient k2 (upřesnění)"),
                              u("Koeficient k4"), u("Koeficienty k5, k6, k7"), u("Řetěz"), u("Směrný tlak"),
                              u("Typ zadání")};
    const QStringList names = {"TSZad", "TSVys", "TSk1", "TSk2", "TSk3", "TSk4", "TSRetez", "TSTlak", "TSTypzad"};
    ASSERT_EQ(stranky()->Pocet(), 9);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(stranky()->Titulek(i), tabs[i]);
        EXPECT_EQ(stranky()->StrankaCislo(i)->objectName(), names[i]);
    }
    // The unit belongs to the accessible name, because the name is what a screen reader announces
    // for the field.
    EXPECT_EQ(pole("Om")->accessibleName(), u("Otáčky malého kola [1/min]"));
    EXPECT_EQ(pole("Psmer")->accessibleName(), u("Směrný tlak v kloubu  [MPa]"));
    EXPECT_EQ(test::child<QLabel>(&w, "Pj")->accessibleDescription(), u("Jmenovitý výkon"));
    EXPECT_EQ(test::child<QLabel>(&w, "Dt2")->accessibleDescription(), u("Průměr roztečné kružnice, Velké kolo"));
    // The mark for the Alt key is taken out, so the choice of letter does not matter to this test.
    EXPECT_EQ(test::child<QGroupBox>(&w, "Rtz")->title().remove('&'),
              u("Možné kombinace zadání rozměrových charakteristik"));
    EXPECT_EQ(test::child<QRadioButton>(&w, "Rtz_4")->text(), u("Otáčky n1, počet zubů z1 a převodový poměr i"));
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(&w, &f1);
    EXPECT_EQ(rec.log, QStringList{"help context 7"});
}

// Alt+letter reaches one control only.
TEST_F(RetezTest, MnemonicsAreUnique) {
    QStringList texts;
    for (const QAbstractButton* b : w.findChildren<QAbstractButton*>()) texts << b->text();
    for (const QLabel* l : w.findChildren<QLabel*>()) texts << l->text();
    for (const QGroupBox* g : w.findChildren<QGroupBox*>()) texts << g->title();
    QMap<QChar, QString> seen;
    static const QRegularExpression mark("&([^&])");
    for (const QString& t : texts) {
        auto it = mark.globalMatch(t);
        while (it.hasNext()) {
            // Lower case, because Alt with a letter does not distinguish the two cases.
            const QChar c = it.next().captured(1).at(0).toLower();
            EXPECT_FALSE(seen.contains(c)) << QString(c).toStdString() << ": " << seen.value(c).toStdString() << " | "
                                           << t.toStdString();
            seen[c] = t;
        }
    }
    // Without a lower bound the test would also pass if no marks were found at all.
    EXPECT_GE(seen.size(), 25);
}

TEST_F(RetezTest, TabsAreReadAsPageTabsAndTheKeyboardTurnsThePages) {
    Zalozka* zad = stranky()->ZalozkaCislo(0);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(zad);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->role(), QAccessible::PageTab);
    EXPECT_EQ(a->text(QAccessible::Name), u("Zadání"));
    EXPECT_TRUE(a->state().selected);
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(stranky()->ZalozkaCislo(1))->state().selected);
    // one Tab stop for the tabs
    int stops = 0;
    // The tabs act as one stop for the Tab key; the arrow keys move between them, as checked at
    // the end.
    for (int i = 0; i < stranky()->Pocet(); ++i) stops += stranky()->ZalozkaCislo(i)->focusPolicy() & Qt::TabFocus ? 1 : 0;
    EXPECT_EQ(stops, 1);

    pole("Ap")->setText("100");
    QKeyEvent ctrlTab(QEvent::KeyPress, Qt::Key_Tab, Qt::ControlModifier);
    // Sent to an input field and not to a tab, so the shortcut has to work from within a page.
    QApplication::sendEvent(pole("Ap"), &ctrlTab);
    EXPECT_EQ(aktualni(), "TSVys");
    EXPECT_EQ(pole("Ap")->text(), "100.000"); // a change of page as any other
    QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    QApplication::sendEvent(stranky()->ZalozkaCislo(1), &left);
    EXPECT_EQ(aktualni(), "TSZad");
}

// Every cell of every reference table shows its whole text at the window's
// size, and headings are bold.
TEST_F(RetezTest, ReferenceTablesShowEveryCellWhole) {
    const auto tables = w.findChildren<QTableWidget*>();
    ASSERT_EQ(tables.size(), 9);
    for (QTableWidget* t : tables) {
        QWidget* page = t->parentWidget();
        // The page has to be in front, and its pending events handled, before the geometry is
        // measured; a page not yet laid out would give sizes that mean nothing.
        stranky()->NastavStranku(page);
        QApplication::processEvents();
        const std::string name = t->objectName().toStdString();
        // A maximum of 0 means there is nothing to scroll to, so the columns fit the width.
        EXPECT_EQ(t->horizontalScrollBar()->maximum(), 0) << name;
        EXPECT_LE(t->geometry().right(), page->rect().right()) << name;
        EXPECT_LE(t->geometry().bottom(), page->rect().bottom()) << name;
        // Where a vertical scroll bar is allowed, rows may lie below the edge; without one they
        // have to fit.
        if (t->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff) {
            EXPECT_EQ(t->verticalScrollBar()->maximum(), 0) << name;
        }
        int bold = 0;
        for (int r = 0; r < t->rowCount(); ++r) {
            for (int c = 0; c < t->columnCount(); ++c) {
                const QTableWidgetItem* item = t->item(r, c);
                if (!item || item->text().isEmpty()) continue;
                const QRect cell = t->visualRect(t->model()->index(r, c));
                // Measured with the item's own font, since bold text is wider. The size also takes
                // line breaks in the text into account.
                const QSize need = QFontMetrics(item->font()).size(0, item->text());
                // Leaves four pixels in the width beyond the text itself.
                EXPECT_GE(cell.width(), need.width() + 4) << name << " " << item->text().toStdString();
                EXPECT_GE(cell.height(), need.height()) << name << " " << item->text().toStdString();
                bold += item->font().bold() ? 1 : 0;
            }
        }
        // Counted per table, so a single table without a bold heading fails under its own name.
        EXPECT_GT(bold, 0) << name;
    }
}
