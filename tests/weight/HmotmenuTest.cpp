// SPDX-License-Identifier: GPL-3.0-or-later
#include "Extremni.h"
#include "Najdi.h"
#include "Recorder.h"
#include "common/Okna.h"
#include "common/IniBinding.h"
#include "common/core/TextFile.h"
#include "weight/Hmotmenu.h"
#include "weight/Kulatina.h"
#include "weight/Materia.h"
#include "weight/Plech.h"
#include "weight/Profil.h"
#include "weight/Trubka.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <map>

using namespace mervik;
using test::child;

namespace {

// Drives the weight window and its dialogs the way a user would, each test with a fresh window and
// an empty temporary directory as the current one. A click on a button of the window opens a
// dialog, and rec.onModal stands in for its modal run: it notes the dialog's position, runs the
// action stored under its object name in v_dialogu and returns the result the window then acts on.
// Tests therefore write data files, fill fields and store actions before the click, and read
// labels, messages and beeps after it. Masses are kept in full precision between steps and rounded
// only for the labels.
struct HmotmenuTest : ::testing::Test {
    test::Recorder rec;
    QTemporaryDir dir;
    // Read while the fixture is constructed, so before SetUp changes the directory; TearDown needs
    // it to go back.
    QString before = QDir::currentPath();
    // what the "user" does in each dialog, by its name
    std::map<QString, std::function<void(QDialog*)>> v_dialogu;
    // Where each dialog stood when its run began, by object name. A second run of the same dialog
    // overwrites the entry.
    std::map<QString, QPoint> poloha;
    // holds the registry the windows are built from, as the main window does
    QWidget vlastnik;
    Okna* okna = new Okna(&vlastnik);
    TFhmotmenu* w = nullptr;

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // Done before the windows exist, so that relative file names such as Material.txt resolve
        // into the empty directory from the start and no test picks up data lying elsewhere.
        QDir::setCurrent(dir.path());
        okna->Pripoj<TFhmotmenu>();
        okna->Pripoj<TFmateria>();
        okna->Pripoj<TFplech>();
        okna->Pripoj<TFkulatina>();
        okna->Pripoj<TFtrubka>();
        okna->Pripoj<TFProfil>();
        w = okna->Dej<TFhmotmenu>();
        ASSERT_NE(w, nullptr);
        // A position away from the origin, so that a dialog placed relative to the screen instead
        // of the window would miss the expected w->pos() + QPoint(270, 160).
        w->move(40, 30);
        w->show();
        rec.onModal = [this](QDialog* d) {
            poloha[d->objectName()] = d->pos();
            // Uses find, not operator[], which would insert an empty function whose call throws. A
            // dialog without an action is left untouched and returns whatever result it already
            // holds.
            auto it = v_dialogu.find(d->objectName());
            if (it != v_dialogu.end()) it->second(d);
            return d->result();
        };
    }
    void TearDown() override {
        delete w;
        // Leaves the temporary directory before the member dir is destroyed and removes it;
        // Windows, for one, refuses to remove a directory that is some process's current one.
        QDir::setCurrent(before);
    }
    // The weight window's dialog, built as the window builds it.
    template <class T> T* okno() { return okna->Dej<T>(w); }
    // Goes through okno, which hands out the same dialog the window opens, so text set here before
    // a click is what the dialog computes with.
    template <class T> QLineEdit* pole(const char* name) { return child<QLineEdit>(okno<T>(), name); }
    QPushButton* tl(const char* name) const { return child<QPushButton>(w, name); }
    HodnotaPopisek* hodnota(const char* name) const { return child<HodnotaPopisek>(w, name); }
    // The assertion is fatal only to this helper: when writing fails the test is marked as failed,
    // but its body runs on.
    void soubor(const char* name, const std::vector<std::string>& lines) {
        ASSERT_TRUE(PisRadky(QDir(dir.path()).filePath(name).toStdString(), lines).ok);
    }
    // Clicks the button and does not call accept(), so the dialog's own check of its fields runs
    // and may refuse. A disabled button ignores the click and the result stays as it was.
    static void ok(QDialog* d) { d->findChild<QPushButton*>("Ok")->click(); }
    static void cancel(QDialog* d) { d->findChild<QPushButton*>("Cancel")->click(); }
    // Replaces the actions of all five dialogs, so a test that wants another action for one of
    // them must store it after this call.
    void okVsude() {
        for (const char* n : {"Fplech", "Fkulatina", "Ftrubka", "FProfil", "Fmateria"}) v_dialogu[n] = ok;
    }
    // The nine labels in a fixed order: name of the computation, material, three sheet sizes,
    // length, outer diameter, wall and section size. A label that does not apply holds one space,
    // so a bar fills positions 0, 1, 5 and 6 and leaves the rest blank.
    QStringList zadani() const {
        QStringList r;
        for (QLabel* l : {hodnota("Label12"), hodnota("Label13"), hodnota("Label14"), hodnota("Label15"),
                          hodnota("Label16"), hodnota("Label17"), hodnota("Label18"), hodnota("Label19"),
                          hodnota("Label20")})
            r << l->text();
        return r;
    }
    // One section under its key, as pairs of size name and area in mm2, closed by the line of
    // asterisks. The line before the key belongs to no section. Rows count from zero: I 80 is row
    // 0, I 100 row 1 and I 200 row 6.
    void profily7() {
        soubor("Profily.txt", {"Zkušební tabulka", "CSN 42 5550", "I 80", "758", "I 100", "1060", "I 120", "1420",
                               "I 140", "1830", "I 160", "2280", "I 180", "2790", "I 200", "3340", "*****"});
    }
};

