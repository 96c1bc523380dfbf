// SPDX-License-Identifier: GPL-3.0-or-later
#include "ZpravaPrikladu.h"
#include "Extremni.h"
#include "Najdi.h"
#include "Recorder.h"
#include "belts/Remeny.h"
#include "belts/core/Calculation.h"
#include "belts/core/Tables.h"
#include "common/IniBinding.h"
#include "common/Picture.h"
#include "common/core/Cp1250.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFocusEvent>
#include <QGroupBox>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include <QKeyEvent>

#include <gtest/gtest.h>

#include <functional>
#include <map>

using namespace mervik;
using mervik::belts::KategorieRemenu;

namespace {

// Two overloads, because the expected texts are literals while the messages of the calculation are
// std::string. Both are read as UTF-8.
QString u(const char* s) { return QString::fromUtf8(s); }
QString u(const std::string& s) { return QString::fromStdString(s); }

// Paired by position with kVychozi; vychozi() depends on the two lists having the same order and
// length.
const QStringList kPole = {"Eom", "Eov", "Edm", "Edv", "Ei", "Eap", "Ep", "Ec2", "Epor"};
const QStringList kVychozi = {"1450", "1035", "160", "224", "1.4", "500", "6", "1.1", "2"};
// The fields whose visibility depends on the chosen combination. The other four of kPole stay
// visible in all combinations.
const QStringList kRozmerova = {"Eom", "Eov", "Edm", "Edv", "Ei"};

// The recorder is declared before the window, so it is built first and destroyed last and is in
// place for the window's whole life. Messages, beeps, save and print requests end up in its log,
// which the tests compare.
struct RemenyTest : ::testing::Test {
    test::Recorder rec;
    TFremeny w;
    // Opening the window also clears the results, proposes c2 and disables printing, so each test
    // starts from that state.
    void SetUp() override { w.show(); }

    QLineEdit* e(const QString& n) { return test::child<QLineEdit>(&w, n); }
    HodnotaPopisek* l(const QString& n) { return test::child<HodnotaPopisek>(&w, n); }
    RadioGroup* g(const QString& n) { return test::child<RadioGroup>(&w, n); }
    QPushButton* b(const QString& n) { return test::child<QPushButton>(&w, n); }
    QComboBox* profil() { return test::child<QComboBox>(&w, "CBtrem"); }
    QTabWidget* zalozky() { return test::child<QTabWidget>(&w, "Zalozky"); }
    QString stranka() { return zalozky()->currentWidget()->objectName(); }

    void vypocet() { b("Vypocet")->click(); }
    // Sets the text alone. Rewriting the number and disabling printing happen on leaving the
    // field, which odejdi() simulates.
    void zadej(const QString& pole, const QString& text) { e(pole)->setText(text); }
    // The user leaves the field for another control.
    void odejdi(const QString& pole) {
        // The event goes straight to the field, so the test does not depend on which widget really
        // has the focus. It also reaches fields that are hidden at the moment.
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(e(pole), &out);
    }
    bool tiskPovolen() {
        // Printing and saving must be enabled together, which is checked at every call; one of
        // them can then answer for both.
        EXPECT_EQ(b("Btisk")->isEnabled(), b("Bsoub")->isEnabled());
        return b("Btisk")->isEnabled();
    }
    // Collects every value label of the window, so a comparison with the expected map also notices
    // an added, missing or renamed label.
    std::map<QString, QString> vysledky() {
        std::map<QString, QString> m;
        for (const HodnotaPopisek* v : w.findChildren<HodnotaPopisek*>()) m[v->objectName()] = v->text();
        return m;
    }
    // Restores the texts of the fields only; radio groups and the profile list stay as they are.
    void vychozi() {
        for (int k = 0; k < kPole.size(); ++k) zadej(kPole[k], kVychozi[k]);
    }
};

// The figures can be checked against each other: 1450 * 160 / 224 = 1035.7 for the driven speed,
// 0.7 and 2 times (160 + 224) for the limits 268.8 and 768.0 mm, and 160 + 2 * 4.2 = 168.4 for the
// outer diameter. The reserve of 4.4 compares 6.262 with the required 6 kW.
const std::map<QString, QString> kVysledkyPrikladu = {
    {"Ld1", "160.0"},    {"Ld2", "224.0"},     {"Lo1", "1450.0"},   {"Lo2", "1035.7"},  {"Lir", "1.400"},
    {"Lp1", "3.296"},    {"Lpcelk", "6.262"},  {"Lrez", "4.4"},     {"Lfs", "494.3"},   {"Lv", "12.15"},
    {"Llpp", "1605.2"},  {"Llpn", "1600.0"},   {"Laps", "497.4"},   {"Lbeta", "172.6"}, {"Lx", "88.0"},
    {"Ly", "32.0"},      {"Lfrek", "15.2"},    {"Label28", "<="},   {"Label30", "VYHOVUJE"},
    {"Label32", u("268.8 až 768.0 mm")},       {"Label33", "VYHOVUJE"},
    {"Label35", u("741.4 až 988.5 N")},        {"Ld1a", "160.0"},   {"Ld2a", "224.0"},  {"Ldc1a", "168.4"},
    {"Ldc2a", "232.4"},  {"Lalfa1", "34.0"},   {"Lalfa2", "36.0"},  {"Llp", "14.0"},    {"Le", "19.0"},
    {"Lep", "+0.4"},     {"Lem", "-0.4"},      {"Lf", "12.5"},      {"Lfp", "+2.0"},    {"Lfm", "-1.0"},
    {"Lr1", "1.0"},      {"Lr2", "1.6"},       {"Lh", "10.8"},      {"Lb", "4.20"},
};

const QColor kZelenaBarva(0, 255, 0);
const QColor kCervenaBarva(255, 0, 0);

} // namespace

