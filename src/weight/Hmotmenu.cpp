// SPDX-License-Identifier: GPL-3.0-or-later
#include "Hmotmenu.h"

#include "common/IniBinding.h"
#include "common/Okna.h"
#include "common/Services.h"
#include "common/core/Numbers.h"
#include "weight/Kulatina.h"
#include "weight/Materia.h"
#include "weight/Plech.h"
#include "weight/Profil.h"
#include "weight/Trubka.h"
#include "weight/core/DataFiles.h"
#include "weight/core/Mass.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace mervik {

namespace {

// Runs the weight calculator: a button opens an input dialog, the values confirmed there and the
// working density give a mass, and the mass can be added to or taken from a memory. The handlers
// for sheets, bars, tubes and profiles share one path: Otevri shows the dialog, Vysledek tells
// whether it was confirmed, and Ukaz checks, stores and displays the mass. Zadani then reads the
// inputs back from the same dialog object, so the dialogs must outlive their closing. The material
// chosen in MateriClick changes the density for later computations.
const char* const kMaterialy = "Material.txt";
const char* const kProfily = "Profily.txt";

// The widest values the labels show: a mass and a length just in range.
const char* const kVzorHmotnosti = "-000000000000.000";
const char* const kVzorDelky = "-000000000000.0";

// QPushButton is auto-default inside a dialog, so without switching that off Enter could press
// whichever button has the focus.
QPushButton* tlacitko(const char* name, const char* caption, QWidget* parent) {
    auto* b = new QPushButton(QString::fromUtf8(caption), parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

QString cislo(double v, int decimals) { return QString::fromStdString(PisCislo(v, decimals, 6)); }

// The input dialog, built the first time it is needed.
template <class T> T* dialog(QWidget* w) {
    // Without an owner there is no dialog, and the click handlers give up on the null pointer.
    // Zadani gets its dialog here too, and finds the values just entered because the object is
    // reused.
    Okna* o = Vlastnik(w);
    return o ? o->Dej<T>(w) : nullptr;
}

} // namespace

TFhmotmenu::TFhmotmenu(QWidget* parent)
    : CalcWindow("Fhmotmenu", QString::fromUtf8("Výpočet hmotností"), 2, parent) {
    auto* top = new QHBoxLayout(this);

    // One row per profile button. The key selects the section to read from the profile file, while
    // the name is what the window displays; they differ in accents and, for the last row, in the
    // word itself. The pointer to member lets the loop store each button in its own field.
    struct ProfilovaSekce {
        const char* jmeno;
        const char* popis;
        const char* klic;
        const char* nazev;
        QPushButton* TFhmotmenu::*tlacitko;
    };
    // each button's mnemonic is a letter no other button of the window has
    static const ProfilovaSekce kSekce[] = {
        {"Jeklaa", "&Jekl (a x a)", "CSN 42 6935", "ČSN 42 6935", &TFhmotmenu::Jeklaa},
        {"Jeklab", "Jekl (a x &b)", "CSN 42 6936", "ČSN 42 6936", &TFhmotmenu::Jeklab},
        {"Laa", "&L - profil  (a x a)", "CSN 42 6949", "ČSN 42 6949", &TFhmotmenu::Laa},
        {"Lab", "L - pr&ofil (a x b)", "CSN 42 6950", "ČSN 42 6950", &TFhmotmenu::Lab},
        {"Upr", "&U - profil", "CSN 42 6963", "ČSN 42 6963", &TFhmotmenu::Upr},
        {"Zpr", "&Z - profil", "CSN 42 6964", "ČSN 42 6964", &TFhmotmenu::Zpr},
        {"Cpr", "&C - profil", "CSN 42 6968", "ČSN 42 6968", &TFhmotmenu::Cpr},
        {"Tlaa", "Tyč L (&a x a)", "CSN 42 5541", "ČSN 42 5541", &TFhmotmenu::Tlaa},
        {"Tlab", "Tyč L (a &x b)", "CSN 42 5545", "ČSN 42 5545", &TFhmotmenu::Tlab},
        {"Ti", "Tyč &I", "CSN 42 5550", "ČSN 42 5550", &TFhmotmenu::Ti},
        {"Tu", "T&yč U", "CSN 42 5570", "ČSN 42 5570", &TFhmotmenu::Tu},
        {"Tue", "Tyč U&E", "CSN 42 5571", "ČSN 42 5571", &TFhmotmenu::Tue},
        {"Tt", "&Tyč T", "CSN 42 5580", "ČSN 42 5580", &TFhmotmenu::Tt},
        {"Vlast", "&Vlastní", "Uzivatel", "Vlastní", &TFhmotmenu::Vlast},
    };

    // the pieces to compute, the profile tables first
    auto* volba = new QGridLayout;
    int i = 0;
    for (const auto& s : kSekce) {
        QPushButton* b = tlacitko(s.jmeno, s.popis, this);
        this->*s.tlacitko = b;
        // Seven buttons to a column: entry 9 (Ti) lands in row 2, column 1. The fourteen entries
        // fill rows 0 to 6 of two columns, and the four buttons placed after the loop take rows 7
        // and 8. A fifteenth entry would open a third column.
        volba->addWidget(b, i % 7, i / 7);
        const std::string klic = s.klic;
        const QString nazev = QString::fromUtf8(s.nazev);
        // Key and name are captured by value, so each button keeps its own pair. They must be
        // stored before HmotProfil runs, since it takes the section from these two fields and not
        // from arguments.
        connect(b, &QPushButton::clicked, this, [this, klic, nazev] {
            KlicSekce = klic;
            NazevSekce = nazev;
            HmotProfil();
        });
        ++i;
    }
    Plechpas = tlacitko("Plechpas", "&Plechy, pásy", this);
    Kulatin = tlacitko("Kulatin", "Kulati&na", this);
    Trubk = tlacitko("Trubk", "T&rubka", this);
    Materi = tlacitko("Materi", "&Materiál", this);
    volba->addWidget(Plechpas, 7, 0);
    volba->addWidget(Kulatin, 7, 1);
    volba->addWidget(Trubk, 8, 0);
    volba->addWidget(Materi, 8, 1);
    // The empty row takes the spare height and keeps the buttons together at the top.
    volba->setRowStretch(9, 1);
    top->addLayout(volba);

    auto* prava = new QVBoxLayout;
    auto* zadani = new QGroupBox(QString::fromUtf8("Zadání:"), this);
    auto* zGrid = new QGridLayout(zadani);
    const struct {
        const char* caption;
        const char* name;
        HodnotaPopisek** label;
        const char* vzor;
    } radky[] = {
        {"Typ výpočtu :", "Label12", &Label12, nullptr},
        {"Materiál :", "Label13", &Label13, nullptr},
        {"Šířka [mm] :", "Label14", &Label14, kVzorDelky},
        {"Výška [mm] :", "Label15", &Label15, kVzorDelky},
        {"Tloušťka [mm] :", "Label16", &Label16, kVzorDelky},
        {"Délka [mm] :", "Label17", &Label17, kVzorDelky},
        {"Vnější průměr [mm] :", "Label18", &Label18, kVzorDelky},
        {"Síla stěny [mm] :", "Label19", &Label19, kVzorDelky},
        {"Typ profilu :", "Label20", &Label20, nullptr},
    };
    int r = 0;
    for (const auto& row : radky) {
        auto* caption = new QLabel(QString::fromUtf8(row.caption), zadani);
        *row.label = NovyVysledek(row.name, zadani, false);
        // names from the data files longer than this are cut short on screen
        (*row.label)->setMinimumWidth(250);
        if (row.vzor) (*row.label)->NastavVzor(QString::fromLatin1(row.vzor));
        (*row.label)->NastavPopis(caption);
        zGrid->addWidget(caption, r, 0);
        zGrid->addWidget(*row.label, r, 1);
        ++r;
    }
    prava->addWidget(zadani);

    auto* vysledky = new QGroupBox(this);
    auto* vGrid = new QGridLayout(vysledky);
    auto* lHmot = new QLabel(QString::fromUtf8("Vypočítaná hmotnost [kg] :"), vysledky);
    Hmot = NovyVysledek("Hmot", vysledky);
    Hmot->NastavVzor(QString::fromLatin1(kVzorHmotnosti));
    Hmot->NastavPopis(lHmot);
    auto* lMem = new QLabel(QString::fromUtf8("Paměť [kg]:"), vysledky);
    Memory = NovyVysledek("Memory", vysledky);
    Memory->NastavVzor(QString::fromLatin1(kVzorHmotnosti));
    Memory->NastavPopis(lMem);
    Bplus = tlacitko("Bplus", "&+", vysledky);
    Bminus = tlacitko("Bminus", "&-", vysledky);
    Bnula = tlacitko("Bnula", "&0", vysledky);
    for (QPushButton* b : {Bplus, Bminus, Bnula}) b->setFixedWidth(32);
    vGrid->addWidget(lHmot, 0, 0);
    vGrid->addWidget(Hmot, 0, 1, 1, 3);
    vGrid->addWidget(lMem, 1, 0);
    vGrid->addWidget(Memory, 1, 1, 1, 3);
    vGrid->addWidget(Bplus, 2, 1);
    vGrid->addWidget(Bminus, 2, 2);
    vGrid->addWidget(Bnula, 2, 3);
    prava->addWidget(vysledky);

    auto* spodek = new QHBoxLayout;
    Konec = tlacitko("Konec", "&Konec", this);
    spodek->addStretch();
    spodek->addWidget(Konec);
    prava->addLayout(spodek);
    prava->addStretch();
    top->addLayout(prava);

    connect(Plechpas, &QPushButton::clicked, this, &TFhmotmenu::PlechpasClick);
    connect(Kulatin, &QPushButton::clicked, this, &TFhmotmenu::KulatinClick);
    connect(Trubk, &QPushButton::clicked, this, &TFhmotmenu::TrubkClick);
    connect(Materi, &QPushButton::clicked, this, &TFhmotmenu::MateriClick);
    connect(Bplus, &QPushButton::clicked, this, &TFhmotmenu::BplusClick);
    connect(Bminus, &QPushButton::clicked, this, &TFhmotmenu::BminusClick);
    connect(Bnula, &QPushButton::clicked, this, &TFhmotmenu::BnulaClick);
    connect(Konec, &QPushButton::clicked, this, &TFhmotmenu::KonecClick);

    // These bindings give access to state that has no edit field: each pairs a getter with a
    // setter.
    auto& ini = IniVazby::Instance();
    ini.Cele(19, this, [this] { return HustotaMaterialu; },
             [this](long long v) {
                 // The two densities have to change together: the masses are computed with
                 // Hustota, so setting only the kg/m3 value would leave the old material in use.
                 HustotaMaterialu = v;
                 Hustota = weight::PracovniHustota(v);
             });
    ini.Hodnota(20, this, [this] { return NazevMaterialu; }, [this](const QString& t) { NazevMaterialu = t; });
    ini.Realne(48, this, [this] { return Pamet; },
               [this](double v, const QString& text) {
                   // a register too large to show starts from nothing
                   if (!VejdeSe(v)) {
                       Pamet = 0;
                       ZobrazMem();
                       return;
                   }
                   Pamet = v;
                   // a reset sets the register only; the display follows at the next start
                   if (!text.isNull()) Memory->setText(text);
               });
}

// Only the display is renewed. Hmotnost, Pamet and the chosen material keep their values.
void TFhmotmenu::FormActivate() {
    Nulovani();
    ZobrazMem();
}

// Blanks the inputs and the mass but leaves Memory out, as the register lives on from one
// computation to the next.
void TFhmotmenu::Nulovani() {
    for (HodnotaPopisek* l : {Label12, Label13, Label14, Label15, Label16, Label17, Label18, Label19, Label20, Hmot})
        l->setText(QStringLiteral(" "));
}

void TFhmotmenu::ZobrazMem() { Memory->setText(cislo(Pamet, 3)); }

// Fills the rows that belong to the current calculation, told apart by NazevVypoctu. It writes
// only those rows, so Nulovani has to run first or values of the previous shape would stay beside
// the new ones.
void TFhmotmenu::Zadani() {
    Label12->setText(NazevVypoctu);
    Label13->setText(NazevMaterialu);
    Hmot->setText(cislo(Hmotnost, 3));
    // The text compared here is the one the dialog's OkClick puts into Vysledek; changing it in
    // one place sends the sheet to the profile branch.
    if (NazevVypoctu == QString::fromUtf8("Plechy, pásy")) {
        const auto* d = dialog<TFplech>(this);
        Label14->setText(cislo(d->w, 1));
        Label15->setText(cislo(d->h, 1));
        Label16->setText(cislo(d->t, 1));
    } else if (NazevVypoctu == "Kulatina") {
        const auto* d = dialog<TFkulatina>(this);
        Label17->setText(cislo(d->L, 1));
        Label18->setText(cislo(d->D, 1));
    } else if (NazevVypoctu == "Trubka") {
        const auto* d = dialog<TFtrubka>(this);
        Label17->setText(cislo(d->L, 1));
        Label18->setText(cislo(d->D, 1));
        Label19->setText(cislo(d->s, 1));
    } else {
        // Profiles arrive under their section name, such as "ČSN 42 6935", so they have no fixed
        // text to compare and take the remaining branch. A new kind of calculation needs its own
        // test above.
        const auto* d = dialog<TFProfil>(this);
        Label17->setText(cislo(d->L, 1));
        Label20->setText(d->Oznaceni);
    }
}

// The callers read Vysledek or Vybrano straight after this, so ShowModal must not return before
// the dialog is closed.
void TFhmotmenu::Otevri(VstupniOkno* dialog) {
    dialog->move(pos() + QPoint(270, 160));
    Sluzby().ShowModal(dialog);
}

// Changes no state, so callers can ask first and store afterwards.
bool TFhmotmenu::Prijmi(double hmotnost) {
    if (VejdeSe(hmotnost)) return true;
    Sluzby().Beep();
    Sluzby().Message(this, QString::fromUtf8(weight::kChybaZadani));
    return false;
}

// The check comes before any assignment, which is what preserves the previous name and mass on a
// refusal. Name and mass must then be set before Zadani, which displays both.
void TFhmotmenu::Ukaz(const QString& nazev, double hmotnost) {
    if (!Prijmi(hmotnost)) return;
    NazevVypoctu = nazev;
    Hmotnost = hmotnost;
    Nulovani();
    Zadani();
}

void TFhmotmenu::PlechpasClick() {
    auto* d = dialog<TFplech>(this);
    if (!d) return;
    // The dialog is reused, so a confirmation left from last time could be taken for a new one if
    // this mark were not reset.
    d->Vysledek = QStringLiteral(" ");
    Otevri(d);
    if (d->Vysledek == QString::fromUtf8("Plechy, pásy")) {
        Ukaz(d->Vysledek, weight::HmotnostPlechu(d->w, d->h, d->t, Hustota));
        return;
    }
    // Not confirmed: the name becomes the blank mark and the rows are emptied, while Hmotnost is
    // not touched.
    NazevVypoctu = d->Vysledek;
    Nulovani();
}

// Same course as PlechpasClick, with the bar's diameter and length.
void TFhmotmenu::KulatinClick() {
    auto* d = dialog<TFkulatina>(this);
    if (!d) return;
    d->Vysledek = QStringLiteral(" ");
    Otevri(d);
    if (d->Vysledek == "Kulatina") {
        Ukaz(d->Vysledek, weight::HmotnostKulatiny(d->D, d->L, Hustota));
        return;
    }
    NazevVypoctu = d->Vysledek;
    Nulovani();
}

// Same course again; the tube's wall goes between diameter and length in the call.
void TFhmotmenu::TrubkClick() {
    auto* d = dialog<TFtrubka>(this);
    if (!d) return;
    d->Vysledek = QStringLiteral(" ");
    Otevri(d);
    if (d->Vysledek == "Trubka") {
        Ukaz(d->Vysledek, weight::HmotnostTrubky(d->D, d->s, d->L, Hustota));
        return;
    }
    NazevVypoctu = d->Vysledek;
    Nulovani();
}

// Expects KlicSekce and NazevSekce to be set by the button pressed. The list is read anew on each
// click, so an edited file takes effect without a restart.
void TFhmotmenu::HmotProfil() {
    auto* d = dialog<TFProfil>(this);
    if (!d) return;
    std::vector<weight::Velikost> seznam;
    const auto cteni = weight::NactiSeznam(kProfily, KlicSekce, seznam);
    // A failed read is reported but does not end the handler; the dialog still opens with what the
    // list holds.
    if (!cteni.ok) {
        Sluzby().Beep();
        Sluzby().Message(this, QString::fromStdString(cteni.zprava));
    }
    d->NastavSeznam(seznam);
    d->Priprav();
    Otevri(d);
    if (d->Vysledek == "Profil") {
        // The section name is passed instead of the dialog's "Profil", so that it appears as the
        // calculation type.
        Ukaz(NazevSekce, weight::HmotnostProfilu(d->L, d->A, Hustota));
        return;
    }
    // the calculation name stays the section's
    NazevVypoctu = NazevSekce;
    Nulovani();
}

void TFhmotmenu::MateriClick() {
    auto* d = dialog<TFmateria>(this);
    if (!d) return;
    std::vector<weight::Material> seznam;
    const auto cteni = weight::NactiMat(kMaterialy, seznam);
    if (!cteni.ok) {
        Sluzby().Beep();
        Sluzby().Message(this, QString::fromStdString(cteni.zprava));
    }
    // The list goes in before Priprav, which selects the first entry and enables "Ok" according to
    // what the list contains.
    d->NastavSeznam(seznam);
    d->Priprav();
    Otevri(d);
    // Leaving without a choice keeps the material and both densities as they were.
    if (!d->Vybrano) return;
    // shown and used from the next computation on
    NazevMaterialu = d->Nazev;
    HustotaMaterialu = d->Hustota;
    Hustota = weight::PracovniHustota(HustotaMaterialu);
}

void TFhmotmenu::BplusClick() {
    // The sum is tested before it is stored, so a refused addition leaves the register intact.
    if (!Prijmi(Pamet + Hmotnost)) return;
    Pamet += Hmotnost;
    ZobrazMem();
}

void TFhmotmenu::BminusClick() {
    // The difference may be negative; it passes the same test as a sum.
    if (!Prijmi(Pamet - Hmotnost)) return;
    Pamet -= Hmotnost;
    ZobrazMem();
}

void TFhmotmenu::BnulaClick() {
    Pamet = 0;
    ZobrazMem();
}

void TFhmotmenu::KonecClick() { accept(); }

} // namespace mervik