QString s(const char* utf8) { return QString::fromUtf8(utf8); }

} // namespace

TEST_F(HmotmenuTest, OpeningClearsTheDisplayAndShowsTheMemory) {
    EXPECT_EQ(w->windowTitle(), s("Výpočet hmotností"));
    EXPECT_EQ(w->HelpContext(), 2);
    // Blank means a single space, not an empty string; the tests on Cancel rely on the same value.
    EXPECT_EQ(zadani(), QStringList(9, " "));
    EXPECT_EQ(hodnota("Hmot")->text(), " ");
    EXPECT_EQ(hodnota("Memory")->text(), " 0.000");
}

TEST_F(HmotmenuTest, ButtonsCarryTheirCaptions) {
    const std::map<QString, QString> captions{
        {"Jeklaa", "Jekl (a x a)"}, {"Jeklab", "Jekl (a x b)"}, {"Laa", "L - profil  (a x a)"},
        {"Lab", "L - profil (a x b)"}, {"Upr", "U - profil"}, {"Zpr", "Z - profil"}, {"Cpr", "C - profil"},
        {"Tlaa", s("Tyč L (a x a)")}, {"Tlab", s("Tyč L (a x b)")}, {"Ti", s("Tyč I")}, {"Tu", s("Tyč U")},
        {"Tue", s("Tyč UE")}, {"Tt", s("Tyč T")}, {"Vlast", s("Vlastní")}, {"Kulatin", "Kulatina"},
        {"Trubk", "Trubka"}, {"Plechpas", s("Plechy, pásy")}, {"Materi", s("Materiál")}, {"Bplus", "+"},
        {"Bminus", "-"}, {"Bnula", "0"}, {"Konec", "Konec"}};
    for (const auto& [name, caption] : captions) {
        auto* b = w->findChild<QPushButton*>(name);
        ASSERT_TRUE(b) << name.toStdString();
        // Compared without the Alt markers, so moving a letter within a caption does not fail
        // here. The letters have their own test further down.
        EXPECT_EQ(BezMnemoniky(b->text()), caption) << name.toStdString();
    }
    EXPECT_EQ(hodnota("Label18")->accessibleDescription(), s("Vnější průměr [mm] :"));
    EXPECT_EQ(okno<TFplech>()->windowTitle(), s("Hmotnost plechů, pásů"));
    EXPECT_EQ(okno<TFkulatina>()->windowTitle(), "Hmotnost kulatiny");
    EXPECT_EQ(okno<TFtrubka>()->windowTitle(), "Hmotnost trubky");
    EXPECT_EQ(okno<TFProfil>()->windowTitle(), s("Hmotnost obecného profilu"));
    EXPECT_EQ(okno<TFmateria>()->windowTitle(), s("Výběr materiálu"));
    EXPECT_EQ(pole<TFtrubka>("Stena")->accessibleName(), s("Síla stěny [mm] :"));
}

TEST_F(HmotmenuTest, SteelSheetOfTheDefaults) {
    okVsude();
    pole<TFplech>("Sirka")->setText("10,7");
    tl("Plechpas")->click();
    EXPECT_EQ(rec.log, QStringList{"modal Fplech"});
    EXPECT_EQ(poloha["Fplech"], w->pos() + QPoint(270, 160));
    EXPECT_EQ(pole<TFplech>("Sirka")->text(), "10.0"); // a comma ends the number
    // 10 * 10 * 10 mm3 * 7.86e-6 kg/mm3 = 0.00786 kg, shown with three decimals and padded to six
    // characters.
    EXPECT_EQ(hodnota("Hmot")->text(), " 0.008");
    EXPECT_EQ(zadani(), (QStringList{s("Plechy, pásy"), "Ocel", "  10.0", "  10.0", "  10.0", " ", " ", " ", " "}));
}

TEST_F(HmotmenuTest, SteelBarAndTube) {
    okVsude();
    tl("Kulatin")->click();
    // pi/4 * 10^2 * 100 * 7.86e-6 = 0.0617 kg.
    EXPECT_EQ(hodnota("Hmot")->text(), " 0.062");
    EXPECT_EQ(zadani(), (QStringList{"Kulatina", "Ocel", " ", " ", " ", " 100.0", "  10.0", " ", " "}));
    tl("Trubk")->click();
    // The bore is 10 - 2 * 1 = 8 mm, so pi/4 * (100 - 64) * 100 * 7.86e-6 = 0.0222 kg.
    EXPECT_EQ(hodnota("Hmot")->text(), " 0.022");
    EXPECT_EQ(zadani(), (QStringList{"Trubka", "Ocel", " ", " ", " ", " 100.0", "  10.0", "   1.0", " "}));
    EXPECT_EQ(poloha["Ftrubka"], w->pos() + QPoint(270, 160));
    EXPECT_EQ(rec.beeps, 0);
}

