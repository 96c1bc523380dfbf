// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Report.h"
#include "Najdi.h"
#include "Recorder.h"
#include "common/IniBinding.h"
#include "common/Widgets.h"
#include "common/core/TextFile.h"
#include "shell/Mrvbase.h"
#include "shell/Settings.h"
#include "shell/Startup.h"
#include "shell/core/IniFormat.h"
#include "shell/core/ShellValues.h"
#include "tubes/Prumer.h"

#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QDir>
#include <QLocale>

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <sys/resource.h>
#include <unistd.h>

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
namespace fs = std::filesystem;

namespace {

const char* kSoubor = "Mervik.ini";

char oddelovac() { return QLocale::system().decimalPoint() == QStringLiteral(",") ? ',' : '.'; }

// A file in which every line differs from its default.
std::vector<std::string> jinySoubor() {
    std::vector<std::string> l{shell::kHlavickaNastaveni};
    for (const auto& r : shell::TabulkaNastaveni()) {
        switch (r.druh) {
        case shell::Druh::N: l.push_back("5"); break;
        case shell::Druh::S:
        case shell::Druh::I: l.push_back("1"); break;
        case shell::Druh::R: l.push_back(std::string("12") + oddelovac() + "5"); break;
        case shell::Druh::T: l.push_back("x" + std::to_string(r.radek)); break;
        }
    }
    auto set = [&](int line, const char* text) { l[static_cast<size_t>(line - 1)] = text; };
    set(2, "40");
    set(3, "160");
    set(4, "1");
    set(5, "11");
    set(6, "0");
    set(7, "Liberation Mono");
    set(19, "2700");
    set(20, "Hliník");
    set(82, "abc");
    set(83, "Žluťoučký kůň");
    set(96, "210000");
    return l;
}

struct SettingsTest : ::testing::Test {
    test::Recorder rec;
    fs::path dir;
    QString puvodni;