TEST_F(RemenyTest, TheWorkedExampleGivesItsResults) {
    // Nothing has been computed yet, so there is nothing to print.
    EXPECT_FALSE(tiskPovolen());
    vypocet();
    EXPECT_TRUE(rec.log.isEmpty()) << rec.log.join("\n").toStdString();
    EXPECT_EQ(vysledky(), kVysledkyPrikladu);
    EXPECT_EQ(l("Label30")->palette().color(QPalette::WindowText), kZelenaBarva);
    EXPECT_EQ(l("Label33")->palette().color(QPalette::WindowText), kZelenaBarva);
    QStringList pole;
    for (const QString& n : kPole) pole << e(n)->text();
    // The calculation rewrites the inputs in the format of their fields. The typed speed of 1035
    // stays, although the result label shows the 1035.7 reached with a 224 mm pulley.
    EXPECT_EQ(pole, (QStringList{"1450.0", "1035.0", "160.0", "224.0", "1.400", "500.0", "6.000", "1.1", "2"}));
    EXPECT_TRUE(tiskPovolen());
    EXPECT_EQ(stranka(), "TSvysl");
    EXPECT_TRUE(test::child<QLabel>(&w, "Lodhad")->isHidden()) << "B is rated by the standard";
}

TEST_F(RemenyTest, EnterInAFieldComputesAndLeavesPrintingOn) {
    // Qt gives the keyboard focus only within an active window; without this the assertion below
    // would fail.
    QApplication::setActiveWindow(&w);
    // Begins on the input page, so the change to the results page is visible.
    zalozky()->setCurrentIndex(0);
    e("Eom")->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(e("Eom")->hasFocus());
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(e("Eom"), &enter);
    EXPECT_EQ(stranka(), "TSvysl");
    EXPECT_EQ(vysledky(), kVysledkyPrikladu);
    EXPECT_TRUE(tiskPovolen());
}

TEST_F(RemenyTest, OneBeltIsNotEnoughAndTheNextGoodDriveIsGreenAgain) {
    zadej("Epor", "1");
    vypocet();
    // With a single belt the total equals the rating of one belt, 3.296 kW, which is below the
    // required 6 kW.
    EXPECT_EQ(l("Lpcelk")->text(), "3.296");
    EXPECT_EQ(l("Label28")->text(), ">");
    EXPECT_EQ(l("Label30")->text(), "NEVYHOVUJE");
    EXPECT_EQ(l("Label30")->palette().color(QPalette::WindowText), kCervenaBarva);
    zadej("Epor", "2");
    vypocet();
    EXPECT_EQ(l("Label30")->text(), "VYHOVUJE");
    // The colour has to be set on success too, otherwise the red of the previous result would
    // remain.
    EXPECT_EQ(l("Label30")->palette().color(QPalette::WindowText), kZelenaBarva);
}

class KombinaceTest : public RemenyTest, public ::testing::WithParamInterface<std::pair<int, QStringList>> {};