TEST_F(HmotmenuTest, CancelBeepsClearsTheDisplayAndKeepsTheMass) {
    okVsude();
    tl("Kulatin")->click();
    // Only the sheet dialog is cancelled; the bar before it was accepted and left a mass behind.
    v_dialogu["Fplech"] = cancel;
    pole<TFplech>("Sirka")->setText("99");
    tl("Plechpas")->click();
    EXPECT_EQ(rec.beeps, 1);
    EXPECT_EQ(w->NazevVypoctu, " ");
    EXPECT_EQ(hodnota("Hmot")->text(), " ");
    EXPECT_EQ(zadani(), QStringList(9, " "));
    // Ok rewrites a field in its own format, which would give 99.0. The bare 99 shows that Cancel
    // left the text alone.
    EXPECT_EQ(pole<TFplech>("Sirka")->text(), "99"); // not taken
    tl("Bplus")->click();
    // The plus button adds the stored mass, not the text of the label. The label is blank by now,
    // yet the 0.062 of the bar still arrives.
    EXPECT_EQ(hodnota("Memory")->text(), " 0.062");
}

TEST_F(HmotmenuTest, NewMaterialCountsFromTheNextComputationOn) {
    soubor("Material.txt", {"Ocel", "7860", "Hliník", "2700"});
    okVsude();
    tl("Plechpas")->click();
    v_dialogu["Fmateria"] = [](QDialog* d) {
        EXPECT_EQ(child<QListWidget>(d, "Nabidmat")->count(), 2);
        EXPECT_EQ(child<QListWidget>(d, "Nabidmat")->currentRow(), 0);
        EXPECT_TRUE(child<QPushButton>(d, "Ok")->isEnabled());
        child<QListWidget>(d, "Nabidmat")->setCurrentRow(1);
        child<QPushButton>(d, "Ok")->click();
    };
    tl("Materi")->click();
    EXPECT_EQ(poloha["Fmateria"], w->pos() + QPoint(270, 160));
    // Choosing a material does not recompute: the mass and the material name on show still belong
    // to the sheet computed in steel, and the plus button below adds that mass.
    EXPECT_EQ(hodnota("Hmot")->text(), " 0.008");
    EXPECT_EQ(hodnota("Label13")->text(), "Ocel");
    tl("Bplus")->click();
    EXPECT_EQ(hodnota("Memory")->text(), " 0.008");
    tl("Plechpas")->click();
    // The same 1000 mm3 at 2.7e-6 kg/mm3 make 0.0027 kg.
    EXPECT_EQ(hodnota("Hmot")->text(), " 0.003");
    EXPECT_EQ(hodnota("Label13")->text(), s("Hliník"));
    tl("Bplus")->click();
    // 0.00786 of steel + 0.0027 of aluminium = 0.01056 kg; the memory may mix materials because it
    // holds masses only.
    EXPECT_EQ(hodnota("Memory")->text(), " 0.011");
    EXPECT_EQ(IniVazby::Instance().Najdi(19)->ctiCele(), 2700);
    EXPECT_EQ(IniVazby::Instance().Najdi(20)->cti(), s("Hliník"));
}

TEST_F(HmotmenuTest, CancelledMaterialChoiceChangesNothing) {
    // Neither the name nor the density equals the default, so a choice taken by mistake would show
    // in both checks below.
    soubor("Material.txt", {"Mosaz", "8440"});
    v_dialogu["Fmateria"] = cancel;
    tl("Materi")->click();
    EXPECT_EQ(rec.beeps, 1);
    EXPECT_EQ(w->NazevMaterialu, "Ocel");
    EXPECT_EQ(w->HustotaMaterialu, 7860);
}

TEST_F(HmotmenuTest, DamagedMaterialFileIsReportedAndWhatWasReadOffered) {
    // The second density is not a whole number, so reading stops there. The pair before it is
    // complete and stays on offer.
    soubor("Material.txt", {"Ocel", "7860", "Hliník", "2700,5"});
    // These start values fail the expectations below, so the test cannot pass if the dialog never
    // opens. Later tests start theirs in the same way.
    bool enabled = false;
    int count = -1;
    v_dialogu["Fmateria"] = [&](QDialog* d) {
        enabled = child<QPushButton>(d, "Ok")->isEnabled();
        count = child<QListWidget>(d, "Nabidmat")->count();
        child<QPushButton>(d, "Ok")->click();
    };
    tl("Materi")->click();
    // The order matters: the user hears and reads the report before the dialog opens, not on top
    // of it.
    EXPECT_EQ(rec.log, (QStringList{"beep", s("message: Chybí soubor Material.txt"), "modal Fmateria"}));
    EXPECT_TRUE(enabled);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(w->NazevMaterialu, "Ocel");
}

TEST_F(HmotmenuTest, MissingMaterialFileLeavesNothingToChoose) {
    bool enabled = true;
    v_dialogu["Fmateria"] = [&](QDialog* d) {
        enabled = child<QPushButton>(d, "Ok")->isEnabled();
        child<QPushButton>(d, "Ok")->click(); // disabled: does nothing
        // With Ok disabled the result is still 0, so the run is ended by Cancel, the one way left
        // to the user.
        if (d->isVisible() || d->result() == 0) child<QPushButton>(d, "Cancel")->click();
    };
    tl("Materi")->click();
    EXPECT_FALSE(enabled);
    EXPECT_EQ(rec.messages, QStringList{s("Chybí soubor Material.txt")});
    EXPECT_EQ(w->NazevMaterialu, "Ocel");
}

