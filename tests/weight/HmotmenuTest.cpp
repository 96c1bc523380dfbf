#include "Recorder.h"
#include "common/IniBinding.h"
#include "common/core/TextFile.h"
#include "weight/Hmotmenu.h"
#include "weight/Kulatina.h"
#include "weight/Materia.h"
#include "weight/Plech.h"
#include "weight/Profil.h"
#include "weight/Trubka.h"

#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <map>

using namespace mervik;

namespace {

struct HmotmenuTest : ::testing::Test {
    test::Recorder rec;
    QTemporaryDir dir;
    QString before = QDir::currentPath();
    // what the "user" does in each dialog, by its name
    std::map<QString, std::function<void(QDialog*)>> v_dialogu;
    std::map<QString, QPoint> poloha;

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        QDir::setCurrent(dir.path());
        Fhmotmenu = new TFhmotmenu;
        Fmateria = new TFmateria(Fhmotmenu);
        Fplech = new TFplech(Fhmotmenu);
        Fkulatina = new TFkulatina(Fhmotmenu);
        Ftrubka = new TFtrubka(Fhmotmenu);
        FProfil = new TFProfil(Fhmotmenu);
        Fhmotmenu->move(40, 30);
        Fhmotmenu->show();
        rec.onModal = [this](QDialog* d) {
            poloha[d->objectName()] = d->pos();
            auto it = v_dialogu.find(d->objectName());
            if (it != v_dialogu.end()) it->second(d);
            return d->result();
        };
    }
    void TearDown() override {
        delete Fhmotmenu;
        Fhmotmenu = nullptr;
        Fmateria = nullptr;
        Fplech = nullptr;
        Fkulatina = nullptr;
        Ftrubka = nullptr;
        FProfil = nullptr;
        QDir::setCurrent(before);
    }
    void soubor(const char* name, const std::vector<std::string>& lines) {
        ASSERT_TRUE(PisRadky(QDir(dir.path()).filePath(name).toStdString(), lines).ok);
    }
    static void ok(QDialog* d) { d->findChild<QPushButton*>("Ok")->click(); }
    static void cancel(QDialog* d) { d->findChild<QPushButton*>("Cancel")->click(); }
    void okVsude() {
        for (const char* n : {"Fplech", "Fkulatina", "Ftrubka", "FProfil", "Fmateria"}) v_dialogu[n] = ok;
    }
    QStringList zadani() const {
        QStringList r;
        for (QLabel* l : {Fhmotmenu->Label12, Fhmotmenu->Label13, Fhmotmenu->Label14, Fhmotmenu->Label15,
                          Fhmotmenu->Label16, Fhmotmenu->Label17, Fhmotmenu->Label18, Fhmotmenu->Label19,
                          Fhmotmenu->Label20})
            r << l->text();
        return r;
    }
    void profily7() {
        soubor("Profily.txt", {"Zkušební tabulka", "CSN 42 5550", "I 80", "758", "I 100", "1060", "I 120", "1420",
                               "I 140", "1830", "I 160", "2280", "I 180", "2790", "I 200", "3340", "*****"});
    }
};

QString s(const char* utf8) { return QString::fromUtf8(utf8); }

} // namespace

TEST_F(HmotmenuTest, OpeningClearsTheDisplayAndShowsTheMemory) {
    EXPECT_EQ(Fhmotmenu->windowTitle(), s("Výpočet hmotností"));
    EXPECT_EQ(Fhmotmenu->HelpContext(), 2);
    EXPECT_EQ(zadani(), QStringList(9, " "));
    EXPECT_EQ(Fhmotmenu->Hmot->text(), " ");
    EXPECT_EQ(Fhmotmenu->Memory->text(), " 0.000");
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
        auto* b = Fhmotmenu->findChild<QPushButton*>(name);
        ASSERT_TRUE(b) << name.toStdString();
        EXPECT_EQ(b->text(), caption) << name.toStdString();
    }
    EXPECT_EQ(Fhmotmenu->Label18->accessibleName(), s("Vnější průměr [mm] :"));
    EXPECT_EQ(Fplech->windowTitle(), s("Hmotnost plechů, pásů"));
    EXPECT_EQ(Fkulatina->windowTitle(), "Hmotnost kulatiny");
    EXPECT_EQ(Ftrubka->windowTitle(), "Hmotnost trubky");
    EXPECT_EQ(FProfil->windowTitle(), s("Hmotnost obecného profilu"));
    EXPECT_EQ(Fmateria->windowTitle(), s("Výběr materiálu"));
    EXPECT_EQ(Ftrubka->Stena->accessibleName(), s("Síla stěny [mm] :"));
}