    void SetUp() override {
        puvodni = QDir::currentPath();
        dir = fs::temp_directory_path() /
              ("mervik_ini_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        QDir::setCurrent(QString::fromStdString(dir.string()));
    }
    void TearDown() override {
        konec();
        QDir::setCurrent(puvodni);
        fs::remove_all(dir);
    }

    // The program's start: every window, the settings, the first activation.
    void start() {
        Fmrvbase = VytvorOkna();
        PripojNastaveni(Fmrvbase);
        Fmrvbase->show();
    }
    // Closing the program as the user does (the settings are saved).
    void zavri() {
        Fmrvbase->close();
        konec();
    }
    void konec() {
        delete Fmrvbase;
        Fmrvbase = nullptr;
    }

    void zapis(const std::vector<std::string>& lines) { ASSERT_TRUE(PisRadky(kSoubor, lines).ok); }
    std::vector<std::string> radky() {
        std::vector<std::string> lines;
        EXPECT_TRUE(CtiRadky(kSoubor, lines).ok);
        return lines;
    }
    std::string bajty() {
        std::ifstream in(kSoubor, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    // Line 3 with the main window at 0,0.
    int vychoziHorni() const {
        return Fmrvbase->frameGeometry().height() - Fmrvbase->centralWidget()->height() + 92;
    }
};

std::string radek(const std::vector<std::string>& l, int line) { return l.at(static_cast<size_t>(line - 1)); }

} // namespace

TEST_F(SettingsTest, MissingFileGivesTheDefaultsAndAFreshFile) {
    start();
    EXPECT_TRUE(rec.log.isEmpty());
    ASSERT_TRUE(fs::exists(kSoubor));
    const std::string b = bajty();
    EXPECT_EQ(b.substr(0, 35), "Inicializa\xE8n\xED soubor Mervik V 2.0\r\n");
    const auto l = radky();
    ASSERT_EQ(l.size(), 163u);
    EXPECT_EQ(std::count(b.begin(), b.end(), '\n'), 163);
    EXPECT_EQ(std::count(b.begin(), b.end(), '\r'), 163);
    const struct {
        int line;
        std::string text;
    } cases[] = {{2, "0"},   {3, std::to_string(vychoziHorni())}, {4, "0"},     {5, "9"},     {6, "238"},
                 {7, "Courier New"}, {8, "0"}, {19, "7860"}, {20, "Ocel"}, {48, "0"}, {59, "12 B"},
                 {71, "1.101"}, {75, "1"}, {82, "100"}, {83, "10"}, {102, "0.80"}, {125, "2"}, {163, "2"}};
    for (const auto& c : cases) EXPECT_EQ(radek(l, c.line), c.text) << c.line;
    EXPECT_GT(vychoziHorni(), 92); // the caption and menu lie above the client area
    EXPECT_EQ(Fmrvbase->frameGeometry().topLeft(), QPoint(0, 0));
    EXPECT_EQ(trubka("Vprum")->text(), "100");
}

TEST_F(SettingsTest, EveryKindOfLineSurvivesLoadAndSaveByteForByte) {
    zapis(jinySoubor());
    const std::string pred = bajty();
    start();
    EXPECT_TRUE(rec.log.isEmpty()) << rec.log.join("\n").toStdString();
    EXPECT_EQ(trubka("Vprum")->text(), "abc");
    EXPECT_EQ(trubka("Silste")->text(), QString::fromUtf8("Žluťoučký kůň"));
    EXPECT_EQ(shell::Shell.Nezobrazovat, 1);
    EXPECT_EQ(PismoTiskarny().velikost, 11);
    EXPECT_EQ(PismoTiskarny().znakovaSada, 0);
    EXPECT_EQ(PismoTiskarny().nazev, "Liberation Mono");
    EXPECT_EQ(shell::Shell.Obrazky, 5);
    // the main window is put where the calculators stored at 40,160 open from
    Fmrvbase->UmistiOstatni();
    EXPECT_EQ(oknoTrubek()->pos(), QPoint(40, 160));
    zavri();
    EXPECT_EQ(bajty(), pred);
}

TEST_F(SettingsTest, NumbersReadLenientlyAreWrittenAsNumbers) {
    auto l = jinySoubor();
    l[3] = " 1x";  // line 4
    l[9] = "abc";  // line 10
    l[47] = "7";   // line 48, a real without a fraction
    zapis(l);
    start();
    EXPECT_TRUE(rec.log.isEmpty());
    zavri();
    const auto po = radky();
    EXPECT_EQ(radek(po, 4), "1");
    EXPECT_EQ(radek(po, 10), "0");
    EXPECT_EQ(radek(po, 48), "7");
}

TEST_F(SettingsTest, ForeignHeaderGivesTheDefaultsAndLeavesTheFileUntilTheSave) {
    auto l = jinySoubor();
    l[0] = "Inicializační soubor Mervik V 1.5";
    zapis(l);
    const std::string pred = bajty();
    start();
    // the user's values are kept beside it before the defaults replace them
    ASSERT_EQ(rec.log.size(), 2);
    EXPECT_EQ(rec.log[0], "beep");
    EXPECT_TRUE(rec.log[1].startsWith("message: ") && rec.log[1].contains("Mervik.ini.bak")) << rec.log[1].toStdString();
    EXPECT_EQ(trubka("Vprum")->text(), "100");
    EXPECT_EQ(PismoTiskarny().nazev, "Courier New");
    EXPECT_EQ(Fmrvbase->frameGeometry().topLeft(), QPoint(0, 0));
    EXPECT_EQ(bajty(), pred);
    zavri();
    const auto po = radky();
    ASSERT_EQ(po.size(), 163u);
    EXPECT_EQ(po[0], shell::kHlavickaNastaveni);
    EXPECT_EQ(radek(po, 82), "100");
    EXPECT_EQ(radek(po, 5), "9");
    std::ifstream zaloha("Mervik.ini.bak", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(zaloha), {}), pred);
}

TEST_F(SettingsTest, RadioLineIsClampedIntoTheGroupAndClicksOnlyOnChange) {
    const struct {
        const char* text;
        int index;
        int clicks;
    } cases[] = {{"7", 1, 1}, {"1", 1, 1}, {"0", 0, 0}, {"-3", 0, 0}};
    for (const auto& c : cases) {
        auto l = jinySoubor();
        l[71] = c.text; // line 72
        zapis(l);
        Fmrvbase = VytvorOkna();
        PripojNastaveni(Fmrvbase);
        RadioGroup group("Uspořádání lan", {"a", "b"});
        group.SetItemIndex(0);
        int clicks = 0;
        QObject::connect(&group, &RadioGroup::Click, [&] { ++clicks; });
        IniVazby::Instance().Radio(72, &group);
        Fmrvbase->show();
        EXPECT_EQ(group.ItemIndex(), c.index) << c.text;
        EXPECT_EQ(clicks, c.clicks) << c.text;
        zavri();
        EXPECT_EQ(radek(radky(), 72), std::to_string(c.index)) << c.text;
    }
    EXPECT_TRUE(rec.log.isEmpty());
}

TEST_F(SettingsTest, LineThatIsNoNumberStopsTheLoadAndIsReported) {
    const struct {
        int line;
        const char* text;
        bool tubeRead; // line 82 comes before the bad line
    } cases[] = {{51, "abc", false}, {48, "1.5x", false}, {103, "1.5", true}, {154, "", true}, {76, " 1", false}};
    for (const auto& c : cases) {
        rec.log.clear();
        auto l = jinySoubor();
        l[static_cast<size_t>(c.line - 1)] = c.text;
        zapis(l);
        start();
        ASSERT_EQ(rec.log.size(), 1) << c.line;
        EXPECT_TRUE(rec.log[0].startsWith("error: ")) << c.line;
        EXPECT_TRUE(rec.log[0].contains(QString::fromUtf8("řádku %1").arg(c.line))) << rec.log[0].toStdString();
        EXPECT_TRUE(rec.log[0].contains(QString("'%1'").arg(c.text))) << rec.log[0].toStdString();
        EXPECT_EQ(PismoTiskarny().nazev, "Liberation Mono"); // line 7, before the bad one
        EXPECT_EQ(trubka("Vprum")->text(), c.tubeRead ? "abc" : "100") << c.line;
        // the next save writes a whole file again
        zavri();
        const auto po = radky();
        ASSERT_EQ(po.size(), 163u);
        EXPECT_EQ(po[0], shell::kHlavickaNastaveni);
    }
}

TEST_F(SettingsTest, ShortFileReadsMissingLinesAsEmptyUntilTheFirstStrictLine) {
    auto l = jinySoubor();
    l.resize(20); // up to line 20; 21-47 are T lines, 48 the first strict one
    zapis(l);
    start();
    ASSERT_EQ(rec.log.size(), 1);
    EXPECT_TRUE(rec.log[0].contains(QString::fromUtf8("řádku 48: ''")));
    EXPECT_EQ(PismoTiskarny().nazev, "Liberation Mono");
}

TEST_F(SettingsTest, FailedLoadSkipsTheRestOfTheActivation) {
    auto l = jinySoubor();
    l[50] = "x"; // line 51
    zapis(l);
    Fmrvbase = VytvorOkna();
    PripojNastaveni(Fmrvbase);
    EXPECT_FALSE(Fmrvbase->PriAktivaci());
    l[50] = "0";
    zapis(l);
    EXPECT_TRUE(Fmrvbase->PriAktivaci());
    EXPECT_EQ(rec.log.size(), 1);
}

TEST_F(SettingsTest, ResetPutsTheDefaultsBackAndClosingKeepsThem) {
    zapis(jinySoubor());
    start();
    ASSERT_TRUE(child<QAction>(Fmrvbase, "M1NasIni1")->isEnabled());
    child<QAction>(Fmrvbase, "M1NasIni1")->trigger();
    EXPECT_EQ(rec.log, (QStringList{"beep", QString::fromUtf8("message: Inicializační soubor byl nastaven na "
                                                                  "standardní hodnoty")}));
    EXPECT_EQ(trubka("Vprum")->text(), "100");
    EXPECT_EQ(Fmrvbase->frameGeometry().topLeft(), QPoint(0, 0));
    const auto poResetu = radky();
    ASSERT_EQ(poResetu.size(), 163u);
    const struct {
        int line;
        std::string text;
    } cases[] = {{2, "0"},      {3, std::to_string(vychoziHorni())}, {4, "0"}, {5, "9"}, {6, "238"},
                 {7, "Courier New"}, {8, "0"}, {10, "1"}, {19, "7860"}, {20, "Ocel"}, {48, "0"}, {72, "0"},
                 {75, "1"},     {82, "100"}, {83, "10"}, {103, "0"}, {125, "2"}, {163, "2"},
                 // not reset: the springs' material properties keep what was there
                 {96, "210000"}, {97, "x97"}, {143, "x143"}};
    for (const auto& c : cases) EXPECT_EQ(radek(poResetu, c.line), c.text) << c.line;

    // the window position follows the main window, the rest stays as reset
    const int pasmo = vychoziHorni();
    Fmrvbase->move(50, 60);
    zavri();
    auto poZavreni = radky();
    EXPECT_EQ(radek(poZavreni, 2), "50");
    EXPECT_EQ(radek(poZavreni, 3), std::to_string(60 + pasmo));
    poZavreni[1] = poResetu[1];
    poZavreni[2] = poResetu[2];
    EXPECT_EQ(poZavreni, poResetu);
}

TEST_F(SettingsTest, MovingTheMainWindowChangesLines2And3Only) {
    const auto pred = jinySoubor();
    zapis(pred);
    start();
    const QPoint p = Fmrvbase->frameGeometry().topLeft();
    Fmrvbase->move(p + QPoint(30, 20));
    zavri();
    auto po = radky();
    EXPECT_EQ(radek(po, 2), "70");
    EXPECT_EQ(radek(po, 3), "180");
    po[1] = pred[1];
    po[2] = pred[2];
    EXPECT_EQ(po, pred);
}

TEST_F(SettingsTest, WhatTheUserLeftIsThereAtTheNextStart) {
    start();
    Fmrvbase->move(120, 80);
    trubka("Vprum")->setText("abc");
    trubka("Silste")->setText("4,4");
    zavri();
    start();
    EXPECT_EQ(Fmrvbase->frameGeometry().topLeft(), QPoint(120, 80));
    EXPECT_EQ(trubka("Vprum")->text(), "abc");
    EXPECT_EQ(trubka("Silste")->text(), "4,4");
    zavri();
    // deleting the file brings every default back
    fs::remove(kSoubor);
    start();
    EXPECT_EQ(Fmrvbase->frameGeometry().topLeft(), QPoint(0, 0));
    EXPECT_EQ(trubka("Vprum")->text(), "100");
    EXPECT_EQ(trubka("Silste")->text(), "10");
    EXPECT_EQ(radky().size(), 163u);
    EXPECT_TRUE(rec.log.isEmpty());
}

TEST_F(SettingsTest, RealLineLoadsWithEitherSeparatorAndIsWrittenWithTheSystemOne) {
    for (const char* text : {"0,25", "0.25"}) {
        auto l = jinySoubor();
        l[47] = text; // line 48, not bound
        zapis(l);
        start();
        zavri();
        EXPECT_EQ(radek(radky(), 48), std::string("0") + oddelovac() + "25") << text;
    }
    EXPECT_TRUE(rec.log.isEmpty());
}

TEST_F(SettingsTest, RealBindingGetsTheValueAndTheTextOnlyFromTheFile) {
    auto l = jinySoubor();
    l[47] = "-1,5E-7";
    zapis(l);
    Fmrvbase = VytvorOkna();
    PripojNastaveni(Fmrvbase);
    QObject owner;
    double value = 99;
    QString text = "none";
    IniVazby::Instance().Realne(48, &owner, [&] { return value; }, [&](double v, const QString& t) {
        value = v;
        text = t;
    });
    Fmrvbase->show();
    EXPECT_DOUBLE_EQ(value, -1.5e-7);
    EXPECT_EQ(text, "-1,5E-7");
    child<QAction>(Fmrvbase, "M1NasIni1")->trigger();
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(text.isNull());
    value = 12.5;
    zavri();
    EXPECT_EQ(radek(radky(), 48), std::string("12") + oddelovac() + "5");
}

namespace {
// A window of the suite that is built only when first opened.
class PozdniOkno : public QDialog {
    Q_OBJECT
public:
    explicit PozdniOkno(QWidget* parent) : QDialog(parent) {
        pole = new QLineEdit(this);
        skupina = new RadioGroup("Skupina", {"a", "b", "c"}, this);
        IniVazby::Instance().Edit(155, pole);
        IniVazby::Instance().Radio(148, skupina);
        IniVazby::Instance().PoNacteni(155, this, [this] { ++poNacteni; });
    }
    QLineEdit* pole;
    RadioGroup* skupina;
    int poNacteni = 0;
};
} // namespace

TEST_F(SettingsTest, WindowBuiltOnFirstOpeningGetsWhatTheLoadReadAndSavesItsOwn) {
    auto l = jinySoubor();
    l[147] = "2";
    zapis(l);
    start();
    Fmrvbase->Registr()->Pripoj<PozdniOkno>();
    auto* w = Fmrvbase->Registr()->Dej<PozdniOkno>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->pole->text(), "x155");
    EXPECT_EQ(w->skupina->ItemIndex(), 2);
    EXPECT_EQ(w->poNacteni, 1);
    w->pole->setText("1500");
    zavri();
    EXPECT_EQ(radek(radky(), 155), "1500");
    EXPECT_EQ(radek(radky(), 148), "2");
}

TEST_F(SettingsTest, WindowNeverOpenedKeepsItsLinesAndOneBuiltAfterAResetGetsTheDefaults) {
    zapis(jinySoubor());
    start();
    zavri();
    EXPECT_EQ(radek(radky(), 155), "x155");
    start();
    child<QAction>(Fmrvbase, "M1NasIni1")->trigger();
    Fmrvbase->Registr()->Pripoj<PozdniOkno>();
    auto* w = Fmrvbase->Registr()->Dej<PozdniOkno>();
    EXPECT_EQ(w->pole->text(), "1450");
    EXPECT_EQ(w->skupina->ItemIndex(), 0);
}

TEST_F(SettingsTest, WholeNumberBindingOfAnotherWindowAndItsAfterReadStep) {
    zapis(jinySoubor());
    Fmrvbase = VytvorOkna();
    PripojNastaveni(Fmrvbase);
    QObject owner;
    long long density = 0;
    QString name;
    QStringList order;
    auto& iv = IniVazby::Instance();
    iv.Cele(19, &owner, [&] { return density; }, [&](long long v) {
        density = v;
        order << "19";
    });
    iv.Hodnota(20, &owner, [&] { return name; }, [&](const QString& t) {
        name = t;
        order << "20";
    });
    iv.PoNacteni(19, &owner, [&] { order << "after 19"; });
    Fmrvbase->show();
    EXPECT_EQ(density, 2700);
    EXPECT_EQ(name, QString::fromUtf8("Hliník"));
    EXPECT_EQ(order, (QStringList{"19", "after 19", "20"}));
    child<QAction>(Fmrvbase, "M1NasIni1")->trigger();
    EXPECT_EQ(density, 7860);
    EXPECT_EQ(name, "Ocel");
    density = 8900;
    name = QString::fromUtf8("Měď");
    zavri();
    EXPECT_EQ(radek(radky(), 19), "8900");
    EXPECT_EQ(radek(radky(), 20), "Měď");
}

TEST_F(SettingsTest, SaveThatFailsHalfWayLeavesTheOldFile) {
    zapis(jinySoubor());
    const std::string pred = bajty();
    start();
    trubka("Vprum")->setText("new");
    // the file system takes the first bytes only
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    small.rlim_cur = 300;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    zavri();
    setrlimit(RLIMIT_FSIZE, &old);
    ASSERT_EQ(rec.log.size(), 1);
    EXPECT_TRUE(rec.log[0].startsWith("error: ")) << rec.log[0].toStdString();
    EXPECT_EQ(bajty(), pred);
    int files = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir)) ++files;
    EXPECT_EQ(files, 1); // no half-written file left behind
}