TEST_F(HmotmenuTest, RolledSectionFromTheTable) {
    profily7();
    // Pozice is the zero-based row preselected when the dialog opens; row 1 of this table is I
    // 100, checked in the action.
    okno<TFProfil>()->Pozice = 1;
    v_dialogu["FProfil"] = [](QDialog* d) {
        EXPECT_EQ(child<QListWidget>(d, "Nabidprof")->count(), 7);
        EXPECT_EQ(child<QListWidget>(d, "Nabidprof")->currentItem()->text(), "I 100");
        child<QListWidget>(d, "Nabidprof")->setCurrentRow(6);
        child<QLineEdit>(d, "Delka")->setText("6000");
        child<QPushButton>(d, "Ok")->click();
    };
    tl("Ti")->click();
    EXPECT_EQ(poloha["FProfil"], w->pos() + QPoint(270, 160));
    // Ok stores the chosen row, so the next opening starts from I 200.
    EXPECT_EQ(okno<TFProfil>()->Pozice, 6);
    EXPECT_EQ(pole<TFProfil>("Delka")->text(), "6000.0");
    // 6000 mm * 3340 mm2 * 7.86e-6 kg/mm3
    EXPECT_EQ(hodnota("Hmot")->text(), "157.514");
    // The window shows the section's key with the Czech letter, although the file spells it with a
    // plain C.
    EXPECT_EQ(zadani(), (QStringList{s("ČSN 42 5550"), "Ocel", " ", " ", " ", "6000.0", " ", " ", "I 200"}));
    tl("Bplus")->click();
    tl("Bplus")->click();
    // The memory adds the unrounded mass: 2 * 157.5144 = 315.0288. Adding the rounded label twice
    // would give 315.028.
    EXPECT_EQ(hodnota("Memory")->text(), "315.029");
    tl("Bminus")->click();
    EXPECT_EQ(hodnota("Memory")->text(), "157.514");
    tl("Bnula")->click();
    EXPECT_EQ(hodnota("Memory")->text(), " 0.000");
}

TEST_F(HmotmenuTest, RememberedPositionBeyondTheListSelectsTheFirstSize) {
    profily7();
    // The list has rows 0 to 6, so these are the first row past the end, one far beyond it and one
    // below the start.
    for (long long pozice : {7LL, 100LL, -1LL}) {
        okno<TFProfil>()->Pozice = pozice;
        // currentRow gives -1 when nothing is selected, so -2 tells an action that never ran from
        // an empty selection.
        int row = -2;
        v_dialogu["FProfil"] = [&](QDialog* d) {
            row = child<QListWidget>(d, "Nabidprof")->currentRow();
            cancel(d);
        };
        tl("Ti")->click();
        EXPECT_EQ(row, 0) << pozice;
    }
    // The last valid row must still be honoured, which pins the limit from the other side.
    okno<TFProfil>()->Pozice = 6;
    int row = -2;
    v_dialogu["FProfil"] = [&](QDialog* d) {
        row = child<QListWidget>(d, "Nabidprof")->currentRow();
        cancel(d);
    };
    tl("Ti")->click();
    EXPECT_EQ(row, 6);
}

TEST_F(HmotmenuTest, EachProfileButtonAsksForItsSection) {
    std::vector<std::string> lines;
    const std::vector<std::pair<QPushButton*, const char*>> buttons{
        {tl("Jeklaa"), "CSN 42 6935"}, {tl("Jeklab"), "CSN 42 6936"}, {tl("Laa"), "CSN 42 6949"},
        {tl("Lab"), "CSN 42 6950"},    {tl("Upr"), "CSN 42 6963"},    {tl("Zpr"), "CSN 42 6964"},
        {tl("Cpr"), "CSN 42 6968"},    {tl("Tlaa"), "CSN 42 5541"},   {tl("Tlab"), "CSN 42 5545"},
        {tl("Ti"), "CSN 42 5550"},     {tl("Tu"), "CSN 42 5570"},     {tl("Tue"), "CSN 42 5571"},
        {tl("Tt"), "CSN 42 5580"},     {tl("Vlast"), "Uzivatel"}};
    for (const auto& [b, key] : buttons) {
        lines.push_back(key);
        // Each section holds a single size named after its key, so the label of the chosen size
        // proves which section the button looked up.
        lines.push_back(std::string("velikost ") + key);
        lines.push_back("1000");
        lines.push_back("*****");
    }
    soubor("Profily.txt", lines);
    v_dialogu["FProfil"] = ok;
    pole<TFProfil>("Delka")->setText("1000");
    for (const auto& [b, key] : buttons) {
        b->click();
        EXPECT_EQ(hodnota("Label20")->text(), QString("velikost ") + key);
        // The window shows the user's own section under its Czech name and the others with the
        // accented letter, while the lookup keeps the plain spelling of the file.
        const QString display = QString(key) == "Uzivatel" ? s("Vlastní") : QString(key).replace("CSN", s("ČSN"));
        EXPECT_EQ(hodnota("Label12")->text(), display);
        // 1000 mm * 1000 mm2 * 7.86e-6 kg/mm3 = 7.86 kg, the same for each section, so only the
        // names can tell them apart.
        EXPECT_EQ(hodnota("Hmot")->text(), " 7.860");
    }
    // Once a section has been read the member holds its end mark, not the key. Code that needs the
    // key later must keep its own copy.
    EXPECT_EQ(w->KlicSekce, "*****");
}