TEST_F(HmotmenuTest, SteelSheetOfTheDefaults) {
    okVsude();
    Fplech->Sirka->setText("10,7");
    Fhmotmenu->Plechpas->click();
    EXPECT_EQ(rec.log, QStringList{"modal Fplech"});
    EXPECT_EQ(poloha["Fplech"], Fhmotmenu->pos() + QPoint(270, 160));
    EXPECT_EQ(Fplech->Sirka->text(), "10.0"); // a comma ends the number
    EXPECT_EQ(Fhmotmenu->Hmot->text(), " 0.008");
    EXPECT_EQ(zadani(), (QStringList{s("Plechy, pásy"), "Ocel", "  10.0", "  10.0", "  10.0", " ", " ", " ", " "}));
}

TEST_F(HmotmenuTest, SteelBarAndTube) {
    okVsude();
    Fhmotmenu->Kulatin->click();
    EXPECT_EQ(Fhmotmenu->Hmot->text(), " 0.062");
    EXPECT_EQ(zadani(), (QStringList{"Kulatina", "Ocel", " ", " ", " ", " 100.0", "  10.0", " ", " "}));
    Fhmotmenu->Trubk->click();
    EXPECT_EQ(Fhmotmenu->Hmot->text(), " 0.022");
    EXPECT_EQ(zadani(), (QStringList{"Trubka", "Ocel", " ", " ", " ", " 100.0", "  10.0", "   1.0", " "}));
    EXPECT_EQ(poloha["Ftrubka"], Fhmotmenu->pos() + QPoint(270, 160));
    EXPECT_EQ(rec.beeps, 0);
}

TEST_F(HmotmenuTest, CancelBeepsClearsTheDisplayAndKeepsTheMass) {
    okVsude();
    Fhmotmenu->Kulatin->click();
    v_dialogu["Fplech"] = cancel;
    Fplech->Sirka->setText("99");
    Fhmotmenu->Plechpas->click();
    EXPECT_EQ(rec.beeps, 1);
    EXPECT_EQ(Fhmotmenu->NazevVypoctu, " ");
    EXPECT_EQ(Fhmotmenu->Hmot->text(), " ");
    EXPECT_EQ(zadani(), QStringList(9, " "));
    EXPECT_EQ(Fplech->Sirka->text(), "99"); // not taken
    Fhmotmenu->Bplus->click();
    EXPECT_EQ(Fhmotmenu->Memory->text(), " 0.062");
}

TEST_F(HmotmenuTest, NewMaterialCountsFromTheNextComputationOn) {
    soubor("Material.txt", {"Ocel", "7860", "Hliník", "2700"});
    okVsude();
    Fhmotmenu->Plechpas->click();
    v_dialogu["Fmateria"] = [](QDialog* d) {
        auto* m = static_cast<TFmateria*>(d);
        EXPECT_EQ(m->Nabidmat->count(), 2);
        EXPECT_EQ(m->Nabidmat->currentRow(), 0);
        EXPECT_TRUE(m->Ok->isEnabled());
        m->Nabidmat->setCurrentRow(1);
        m->Ok->click();
    };
    Fhmotmenu->Materi->click();
    EXPECT_EQ(poloha["Fmateria"], Fhmotmenu->pos() + QPoint(270, 160));
    EXPECT_EQ(Fhmotmenu->Hmot->text(), " 0.008");
    EXPECT_EQ(Fhmotmenu->Label13->text(), "Ocel");
    Fhmotmenu->Bplus->click();
    EXPECT_EQ(Fhmotmenu->Memory->text(), " 0.008");
    Fhmotmenu->Plechpas->click();
    EXPECT_EQ(Fhmotmenu->Hmot->text(), " 0.003");
    EXPECT_EQ(Fhmotmenu->Label13->text(), s("Hliník"));
    Fhmotmenu->Bplus->click();
    EXPECT_EQ(Fhmotmenu->Memory->text(), " 0.011");
    EXPECT_EQ(IniVazby::Instance().Najdi(19)->ctiCele(), 2700);
    EXPECT_EQ(IniVazby::Instance().Najdi(20)->cti(), s("Hliník"));
}