TEST_P(KombinaceTest, ShowsExactlyItsFieldsAndKeepsEveryCaption) {
    const auto& [kombinace, viditelna] = GetParam();
    // Taken before the switch: hiding and showing fields must not resize the window.
    const QSize velikost = w.size();
    g("Rtza")->Button(kombinace)->click();
    for (const QString& n : kRozmerova) {
        EXPECT_EQ(e(n)->isVisible(), viditelna.contains(n)) << n.toStdString();
        // Starts as false, so a field without any label fails as well. The caption is found
        // through its buddy and must stay visible even when its field is hidden.
        bool popisek = false;
        for (const QLabel* c : w.findChildren<QLabel*>())
            if (c->buddy() == e(n)) popisek = c->isVisible();
        EXPECT_TRUE(popisek) << n.toStdString();
    }
    for (const char* n : {"Eap", "Ep", "Ec2", "Epor"}) EXPECT_TRUE(e(n)->isVisible()) << n;
    EXPECT_EQ(w.size(), velikost);
    // the report lists the same fields as given
    vypocet();
    // There is no report without a valid calculation, so going on would only produce misleading
    // failures.
    ASSERT_TRUE(tiskPovolen()) << rec.log.join("\n").toStdString();
    const ReportLines radky = w.TiskRem();
    const std::pair<const char*, const char*> zadane[] = {
        {"Eom", "Otáčky hnací řemenice:"},           {"Eov", "Otáčky hnané řemenice:"},
        {"Edm", "Výpočtový průměr hnací řemenice:"}, {"Edv", "Výpočtový průměr hnané řemenice:"},
        {"Ei", "Převodový poměr:"}};
    for (const auto& [pole, popis] : zadane) {
        bool vZadani = false;
        // The search ends at the heading of the coefficients, so a quantity appearing further down
        // is not taken for an input. rfind with position 0 tests whether the line starts with the
        // caption.
        for (size_t k = 0; k < radky.size() && radky[k] != "Koeficienty použité pro výpočet:"; ++k)
            vZadani = vZadani || radky[k].rfind(popis, 0) == 0;
        EXPECT_EQ(vZadani, viditelna.contains(pole)) << pole;
    }
}

// Each combination gives three of the five quantities and leaves two to be computed. The default
// texts suit all eight, so no case has to type anything.
INSTANTIATE_TEST_SUITE_P(
    Vsechny, KombinaceTest,
    ::testing::Values(std::pair{0, QStringList{"Eom", "Eov", "Edm"}}, std::pair{1, QStringList{"Eom", "Eov", "Edv"}},
                      std::pair{2, QStringList{"Edm", "Edv", "Eom"}}, std::pair{3, QStringList{"Edm", "Edv", "Eov"}},
                      std::pair{4, QStringList{"Eom", "Edm", "Ei"}}, std::pair{5, QStringList{"Eov", "Edv", "Ei"}},
                      std::pair{6, QStringList{"Eom", "Edv", "Ei"}}, std::pair{7, QStringList{"Eov", "Edm", "Ei"}}));

// One refused input: zadani changes the form and zprava points to the message expected when
// Vypocet is pressed.
struct Odmitnuti {
    const char* nazev;
    std::function<void(RemenyTest&)> zadani;
    const std::string* zprava;
    // what the field shows after the refusal, when it matters
    const char* pole = nullptr;
    // Compared only when pole is set; with a null pole the test leaves the field's text unchecked.
    const char* text = nullptr;
};

class OdmitnutiTest : public RemenyTest, public ::testing::WithParamInterface<Odmitnuti> {};