TEST_F(HmotmenuTest, SectionWithoutDataComputesNothing) {
    // The file exists but has only the U section, while the button clicked below asks for I.
    soubor("Profily.txt", {"CSN 42 5570", "U 80", "1100", "*****"});
    okVsude();
    tl("Kulatin")->click();
    const double bar = w->Hmotnost;
    bool enabled = false;
    v_dialogu["FProfil"] = [&](QDialog* d) {
        EXPECT_EQ(child<QListWidget>(d, "Nabidprof")->count(), 1);
        // A section that is not found puts one placeholder row into the list, and no message
        // appears.
        EXPECT_EQ(child<QListWidget>(d, "Nabidprof")->item(0)->text(), s("Chybí data"));
        enabled = child<QPushButton>(d, "Ok")->isEnabled();
        child<QPushButton>(d, "Ok")->click();
    };
    tl("Ti")->click();
    EXPECT_TRUE(enabled);
    EXPECT_EQ(hodnota("Hmot")->text(), " ");
    // Accepting the placeholder blanks the label but leaves the last mass stored, so the plus
    // button still adds the 0.062 of the bar.
    EXPECT_EQ(w->Hmotnost, bar);
    tl("Bplus")->click();
    EXPECT_EQ(hodnota("Memory")->text(), " 0.062");
    EXPECT_TRUE(rec.messages.isEmpty());
}

TEST_F(HmotmenuTest, MissingProfileFileIsReportedAndNothingCanBeChosen) {
    bool enabled = true;
    int count = -1;
    v_dialogu["FProfil"] = [&](QDialog* d) {
        enabled = child<QPushButton>(d, "Ok")->isEnabled();
        count = child<QListWidget>(d, "Nabidprof")->count();
        child<QPushButton>(d, "Ok")->click();
        if (d->result() == 0) child<QPushButton>(d, "Cancel")->click();
    };
    tl("Tu")->click();
    // Only the first three entries are compared, since the Cancel in the action adds to the log
    // after them.
    EXPECT_EQ(rec.log.mid(0, 3), (QStringList{"beep", s("message: Chybí soubor Profily.txt"), "modal FProfil"}));
    EXPECT_FALSE(enabled);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(hodnota("Hmot")->text(), " ");
}

TEST_F(HmotmenuTest, LargeMassIsShownInFull) {
    okVsude();
    // Lets pending layout work finish, so that the size taken next is the settled one and a later
    // difference comes from the texts.
    QCoreApplication::processEvents();
    const QSize size = w->size();
    w->HustotaMaterialu = 1000;
    // The working density in kg/mm3 that belongs to 1000 kg/m3. The fields are set directly here,
    // so both have to be kept in step by hand.
    w->Hustota = 1e-6;
    pole<TFplech>("Sirka")->setText("123456789");
    pole<TFplech>("Vyska")->setText("1000");
    pole<TFplech>("Tloustka")->setText("1");
    tl("Plechpas")->click();
    // 123456789 * 1000 * 1 mm3 * 1e-6 kg/mm3 = 123456.789 kg, ten characters where the usual
    // format pads to six.
    EXPECT_EQ(hodnota("Hmot")->text(), "123456.789");
    EXPECT_EQ(hodnota("Label14")->text(), "123456789.0");
    QCoreApplication::processEvents();
    EXPECT_EQ(w->size(), size);
    EXPECT_FALSE(hodnota("Hmot")->Zkraceno());
    EXPECT_FALSE(hodnota("Label14")->Zkraceno());
}

TEST_F(HmotmenuTest, LargestSectionAreaAndLongNamesKeepTheWindowsSize) {
    const std::string dlouhe(200, 'X');
    // Row 0 has the huge area under a short name, row 1 an ordinary area under a name of 200
    // characters; Pozice picks one of them for each click.
    soubor("Profily.txt", {"CSN 42 5550", "I 999", "99999999", dlouhe, "1060", "*****"});
    soubor("Material.txt", {dlouhe, "7860"});
    okVsude();
    QCoreApplication::processEvents();
    const QSize size = w->size();
    pole<TFProfil>("Delka")->setText("6000");
    okno<TFProfil>()->Pozice = 0;
    tl("Ti")->click();
    // 6000 mm * 99999999 mm2 * 7.86e-6 kg/mm3
    EXPECT_EQ(hodnota("Hmot")->text(), "4715999.953");
    EXPECT_FALSE(hodnota("Hmot")->Zkraceno());
    // Accepts the only material in the file. Its long name reaches Label13 with the computation
    // that follows, not with the choice.
    tl("Materi")->click();
    okno<TFProfil>()->Pozice = 1;
    tl("Ti")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(w->size(), size);
    for (const char* name : {"Label13", "Label20"}) {
        EXPECT_EQ(hodnota(name)->text(), QString::fromStdString(dlouhe)) << name;
        EXPECT_TRUE(hodnota(name)->Zkraceno()) << name; // on screen cut short, whole in the tooltip
        EXPECT_EQ(hodnota(name)->toolTip(), QString::fromStdString(dlouhe)) << name;
    }
}