TEST_F(SettingsTest, FileThatCannotBeReadOrWrittenIsReportedAndTheProgramCarriesOn) {
    fs::create_directories(fs::path(kSoubor) / "inner");
    start();
    ASSERT_EQ(rec.log.size(), 1);
    EXPECT_TRUE(rec.log[0].startsWith("error: "));
    EXPECT_EQ(trubka("Vprum")->text(), "100");
    child<QAction>(Fmrvbase, "M1NasIni1")->trigger();
    EXPECT_EQ(rec.log.size(), 2); // an error, no beep and no success message
    EXPECT_TRUE(rec.log[1].startsWith("error: "));
    zavri();
    EXPECT_EQ(rec.log.size(), 3);
    EXPECT_TRUE(fs::is_directory(fs::path(kSoubor) / "inner"));
}

// Files that are not the program's: kept as Mervik.ini.bak once, one message,
// the defaults in place, a complete file at the close.
TEST_F(SettingsTest, FileThatIsNotTheProgramsIsKeptAsBak) {
    const std::string cases[] = {"", std::string("\x00\x01garbage\xFF", 11), "[General]\r\ngeometry=@ByteArray(1)\r\n",
                                 "\xEF\xBB\xBFJin\xC3\xBD program\r\n40\r\n"};
    for (const std::string& c : cases) {
        SCOPED_TRACE(c);
        fs::remove("Mervik.ini.bak");
        std::ofstream("Mervik.ini", std::ios::binary | std::ios::trunc) << c;
        rec.log.clear();
        start();
        ASSERT_EQ(rec.log.size(), 2);
        EXPECT_EQ(rec.log[0], "beep");
        EXPECT_TRUE(rec.log[1].contains("Mervik.ini.bak")) << rec.log[1].toStdString();
        EXPECT_EQ(trubka("Vprum")->text(), "100");
        zavri();
        EXPECT_EQ(radky().size(), 163u);
        EXPECT_EQ(radky()[0], shell::kHlavickaNastaveni);
        std::ifstream zaloha("Mervik.ini.bak", std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(zaloha), {}), c);
        // the next start finds the program's own file: no message
        rec.log.clear();
        start();
        EXPECT_TRUE(rec.log.isEmpty()) << rec.log.join("\n").toStdString();
        konec();
    }
}

// A settings file saved by a modern editor as UTF-8 with a byte-order mark
// is the program's own: its values load, and the save writes code page 1250.
TEST_F(SettingsTest, Utf8FileWithAByteOrderMarkLoads) {
    std::string bytes = "\xEF\xBB\xBF";
    for (const auto& l : jinySoubor()) bytes += l + "\r\n";
    std::ofstream("Mervik.ini", std::ios::binary | std::ios::trunc) << bytes;
    start();
    EXPECT_TRUE(rec.log.isEmpty()) << rec.log.join("\n").toStdString();
    EXPECT_EQ(trubka("Silste")->text(), QString::fromUtf8("Žluťoučký kůň"));
    zavri();
    EXPECT_FALSE(fs::exists("Mervik.ini.bak"));
    EXPECT_EQ(bajty().substr(0, 35), "Inicializa\xE8n\xED soubor Mervik V 2.0\r\n");
    EXPECT_EQ(radek(radky(), 83), "Žluťoučký kůň");
}

#include "SettingsTest.moc"