TEST_P(OdmitnutiTest, ShowsItsMessageAndKeepsTheEarlierResults) {
    // A successful calculation comes first, so there are results to keep and printing is on before
    // the refusal.
    vypocet();
    const auto predtim = vysledky();
    ASSERT_EQ(predtim, kVysledkyPrikladu);
    // The calculation has moved to the results page. Going back lets the test see that a refusal
    // stays on the inputs.
    zalozky()->setCurrentIndex(0);
    rec.log.clear();
    GetParam().zadani(*this);
    vypocet();
    // Exactly one beep and one message: a second complaint about the same input would fail here.
    EXPECT_EQ(rec.log, (QStringList{"beep", "message: " + u(*GetParam().zprava)}));
    EXPECT_EQ(vysledky(), predtim);
    // The old results remain on screen, but they no longer match the inputs and must not be
    // printed.
    EXPECT_FALSE(tiskPovolen());
    EXPECT_EQ(stranka(), "TSvyp");
    if (GetParam().pole) EXPECT_EQ(e(GetParam().pole)->text(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Pripady, OdmitnutiTest,
    ::testing::Values(
        Odmitnuti{"DrivingPulleyBelowTheMinimum", [](RemenyTest& t) { t.zadej("Edm", "100"); },
                  &belts::kZpravaMinPrumer},
        Odmitnuti{"DrivenPulleyBelowTheMinimum",
                  [](RemenyTest& t) {
                      // Combination 2 takes both diameters as given; in the default one the driven
                      // pulley is computed and the typed 112 would not count.
                      t.g("Rtza")->Button(2)->click();
                      t.zadej("Edv", "112");
                  },
                  &belts::kZpravaMinPrumer},
        Odmitnuti{"ZAboveItsLastSpeed",
                  [](RemenyTest& t) {
                      t.profil()->setCurrentIndex(0);
                      // The Z tables end at 6000 1/min, so no rating exists for this speed.
                      t.zadej("Eom", "7000");
                  },
                  &belts::kZpravaRychlost},
        Odmitnuti{"ZInTheForbiddenZoneOfIts112Table",
                  [](RemenyTest& t) {
                      t.profil()->setCurrentIndex(0);
                      t.g("Rtza")->Button(2)->click();
                      t.zadej("Edm", "112");
                      t.zadej("Edv", "224");
                      // 5600 lies between the columns 5500 and 6000, and the latter is -1 for a
                      // 112 mm pulley, so there is no rating although the speed is within the
                      // table.
                      t.zadej("Eom", "5600");
                  },
                  &belts::kZpravaRychlost},
        Odmitnuti{"BeltTooShortForThePulleys",
                  [](RemenyTest& t) {
                      t.g("Rtza")->Button(2)->click();
                      t.g("RGdnorm")->Button(2)->click();
                      // Pulleys of 160 and 630 mm touch when their centres are 395 mm apart, so
                      // the 176 mm typed below cannot hold a belt.
                      t.zadej("Edv", "630");
                      t.zadej("Eap", "176");
                  },
                  &belts::kZpravaKratkaDelka},
        Odmitnuti{"NoDrivenSpeed", [](RemenyTest& t) { t.zadej("Eov", "0"); }, &belts::kZpravaDeleniNulou},
        Odmitnuti{"NegativePower", [](RemenyTest& t) { t.zadej("Ep", "-3"); }, &belts::kZpravaZadani, "Ep",
                  "-3.000"},
        Odmitnuti{"NegativeCentreDistance", [](RemenyTest& t) { t.zadej("Eap", "-500"); }, &belts::kZpravaZadani},
        Odmitnuti{"NegativeGivenRatio",
                  [](RemenyTest& t) {
                      // Makes the ratio one of the given values; in the default combination its
                      // field is hidden.
                      t.g("Rtza")->Button(4)->click();
                      t.zadej("Ei", "-1.4");
                  },
                  &belts::kZpravaZadani},
        Odmitnuti{"NoBelts", [](RemenyTest& t) { t.zadej("Epor", "0"); }, &belts::kZpravaZadani},
        Odmitnuti{"NumberTooLargeForItsField", [](RemenyTest& t) { t.zadej("Eap", "1e200"); },
                  &belts::kZpravaMimoRozsah, "Eap", "0.0"},
        // a creeping speed makes the circumferential force astronomical
        Odmitnuti{"ResultTooLargeToShow",
                  [](RemenyTest& t) {
                      // With both diameters given the ratio stays 1.4, so the tiny speed affects
                      // the belt speed and force instead of failing an earlier check of the ratio.
                      t.g("Rtza")->Button(2)->click();
                      t.zadej("Eom", "1e-200");
                  },
                  &belts::kZpravaMimoRozsah}),
    [](const auto& info) { return std::string(info.param.nazev); });

TEST_F(RemenyTest, OpeningClearsTheResultsProposesC2AndDisablesPrinting) {
    // Profile 1 is rated by an estimate, so the note is showing before the window is reopened and
    // its disappearance can be tested.
    profil()->setCurrentIndex(1);
    vypocet();
    EXPECT_EQ(!test::child<QLabel>(&w, "Lodhad")->isHidden(), belts::JeP1Odhad({KategorieRemenu::Klasicke, 1}));
    // A value typed by the user; reopening must replace it with the proposal.
    zadej("Ec2", "2.5");
    // Hiding and showing the same object counts as a new opening.
    w.hide();
    w.show();
    for (const auto& [name, text] : vysledky()) EXPECT_EQ(text, "") << name.toStdString();
    EXPECT_TRUE(test::child<QLabel>(&w, "Lodhad")->isHidden());
    EXPECT_FALSE(tiskPovolen());
    EXPECT_TRUE(w.TiskRem().empty());
    EXPECT_EQ(e("Ec2")->text(), "1.1");
}

// The numbers are button positions. uzke decides which of the two machine type groups stroj refers
// to.
struct C2 {
    bool uzke;
    int zatizeni, stroj, provoz;
    const char* c2;
};

class C2Test : public RemenyTest, public ::testing::WithParamInterface<C2> {};

TEST_P(C2Test, TheChoicesProposeTheServiceFactor) {
    const C2& c = GetParam();
    // The category comes first because it enables the matching machine type group, and a click on
    // a disabled button does nothing.
    g("RGtrem")->Button(c.uzke ? 1 : 0)->click();
    g("RGtzat")->Button(c.zatizeni)->click();
    g(c.uzke ? "RGtpohuzk" : "RGtpohkla")->Button(c.stroj)->click();
    g("RGprovoz")->Button(c.provoz)->click();
    EXPECT_EQ(e("Ec2")->text(), c.c2);
}

// Comparing the classic rows with 0, 0, 0 and 0, 0, 2 shows the effect of operation alone: the
// factor rises from 1.0 to 1.4.
INSTANTIATE_TEST_SUITE_P(Tabulka, C2Test,
                         ::testing::Values(C2{false, 0, 0, 0, "1.0"}, C2{false, 2, 1, 1, "1.6"},
                                           C2{false, 3, 2, 2, "2.0"}, C2{false, 0, 0, 2, "1.4"},
                                           C2{true, 1, 1, 2, "1.4"}, C2{true, 0, 0, 0, "1.0"},
                                           C2{true, 3, 1, 2, "1.8"}));

TEST_F(RemenyTest, ServiceChoicesDisablePrintingAndTheOtherChoicesDoNot) {
    vypocet();
    // None of these four changes may disable printing: the report keeps describing the drive that
    // was computed.
    g("RGdnorm")->Button(1)->click();
    g("Rtza")->Button(3)->click();
    g("RGobrazek")->Button(1)->click();
    profil()->setCurrentIndex(1);
    EXPECT_TRUE(tiskPovolen());
    g("RGprovoz")->Button(2)->click();
    EXPECT_FALSE(tiskPovolen());
    // Turns printing on again, so the category switch below is tested on its own.
    vypocet();
    // The category also selects the table of service factors, so it counts as a service choice.
    g("RGtrem")->Button(1)->click();
    EXPECT_FALSE(tiskPovolen());
}

TEST_F(RemenyTest, SwitchingTheCategoryKeepsThePlaceInTheList) {
    const QSize velikost = w.size();
    // Place 5 is the last of six classic profiles. The narrow list has four, so the place falls
    // back to 3, SPC. Switching back keeps 3 and does not return to 5.
    profil()->setCurrentIndex(5);
    g("RGtrem")->Button(1)->click();
    EXPECT_EQ(profil()->count(), 4);
    EXPECT_EQ(profil()->currentText(), u("SPC  (dříve 21 x 18)"));
    EXPECT_FALSE(g("RGtpohkla")->isEnabled());
    EXPECT_FALSE(b("Bh1")->isEnabled());
    EXPECT_TRUE(g("RGtpohuzk")->isEnabled());
    EXPECT_TRUE(b("Bh2")->isEnabled());
    g("RGtrem")->Button(0)->click();
    EXPECT_EQ(profil()->count(), 6);
    // the place, 3, is C among the classic profiles
    EXPECT_EQ(profil()->currentText(), u("C    (dříve 22 x 14)"));
    EXPECT_TRUE(g("RGtpohkla")->isEnabled());
    EXPECT_FALSE(g("RGtpohuzk")->isEnabled());
    // Neither refilling the list nor switching the groups may change the size of the window.
    EXPECT_EQ(w.size(), velikost);
}

class OdchodTest : public RemenyTest, public ::testing::WithParamInterface<std::tuple<const char*, const char*, const char*>> {};

TEST_P(OdchodTest, LeavingAFieldRewritesItWithTheNumberTaken) {
    const auto [pole, napsano, ukazano] = GetParam();
    zadej(pole, napsano);
    odejdi(pole);
    EXPECT_EQ(e(pole)->text(), ukazano);
    EXPECT_TRUE(rec.log.isEmpty());
}

// A comma counts as a decimal point, and the longest leading number is used: 7e2x gives 700 and
// abc gives 0. The belt count is cut towards zero, so 2.9 becomes 2 and -2.9 becomes -2, while the
// service factor is rounded to one decimal, 1.25 to 1.3.
INSTANTIATE_TEST_SUITE_P(
    Texty, OdchodTest,
    ::testing::Values(std::tuple{"Eom", "4,4", "4.0"}, std::tuple{"Eom", "abc", "0.0"},
                      std::tuple{"Eom", "  7e2x", "700.0"}, std::tuple{"Ei", "1.45", "1.450"},
                      std::tuple{"Ep", "6", "6.000"}, std::tuple{"Ec2", "1.25", "1.3"},
                      std::tuple{"Epor", "2.9", "2"}, std::tuple{"Epor", "-2.9", "-2"},
                      std::tuple{"Epor", "3e1", "30"}));

class OdchodPoVypoctuTest : public RemenyTest, public ::testing::WithParamInterface<QString> {};

TEST_P(OdchodPoVypoctuTest, LeavingAnyFieldDisablesPrinting) {
    vypocet();
    ASSERT_TRUE(tiskPovolen());
    // Leaving is enough: the value has not been changed since the calculation, yet printing goes
    // off until the next one.
    odejdi(GetParam());
    EXPECT_FALSE(tiskPovolen());
    vypocet();
    EXPECT_TRUE(tiskPovolen());
}

// Runs over all nine fields, including those hidden in the default combination.
INSTANTIATE_TEST_SUITE_P(Pole, OdchodPoVypoctuTest, ::testing::ValuesIn(kPole));

TEST_F(RemenyTest, LeavingAFieldWithANumberTooLargeForItSaysSo) {
    // 300 nines still fit into a double, so the refusal comes from the limit of the field and not
    // from a failed conversion.
    zadej("Eap", QString(300, QLatin1Char('9')));
    odejdi("Eap");
    EXPECT_EQ(rec.log, (QStringList{"beep", "message: " + u(belts::kZpravaMimoRozsah)}));
    EXPECT_EQ(e("Eap")->text(), "0.0");
}

TEST_F(RemenyTest, HelpButtons) {
    const QString z = "\n\r";
    // Button 2 is type C, which the first help text must name. The narrow group is left at its
    // default, type A.
    g("RGtpohkla")->Button(2)->click();
    b("Bh1")->click();
    // Bh2 is enabled for narrow belts only, and Bh1 for classic ones, so the switch has to come
    // between the two clicks.
    g("RGtrem")->Button(1)->click();
    b("Bh2")->click();
    b("Bh3")->click();
    b("Bh4")->click();
    b("Bh5")->click();
    // Four messages for five buttons: Bh5 opens a help topic, which appears in the log and not
    // among the messages.
    ASSERT_EQ(rec.messages.size(), 4);
    EXPECT_EQ(rec.messages[0], u("Příklady hnacích strojů typu C pro řemeny klasického průřezu :") + z + z +
                                   u("Střídavý elektromotor se zvýšeným zátěžným momentem") + z +
                                   u("Stejnosměrný elektromotor se sériovým buzením") + z +
                                   u("Spalovací motor s frekvencí otáček do 600 ot/min"));
    EXPECT_EQ(rec.messages[1],
              u("Příklady hnacích strojů typu A pro úzké řemeny :") + z + z +
                  u("Elektromotory s normálním rozběhem (do dvojnásobného jmenovitého momentu)") + z + z +
                  u("Synchronní a jednofázové motory se spouštěním pomocnou fází") + z +
                  u("Stejnosměrné elektromotory se spouštěním při plném napětí,") + z +
                  u("při spouštění hvězda-trojúhelník nebo s odporovým spouštěním") + z +
                  u("Stejnosměrné elektromotory s paralelním buzením") + z +
                  u("Spalovací motory a turbíny s otáčkami nad 600 ot/min"));
    EXPECT_EQ(rec.messages[2],
              u("Příklady typu zatížení:") + z + z +
                  u("Střední - mírné výkyvy zatížení, maximální krátkodobé zatížení do 150% od jmenovitého") + z + z +
                  u("Frézky, revolverové vrtačky, polygrafické stroje, elektrické genarátory,") + z +
                  u("pístová čerpadla a kompresory se 3-mi a více válci, ventilátory a dmýchadla,") + z +
                  u("řetězové dopravníky, elevátory, okružní pily na dřevo, transmise, otočné pece,") + z +
                  u("dopřádací, papírenské, potravinářské stroje, těžké prohazovačky, rychloběžné brusky aj."));
    EXPECT_EQ(rec.messages[3], u("Součinitel provozního zatížení c2:") + z + z + u("Dosazované hodnoty jsou směrné.") +
                                   z + u("Ve zvláštních případech např. při zvýšených zátěžných momentech") + z +
                                   u("nebo u převodů s vysokým počtem spínání je nutno hodnotu c2 zvýšit.") + z);
    EXPECT_EQ(rec.log.last(), "help topic remeny");
}

TEST_F(RemenyTest, ReportOfTheWorkedExample) {
    vypocet();
    const ReportLines& ocekavane = kZpravaPrikladu;
    const ReportLines radky = w.TiskRem();
    // Stops on a different length, since the loop below indexes both reports with the same
    // counter.
    ASSERT_EQ(radky.size(), ocekavane.size());
    for (size_t k = 0; k < radky.size(); ++k) EXPECT_EQ(radky[k], ocekavane[k]) << "line " << k + 1;
}

TEST_F(RemenyTest, TheReportNamesTheChoicesTheResultsWereComputedWith) {
    vypocet();
    // The report before the changes. The one made afterwards must be equal, so it cannot take its
    // choices from the widgets as they stand at printing time.
    const ReportLines spocteno = w.TiskRem();
    // choices that leave printing on: the report still describes the drive on screen
    profil()->setCurrentIndex(1);
    g("RGdnorm")->Button(2)->click();
    g("Rtza")->Button(5)->click();
    ASSERT_TRUE(tiskPovolen());
    EXPECT_EQ(w.TiskRem(), spocteno);
}

TEST_F(RemenyTest, SavedReportIsRemenyTxtInCodePage1250WithCrLf) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Remeny.txt");
    vypocet();
    // The answer to the save dialog has to be ready before the click that asks for it.
    rec.saveAnswers = {path};
    b("Bsoub")->click();
    EXPECT_EQ(rec.log, QStringList{u("save: Ulož výpočet řemenů jako ...|Remeny.txt|Textový soubor|*.txt")});
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const std::string obsah = f.readAll().toStdString();
    std::string ocekavany;
    // Every line ends with CR LF, the last one too.
    for (const std::string& radek : w.TiskRem()) ocekavany += Utf8ToCp1250(radek) + "\r\n";
    EXPECT_EQ(obsah, ocekavany);
    // Checks the encoding independently of Utf8ToCp1250: nine letters and spaces take nine bytes.
    // The literal is split after \xE8 because the following e is a hexadecimal digit and would be
    // read as part of the escape.
    EXPECT_EQ(obsah.substr(0, 9), "V\xFDpo\xE8" "et \xF8");
}

TEST_F(RemenyTest, PrintGoesThroughThePrintDialog) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("Remeny.pdf");
    // Takes the place of the print dialog: it directs the output into a PDF, so no printer is
    // needed, and returns true as if the user had confirmed.
    rec.onPrint = [&](QPrinter& p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pdf);
        return true;
    };
    vypocet();
    b("Btisk")->click();
    EXPECT_EQ(rec.log, QStringList{"print"});
    EXPECT_TRUE(QFile::exists(pdf));
}

