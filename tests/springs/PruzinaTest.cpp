// SPDX-License-Identifier: GPL-3.0-or-later
// The springs window as its user meets it: typing, leaving fields, pressing
// its buttons, reading labels and saved reports.
#include "Extremni.h"
#include "Najdi.h"
#include "Recorder.h"
#include "common/Widgets.h"
#include "common/core/Cp1250.h"
#include "common/core/Numbers.h"
#include "common/core/SetLine.h"
#include "springs/Pruzina.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <unistd.h>

using namespace mervik;
namespace fs = std::filesystem;

namespace {

// Tests the springs window on its own, without the main program, by working its widgets the way a
// user would and reading back labels, recorded messages and saved files. Each test gets a fresh
// TFpruzina in an empty temporary working directory, while the Recorder notes dialogs, beeps and
// help calls and supplies file names for saving. Short helpers find widgets by object name, so the
// names in the tables must match those in the window. Tables of worked examples, field exits and
// warnings feed parameterised tests; single tests cover modes, materials, refused input and
// reports.
QString u(const char* s) { return QString::fromUtf8(s); }

// Counts occurrences of co, moving on one byte after each hit, so overlapping ones count too: "aa"
// is found twice in "aaa".
int pocet(const std::string& text, const std::string& co) {
    int n = 0;
    for (size_t i = text.find(co); i != std::string::npos; i = text.find(co, i + 1)) ++n;
    return n;
}

// Holds the window and its surroundings for one test. The recorder is declared before the window
// and so exists before it and outlives it.
struct PruzinaTest : ::testing::Test {
    test::Recorder rec;
    fs::path dir;
    QString puvodni;
    std::unique_ptr<TFpruzina> w;

    void SetUp() override {
        puvodni = QDir::currentPath();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and test name keep tests running in parallel out of each other's
        // directory. Parameterised names contain a slash, as in
        // "DefaultInputsGiveTheWorkedExample/CompressionDesign", which would otherwise become a
        // subdirectory.
        std::string name = std::string("mervik_pruzina_") + std::to_string(::getpid()) + "_" + info->name();
        for (char& c : name)
            if (c == '/') c = '_';
        dir = fs::temp_directory_path() / name;
        fs::remove_all(dir);
        fs::create_directories(dir);
        // Set before the window is created, so that files looked up by bare name, such as
        // Prudraty.txt, are sought in the empty test directory.
        QDir::setCurrent(QString::fromStdString(dir.string()));
        w = std::make_unique<TFpruzina>();
        w->show();
        // Forgets whatever creating and showing the window recorded; tests count messages and
        // beeps from zero.
        rec.log.clear();
        rec.messages.clear();
        rec.beeps = 0;
    }
    void TearDown() override {
        // The window goes first, while its directory still exists. The working directory is then
        // restored before the removal, as some systems refuse to delete the current one.
        w.reset();
        QDir::setCurrent(puvodni);
        fs::remove_all(dir);
    }