TEST_F(HmotmenuTest, OutOfRangeFieldIsRefusedInTheDialogWhichStaysOpen) {
    for (const QString& typed : {QString("1e300"), QString("1e12"), QString("-1e200"), QString(300, '9')}) {
        v_dialogu["Fkulatina"] = ok;
        // Each round begins with a valid bar, so that the stored diameter and the mass on show are
        // known before the bad value is typed.
        pole<TFkulatina>("Prumer")->setText("10");
        tl("Kulatin")->click();
        const double D = okno<TFkulatina>()->D;
        rec.messages.clear();
        bool accepted = true;
        QString shown;
        pole<TFkulatina>("Prumer")->setText(typed);
        v_dialogu["Fkulatina"] = [&](QDialog* d) {
            // Without the reset the Accepted left by the valid run would still be there, and a
            // refusal would look like success.
            d->setResult(0); // as a modal run starts
            ok(d);
            accepted = d->result() == QDialog::Accepted;
            shown = hodnota("Hmot")->text();
            cancel(d); // what the user does next
        };
        tl("Kulatin")->click();
        const std::string what = typed.left(20).toStdString();
        EXPECT_FALSE(accepted) << what;
        EXPECT_EQ(rec.messages, QStringList{s("Chyba v zadaných hodnotách. Zkontroluj zadání !")}) << what;
        EXPECT_EQ(shown, " 0.062") << what; // the last mass stays while the dialog is open
        EXPECT_EQ(pole<TFkulatina>("Prumer")->text(), typed);
        // A refused value reaches neither the text's format nor the stored diameter; the field
        // keeps what was typed so that the user can correct it.
        EXPECT_EQ(okno<TFkulatina>()->D, D) << what;
    }
    // the sheet as before: two overflowing sizes, one message
    rec.messages.clear();
    v_dialogu["Fplech"] = [](QDialog* d) {
        ok(d);
        if (d->result() != QDialog::Accepted) cancel(d);
    };
    pole<TFplech>("Sirka")->setText("1e300");
    pole<TFplech>("Vyska")->setText("1e300");
    tl("Plechpas")->click();
    EXPECT_EQ(rec.messages, QStringList{s("Chyba v zadaných hodnotách. Zkontroluj zadání !")});
    // The refusal itself leaves the display alone; the Cancel after it blanks the mass, and the
    // stored 0.062 is then added below.
    EXPECT_EQ(hodnota("Hmot")->text(), " ");
    tl("Bplus")->click();
    EXPECT_EQ(hodnota("Memory")->text(), " 0.062");
    // a memory that would overflow stays as it was
    w->Pamet = 1.7e308;
    // The largest double is about 1.8e308, so the sum of these two would be infinite.
    w->Hmotnost = 1.7e308;
    tl("Bplus")->click();
    // One message from the sheet and one from the refused addition.
    EXPECT_EQ(rec.messages.size(), 2);
    EXPECT_EQ(w->Pamet, 1.7e308);
    EXPECT_FALSE(hodnota("Memory")->text().contains("inf"));
}

TEST_F(HmotmenuTest, MassTooLargeToShowIsRefusedAndTheLastComputationStays) {
    okVsude();
    tl("Kulatin")->click();
    const QStringList pred = zadani();
    // Each size passes the dialog, but the volume of 1e33 mm3 gives 7.86e27 kg. The negative size
    // shows that the limit applies to the magnitude.
    for (const char* size : {"1e11", "-1e11"}) {
        rec.messages.clear();
        for (const char* f : {"Sirka", "Vyska", "Tloustka"}) pole<TFplech>(f)->setText(size);
        tl("Plechpas")->click();
        EXPECT_EQ(rec.messages, QStringList{s("Chyba v zadaných hodnotách. Zkontroluj zadání !")}) << size;
        EXPECT_EQ(hodnota("Hmot")->text(), " 0.062") << size;
        // Unlike Cancel, a refused mass leaves the whole previous computation on show, inputs and
        // name included.
        EXPECT_EQ(zadani(), pred) << size;
        EXPECT_EQ(w->NazevVypoctu, "Kulatina");
    }
    // the memory takes the mass on show
    tl("Bplus")->click();
    EXPECT_EQ(hodnota("Memory")->text(), " 0.062");
    // a memory at the edge of the range refuses what would pass it
    w->Pamet = 999999999999.95;
    tl("Bplus")->click();
    EXPECT_EQ(rec.messages.size(), 2);
    EXPECT_EQ(w->Pamet, 999999999999.95);
}

TEST_F(HmotmenuTest, NegativeAndTextInputsAreComputedAsTyped) {
    okVsude();
    pole<TFtrubka>("Prumer")->setText("10");
    // The wall exceeds half the diameter, so the bore comes out as 10 - 12 = -2 mm. This is not
    // refused.
    pole<TFtrubka>("Stena")->setText("6");
    pole<TFtrubka>("Delka")->setText("abc");
    tl("Trubk")->click();
    // Text without a number reads as zero, and Ok writes it back in the field's format. A length
    // of zero makes the mass zero whatever the cross-section.
    EXPECT_EQ(pole<TFtrubka>("Delka")->text(), "0.0");
    EXPECT_EQ(hodnota("Hmot")->text(), " 0.000");
    EXPECT_TRUE(rec.messages.isEmpty());
}