class OdhadTest : public RemenyTest, public ::testing::WithParamInterface<belts::ProfilRemenu> {};

TEST_P(OdhadTest, TheResultsSayWhenTheRatingIsAnEstimate) {
    const belts::ProfilRemenu p = GetParam();
    // The values of KategorieRemenu match the button positions, 0 for classic and 1 for narrow.
    // The category must be set first, because the index below counts within its list.
    g("RGtrem")->Button(static_cast<int>(p.kategorie))->click();
    profil()->setCurrentIndex(p.index);
    vypocet();
    ASSERT_TRUE(rec.log.isEmpty()) << rec.log.join("\n").toStdString();
    const auto* note = test::child<QLabel>(&w, "Lodhad");
    // The text of the note is constant and only its visibility changes, so the text is compared
    // for rated profiles as well.
    EXPECT_EQ(!note->isHidden(), belts::JeP1Odhad(p)) << belts::NazevProfilu(p);
    EXPECT_EQ(note->text(), u("Výkon řemene tohoto profilu je odhad, ne hodnota normy."));
}

// Three profiles with a fixed rating, Z, B and SPB, and three estimated ones, so both states of
// the note occur.
INSTANTIATE_TEST_SUITE_P(Profily, OdhadTest,
                         ::testing::Values(belts::ProfilRemenu{KategorieRemenu::Klasicke, 0},
                                           belts::ProfilRemenu{KategorieRemenu::Klasicke, 1},
                                           belts::ProfilRemenu{KategorieRemenu::Klasicke, 2},
                                           belts::ProfilRemenu{KategorieRemenu::Uzke, 0},
                                           belts::ProfilRemenu{KategorieRemenu::Uzke, 1},
                                           belts::ProfilRemenu{KategorieRemenu::Uzke, 2}));