    QLineEdit* E(const char* name) { return test::child<QLineEdit>(w.get(), name); }
    HodnotaPopisek* L(const char* name) { return test::child<HodnotaPopisek>(w.get(), name); }
    QString text(const char* label) { return L(label)->text(); }
    // Reads the number back from the displayed text, so a comparison sees the value after rounding
    // for display.
    double cislo(const char* label) { return CtiCislo(text(label).toStdString()); }
    void klik(const char* button) { test::child<QPushButton>(w.get(), button)->click(); }
    // Buttons of a group are named by group and index, so radio("RGtypvyp", 1) clicks
    // "RGtypvyp_1".
    void radio(const char* group, int i) {
        test::child<QRadioButton>(w.get(), QStringLiteral("%1_%2").arg(group).arg(i))->click();
    }
    // Indexes 0, 1 and 2 are compression, tension and tension with preload, matching the digit
    // after E or L in the widget names less one.
    void karta(int i) { test::child<QTabWidget>(w.get(), "Karticky")->setCurrentIndex(i); }
    // Leaving a field as the Tab key does.
    void odejdi(const char* field) {
        // The event is sent straight to the field, so it need not have the focus or be on the tab
        // in front.
        QFocusEvent ev(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(E(field), &ev);
    }
    // setText alone does not run the exit handling; tests that want a raw value to reach the
    // calculation call E(field)->setText instead.
    void napis(const char* field, const QString& value) {
        E(field)->setText(value);
        odejdi(field);
    }
    // True when both the print and the save button are enabled. A false result therefore needs
    // just one of them disabled.
    bool tiskPovolen() {
        return test::child<QPushButton>(w.get(), "Btisk")->isEnabled() &&
               test::child<QPushButton>(w.get(), "Bsoub")->isEnabled();
    }
    void soubor(const char* name, const std::vector<std::string>& lines) {
        // Binary mode keeps the written CR LF as it is on every platform; text mode could turn it
        // into CR CR LF.
        std::ofstream out(dir / name, std::ios::binary);
        for (const auto& l : lines) out << Utf8ToCp1250(l) << "\r\n";
    }
    std::string bajty(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream ss;
        // A file that cannot be opened yields an empty string here, not an error, so a caller has
        // to check for that itself.
        ss << in.rdbuf();
        return ss.str();
    }
};

// ---- the worked examples typed into their tabs ----

struct Cislo {
    const char* label;
    double hodnota;
    // Half of the last displayed decimal place: 568.0 with 0.05 accepts 567.95 to 568.05.
    double tolerance;
};
// An expected exact text. A name starting with E is read from an input field, any other from a
// result label.
struct Text {
    const char* label;
    const char* text;
};
// One calculation with the window's default inputs: the tab, the mode and what must be shown
// afterwards.
struct Priklad {
    // Becomes the suffix of the test name, so it has to be unique and made of letters, digits and
    // underscores.
    const char* nazev;
    int karta;
    // True selects checking a given spring, false designing one from its forces.
    bool kontrola;
    std::vector<Cislo> cisla;
    std::vector<Text> texty;
};

const char* kNutno = "NUTNO ZABEZPEČIT VZPĚRNOU STABILITU VEDENÍM";
const char* kDosednuti = "DOSEDNUTÍ ZÁVITŮ ZABRÁNÍ DOSAŽENÍ MEZNÍHO STAVU";

// The values hang together. In the compression design the computed wire diameter 5.939 is rounded
// up to 6.000, which with the mean diameter 70 gives the ratio 70 / 6 = 11.667 and the outer and
// inner diameters 76 and 64. The check starts from a given diameter, so its computed diameter
// label stays empty.
const Priklad kPriklady[] = {
    {"CompressionDesign", 0, false,
     {{"L1tau8v", 550.9, 0.05}, {"L1Tau8", 568.0, 0.05}, {"L1c", 2.596, 0.0005}, {"L1l0", 351.2, 0.05},
      {"L1pz", 14.65, 0.005}, {"L1cz", 16.65, 0.005}, {"L1f9", 773.3, 0.05}, {"L1ldos", 93.9, 0.05},
      {"L1fdos", 667.8, 0.05}, {"L1l9", 53.2, 0.05}, {"L1lmf", 119.1, 0.05}, {"L1t", 23.564, 0.0005},
      {"L1vk", 4.5, 0.05}, {"L1stpo", 5.0, 0.05}, {"L1postl", 65.8, 0.05}, {"L1fvl", 30.1, 0.05},
      {"L1ldrt", 3729.1, 0.05}, {"L1mdv", 5.939, 0.0005}},
     {{"L1mdn", "6.000"}, {"L1i", "11.667"}, {"L1vd", "70.000"}, {"L1vd1", "76.000"}, {"L1vd2", "64.000"},
      {"Label45", "2"}, {"Label46", "VYHOVUJE"}, {"Label49", "<="}, {"Label50", "VYHOVUJE"},
      {"Label52", "9.000 až 38.500 mm"}, {"Label53", "VYHOVUJE"}, {"Label56", kNutno}, {"Label144", "<"},
      {"Label146", kDosednuti}, {"E1rm", "1420.0"}}},
    {"CompressionCheck", 0, true,
     {{"L1f8", 600.0, 0.05}, {"L1f1", 3.1, 0.05}, {"L1l0", 351.2, 0.05}, {"L1pz", 14.65, 0.005},
      {"L1lmf", 119.1, 0.05}, {"L1postl", 65.8, 0.05}},
     {{"L1mdv", ""}, {"L1mdn", "6.000"}, {"Label46", "VYHOVUJE"}, {"Label50", "VYHOVUJE"},
      {"Label53", "VYHOVUJE"}, {"Label56", kNutno}, {"Label146", kDosednuti}}},
    {"TensionDesign", 1, false,
     {{"L2tau8", 811.4, 0.05}, {"L2mdv", 3.422, 0.0005}, {"L2i", 13.085, 0.0005}, {"L2pz", 15.55, 0.005},
      {"L2tau8v", 726.6, 0.05}, {"L2f9", 303.467, 0.0005}, {"L2l9", 623.5, 0.05}, {"L2o", 45.9, 0.05},
      {"L2lz", 228.2, 0.05}, {"L2t", 18.225, 0.0005}, {"L2ldrt", 2552.8, 0.05}},
     {{"L2mdn", "3.550"}, {"L2vd1", "50.000"}, {"L2vd2", "42.900"}, {"L2c", "1.000"}, {"L2l0", "320.0"},
      {"Label72", "623.5"}, {"Label128", ">"}, {"Label129", "VYHOVUJE"}, {"Label131", "13.935 až 18.580 mm"},
      {"Label132", "VYHOVUJE"}, {"Label124", "1.00 až 1.15 x D2"}, {"Label133", "VYHOVUJE"}}},
    {"PreloadDesign", 2, false,
     {{"L3pz", 16.96, 0.005}, {"L3tau0", 58.1, 0.05}, {"L3tau8v", 842.9, 0.05}, {"L3l9", 443.5, 0.05},
      {"L3lz", 65.7, 0.05}, {"L3o", 47.2, 0.05}, {"L3ko", 1.10, 0.005}},
     {{"L3mdn", "3.550"}, {"L3l0", "160.0"}, {"L3t", "3.550"}, {"Label182", "22.928 až 82.928 MPa"},
      {"Label183", "VYHOVUJE"}, {"Label137", "1.00 až 1.15 x D2"}, {"Label151", "VYHOVUJE"},
      {"Label151", "VYHOVUJE"}}},
};

// Adds GetParam() to the window fixture, so each row of the table runs with a new window and
// default inputs.
struct PrikladTest : PruzinaTest, ::testing::WithParamInterface<Priklad> {};

TEST_P(PrikladTest, DefaultInputsGiveTheWorkedExample) {
    const Priklad& p = GetParam();
    karta(p.karta);
    if (p.kontrola) radio("RGtypvyp", 1);
    // Printing and saving must stay disabled until there is a result to report.
    EXPECT_FALSE(tiskPovolen());
    klik("Vypocet");
    EXPECT_TRUE(rec.messages.isEmpty()) << rec.messages.join(" | ").toStdString();
    for (const Cislo& c : p.cisla) EXPECT_NEAR(cislo(c.label), c.hodnota, c.tolerance) << c.label;
    for (const Text& t : p.texty) {
        // E1rm is in the table because the design also writes the strength back into its input
        // field.
        const QString shown = t.label[0] == 'E' ? E(t.label)->text() : text(t.label);
        EXPECT_EQ(shown, u(t.text)) << t.label;
    }
    EXPECT_TRUE(tiskPovolen());
}

// Names each test after its row in place of a bare index, so a failure tells which example broke.
INSTANTIATE_TEST_SUITE_P(Pruzina, PrikladTest, ::testing::ValuesIn(kPriklady),
                         [](const auto& info) { return std::string(info.param.nazev); });

// Green marks a passed check, red a demand on the design, yellow a mere remark. Eye type 6 means
// no eye: Ko is hidden and set to "0", and the recommended range in Label124 is left blank.
TEST_F(PruzinaTest, VerdictsAreColouredAndTheNoEyeNoteIsYellow) {
    klik("Vypocet");
    EXPECT_EQ(L("Label46")->palette().color(QPalette::WindowText), kZelena);
    EXPECT_EQ(L("Label56")->palette().color(QPalette::WindowText), kCervena);
    karta(1);
    radio("RG2typoka", 6);
    EXPECT_TRUE(E("E2ko")->isHidden());
    EXPECT_EQ(E("E2ko")->text(), "0");
    klik("Vypocet");
    EXPECT_EQ(text("Label133"), u("Pružina bez závěsného oka"));
    EXPECT_EQ(L("Label133")->palette().color(QPalette::WindowText), kZluta);
    EXPECT_EQ(text("Label124"), "");
}

// ---- modes, locks and what they show ----

TEST_F(PruzinaTest, DesignAndCheckShowTheirOwnFieldsOnEveryTab) {
    auto ukazano = [&](int n, const char* p) {
        // isHidden() tells whether the field itself was hidden. isVisible() would be false for any
        // field on a tab that is not in front, so it could not be used for three tabs at once.
        return !E(QStringLiteral("E%1%2").arg(n).arg(p).toLatin1().constData())->isHidden();
    };
    // Design asks for the forces pf1 and pf8; check asks for the free length, wire diameter and
    // number of coils instead. The length pl1 is an input in both, and so is the preload force on
    // the third tab.
    for (int kontrola = 0; kontrola < 2; ++kontrola) {
        radio("RGtypvyp", kontrola);
        for (int n = 1; n <= 3; ++n) {
            EXPECT_EQ(ukazano(n, "pf1"), !kontrola) << n;
            EXPECT_EQ(ukazano(n, "pf8"), !kontrola) << n;
            EXPECT_EQ(ukazano(n, "pl0"), bool(kontrola)) << n;
            EXPECT_EQ(ukazano(n, "pmd"), bool(kontrola)) << n;
            EXPECT_EQ(ukazano(n, "pcz"), bool(kontrola)) << n;
            EXPECT_TRUE(ukazano(n, "pl1"));
        }
        EXPECT_TRUE(ukazano(3, "pf0"));
    }
}

TEST_F(PruzinaTest, LockShowsOneOfTheFourDimensionsWithItsRememberedText) {
    EXPECT_FALSE(E("E1pvd")->isHidden());
    EXPECT_TRUE(E("E1ppv")->isHidden());
    // Written while the field is still hidden; the lock must reveal this text unchanged rather
    // than refill it.
    E("E1ppv")->setText("9.5");
    test::child<QRadioButton>(w.get(), "Lock1Eppv")->click();
    EXPECT_TRUE(E("E1pvd")->isHidden());
    EXPECT_TRUE(E("E1pvd1")->isHidden());
    EXPECT_TRUE(E("E1pvd2")->isHidden());
    EXPECT_FALSE(E("E1ppv")->isHidden());
    EXPECT_EQ(E("E1ppv")->text(), "9.5");
    EXPECT_TRUE(test::child<QRadioButton>(w.get(), "Lock1Eppv")->isChecked());
    // the other tabs keep their own choice
    EXPECT_FALSE(E("E2pvd")->isHidden());
}

// Clicks index 1 first and then 0, so both hiding and showing are seen whatever the starting
// choice.
TEST_F(PruzinaTest, GroundEndsShowZo) {
    radio("RGoprpl", 1);
    EXPECT_TRUE(E("E1zo")->isHidden());
    radio("RGoprpl", 0);
    EXPECT_FALSE(E("E1zo")->isHidden());
}

// ---- leaving fields ----

struct Odchod {
    // The tab to bring forward before typing.
    int karta;
    std::vector<std::pair<const char*, const char*>> zadani; // typed and left, in order
    // The field read at the end; it may be another one than those typed into, or the typed one
    // after reformatting.
    const char* pole;
    const char* ocekavano;
};

struct OdchodTest : PruzinaTest, ::testing::WithParamInterface<Odchod> {};

TEST_P(OdchodTest, LeavingAFieldWritesWhatFollowsFromIt) {
    const Odchod& o = GetParam();
    karta(o.karta);
    // Each field is left before the next is typed, so every exit works with the texts the previous
    // one wrote. Warnings raised on the way are not looked at here.
    for (const auto& [field, value] : o.zadani) napis(field, u(value));
    EXPECT_EQ(E(o.pole)->text(), u(o.ocekavano));
}

// The stroke is the difference of the two lengths, with its sign by kind of spring. Compression:
// 350 - 120 = 230. Tension: 570 - 330 = 240. Typing the stroke moves the loaded length instead,
// 350 - 200 = 150 for compression, while on the preload tab it is added. A number ends at the
// comma, so "12,5" reads as 12 and shows "12.0"; "abc" reads as 0.
INSTANTIATE_TEST_SUITE_P(Pruzina, OdchodTest,
                         ::testing::Values(Odchod{0, {{"E1pl8", "120"}, {"E1pl1", "350"}}, "E1ph", "230.0"},
                                           Odchod{1, {{"E2pl1", "330"}, {"E2pl8", "570"}}, "E2ph", "240.0"},
                                           Odchod{0, {{"E1ph", "200"}}, "E1pl8", "150.0"},
                                           Odchod{2, {{"E3ph", "100"}}, "E3pl8", "270.0"},
                                           Odchod{0, {{"E1pl1", "12,5"}}, "E1pl1", "12.0"},
                                           Odchod{0, {{"E1pf8", "abc"}}, "E1pf8", "0.000"}));

// One field exit and the warning it must raise, with the other fields at their defaults.
struct Varovani {
    int karta;
    const char* pole;
    const char* hodnota;
    const char* zprava; // nullptr: no warning
};

struct VarovaniTest : PruzinaTest, ::testing::WithParamInterface<Varovani> {};

TEST_P(VarovaniTest, InputCheckWarnsOnceForWhatItChecks) {
    const Varovani& v = GetParam();
    karta(v.karta);
    napis(v.pole, u(v.hodnota));
    // Without an expected text the row demands complete silence; the joined messages are printed
    // to show what came up.
    if (!v.zprava) {
        EXPECT_TRUE(rec.messages.isEmpty()) << rec.messages.join(" | ").toStdString();
        return;
    }
    // Exactly one message: a repeated warning for the same exit fails too. Being an ASSERT, it
    // also guards the index below.
    ASSERT_EQ(rec.messages.size(), 1) << rec.messages.join(" | ").toStdString();
    EXPECT_EQ(rec.messages[0], u("P O Z O R !!!\r\n") + u(v.zprava));
    EXPECT_EQ(rec.beeps, 1);
}

const char* kTau8Tlacna = "Poměr TauDm a Tau8 by měl být v rozsahu 0,75 až 0,95 pro tlačné pružiny";
const char* kTau8Tazna = "Poměr TauDm a Tau8 by měl být v rozsahu 0,90 až 0,95 pro tažné pružiny";

// Rows sit close to the limits. For compression 0.95 passes while 0.951 and 0.749 warn; for
// tension 0.951 still passes and 0.96 warns. The lengths are compared in opposite directions,
// since a compression spring shortens under load and a tension spring lengthens. Equality counts
// as wrong: F1 of 600 meets the default F8 of 600. A mean diameter of 100 raises nothing.
INSTANTIATE_TEST_SUITE_P(
    Pruzina, VarovaniTest,
    ::testing::Values(
        Varovani{0, "E1p8", "0.95", nullptr}, Varovani{0, "E1p8", "0.951", kTau8Tlacna},
        Varovani{0, "E1p8", "0.749", kTau8Tlacna}, Varovani{1, "E2p8", "0.951", nullptr},
        Varovani{1, "E2p8", "0.96", kTau8Tazna}, Varovani{1, "E2p8", "0.80", kTau8Tazna},
        Varovani{0, "E1pl1", "100",
                 "Délka pružiny v předpruženém stavu je menší nebo rovna délce v plně zatíženém stavu"},
        Varovani{1, "E2pl1", "600",
                 "Délka pružiny v předpruženém stavu je větší nebo rovna délce v plně zatíženém stavu"},
        Varovani{0, "E1pf1", "600", "Síla v předpruženém stavu je větší nebo rovna síle v plně zatíženém stavu"},
        Varovani{2, "E3pf0", "30", "Předpětí pružiny je větší nebo rovno síle v předpruženém stavu"},
        Varovani{0, "E1pvd", "100", nullptr}));

// Clicking another tab shows that tab before the field left on the first one
// runs its exit: the check is still that of the field's own spring.
TEST_F(PruzinaTest, FieldLeftByClickingAnotherTabIsCheckedForItsOwnKind) {
    // With the tension tab in front a compression field is left. Its default lengths, 350 before
    // and 120 under full load, would break the tension rule, so silence shows that the field's own
    // tab decides.
    karta(1);
    odejdi("E1pf1");
    EXPECT_TRUE(rec.messages.isEmpty()) << rec.messages.join(" | ").toStdString();
    // The same the other way round: tension lengths grow under load and would fail the compression
    // rule.
    karta(0);
    odejdi("E2pl1");
    EXPECT_TRUE(rec.messages.isEmpty()) << rec.messages.join(" | ").toStdString();
}

TEST_F(PruzinaTest, WireDiameterOutsideTheRangeIsLimitedAndCheckedAgain) {
    // The wire diameter is an input in check mode only, so the mode is switched before typing.
    radio("RGtypvyp", 1);
    napis("E1pmd", "0.1");
    // One message, although the limited value is checked again: 0.2 lies within the range and must
    // not warn a second time.
    ASSERT_EQ(rec.messages.size(), 1);
    EXPECT_TRUE(rec.messages[0].endsWith(u("Program řeší pružiny pouze pro průměr drátů v rozsahu 0,2 až 40 mm")));
    // Compared as a number, so the count of decimals the field shows does not matter.
    EXPECT_EQ(CtiCislo(E("E1pmd")->text().toStdString()), 0.2);
    rec.messages.clear();
    napis("E1pmd", "55");
    ASSERT_EQ(rec.messages.size(), 1);
    EXPECT_EQ(CtiCislo(E("E1pmd")->text().toStdString()), 40.0);
}

// ---- materials ----

TEST_F(PruzinaTest, GroupRowFillsOnlyItsTab) {
    // Going to row 1 and back to row 0 shows that each selection rewrites strength, ratio and
    // modulus, not just the first one.
    auto* m = test::child<QComboBox>(w.get(), "Matpru1");
    m->setCurrentIndex(1);
    EXPECT_EQ(E("E1rm")->text(), "1860.0");
    EXPECT_EQ(E("E1pom")->text(), "0.60");
    EXPECT_EQ(E("E1g")->text(), "78500");
    // The tension tab keeps the strength of its own material.
    EXPECT_EQ(E("E2rm")->text(), "1470.0");
    m->setCurrentIndex(0);
    EXPECT_EQ(E("E1rm")->text(), "1420.0");
    EXPECT_EQ(E("E1pom")->text(), "0.50");
    EXPECT_EQ(E("E1g")->text(), "80500");
}

TEST_F(PruzinaTest, OwnValuesOnAnyTabMakeAllMaterialFieldsEditable) {
    EXPECT_FALSE(E("E3ro")->isEnabled());
    // Row 7 is the one for other wires, whose values the user supplies. Choosing it on the tension
    // tab unlocks the four material fields of all three tabs.
    test::child<QComboBox>(w.get(), "Matpru2")->setCurrentIndex(7);
    for (const char* f : {"E1rm", "E1pom", "E1g", "E1ro", "E2rm", "E2pom", "E2g", "E2ro", "E3rm", "E3pom", "E3g",
                          "E3ro"})
        EXPECT_TRUE(E(f)->isEnabled()) << f;
    // The stress ratio is no material value and stays editable whichever row is chosen, as the
    // repeat below shows after row 2 has locked the others.
    EXPECT_TRUE(E("E1p8")->isEnabled());
    test::child<QComboBox>(w.get(), "Matpru2")->setCurrentIndex(2);
    EXPECT_FALSE(E("E1rm")->isEnabled());
    EXPECT_TRUE(E("E1p8")->isEnabled());
}

// One tab's material never changes the wire strengths another tab designs with.
TEST_F(PruzinaTest, DesignRoundsWithTheStrengthOfItsOwnTabsMaterial) {
    test::child<QComboBox>(w.get(), "Matpru2")->setCurrentIndex(1); // 1860 on the tension tab
    karta(0);
    klik("Vypocet");
    // The design writes the strength for its diameter into this field; 1860 here would mean it had
    // used the tension tab's material.
    EXPECT_EQ(E("E1rm")->text(), "1420.0");
    // The second run starts from the strength the first one wrote, so a wrong one would show now.
    // 568.0 is 0.8 of 0.50 x 1420 = 710.
    klik("Vypocet");
    EXPECT_NEAR(cislo("L1Tau8"), 568.0, 0.05);
}

TEST_F(PruzinaTest, MissingWireFileFallsBackToTheGroups) {
    // The test directory is empty, so switching to specific materials finds no Prudraty.txt.
    radio("RGtypmat", 1);
    EXPECT_EQ(rec.messages, QStringList{u("Chybí soubor Prudraty.txt")});
    EXPECT_GE(rec.beeps, 1);
    // The choice itself goes back to the groups, so the radio buttons agree with the list, which
    // again has its 8 rows.
    EXPECT_EQ(test::child<RadioGroup>(w.get(), "RGtypmat")->ItemIndex(), 0);
    auto* m = test::child<QComboBox>(w.get(), "Matpru1");
    ASSERT_EQ(m->count(), 8);
    EXPECT_EQ(m->itemText(7), u("Ostatní dráty - (dosaď materiálové charakteristiky)"));
    // The refilled list has no row selected; code reading the index must cope with -1.
    EXPECT_EQ(m->currentIndex(), -1);
}

TEST_F(PruzinaTest, SpecificMaterialTakesRmByWireDiameter) {
    // Text before the first row of asterisks is skipped. Each block then gives name, ratio,
    // modulus and density, followed by pairs of a diameter limit and the strength up to it: A has
    // 2000 up to 0.3 and 1800 up to 1.0. The last block is followed by the closing line.
    soubor("Prudraty.txt", {"poznámka", "*****", "A", "0.50", "80000", "7800", "0.3", "2000", "1.0", "1800", "*****",
                            "B", "0.45", "70000", "7900", "5", "1500", "*****", "Konec souboru"});
    radio("RGtypvyp", 1);
    // Set before the material is chosen, because choosing it looks the strength up by this
    // diameter: 0.25 falls under the 0.3 limit and gives 2000.
    E("E1pmd")->setText("0.25");
    radio("RGtypmat", 1);
    EXPECT_TRUE(rec.messages.isEmpty());
    auto* m = test::child<QComboBox>(w.get(), "Matpru1");
    ASSERT_EQ(m->count(), 2);
    EXPECT_EQ(m->itemText(1), "B");
    m->setCurrentIndex(0);
    EXPECT_EQ(E("E1rm")->text(), "2000.0");
    EXPECT_EQ(E("E1pom")->text(), "0.50");
    EXPECT_EQ(E("E1g")->text(), "80000");
    EXPECT_EQ(E("E1ro")->text(), "7800");
    // The file's values go to the first tab; the tension tab still has its own modulus.
    EXPECT_EQ(E("E2g")->text(), "78500");
    napis("E1pmd", "0.3"); // the next larger diameter, 0.315, has 1800
    EXPECT_EQ(E("E1rm")->text(), "1800.0");
    // The next larger diameter is beyond 1.0, the last limit of material A, so no strength
    // applies: the field shows -1.0 and a warning follows.
    napis("E1pmd", "1.0");
    EXPECT_EQ(E("E1rm")->text(), "-1.0");
    EXPECT_TRUE(rec.messages.contains(u("P O Z O R !!!\r\nPro daný průměr drátu není definovaná mez pevnosti Rm")));
}

// ---- refusals ----

TEST_F(PruzinaTest, DivisionByZeroKeepsTheEarlierResults) {
    // A good calculation first, so that there is a result which the failed one could spoil.
    klik("Vypocet");
    const QString l0 = text("L1l0");
    // Set without leaving the field, so the exit handling cannot recompute the lengths from it and
    // the zero reaches the calculation.
    E("E1ph")->setText("0");
    klik("Vypocet");
    ASSERT_EQ(rec.messages.size(), 1);
    EXPECT_GE(rec.beeps, 1);
    EXPECT_EQ(text("L1l0"), l0);
    // The old results stay on show but no longer belong to the inputs, so they must not be printed
    // or saved.
    EXPECT_FALSE(tiskPovolen());
}

// Negative forces or wire strengths would still round to a standard wire and
// give verdicts; such a spring does not exist.
TEST_F(PruzinaTest, SpringThatCannotExistGetsNoVerdict) {
    // Each row spoils one field and names the default to put back, so the next row fails for its
    // own reason alone.
    const struct {
        const char* pole;
        const char* hodnota;
        const char* vychozi;
    } pripady[] = {{"E1pf8", "-3", "600"},   {"E1rm", "-3", "1420"}, {"E1pom", "-0.5", "0.50"},
                   {"E1ph", "-230", "230"}, {"E1zo", "30", "2"}}; // the last: solid length below zero
    klik("Vypocet");
    for (const auto& p : pripady) {
        rec.messages.clear();
        E(p.pole)->setText(p.hodnota);
        klik("Vypocet");
        EXPECT_EQ(rec.messages, QStringList{u("Chyba v zadaných hodnotách. Zkontroluj zadání !")}) << p.pole;
        // The verdict and range are those of the good calculation above: a refusal must leave them
        // untouched, neither cleared nor replaced.
        EXPECT_EQ(text("Label46"), "VYHOVUJE") << p.pole;
        EXPECT_EQ(text("Label52"), u("9.000 až 38.500 mm")) << p.pole;
        EXPECT_FALSE(tiskPovolen()) << p.pole;
        E(p.pole)->setText(p.vychozi);
    }
}

// Above the standard series the diameter is not rounded and can flip between
// two neighbouring binary values: the loop stops and says so, the last round
// is shown.
TEST_F(PruzinaTest, DesignLoopBoundWarnsAndShowsTheLastRound) {
    E("E1pf8")->setText("110262");
    E("E1pvd")->setText("87.4");
    E("E1pvd1")->setText("182.5");
    // Makes the outside diameter 182.5 typed above the given dimension in place of the mean
    // diameter.
    test::child<QRadioButton>(w.get(), "Lock1Epvd1")->click();
    klik("Vypocet");
    EXPECT_EQ(rec.messages,
              QStringList{u("Průměr drátu se při návrhu neustálil ani po 100 krocích. Výsledky jsou z posledního kroku.")});
    // Three odd decimals, not a size from the wire series, show that the diameter was left
    // unrounded.
    EXPECT_EQ(text("L1mdn"), "48.029");
    EXPECT_NE(text("L1pz"), "");
    EXPECT_NE(text("Label46"), "");
    // Unlike a refusal, running out of steps still gives results that may be printed.
    EXPECT_TRUE(tiskPovolen());
}

TEST_F(PruzinaTest, NumberTooLargeForItsFieldIsRefusedAndLeftAsTyped) {
    // A valid floating-point number, so it is refused for its size and not for its spelling.
    E("E1pf8")->setText("1e200");
    klik("Vypocet");
    EXPECT_EQ(rec.messages, QStringList{u("Zadaná hodnota je mimo rozsah výpočtu. Zkontroluj zadání !")});
    // The text is not reformatted, so the user can see and correct what was typed.
    EXPECT_EQ(E("E1pf8")->text(), "1e200");
    EXPECT_EQ(text("L1l0"), "");
}

TEST_F(PruzinaTest, AbsurdInputsNeverShowInfNanOrGrowTheWindow) {
    // Covers three tabs in both modes, since each pair shows other fields and runs its own
    // calculation.
    for (int tab = 0; tab < 3; ++tab) {
        for (int mode = 0; mode < 2; ++mode) {
            karta(tab);
            radio("RGtypvyp", mode);
            QStringList fields;
            QHash<QString, QString> vychozi;
            for (QLineEdit* e : w->findChildren<QLineEdit*>()) {
                // Remembers the texts of all line edits, but only those of the tab under test are
                // fed extreme values. A calculation may write into other fields, so the reset has
                // to cover them as well.
                vychozi.insert(e->objectName(), e->text());
                if (e->objectName().startsWith(QStringLiteral("E%1").arg(tab + 1))) fields << e->objectName();
            }
            // Gets the window, the field names, the action that calculates and the action that
            // restores the inputs, and returns a list of complaints; an empty list is a pass.
            const QStringList bad = test::ProverExtremni(
                {w.get(), fields, [&] { klik("Vypocet"); },
                 [&] {
                     for (QLineEdit* e : w->findChildren<QLineEdit*>()) e->setText(vychozi.value(e->objectName()));
                 }});
            // Prints at most ten complaints, to keep a broad failure readable.
            EXPECT_TRUE(bad.isEmpty()) << tab << "/" << mode << ": " << bad.mid(0, 10).join("\n").toStdString();
        }
    }
}

// ---- buttons, tabs, help ----

TEST_F(PruzinaTest, TabChangeFollowsWithThePictureAndDisablesPrinting) {
    klik("Vypocet");
    ASSERT_TRUE(tiskPovolen());
    // Changing the tab changes the spring type too, so the results calculated before no longer
    // match and printing is disabled.
    karta(2);
    EXPECT_FALSE(tiskPovolen());
    auto* typ = test::child<RadioGroup>(w.get(), "RGtyppruz");
    EXPECT_EQ(typ->ItemIndex(), 2);
    // Opens the pictures page, which shows the image for the current type, here Image3 for type 2.
    klik("Obr");
    EXPECT_EQ(test::child<QTabWidget>(w.get(), "Karticky")->currentWidget()->objectName(), "TSobrazky");
    EXPECT_FALSE(test::child<QWidget>(w.get(), "Image3")->isHidden());
    EXPECT_TRUE(test::child<QWidget>(w.get(), "Image1")->isHidden());
    radio("RGtyppruz", 0);
    EXPECT_FALSE(test::child<QWidget>(w.get(), "Image1")->isHidden());
    EXPECT_TRUE(test::child<QWidget>(w.get(), "Image3")->isHidden());
    rec.log.clear();
    klik("Vypocet");
    // The pictures page has no inputs to calculate, so the button merely beeps and enables
    // nothing.
    EXPECT_EQ(rec.log, QStringList{"beep"});
    EXPECT_FALSE(tiskPovolen());
    klik("Zalozka");
    // The way back follows the type now chosen, 0, and not tab 2 from which the pictures were
    // opened.
    EXPECT_EQ(test::child<QTabWidget>(w.get(), "Karticky")->currentIndex(), 0);
}

TEST_F(PruzinaTest, HelpButtonsJumpToTheirTopics) {
    klik("Bhelptla");
    klik("Bhelptaz1");
    klik("Bhelptaz2");
    klik("B2oko");
    klik("B3oko");
    // The whole list is compared, so order counts and any extra entry fails. Both eye buttons
    // share one topic.
    EXPECT_EQ(rec.log, (QStringList{"help topic tlacna", "help topic tazna1", "help topic tazna2", "help topic oko",
                                    "help topic oko"}));
    EXPECT_EQ(w->HelpContext(), 13);
}

TEST_F(PruzinaTest, SymbolOverviewByTab) {
    klik("Bhelp");
    ASSERT_EQ(rec.messages.size(), 1);
    const QString tlacna = rec.messages[0];
    // The line breaks are LF followed by CR, and the text further down contains non-breaking
    // spaces; both are part of the comparison.
    EXPECT_TRUE(tlacna.startsWith(u("Geometrické rozměry a síly - viz příslušný obrázek\n\r\n\rL - délka")));
    EXPECT_TRUE(tlacna.endsWith(u("Nz - počet závěrných závitů\n\rN - celkový počet závitů pružiny")));
    EXPECT_TRUE(tlacna.contains(u("určená v\u00A0průběhu výpočtu pružiny z\u00A0hodnot")));
    karta(2);
    klik("Bhelp");
    // Messages are not cleared between the clicks, so the index counts the overviews shown so far.
    // Tau0 belongs to the preload tab and must be absent on the plain tension tab below.
    EXPECT_TRUE(rec.messages[1].contains(u("Tau0 - napětí v krutu vyvolané předpětím pružiny")));
    EXPECT_TRUE(rec.messages[1].endsWith(u("Ko - koeficient výšky oka\n\ro - výška závěsného oka")));
    karta(1);
    klik("Bhelp");
    EXPECT_FALSE(rec.messages[2].contains(u("Tau0")));
    karta(3);
    // Reset so that the single beep counted below comes from the refusal on a tab without a spring
    // kind.
    rec.beeps = 0;
    klik("Bhelp");
    EXPECT_EQ(rec.messages[3], u("Je nutné nastavit příslušnou záložku"));
    EXPECT_EQ(rec.beeps, 1);
}

TEST_F(PruzinaTest, EyeTypeOverwritesKoWithItsPreset) {
    karta(1);
    // A hand-typed Ko that the next click must replace: type 5 brings 1.12.
    napis("E2ko", "1.10");
    radio("RG2typoka", 5);
    EXPECT_EQ(E("E2ko")->text(), "1.12");
    // The label names the diameter Ko multiplies, which depends on the eye: D2 for type 5, D for
    // type 2.
    EXPECT_EQ(test::child<QLabel>(w.get(), "Label78")->text(), "D2");
    radio("RG2typoka", 2);
    EXPECT_EQ(test::child<QLabel>(w.get(), "Label78")->text(), "D");
    radio("RG3typoka", 2);
    EXPECT_EQ(test::child<QLabel>(w.get(), "Label116")->text(), u("(D krát)"));
    radio("RG3typoka", 6);
    // Type 6 has no eye, so there is no diameter to name.
    EXPECT_EQ(test::child<QLabel>(w.get(), "Label116")->text(), "");
}

TEST_F(PruzinaTest, ReopeningClearsResultsAndSelectsTheMaterialAgain) {
    test::child<QComboBox>(w.get(), "Matpru1")->setCurrentIndex(4);
    klik("Vypocet");
    ASSERT_NE(text("L1l0"), "");
    w->hide();
    // Hiding and showing the same object is how the window is reopened; it is not created anew, so
    // old results have to be cleared on show.
    w->show();
    EXPECT_EQ(text("L1l0"), "");
    EXPECT_EQ(text("Label46"), "");
    EXPECT_FALSE(tiskPovolen());
    EXPECT_EQ(test::child<QComboBox>(w.get(), "Matpru1")->currentIndex(), 4);
    // The modulus of row 4, so the material is applied again and not just marked in the list.
    EXPECT_EQ(E("E1g")->text(), "68500");
}

// ---- reports ----

TEST_F(PruzinaTest, SavedCompressionDesignReportIsCp1250WithCrLf) {
    klik("Vypocet");
    const fs::path out = dir / "Pruzina.txt";
    // Queued before the click, because the save dialog is answered from this list while the click
    // is being handled.
    rec.saveAnswers.push_back(QString::fromStdString(out.string()));
    rec.log.clear();
    klik("Bsoub");
    // value(0) gives an empty string when nothing was recorded, so a missing dialog fails the
    // comparison without an index error.
    EXPECT_EQ(rec.log.value(0), u("save: Ulož výpočet pružiny jako ...|Pruzina.txt|Textový soubor|*.txt"));
    const std::string b = bajty(out);
    // Stops here if no file was written, since the reader returns an empty string for it.
    ASSERT_FALSE(b.empty());
    // Compared as raw bytes before any decoding, which proves the encoding and the line end
    // together.
    const std::string title = Utf8ToCp1250("Výpočet tlačné pružiny dle ČSN 02 6001 - NÁVRH PRUŽINY\r\n");
    EXPECT_EQ(b.substr(0, title.size()), title);
    for (size_t i = 0; i < b.size(); ++i)
        if (b[i] == '\n') {
            // Every LF needs a CR before it; the test on i keeps the look-back inside the string.
            ASSERT_TRUE(i > 0 && b[i - 1] == '\r') << i;
        }
    const std::string text = Cp1250ToUtf8(b);
    EXPECT_NE(text.find("Průměr drátu vypočítaný"), std::string::npos);
    EXPECT_NE(text.find("Drát z uhlíkové oceli patentovaný zpevněný tažením"), std::string::npos);
    // with D given the outside diameter is a result only, and d no input
    EXPECT_EQ(pocet(text, "Vnější průměr pružiny"), 1);
    // Zero, because a design computes the wire diameter and must not list it among the inputs.
    EXPECT_EQ(pocet(text, "Průměr drátu pružiny"), 0);
    EXPECT_NE(text.find(SetLine(" ", " => VYHOVUJE", "     ") + "\r\n"), std::string::npos);
}

TEST_F(PruzinaTest, TensionReportsNameTheirKindAndEye) {
    // Both kinds are saved in check mode, each to its own file, so the second report cannot be
    // mistaken for the first.
    for (int tab : {1, 2}) {
        karta(tab);
        radio("RGtypvyp", 1);
        klik("Vypocet");
        const fs::path out = dir / ("tab" + std::to_string(tab) + ".txt");
        rec.saveAnswers.push_back(QString::fromStdString(out.string()));
        klik("Bsoub");
        const std::string text = Cp1250ToUtf8(bajty(out));
        const char* title = tab == 1 ? "Výpočet tažné pružiny dle ČSN 02 6001 - KONTROLA PRUŽINY\r\n"
                                     : "Výpočet tažné pružiny s předpětím dle ČSN 02 6001 - KONTROLA PRUŽINY\r\n";
        // rfind from position 0 can match only at the start, so this asks whether the report
        // begins with the title.
        EXPECT_EQ(text.rfind(title, 0), 0u) << tab;
        EXPECT_NE(text.find("Obyčejné oko   \r\n"), std::string::npos) << tab;
        // The line with the computed wire diameter belongs to a design; a check is given the
        // diameter.
        EXPECT_EQ(text.find("Průměr drátu vypočítaný"), std::string::npos) << tab;
        // Back to design, so that the next pass really switches the mode on its own tab.
        radio("RGtypvyp", 0);
    }
}

TEST_F(PruzinaTest, PrintAsksForThePrinter) {
    klik("Vypocet");
    // Leaves out what the calculation recorded, so the first entry is what the print button
    // caused.
    rec.log.clear();
    klik("Btisk");
    EXPECT_EQ(rec.log.value(0), "print");
}

TEST_F(PruzinaTest, FieldsAreNamedByTheirCaptionsAndResultsByTheirRows) {
    EXPECT_EQ(E("E1pf8")->accessibleName(), "F8 [N]");
    EXPECT_EQ(E("E1pom")->accessibleName(), "TauDm [MPa] =");
    EXPECT_EQ(L("L1l0")->accessibleDescription(), "L0 [mm]");
    EXPECT_EQ(L("Label53")->accessibleDescription(), u("Rozteč činných závitů ve stavu volném by měla být"));
    for (QLineEdit* e : w->findChildren<QLineEdit*>())
        if (e->objectName().startsWith('E')) {
            EXPECT_FALSE(e->accessibleName().isEmpty()) << e->objectName().toStdString();
        }
}

} // namespace