TEST_F(HmotmenuTest, RememberedInputsAreBoundToTheirSettingsLines) {
    auto& ini = IniVazby::Instance();
    // The keys are the line numbers of the settings. Swapping two of them would load a remembered
    // size into the wrong field.
    const std::map<int, QLineEdit*> edits{{9, pole<TFProfil>("Delka")},  {11, pole<TFkulatina>("Prumer")}, {12, pole<TFkulatina>("Delka")},
                                          {13, pole<TFtrubka>("Prumer")}, {14, pole<TFtrubka>("Delka")},    {15, pole<TFtrubka>("Stena")},
                                          {16, pole<TFplech>("Sirka")},   {17, pole<TFplech>("Vyska")},     {18, pole<TFplech>("Tloustka")}};
    const std::map<int, QString> defaults{{9, "100"}, {11, "10"}, {12, "100"}, {13, "10"}, {14, "100"},
                                          {15, "1"},   {16, "10"}, {17, "10"},  {18, "10"}};
    for (const auto& [line, edit] : edits) {
        const IniVazba* v = ini.Najdi(line);
        ASSERT_TRUE(v && v->cti) << line;
        EXPECT_EQ(v->cti(), defaults.at(line)) << line;
        // Gives texts such as 9.5 x, different for each line and not a plain number, so the check
        // shows both that the right field is bound and that the text goes in unparsed.
        v->pis(QString("%1.5 x").arg(line));
        EXPECT_EQ(edit->text(), QString("%1.5 x").arg(line)) << line;
    }
    ASSERT_TRUE(ini.Najdi(10) && ini.Najdi(10)->ctiCele);
    EXPECT_EQ(ini.Najdi(10)->ctiCele(), 1);
    ini.Najdi(10)->pisCele(4);
    EXPECT_EQ(okno<TFProfil>()->Pozice, 4);

    ASSERT_TRUE(ini.Najdi(19) && ini.Najdi(19)->pisCele);
    EXPECT_EQ(ini.Najdi(19)->ctiCele(), 7860);
    ini.Najdi(19)->pisCele(2700);
    EXPECT_EQ(w->HustotaMaterialu, 2700);
    // Setting the density through its binding must also renew the working density, 2700 kg/m3 *
    // 1e-9 = 2.7e-6 kg/mm3; otherwise masses would still be computed with steel.
    EXPECT_DOUBLE_EQ(w->Hustota, 2.7e-6);

    ASSERT_TRUE(ini.Najdi(20) && ini.Najdi(20)->pis);
    EXPECT_EQ(ini.Najdi(20)->cti(), "Ocel");
    ini.Najdi(20)->pis(s("Hliník AlMgSi"));
    EXPECT_EQ(w->NazevMaterialu, s("Hliník AlMgSi"));

    ASSERT_TRUE(ini.Najdi(48) && ini.Najdi(48)->pisRealne);
    EXPECT_EQ(ini.Najdi(48)->ctiRealne(), 0);
    // The binding takes the number and its text from the settings. The label shows that text as it
    // stands, comma included, while Pamet gets the number.
    ini.Najdi(48)->pisRealne(12.5, "12,5");
    EXPECT_EQ(w->Pamet, 12.5);
    EXPECT_EQ(hodnota("Memory")->text(), "12,5");
    // opening the window shows it in its own format
    w->hide();
    w->show();
    EXPECT_EQ(hodnota("Memory")->text(), "12.500");
}

TEST_F(HmotmenuTest, EscapeInADialogIsCancel) {
    // A marker value, so that the space found afterwards must have been put there by reject(),
    // which is what QDialog calls on Escape.
    okno<TFplech>()->Vysledek = "x";
    okno<TFplech>()->reject();
    EXPECT_EQ(okno<TFplech>()->Vysledek, " ");
    EXPECT_EQ(rec.beeps, 1);
}

namespace {

// The pieces computed from typed sizes: the button, its dialog and fields.
struct Kus {
    const char* tlacitko;
    const char* dialog;
    QStringList pole;
    // The texts that restore the fields after the check, index by index in the order of pole; the
    // two lists must stay equally long.
    QStringList vychozi;
};

const Kus kKusy[] = {
    {"Plechpas", "Fplech", {"Sirka", "Vyska", "Tloustka"}, {"10", "10", "10"}},
    {"Kulatin", "Fkulatina", {"Prumer", "Delka"}, {"10", "100"}},
    {"Trubk", "Ftrubka", {"Prumer", "Stena", "Delka"}, {"10", "1", "100"}},
    {"Ti", "FProfil", {"Delka"}, {"100"}},
};

} // namespace

TEST_F(HmotmenuTest, AbsurdInputsKeepTheWindowAndItsDialogsWholeAndReadable) {
    profily7();
    QCoreApplication::processEvents();
    const QSize size = w->size();
    // Findings are collected and reported together at the end, so one run names every dialog and
    // text that goes wrong.
    QStringList failures;
    const std::map<QString, QDialog*> dialogy{{"Fplech", okno<TFplech>()}, {"Fkulatina", okno<TFkulatina>()},
                                              {"Ftrubka", okno<TFtrubka>()}, {"FProfil", okno<TFProfil>()}};
    for (const Kus& k : kKusy) {
        QDialog* d = dialogy.at(k.dialog);
        v_dialogu[k.dialog] = [](QDialog* dlg) {
            // The dialog is run again and again here, so the result of the previous run has to be
            // cleared before Ok is tried; a refusal is then ended by Cancel.
            dlg->setResult(0);
            ok(dlg);
            if (dlg->result() != QDialog::Accepted) cancel(dlg);
        };
        failures << test::ProverExtremni(
            {d, k.pole,
             [&, d] {
                 // Takes the extreme text through the whole path, from the dialog into the labels
                 // of the main window, which must keep its size and stay readable.
                 tl(k.tlacitko)->click();
                 QCoreApplication::processEvents();
                 const QString what = QStringLiteral("%1 (main window)").arg(k.dialog);
                 if (w->size() != size) failures << what + ": size changed";
                 for (const QString& b : test::VadneTexty(w)) failures << what + ": " + b;
                 d->show(); // as it was shown for the check
             },
             [&, d] {
                 // Puts valid sizes back, so that the extreme texts of one dialog do not stay
                 // behind in its fields.
                 for (int i = 0; i < k.pole.size(); ++i)
                     child<QLineEdit>(d, k.pole[i])->setText(k.vychozi[i]);
             }});
        d->hide();
    }
    EXPECT_TRUE(failures.isEmpty()) << failures.join("\n").toStdString();
}