TEST_F(RemenyTest, RememberedInputsAreBoundToTheirSettingsLines) {
    auto& ini = IniVazby::Instance();
    const std::pair<int, const char*> vychozi[] = {{148, "0"},    {149, "0"},    {150, "0"},   {151, "0"},
                                                   {152, "1"},    {153, "0"},    {155, "1450"}, {156, "1035"},
                                                   {157, "160"},  {158, "224"},  {159, "1.4"}, {160, "500"},
                                                   {161, "6"},    {162, "1.1"},  {163, "2"}};
    for (const auto& [radek, text] : vychozi) {
        const IniVazba* v = ini.Najdi(radek);
        ASSERT_TRUE(v && v->cti) << radek;
        EXPECT_EQ(v->cti(), text) << radek;
        EXPECT_EQ(v->radio, radek <= 153) << radek;
    }
    ASSERT_TRUE(ini.Najdi(154) && ini.Najdi(154)->ctiCele);
    EXPECT_EQ(ini.Najdi(154)->ctiCele(), 2);

    // as the settings load applies them, in file order
    ini.Najdi(148)->pis("5");
    EXPECT_TRUE(e("Ei")->isVisibleTo(&w));
    EXPECT_FALSE(e("Edm")->isVisibleTo(&w));
    // The profile still stands at its default place 2, which in the narrow list is SPB.
    ini.Najdi(149)->pis("1");
    EXPECT_EQ(profil()->currentText(), u("SPB  (dříve 16 x 13)"));
    // Writing a service choice proposes the factor anew. The saved c2 has its own line, 162,
    // further down, so in file order it is applied last and wins.
    ini.Najdi(152)->pis("3");
    EXPECT_EQ(e("Ec2")->text(), "1.3");
    // A place beyond the list is limited to the last narrow profile, 3, and a negative one to 0,
    // so a damaged setting still selects something.
    ini.Najdi(154)->pisCele(9);
    EXPECT_EQ(profil()->currentIndex(), 3);
    EXPECT_EQ(ini.Najdi(154)->ctiCele(), 3);
    ini.Najdi(154)->pisCele(-4);
    EXPECT_EQ(profil()->currentIndex(), 0);
    // The text is stored as it stands; it is not turned into 0.0, as it would be on leaving the
    // field.
    ini.Najdi(160)->pis("abc");
    EXPECT_EQ(e("Eap")->text(), "abc");
}