TEST_F(HmotmenuTest, CancelledMaterialChoiceChangesNothing) {
    soubor("Material.txt", {"Mosaz", "8440"});
    v_dialogu["Fmateria"] = cancel;
    Fhmotmenu->Materi->click();
    EXPECT_EQ(rec.beeps, 1);
    EXPECT_EQ(Fhmotmenu->NazevMaterialu, "Ocel");
    EXPECT_EQ(Fhmotmenu->HustotaMaterialu, 7860);
}

TEST_F(HmotmenuTest, DamagedMaterialFileIsReportedAndWhatWasReadOffered) {
    soubor("Material.txt", {"Ocel", "7860", "Hliník", "2700,5"});
    bool enabled = false;
    int count = -1;
    v_dialogu["Fmateria"] = [&](QDialog* d) {
        auto* m = static_cast<TFmateria*>(d);
        enabled = m->Ok->isEnabled();
        count = m->Nabidmat->count();
        m->Ok->click();
    };
    Fhmotmenu->Materi->click();
    EXPECT_EQ(rec.log, (QStringList{"beep", s("message: Chybí soubor Material.txt"), "modal Fmateria"}));
    EXPECT_TRUE(enabled);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(Fhmotmenu->NazevMaterialu, "Ocel");
}

TEST_F(HmotmenuTest, MissingMaterialFileLeavesNothingToChoose) {
    bool enabled = true;
    v_dialogu["Fmateria"] = [&](QDialog* d) {
        auto* m = static_cast<TFmateria*>(d);
        enabled = m->Ok->isEnabled();
        m->Ok->click(); // disabled: does nothing
        if (m->isVisible() || m->result() == 0) m->Cancel->click();
    };
    Fhmotmenu->Materi->click();
    EXPECT_FALSE(enabled);
    EXPECT_EQ(rec.messages, QStringList{s("Chybí soubor Material.txt")});
    EXPECT_EQ(Fhmotmenu->NazevMaterialu, "Ocel");
}

TEST_F(HmotmenuTest, RolledSectionFromTheTable) {
    profily7();
    FProfil->Pozice = 1;
    v_dialogu["FProfil"] = [](QDialog* d) {
        auto* p = static_cast<TFProfil*>(d);
        EXPECT_EQ(p->Nabidprof->count(), 7);
        EXPECT_EQ(p->Nabidprof->currentItem()->text(), "I 100");
        p->Nabidprof->setCurrentRow(6);
        p->Delka->setText("6000");
        p->Ok->click();
    };
    Fhmotmenu->Ti->click();
    EXPECT_EQ(poloha["FProfil"], Fhmotmenu->pos() + QPoint(270, 160));
    EXPECT_EQ(FProfil->Pozice, 6);
    EXPECT_EQ(FProfil->Delka->text(), "6000.0");
    // 6000 mm * 3340 mm2 * 7.86e-6 kg/mm3
    EXPECT_EQ(Fhmotmenu->Hmot->text(), "157.514");
    EXPECT_EQ(zadani(), (QStringList{s("ČSN 42 5550"), "Ocel", " ", " ", " ", "6000.0", " ", " ", "I 200"}));
    Fhmotmenu->Bplus->click();
    Fhmotmenu->Bplus->click();
    EXPECT_EQ(Fhmotmenu->Memory->text(), "315.029");
    Fhmotmenu->Bminus->click();
    EXPECT_EQ(Fhmotmenu->Memory->text(), "157.514");
    Fhmotmenu->Bnula->click();
    EXPECT_EQ(Fhmotmenu->Memory->text(), " 0.000");
}

TEST_F(HmotmenuTest, RememberedPositionBeyondTheListSelectsTheFirstSize) {
    profily7();
    for (long long pozice : {7LL, 100LL, -1LL}) {
        FProfil->Pozice = pozice;
        int row = -2;
        v_dialogu["FProfil"] = [&](QDialog* d) {
            row = static_cast<TFProfil*>(d)->Nabidprof->currentRow();
            cancel(d);
        };
        Fhmotmenu->Ti->click();
        EXPECT_EQ(row, 0) << pozice;
    }
    FProfil->Pozice = 6;
    int row = -2;
    v_dialogu["FProfil"] = [&](QDialog* d) {
        row = static_cast<TFProfil*>(d)->Nabidprof->currentRow();
        cancel(d);
    };
    Fhmotmenu->Ti->click();
    EXPECT_EQ(row, 6);
}