namespace {

// The Alt letters of the buttons and field captions of one window (not of
// the dialogs it owns), lower case.
QStringList mnemoniky(const QWidget* okno, QStringList& bez) {
    QStringList letters;
    auto letter = [&](const QWidget* c, const QString& text) {
        const qsizetype i = text.indexOf(QLatin1Char('&'));
        // A caption without a marker, or with one as its last character, has no letter to press
        // and is listed in bez by object name.
        if (i < 0 || i + 1 >= text.size())
            bez << c->objectName();
        else
            letters << text.mid(i + 1, 1).toLower();
    };
    for (const QAbstractButton* b : okno->findChildren<QAbstractButton*>())
        if (b->window() == okno) letter(b, b->text());
    for (const QLabel* l : okno->findChildren<QLabel*>())
        if (l->window() == okno && qobject_cast<QLineEdit*>(l->buddy())) letter(l, l->text());
    return letters;
}

} // namespace

TEST_F(HmotmenuTest, EveryButtonAndFieldHasAnAltLetterOfItsOwnInItsWindow) {
    const QList<QWidget*> okna_{w, okno<TFplech>(), okno<TFkulatina>(), okno<TFtrubka>(), okno<TFProfil>(),
                                okno<TFmateria>()};
    for (QWidget* o : okna_) {
        QStringList bez;
        QStringList letters = mnemoniky(o, bez);
        EXPECT_TRUE(bez.isEmpty()) << o->objectName().toStdString() << ": " << bez.join(", ").toStdString();
        // Counted before duplicates are removed; a smaller number afterwards means two controls
        // share a letter.
        const qsizetype n = letters.size();
        letters.removeDuplicates();
        EXPECT_EQ(letters.size(), n) << o->objectName().toStdString();
    }
    QStringList bez;
    // One letter for each of the 22 buttons of the main window. The fixed number also catches a
    // filter that silently skips some of them.
    EXPECT_EQ(mnemoniky(w, bez).size(), 22);
}

TEST_F(HmotmenuTest, ScreenReaderHearsEveryValueAndTheNameOfEveryInput) {
    okVsude();
    tl("Trubk")->click();
    tl("Bplus")->click();
    auto* hmot = QAccessible::queryAccessibleInterface(hodnota("Hmot"));
    ASSERT_NE(hmot, nullptr);
    // The accessible name carries the value and the description its caption, so a reader speaks
    // the changing part first.
    EXPECT_EQ(hmot->text(QAccessible::Name), " 0.022");
    EXPECT_EQ(hmot->text(QAccessible::Description), s("Vypočítaná hmotnost [kg] :"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(hodnota("Label19"))->text(QAccessible::Name), "   1.0");
    for (const HodnotaPopisek* v : w->findChildren<HodnotaPopisek*>()) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(const_cast<HodnotaPopisek*>(v));
        EXPECT_EQ(a->text(QAccessible::Name), v->text()) << v->objectName().toStdString();
        EXPECT_FALSE(a->text(QAccessible::Description).isEmpty()) << v->objectName().toStdString();
    }
    for (QWidget* o : QList<QWidget*>{okno<TFplech>(), okno<TFkulatina>(), okno<TFtrubka>(), okno<TFProfil>(),
                                      okno<TFmateria>()}) {
        for (QWidget* input : o->findChildren<QWidget*>()) {
            if (!qobject_cast<QLineEdit*>(input) && !qobject_cast<QListWidget*>(input)) continue;
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(input);
            EXPECT_FALSE(a->text(QAccessible::Name).isEmpty())
                << o->objectName().toStdString() << " " << input->objectName().toStdString();
        }
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(pole<TFtrubka>("Delka"))->text(QAccessible::Name),
              s("Délka [mm] :"));
}

TEST_F(HmotmenuTest, DialogsAreWideEnoughForTheirCaptionsAndTheFrameButtons) {
    // Measured in bold, the wider form of the title font, so the check also holds where title bars
    // are drawn bold.
    QFont f = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    f.setBold(true);
    const QFontMetrics fm(f);
    for (QDialog* d : QList<QDialog*>{okno<TFplech>(), okno<TFkulatina>(), okno<TFtrubka>(), okno<TFProfil>(),
                                      okno<TFmateria>()}) {
        d->show();
        // The width is final only after the dialog has been shown and its layout events handled.
        QCoreApplication::processEvents();
        // the icon and three buttons, each about a line high
        EXPECT_GE(d->width(), fm.horizontalAdvance(d->windowTitle()) + 4 * fm.height())
            << d->objectName().toStdString();
        d->hide();
    }
}