TEST_F(RemenyTest, NoTypedValueGrowsTheWindowOrShowsInfinity) {
    // Together these two combinations show all five size fields: 0 has Eom, Eov and Edm, and 5 has
    // Eov, Edv and Ei.
    for (int kombinace : {0, 5}) {
        g("Rtza")->Button(kombinace)->click();
        // The first callback computes with the extreme value; the second puts the default texts
        // back and computes again. The combination stays as chosen above.
        const QStringList chyby = test::ProverExtremni({&w, kPole, [&] { vypocet(); }, [&] {
                                                            vychozi();
                                                            vypocet();
                                                        }});
        EXPECT_TRUE(chyby.isEmpty()) << kombinace << "\n" << chyby.join("\n").toStdString();
    }
}

TEST_F(RemenyTest, CaptionsNamesAndMnemonics) {
    EXPECT_EQ(w.windowTitle(), u("Výpočet řemenových převodů dle ČSN 02 3111 a ČSN 02 3114"));
    EXPECT_EQ(zalozky()->tabText(0), u("Zadání"));
    EXPECT_EQ(zalozky()->tabText(1), u("Výsledky a rozměry řemenice"));
    EXPECT_EQ(zalozky()->tabText(2), u("Obrázky"));
    EXPECT_EQ(e("Eom")->accessibleName(), u("Otáčky hnací řemenice [1/min]"));
    EXPECT_EQ(e("Ep")->accessibleName(), u("Požadovaný přenášený výkon [kW]"));
    EXPECT_EQ(profil()->accessibleName(), u("Typ řemenu"));
    EXPECT_EQ(l("Lp1")->accessibleDescription(), u("Výkon na 1 řemen v daných podmínkách [kW]"));
    EXPECT_EQ(g("Rtza")->Button(7)->text(), u("Otáčky n2, výpočtový průměr hnací řemenice dp a převodový poměr i"));
    // Follows the focus chain to the next widget that accepts Tab, skipping labels and containers.
    // The parameter hides the window w of the fixture.
    auto poTabu = [](QWidget* w) {
        do w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus));
        return w;
    };
    // The help button for c2 sits between its field and the number of belts.
    EXPECT_EQ(poTabu(e("Ec2")), b("Bh4"));
    EXPECT_EQ(poTabu(b("Bh4")), e("Epor"));

    // every button, caption and group carries its own Alt letter
    std::map<QChar, QString> pismena;
    auto mnemonika = [&](const QString& text, bool nutna) {
        const int k = text.indexOf('&');
        // An ampersand at the very end has no letter after it and counts as no mnemonic.
        if (k < 0 || k + 1 >= text.size()) {
            EXPECT_FALSE(nutna) << "no mnemonic: " << text.toStdString();
            return;
        }
        // Compared in lower case, because Alt shortcuts do not distinguish case.
        const QChar c = text[k + 1].toLower();
        EXPECT_FALSE(pismena.count(c)) << text.toStdString() << " and " << pismena[c].toStdString();
        pismena[c] = text;
    };
    // The help buttons are labelled with a bare question mark and are exempt.
    for (const QPushButton* p : w.findChildren<QPushButton*>()) mnemonika(p->text(), p->text() != "?");
    // Only labels with a buddy can pass the focus on, so plain captions and results are left out.
    for (const QLabel* c : w.findChildren<QLabel*>())
        if (c->buddy() && qobject_cast<QLineEdit*>(c->buddy())) mnemonika(c->text(), true);
    for (const QLabel* c : w.findChildren<QLabel*>())
        if (c->buddy() && qobject_cast<QComboBox*>(c->buddy())) mnemonika(c->text(), true);
    for (const QGroupBox* s : w.findChildren<RadioGroup*>()) mnemonika(s->title(), true);
    // The total fails if a search above finds fewer widgets than expected, which would otherwise
    // go unnoticed.
    EXPECT_EQ(pismena.size(), 22u);
}

TEST_F(RemenyTest, ThePicturesFollowTheirChoice) {
    auto* prevod = test::child<Obrazek>(&w, "Image1");
    auto* remenice = test::child<Obrazek>(&w, "Image2");
    // isHidden is used because the pictures are on a page that is not current; isVisible would be
    // false for both.
    EXPECT_FALSE(prevod->isHidden());
    EXPECT_TRUE(remenice->isHidden());
    g("RGobrazek")->Button(1)->click();
    EXPECT_TRUE(prevod->isHidden());
    EXPECT_FALSE(remenice->isHidden());
    // Equal size hints, so changing the picture does not move the layout.
    for (const Obrazek* o : {prevod, remenice}) EXPECT_EQ(o->sizeHint(), QSize(500, 340)) << o->Zdroj().toStdString();
}