TEST_F(HmotmenuTest, EachProfileButtonAsksForItsSection) {
    std::vector<std::string> lines;
    const std::vector<std::pair<QPushButton*, const char*>> buttons{
        {Fhmotmenu->Jeklaa, "CSN 42 6935"}, {Fhmotmenu->Jeklab, "CSN 42 6936"}, {Fhmotmenu->Laa, "CSN 42 6949"},
        {Fhmotmenu->Lab, "CSN 42 6950"},    {Fhmotmenu->Upr, "CSN 42 6963"},    {Fhmotmenu->Zpr, "CSN 42 6964"},
        {Fhmotmenu->Cpr, "CSN 42 6968"},    {Fhmotmenu->Tlaa, "CSN 42 5541"},   {Fhmotmenu->Tlab, "CSN 42 5545"},
        {Fhmotmenu->Ti, "CSN 42 5550"},     {Fhmotmenu->Tu, "CSN 42 5570"},     {Fhmotmenu->Tue, "CSN 42 5571"},
        {Fhmotmenu->Tt, "CSN 42 5580"},     {Fhmotmenu->Vlast, "Uzivatel"}};
    for (const auto& [b, key] : buttons) {
        lines.push_back(key);
        lines.push_back(std::string("velikost ") + key);
        lines.push_back("1000");
        lines.push_back("*****");
    }
    soubor("Profily.txt", lines);
    v_dialogu["FProfil"] = ok;
    FProfil->Delka->setText("1000");
    for (const auto& [b, key] : buttons) {
        b->click();
        EXPECT_EQ(Fhmotmenu->Label20->text(), QString("velikost ") + key);
        const QString display = QString(key) == "Uzivatel" ? s("Vlastní") : QString(key).replace("CSN", s("ČSN"));
        EXPECT_EQ(Fhmotmenu->Label12->text(), display);
        EXPECT_EQ(Fhmotmenu->Hmot->text(), " 7.860");
    }
    EXPECT_EQ(Fhmotmenu->KlicSekce, "*****");
}

TEST_F(HmotmenuTest, SectionWithoutDataComputesNothing) {
    soubor("Profily.txt", {"CSN 42 5570", "U 80", "1100", "*****"});
    okVsude();
    Fhmotmenu->Kulatin->click();
    const double bar = Fhmotmenu->Hmotnost;
    bool enabled = false;
    v_dialogu["FProfil"] = [&](QDialog* d) {
        auto* p = static_cast<TFProfil*>(d);
        EXPECT_EQ(p->Nabidprof->count(), 1);
        EXPECT_EQ(p->Nabidprof->item(0)->text(), s("Chybí data"));
        enabled = p->Ok->isEnabled();
        p->Ok->click();
    };
    Fhmotmenu->Ti->click();
    EXPECT_TRUE(enabled);
    EXPECT_EQ(Fhmotmenu->Hmot->text(), " ");
    EXPECT_EQ(Fhmotmenu->Hmotnost, bar);
    Fhmotmenu->Bplus->click();
    EXPECT_EQ(Fhmotmenu->Memory->text(), " 0.062");
    EXPECT_TRUE(rec.messages.isEmpty());
}

TEST_F(HmotmenuTest, MissingProfileFileIsReportedAndNothingCanBeChosen) {
    bool enabled = true;
    int count = -1;
    v_dialogu["FProfil"] = [&](QDialog* d) {
        auto* p = static_cast<TFProfil*>(d);
        enabled = p->Ok->isEnabled();
        count = p->Nabidprof->count();
        p->Ok->click();
        if (p->result() == 0) p->Cancel->click();
    };
    Fhmotmenu->Tu->click();
    EXPECT_EQ(rec.log.mid(0, 3), (QStringList{"beep", s("message: Chybí soubor Profily.txt"), "modal FProfil"}));
    EXPECT_FALSE(enabled);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(Fhmotmenu->Hmot->text(), " ");
}

TEST_F(HmotmenuTest, LargeMassIsShownInFull) {
    okVsude();
    Fhmotmenu->HustotaMaterialu = 1000;
    Fhmotmenu->Hustota = 1e-6;
    Fplech->Sirka->setText("123456789");
    Fplech->Vyska->setText("1000");
    Fplech->Tloustka->setText("1");
    Fhmotmenu->Plechpas->click();
    EXPECT_EQ(Fhmotmenu->Hmot->text(), "123456.789");
    EXPECT_EQ(Fhmotmenu->Label14->text(), "123456789.0");
}

TEST_F(HmotmenuTest, OverflowGivesAMessageAndNoResult) {
    okVsude();
    Fhmotmenu->Kulatin->click();
    Fplech->Sirka->setText("1e300");
    Fplech->Vyska->setText("1e300");
    Fhmotmenu->Plechpas->click();
    EXPECT_EQ(rec.messages, QStringList{s("Chyba v zadaných hodnotách. Zkontroluj zadání !")});
    EXPECT_EQ(Fhmotmenu->Hmot->text(), " ");
    Fhmotmenu->Bplus->click();
    EXPECT_EQ(Fhmotmenu->Memory->text(), " 0.062");
    // a memory that would overflow stays as it was
    Fhmotmenu->Pamet = 1.7e308;
    Fhmotmenu->Hmotnost = 1.7e308;
    Fhmotmenu->Bplus->click();
    EXPECT_EQ(rec.messages.size(), 2);
    EXPECT_EQ(Fhmotmenu->Pamet, 1.7e308);
    EXPECT_FALSE(Fhmotmenu->Memory->text().contains("inf"));
}

TEST_F(HmotmenuTest, NegativeAndTextInputsAreComputedAsTyped) {
    okVsude();
    Ftrubka->Prumer->setText("10");
    Ftrubka->Stena->setText("6");
    Ftrubka->Delka->setText("abc");
    Fhmotmenu->Trubk->click();
    EXPECT_EQ(Ftrubka->Delka->text(), "0.0");
    EXPECT_EQ(Fhmotmenu->Hmot->text(), " 0.000");
    EXPECT_TRUE(rec.messages.isEmpty());
}

TEST_F(HmotmenuTest, RememberedInputsAreBoundToTheirSettingsLines) {
    auto& ini = IniVazby::Instance();
    const std::map<int, QLineEdit*> edits{{9, FProfil->Delka},  {11, Fkulatina->Prumer}, {12, Fkulatina->Delka},
                                          {13, Ftrubka->Prumer}, {14, Ftrubka->Delka},    {15, Ftrubka->Stena},
                                          {16, Fplech->Sirka},   {17, Fplech->Vyska},     {18, Fplech->Tloustka}};
    const std::map<int, QString> defaults{{9, "100"}, {11, "10"}, {12, "100"}, {13, "10"}, {14, "100"},
                                          {15, "1"},   {16, "10"}, {17, "10"},  {18, "10"}};
    for (const auto& [line, edit] : edits) {
        const IniVazba* v = ini.Najdi(line);
        ASSERT_TRUE(v && v->cti) << line;
        EXPECT_EQ(v->cti(), defaults.at(line)) << line;
        v->pis(QString("%1.5 x").arg(line));
        EXPECT_EQ(edit->text(), QString("%1.5 x").arg(line)) << line;
    }
    ASSERT_TRUE(ini.Najdi(10) && ini.Najdi(10)->ctiCele);
    EXPECT_EQ(ini.Najdi(10)->ctiCele(), 1);
    ini.Najdi(10)->pisCele(4);
    EXPECT_EQ(FProfil->Pozice, 4);

    ASSERT_TRUE(ini.Najdi(19) && ini.Najdi(19)->pisCele);
    EXPECT_EQ(ini.Najdi(19)->ctiCele(), 7860);
    ini.Najdi(19)->pisCele(2700);
    EXPECT_EQ(Fhmotmenu->HustotaMaterialu, 2700);
    EXPECT_DOUBLE_EQ(Fhmotmenu->Hustota, 2.7e-6);

    ASSERT_TRUE(ini.Najdi(20) && ini.Najdi(20)->pis);
    EXPECT_EQ(ini.Najdi(20)->cti(), "Ocel");
    ini.Najdi(20)->pis(s("Hliník AlMgSi"));
    EXPECT_EQ(Fhmotmenu->NazevMaterialu, s("Hliník AlMgSi"));

    ASSERT_TRUE(ini.Najdi(48) && ini.Najdi(48)->pisRealne);
    EXPECT_EQ(ini.Najdi(48)->ctiRealne(), 0);
    ini.Najdi(48)->pisRealne(12.5, "12,5");
    EXPECT_EQ(Fhmotmenu->Pamet, 12.5);
    EXPECT_EQ(Fhmotmenu->Memory->text(), "12,5");
    // opening the window shows it in its own format
    Fhmotmenu->hide();
    Fhmotmenu->show();
    EXPECT_EQ(Fhmotmenu->Memory->text(), "12.500");
}

TEST_F(HmotmenuTest, EscapeInADialogIsCancel) {
    Fplech->Vysledek = "x";
    Fplech->reject();
    EXPECT_EQ(Fplech->Vysledek, " ");
    EXPECT_EQ(rec.beeps, 1);
}
