// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pruzina.h"

#include "common/IniBinding.h"
#include "common/Picture.h"
#include "common/Report.h"
#include "common/Services.h"
#include "common/core/Numbers.h"
#include "springs/core/Compression.h"
#include "springs/core/Kontrola.h"
#include "springs/core/Report.h"
#include "springs/core/Tension.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace mervik {

using namespace springs;

namespace {

// Builds the spring calculation window and runs it: three cards, one per kind of spring, and a
// page of pictures. The texts of the input fields are the primary store. DosadHod turns those of
// one card into data_, which the three cards share, so it has to run before data_ is used for a
// card. Leaving a field goes through odchod, which fills in dependent fields and checks the input.
// A calculation works on a copy of data_, prijmi accepts or refuses it, ZobrVys writes the labels,
// and Tiskni later builds the report from them.
QString u(const char* s) { return QString::fromUtf8(s); }
QString q(const std::string& s) { return QString::fromStdString(s); }
std::string s(const QString& t) { return t.toStdString(); }

// One input field of the table of inputs; karty says on which tabs it is
// (bit 0 compression, bit 1 tension, bit 2 tension with preload).
struct PoleDef {
    // The object name is E, the card number and this suffix, so pf1 on card 2 is E2pf1. pole()
    // finds the field by that name, and the lock and exit rules in budVstupy compare the suffix
    // too.
    const char* pripona;
    const char* popis;
    const char* jednotka; // the text after the field, or nullptr
    int desetiny;
    // Pointer to the member of data_ the field feeds, which lets one loop in DosadHod fill the
    // record for a card without naming its fields.
    double DataPruziny::*clen;
    unsigned karty;
    const char* vychozi[3];
};

constexpr unsigned K1 = 1, K2 = 2, K3 = 4, Vse = 7;

// The order of the rows is the order on the screen, since budVstupy walks the table from top to
// bottom. Ko is an input on card 2 alone; card 3 shows it as a result.
const PoleDef kPole[] = {
    {"pf0", "F0 [N]", nullptr, 3, &DataPruziny::F0, K3, {"", "", "20"}},
    {"pf1", "F1 [N]", nullptr, 3, &DataPruziny::F1, Vse, {"3", "10", "30"}},
    {"pf8", "F8 [N]", nullptr, 3, &DataPruziny::F8, Vse, {"600", "250", "270"}},
    {"pl0", "L0 [mm]", nullptr, 1, &DataPruziny::L0, Vse, {"351.2", "320", "160"}},
    {"pl1", "L1 [mm]", nullptr, 1, &DataPruziny::L1, Vse, {"350", "330", "170"}},
    {"pl8", "L8 [mm]", nullptr, 1, &DataPruziny::L8, Vse, {"120", "570", "410"}},
    {"ph", "h [mm]", nullptr, 1, &DataPruziny::h, Vse, {"230", "240", "240"}},
    {"pvd", "D [mm]", nullptr, 3, &DataPruziny::D, Vse, {"70", "46.45", "46.45"}},
    {"pvd1", "D1 [mm]", nullptr, 3, &DataPruziny::D1, Vse, {"76", "50", "50"}},
    {"pvd2", "D2 [mm]", nullptr, 3, &DataPruziny::D2, Vse, {"64", "42.9", "42.9"}},
    {"pmd", "d [mm]", nullptr, 3, &DataPruziny::d, Vse, {"6", "3.55", "3.55"}},
    {"ppv", "i [---]", nullptr, 3, &DataPruziny::i, Vse, {"11.667", "13.085", "13.085"}},
    {"nz", "Nz [---]", nullptr, 2, &DataPruziny::Nz, K1, {"2", "", ""}},
    {"zo", "Zo [---]", nullptr, 2, &DataPruziny::Zo, K1, {"2", "", ""}},
    {"pcz", "Nc [---]", nullptr, 2, &DataPruziny::Nc, Vse, {"14.65", "15.55", "17"}},
    {"rm", "Rm [MPa]", nullptr, 1, &DataPruziny::Rm, Vse, {"1420.0", "1470.0", "1470.0"}},
    {"pom", "TauDm [MPa] =", "Rm [MPa]", 2, &DataPruziny::PomerTauDm, Vse, {"0.50", "0.60", "0.60"}},
    {"p8", "Tau8 [MPa] =", "TauDm [MPa]", 2, &DataPruziny::PomerTau8, Vse, {"0.80", "0.92", "0.92"}},
    {"g", "G [MPa]", nullptr, 0, &DataPruziny::G, Vse, {"80500", "78500", "78500"}},
    {"ro", "ro [kg/m3]", nullptr, 0, &DataPruziny::ro, Vse, {"7850", "7850", "7850"}},
    {"ko", "Ko =", "D2", 2, &DataPruziny::Ko, K2, {"", "1.07", ""}},
};

// The four coil dimensions in the order of the lock buttons.
const char* const kZamky[4] = {"pvd", "pvd1", "pvd2", "ppv"};
// The index into these arrays is also the index into Karta::zamky, the number kept in the settings
// and the value cast to Rozmer. A new order would need the enum and the saved settings to follow.
const char* const kNazvyZamku[4] = {"Epvd", "Epvd1", "Epvd2", "Eppv"};
const char* const kPopisyZamku[4] = {"Zadán D", "Zadán D1", "Zadán D2", "Zadán i"};

// budVysledky puts prefix(n) before nazev to name a label, and ZobrVys and Tiskni look it up by
// the same spelling. Case counts: the compression table has Tau8, the tension table tau8.
struct VysledekDef {
    const char* nazev; // after "L1", "L2", "L3"
    const char* popis;
};

// The results of each kind in two columns.
const VysledekDef kVysledkyTlacne[2][13] = {
    {{"f1", "F1 [N]"}, {"f8", "F8 [N]"}, {"f9", "F9 [N]"}, {"fdos", "Fdosed [N]"}, {"l0", "L0 [mm]"},
     {"l1", "L1 [mm]"}, {"l8", "L8 [mm]"}, {"l9", "L9 [mm]"}, {"ldos", "Ldosed [mm]"}, {"lmf", "Lminf [mm]"},
     {"ldrt", "L [mm]"}, {"pz", "Nc [---]"}, {"cz", "N [---]"}},
    {{"vd", "D [mm]"}, {"vd1", "D1 [mm]"}, {"vd2", "D2 [mm]"}, {"mdv", "d vypočítaný [mm]"},
     {"mdn", "d normalizovaný [mm]"}, {"i", "i [---]"}, {"t", "t [mm]"}, {"c", "c [N/mm]"},
     {"Tau8", "Tau8odh [MPa]"}, {"tau8v", "Tau8vyp [MPa]"}, {"vk", "vk [m/s]"}, {"fvl", "fvl [Hz]"},
     {"stpo", "L0/D [---]"}},
};
// The empty last entry keeps both columns at 11 rows. budVysledky skips it, and on card 3 that
// cell takes tau0.
const VysledekDef kVysledkyTazne[2][11] = {
    {{"f1", "F1 [N]"}, {"f8", "F8 [N]"}, {"f9", "F9 [N]"}, {"l0", "L0 [mm]"}, {"l1", "L1 [mm]"},
     {"l8", "L8 [mm]"}, {"l9", "L9 [mm]"}, {"lz", "Lz [mm]"}, {"o", "o [mm]"}, {"ldrt", "L [mm]"},
     {"pz", "Nc [---]"}},
    {{"vd", "D [mm]"}, {"vd1", "D1 [mm]"}, {"vd2", "D2 [mm]"}, {"mdv", "d vypočítaný [mm]"},
     {"mdn", "d normalizovaný [mm]"}, {"i", "i [---]"}, {"t", "t [mm]"}, {"c", "c [N/mm]"},
     {"tau8", "Tau8odh [MPa]"}, {"tau8v", "Tau8vyp [MPa]"}, {nullptr, nullptr}},
};

void ukazVerdikt(HodnotaPopisek* l, const Verdikt& v) {
    l->setText(q(v.text));
    switch (v.barva) {
    case Barva::Zelena: NastavBarvu(l, kZelena); break;
    case Barva::Cervena: NastavBarvu(l, kCervena); break;
    case Barva::Zluta: NastavBarvu(l, kZluta); break;
    // The labels are reused, so a verdict without a colour has to clear the one left by the
    // calculation before.
    case Barva::Normalni: l->setPalette(QPalette()); break;
    }
}

QString prefix(int n) { return QStringLiteral("L%1").arg(n); }

// A field gets a number only if it fits; a larger one leaves the text as it is.
void napis(QLineEdit* e, double x, int desetiny) {
    if (e && Zobrazitelne(x)) e->setText(q(PisCislo(x, desetiny)));
}

// Longer texts than this (a pasted run of digits) do not fit a field.
constexpr int kDelkaPole = 24;

} // namespace

TFpruzina::TFpruzina(QWidget* parent) : CalcWindow("Fpruzina", u("Výpočet pružin dle ČSN 02 6001"), 13, parent) {
    // Numbers and kinds come first, because budKartu derives object names, table columns and
    // defaults from n. The cast ties the order of DruhPruziny to the order of the cards.
    for (int i = 0; i < 3; ++i) {
        karty_[static_cast<size_t>(i)].n = i + 1;
        karty_[static_cast<size_t>(i)].druh = static_cast<DruhPruziny>(i);
    }
    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(6, 6, 6, 6);
    top->setSpacing(4);

    auto* buttons = new QHBoxLayout;
    auto button = [this, buttons](const char* name, const char* caption) {
        return TlacitkoRady(buttons, name, u(caption), this);
    };
    Vypocet = button("Vypocet", "&Výpočet");
    Obr = button("Obr", "&Obrázek");
    Zalozka = button("Zalozka", "&Záložka");
    Btisk = button("Btisk", "&Tisk");
    Bsoub = button("Bsoub", "Tisk do &souboru");
    Bhelp = button("Bhelp", "&Přehled symbolů");
    Konec = button("Konec", "&Konec");
    top->addLayout(buttons);

    auto* volby = new QHBoxLayout;
    RGtypvyp = NovaSkupina("RGtypvyp", "Typ výpočtu", {u("&Návrh"), u("Kont&rola")}, this, 2);
    RGtypmat = NovaSkupina("RGtypmat", "Typ materiálu", {u("Skupina &materiálů"), u("Konkrétní mater&iál")}, this, 2);
    volby->addWidget(RGtypvyp);
    volby->addWidget(RGtypmat, 1);
    top->addLayout(volby);

    Karticky = new QTabWidget(this);
    Karticky->setObjectName("Karticky");
    const char* titulky[3] = {"Tlačná pružina", "Tažná pružina", "Tažná pružina s předpětím"};
    // Tabs 0 to 2 match karty_[0] to karty_[2], as aktivni() expects, and the pictures take index
    // 3, for which it returns nullptr.
    for (Karta& k : karty_) Karticky->addTab(budKartu(k), u(titulky[k.n - 1]));
    TSobrazky = budObrazky();
    Karticky->addTab(TSobrazky, u("Obrázky"));
    top->addWidget(Karticky);

    connect(Vypocet, &QPushButton::clicked, this, &TFpruzina::VypocetClick);
    connect(Obr, &QPushButton::clicked, this, &TFpruzina::ObrClick);
    connect(Zalozka, &QPushButton::clicked, this, &TFpruzina::ZalozkaClick);
    connect(Btisk, &QPushButton::clicked, this, &TFpruzina::BtiskClick);
    connect(Bsoub, &QPushButton::clicked, this, &TFpruzina::BsoubClick);
    connect(Bhelp, &QPushButton::clicked, this, &TFpruzina::BhelpClick);
    connect(Konec, &QPushButton::clicked, this, &TFpruzina::KonecClick);
    connect(RGtypvyp, &RadioGroup::Click, this, &TFpruzina::RGtypvypClick);
    connect(RGtypmat, &RadioGroup::Click, this, &TFpruzina::RGtypmatClick);
    connect(RGtyppruz, &RadioGroup::Click, this, &TFpruzina::RGtyppruzClick);
    // QTabWidget emits currentChanged when its first tab is added. KartickyChange uses RGtyppruz
    // and the pictures, which are built after the cards, so the signal is connected once the pages
    // exist.
    connect(Karticky, &QTabWidget::currentChanged, this, &TFpruzina::KartickyChange);
    Vypocet->setDefault(true);

    RGtypvyp->SetItemIndex(0);
    RGtypmat->SetItemIndex(0);
    RGtyppruz->SetItemIndex(0);
    // budVolby gives card 1 only RGoprpl and cards 2 and 3 only RGtypoka; code that takes a card
    // of unknown kind has to test the pointer first.
    karty_[0].RGoprpl->SetItemIndex(0);
    karty_[1].RGtypoka->SetItemIndex(1);
    karty_[2].RGtypoka->SetItemIndex(1);
    // This only notes the choice. FormActivate applies the index, once RGtypmatClick has filled
    // the lists.
    karty_[1].material = 2;
    karty_[2].material = 2;
    for (Karta& k : karty_) LockClick(k, 0);
    zakazTisk();
    vazNastaveni();
}

// A name that is not in the map gives nullptr, as with ko on card 1. ukaz, napis and Tiskni accept
// that; direct uses have to name a field the card has.
QLineEdit* TFpruzina::pole(int n, const char* pripona) const {
    return pole_.value(QStringLiteral("E%1%2").arg(n).arg(QLatin1String(pripona)));
}

HodnotaPopisek* TFpruzina::vysledek(const QString& name) const { return vysledky_.value(name); }

// Shows or hides the field together with its label and unit. This changes the view alone: the text
// stays, and DosadHod still reads a hidden field into data_.
void TFpruzina::ukaz(QLineEdit* e, bool visible) {
    if (!e) return;
    e->setVisible(visible);
    for (QWidget* w : doprovod_.value(e)) w->setVisible(visible);
}

// nullptr stands for the pictures page, or for no tab at all; the callers test it before using a
// card.
TFpruzina::Karta* TFpruzina::aktivni() {
    const int i = Karticky->currentIndex();
    return i >= 0 && i < 3 ? &karty_[static_cast<size_t>(i)] : nullptr;
}

QWidget* TFpruzina::budKartu(Karta& k) {
    const char* jmena[3] = {"TStlac", "TStaz1", "TStaz2"};
    auto* page = new QWidget;
    page->setObjectName(jmena[k.n - 1]);
    k.stranka = page;
    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(4, 4, 4, 4);
    v->setSpacing(4);

    auto* radek = new QHBoxLayout;
    auto* popis = new QLabel(u("Mat&eriál"), page);
    k.Matpru = new QComboBox(page);
    k.Matpru->setObjectName(QStringLiteral("Matpru%1").arg(k.n));
    // long names from the data file must not widen the window
    k.Matpru->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    k.Matpru->setMinimumContentsLength(40);
    popis->setBuddy(k.Matpru);
    k.Matpru->setAccessibleName(u("Materiál"));
    radek->addWidget(popis);
    radek->addWidget(k.Matpru, 1);
    v->addLayout(radek);
    // The card is captured by reference here and in the other handlers, so the elements of karty_
    // must stay where they are for the life of the window.
    connect(k.Matpru, &QComboBox::currentIndexChanged, this, [this, &k] { MatpruChange(k); });

    auto* sloupce = new QHBoxLayout;
    sloupce->addWidget(budVstupy(k, page));
    auto* vpravo = new QVBoxLayout;
    vpravo->addWidget(budVolby(k, page));
    vpravo->addWidget(budVysledky(k, page), 1);
    sloupce->addLayout(vpravo, 1);
    v->addLayout(sloupce);
    return page;
}

// Makes one row per kPole entry that belongs to the card. The field is registered in pole_ under
// its object name, its label and unit in doprovod_, and through these maps the other methods reach
// them.
QWidget* TFpruzina::budVstupy(Karta& k, QWidget* parent) {
    auto* box = new QGroupBox(u("Zadané nebo volené hodnoty"), parent);
    box->setObjectName(QStringLiteral("GBzadane%1").arg(k.n));
    auto* v = new QVBoxLayout(box);
    v->setContentsMargins(6, 4, 6, 4);
    v->setSpacing(2);
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(1);
    grid->setHorizontalSpacing(4);
    int row = 0;
    // Card 3 gives 1 << 2 = 4, which is K3; DosadHod forms the same mask.
    const unsigned bit = 1u << (k.n - 1);
    for (const PoleDef& d : kPole) {
        if (!(d.karty & bit)) continue;
        auto* l = new QLabel(u(d.popis), box);
        QLineEdit* e = NoveEdit(QStringLiteral("E%1%2").arg(k.n).arg(QLatin1String(d.pripona)), l, box);
        e->setMaxLength(kDelkaPole);
        e->setText(u(d.vychozi[k.n - 1]));
        e->setFixedWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("0000000.000")) + 12);
        pole_.insert(e->objectName(), e);
        grid->addWidget(l, row, 0);
        grid->addWidget(e, row, 1);
        QList<QWidget*> doprovod{l};
        if (d.jednotka) {
            auto* j = new QLabel(u(d.jednotka), box);
            if (d.clen == &DataPruziny::Ko) j->setObjectName(QStringLiteral("Label78"));
            e->setAccessibleDescription(j->text());
            grid->addWidget(j, row, 2);
            doprovod << j;
            // Kept because RG2typokaClick rewrites this unit text to suit the eye type. On card 3
            // budVysledky sets the pointer to a label beside the computed Ko.
            if (d.clen == &DataPruziny::Ko) k.referenceKo = j;
        }
        for (QWidget* w : doprovod) DrzMisto(w);
        DrzMisto(e);
        doprovod_.insert(e, doprovod);
        for (int z = 0; z < 4; ++z) {
            if (qstrcmp(d.pripona, kZamky[z]) != 0) continue;
            auto* r = new QRadioButton(box);
            r->setObjectName(QStringLiteral("Lock%1%2").arg(k.n).arg(QLatin1String(kNazvyZamku[z])));
            r->setAccessibleName(u(kPopisyZamku[z]));
            k.zamky[static_cast<size_t>(z)] = r;
            grid->addWidget(r, row, 3);
            connect(r, &QRadioButton::clicked, this, [this, &k, z] { LockClick(k, z); });
        }
        // A stores the card and checks it, and is what a field gets unless a suffix below says
        // otherwise: L1 and L8 renew h, h renews L8, d may look up Rm, and Rm goes to the wire
        // strengths. B only stores. L0 on card 3 gets no exit handler.
        Odchod o = Odchod::A;
        const std::string p = d.pripona;
        if (p == "pl0") o = k.n == 3 ? Odchod::Zadna : Odchod::B;
        else if (p == "pl1" || p == "pl8") o = Odchod::C;
        else if (p == "ph") o = Odchod::D;
        else if (p == "pmd") o = Odchod::E;
        else if (p == "rm") o = Odchod::F;
        else if (p == "nz" || p == "zo" || p == "pcz" || p == "g" || p == "ro" || p == "ko") o = Odchod::B;
        if (o != Odchod::Zadna) PriOdchodu(e, [this, &k, o] { odchod(k, o); });
        ++row;
    }
    grid->setColumnStretch(0, 1);
    v->addLayout(grid);

    v->addStretch();
    return box;
}

// The end faces of a compression spring or the eye of a tension spring.
QWidget* TFpruzina::budVolby(Karta& k, QWidget* parent) {
    if (k.n == 1) {
        k.RGoprpl = NovaSkupina("RGoprpl", "Opěrné plochy tlačné pružiny", {u("Obrobené"), u("Neobrobené")}, parent, 2);
        connect(k.RGoprpl, &RadioGroup::Click, this, &TFpruzina::RGoprplClick);
        return k.RGoprpl;
    }
    auto* box = new QWidget(parent);
    auto* v = new QHBoxLayout(box);
    v->setContentsMargins(0, 0, 0, 0);
    QStringList oka;
    for (const TypOka& t : TypyOka) oka << u(t.nazev);
    const QString jmeno = QStringLiteral("RG%1typoka").arg(k.n);
    k.RGtypoka = NovaSkupina(jmeno.toLatin1().constData(), "Typ závěsného oka", oka, box, 2);
    // Card 2 needs its own handler because the eye type presets its Ko field; on card 3 it changes
    // just a reference text.
    connect(k.RGtypoka, &RadioGroup::Click, this, k.n == 2 ? &TFpruzina::RG2typokaClick : &TFpruzina::RG3typokaClick);
    v->addWidget(k.RGtypoka, 1);
    auto* b = new QPushButton(u("Nápověda pro oko"), box);
    b->setObjectName(QStringLiteral("B%1oko").arg(k.n));
    connect(b, &QPushButton::clicked, this, [] { Sluzby().HelpTopic(QStringLiteral("oko")); });
    v->addWidget(b, 0, Qt::AlignBottom);
    return box;
}

QWidget* TFpruzina::budVysledky(Karta& k, QWidget* parent) {
    auto* box = new QGroupBox(u("Výsledky"), parent);
    box->setObjectName(QStringLiteral("GBvysledky%1").arg(k.n));
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setVerticalSpacing(1);
    grid->setHorizontalSpacing(4);
    const QString pre = prefix(k.n);
    // A caption and its value take two grid columns, so col 1 lands in columns 2 and 3. The label
    // goes into vysledky_ under its full name, for example L1f8.
    auto pridej = [&](const char* nazev, const char* popis, int row, int col) {
        auto* l = new QLabel(u(popis), box);
        HodnotaPopisek* h = NovyVysledek(pre + QLatin1String(nazev), box);
        h->NastavVzor(QStringLiteral("000000000.000"));
        h->NastavPopis(l);
        vysledky_.insert(h->objectName(), h);
        grid->addWidget(l, row, 2 * col);
        grid->addWidget(h, row, 2 * col + 1);
        return h;
    };
    int rows = 0;
    if (k.n == 1) {
        for (int c = 0; c < 2; ++c)
            for (int r = 0; r < 13; ++r) pridej(kVysledkyTlacne[c][r].nazev, kVysledkyTlacne[c][r].popis, r, c);
        rows = 13;
    } else {
        for (int c = 0; c < 2; ++c)
            for (int r = 0; r < 11; ++r)
                if (kVysledkyTazne[c][r].nazev) pridej(kVysledkyTazne[c][r].nazev, kVysledkyTazne[c][r].popis, r, c);
        rows = 11;
        if (k.n == 3) {
            // Row 10 of the second column is the cell left free by kVysledkyTazne; Ko then opens
            // row 11 and pushes the evaluation to row 12.
            pridej("tau0", "Tau0 [MPa]", 10, 1);
            pridej("ko", "Ko [---]", rows, 0);
            k.referenceKo = new QLabel(u("(D2 krát)"), box);
            k.referenceKo->setObjectName("Label116");
            grid->addWidget(k.referenceKo, rows, 2);
            ++rows;
        }
    }
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(2, 1);
    grid->addWidget(budHodnoceni(k, box), rows, 0, 1, 4);
    grid->setRowStretch(rows + 1, 1);
    return box;
}

// Makes the rows that judge the result. ZobrVys and Tiskni look these labels up by the literal
// names given here, and ZobrVys uses the pointers untested, so a renamed label has to be renamed
// in all three places.
QWidget* TFpruzina::budHodnoceni(Karta& k, QWidget* parent) {
    auto* box = new QWidget(parent);
    box->setObjectName(QStringLiteral("Hodnoceni%1").arg(k.n));
    auto* rows = new QVBoxLayout(box);
    rows->setContentsMargins(0, 8, 0, 0);
    rows->setSpacing(2);
    // caption, value, second caption and verdict of one evaluation row; a
    // long verdict takes a line of its own
    auto radek = [&](const char* popis, const char* hodnota, const char* vzor, const char* popis2,
                     const char* verdikt, const char* vzorVerdiktu, bool tucne) {
        auto* line = new QHBoxLayout;
        line->setSpacing(6);
        auto* l = new QLabel(u(popis), box);
        HodnotaPopisek* h = NovyVysledek(hodnota, box, tucne);
        h->setMinimumWidth(0);
        h->setAlignment(Qt::AlignCenter);
        h->NastavVzor(u(vzor));
        h->NastavPopis(l);
        vysledky_.insert(h->objectName(), h);
        line->addWidget(l);
        line->addWidget(h);
        if (popis2) line->addWidget(new QLabel(u(popis2), box));
        line->addStretch(1);
        rows->addLayout(line);
        if (verdikt) {
            HodnotaPopisek* w = NovyVysledek(verdikt, box);
            w->setMinimumWidth(0);
            w->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            w->NastavVzor(u(vzorVerdiktu));
            w->NastavPopis(u(popis));
            vysledky_.insert(w->objectName(), w);
            // Bytes are counted, and an accented letter here takes two in UTF-8: "Pružina bez
            // závěsného oka" has 25 characters but 29 bytes and still shares the line.
            if (qstrlen(vzorVerdiktu) > 30) {
                auto* own = new QHBoxLayout;
                own->addStretch(1);
                own->addWidget(w);
                rows->addLayout(own);
            } else {
                line->addWidget(w);
            }
        }
    };
    const char* rozsah = "0000.000 až 0000.000 mm";
    if (k.n == 1) {
        radek("Minimální počet činných závitů", "Label45", "0", nullptr, "Label46", "NEVYHOVUJE", true);
        radek("Mezní zkušební délka tlačné pružiny", "Label49", "<=", "délka v plně zatíženém stavu", "Label50",
              "NEVYHOVUJE", true);
        radek("Rozteč činných závitů ve stavu volném by měla být", "Label52", rozsah, nullptr, "Label53",
              "NEVYHOVUJE", false);
        // This value is named like the results, prefix and postl, because ZobrVys fills it through
        // put().
        radek("Poměr stlačení v mezním stavu k volnému stavu   (s8/L0*100)  [%]", "L1postl", "00000.0", nullptr,
              "Label56", "NUTNO ZABEZPEČIT VZPĚRNOU STABILITU VEDENÍM", true);
        radek("Délka tlačné pružiny v mezním stavu", "Label144", ">=", "délka při dosednutí", "Label146",
              "DOSEDNUTÍ ZÁVITŮ ZABRÁNÍ DOSAŽENÍ MEZNÍHO STAVU", true);
    } else {
        // Cards 2 and 3 have the same rows under different label names, except that the third one
        // judges the coil pitch on card 2 and the shear stress from preload on card 3.
        const bool dva = k.n == 2;
        radek("Maximální délka na kterou smí být pružina roztažena", dva ? "Label72" : "Label188", "0000000.0",
              nullptr, nullptr, nullptr, false);
        radek("Maximální délka", dva ? "Label128" : "Label179", "<=", "délka v plně zatíženém stavu",
              dva ? "Label129" : "Label180", "NEVYHOVUJE", true);
        if (dva)
            radek("Rozteč činných závitů ve stavu volném by měla být", "Label131", rozsah, nullptr, "Label132",
                  "NEVYHOVUJE", false);
        else
            radek("Napětí v krutu vyvolané předpětím pružiny by mělo být", "Label182", "0000.000 až 0000.000 MPa",
                  nullptr, "Label183", "NEVYHOVUJE", false);
        radek("Koeficient výšky závěsného oka by měl být ", dva ? "Label124" : "Label137", "0.00 až 0.00 x D2",
              nullptr, dva ? "Label133" : "Label151", "Pružina bez závěsného oka", false);
    }

    const char* jmena[3] = {"Bhelptla", "Bhelptaz1", "Bhelptaz2"};
    const char* texty[3] = {"Nápověda pro výpočet tlačné pružiny", "Nápověda pro výpočet tažné pružiny",
                            "Nápověda pro výpočet tažné pružiny s předpětím"};
    const char* temata[3] = {"tlacna", "tazna1", "tazna2"};
    auto* b = new QPushButton(u(texty[k.n - 1]), box);
    b->setObjectName(jmena[k.n - 1]);
    const QString tema = QLatin1String(temata[k.n - 1]);
    connect(b, &QPushButton::clicked, this, [tema] { Sluzby().HelpTopic(tema); });
    rows->addSpacing(4);
    rows->addWidget(b, 0, Qt::AlignLeft);
    return box;
}

QWidget* TFpruzina::budObrazky() {
    auto* page = new QWidget;
    page->setObjectName("TSobrazky");
    auto* v = new QVBoxLayout(page);
    RGtyppruz = NovaSkupina("RGtyppruz", "Typ pružiny", {u("Tlačná"), u("Tažná"), u("Tažná s předpětím")}, page, 3);
    v->addWidget(RGtyppruz);
    auto* frame = new QFrame(page);
    frame->setObjectName("Ramobr");
    frame->setFrameShape(QFrame::Panel);
    frame->setFrameShadow(QFrame::Sunken);
    auto* stack = new QGridLayout(frame);
    stack->setContentsMargins(1, 1, 1, 1);
    for (int i = 0; i < 3; ++i) {
        auto* o = new Obrazek(QStringLiteral(":/springs/Obrazek%1.svg").arg(i + 1), frame);
        o->setObjectName(QStringLiteral("Image%1").arg(i + 1));
        o->setFixedSize(490, 465);
        o->SledujPrepinac();
        // The three pictures share one cell, so the page keeps its size; RGtyppruzClick leaves
        // only the chosen one visible.
        stack->addWidget(o, 0, 0);
        obrazky_[static_cast<size_t>(i)] = o;
    }
    frame->setFixedSize(492, 467);
    v->addWidget(frame, 0, Qt::AlignHCenter);
    v->addStretch();
    return page;
}

// Ties the remembered values to fixed lines of the settings. The numbers are a stored format: a
// field added or moved in spolecne would shift the lines after it, and older settings would be
// read into the wrong fields.
void TFpruzina::vazNastaveni() {
    auto& ini = IniVazby::Instance();
    const char* const spolecne[] = {"pf1", "pf8", "pl0", "pl1", "pl8", "ph", "pvd", "pvd1", "pvd2", "pmd",
                                    "ppv", "pcz", "rm", "pom", "g", "ro"};
    // line is taken by reference and moves on with each field. The lambda hides the member
    // function of the same name, which is why the latter is called as this->pole.
    auto pole = [&](int& line, int n, std::initializer_list<const char*> pripony) {
        for (const char* p : pripony) ini.Edit(line++, this->pole(n, p));
    };
    // The length of the list is not consulted here, so the clamp just keeps the number within int;
    // FormActivate turns an index past the end into no selection.
    auto seznam = [&](int line, Karta& k) {
        ini.Cele(line, this, [&k] { return static_cast<long long>(k.material); },
                 [&k](long long v) { k.material = static_cast<int>(std::clamp<long long>(v, -1, 1 << 20)); });
    };
    // LockClick is used instead of a plain assignment so that the right field is shown; 0 to 3 is
    // the range of kZamky.
    auto zamek = [&](int line, Karta& k) {
        ini.Cele(line, this, [&k] { return static_cast<long long>(k.zamek); },
                 [this, &k](long long v) { LockClick(k, static_cast<int>(std::clamp<long long>(v, 0, 3))); });
    };
    // Sixteen shared fields take 84 to 99, then nz, zo and p8 take 100 to 102, and the material
    // list follows at 103.
    int line = 84;
    for (const char* p : spolecne) ini.Edit(line++, this->pole(1, p));
    pole(line, 1, {"nz", "zo", "p8"});
    seznam(103, karty_[0]);
    ini.Radio(104, karty_[0].RGoprpl);
    zamek(105, karty_[0]);
    line = 106;
    for (const char* p : spolecne) ini.Edit(line++, this->pole(2, p));
    pole(line, 2, {"p8", "ko"});
    // the eye type presets Ko; the remembered Ko read just before it stays
    ini.Cele(124, this, [this] { return static_cast<long long>(karty_[1].RGtypoka->ItemIndex()); },
             [this](long long v) {
                 RadioGroup* g = karty_[1].RGtypoka;
                 QLineEdit* ko = this->pole(2, "ko");
                 const QString text = ko->text();
                 g->SetItemIndex(static_cast<int>(std::clamp<long long>(v, 0, g->Count() - 1)));
                 // The change of type has put the preset into Ko, so the saved text goes back. For
                 // a type without an eye the 0 from RG2typokaClick stands.
                 if (VyberTypOka(g->ItemIndex()).maOko) ko->setText(text);
             });
    seznam(125, karty_[1]);
    zamek(126, karty_[1]);
    // Card 3 starts with pf0 at 127, so its shared fields run from 128 to 143 and p8 is 144.
    line = 127;
    ini.Edit(line++, this->pole(3, "pf0"));
    for (const char* p : spolecne) ini.Edit(line++, this->pole(3, p));
    pole(line, 3, {"p8"});
    ini.Radio(145, karty_[2].RGtypoka);
    seznam(146, karty_[2]);
    zamek(147, karty_[2]);
}

// Brings the whole window in line with the remembered choices. The order counts: RGtypmatClick
// fills the lists and clears their selection, and only then can the remembered material be
// selected. Locks and print buttons come last.
void TFpruzina::FormActivate() {
    zakazTisk();
    Nuluj();
    RGtyppruzClick();
    Karticky->setCurrentIndex(std::clamp(RGtyppruz->ItemIndex(), 0, 2));
    for (Karta& k : karty_) DosadHod(k);
    RGtypvypClick();
    RGoprplClick();
    RGtypmatClick();
    QLineEdit* ko = pole(2, "ko");
    const QString text = ko->text();
    RG2typokaClick();
    // RG2typokaClick has just put the preset into Ko; the user's own value is put back unless the
    // type has no eye.
    if (VyberTypOka(karty_[1].RGtypoka->ItemIndex()).maOko) ko->setText(text);
    RG3typokaClick();
    for (Karta& k : karty_) {
        {
            // Blocked so that MatpruChange runs once per card, by the call below, also when the
            // index does not change.
            QSignalBlocker b(k.Matpru);
            k.Matpru->setCurrentIndex(k.material < k.Matpru->count() ? k.material : -1);
        }
        MatpruChange(k);
    }
    for (Karta& k : karty_) LockClick(k, k.zamek);
    SetEnableMat();
    zakazTisk();
}

void TFpruzina::zakazTisk() {
    Btisk->setEnabled(false);
    Bsoub->setEnabled(false);
}

void TFpruzina::Nuluj() {
    for (HodnotaPopisek* h : std::as_const(vysledky_)) {
        h->setText(QString());
        h->setPalette(QPalette());
    }
    vypocteno_ = false;
}

// Reads the card's fields into data_ and writes them back with their own number of decimals. data_
// holds the number as typed, while the next call reads the rewritten text. A value too large to
// show still goes into data_ and makes the result false, which stops a calculation; the exit
// handlers go on regardless.
bool TFpruzina::DosadHod(Karta& k) {
    bool ok = true;
    const unsigned bit = 1u << (k.n - 1);
    for (const PoleDef& d : kPole) {
        if (!(d.karty & bit)) continue;
        QLineEdit* e = pole(k.n, d.pripona);
        const double x = CtiCislo(s(e->text()));
        data_.*d.clen = x;
        if (Zobrazitelne(x))
            e->setText(q(PisCislo(x, d.desetiny)));
        else
            ok = false; // left as typed: written out it would not fit the field
    }
    data_.ZadanyRozmer = static_cast<Rozmer>(k.zamek);
    zakazTisk();
    return ok;
}

// The field's own tab decides the kind: a field left by clicking another
// tab is already off the page on show when its exit runs.
void TFpruzina::JeVseOK(Karta& k) {
    // The qualifier is needed: inside the class the plain name is this method.
    const VysledekKontroly v = springs::JeVseOK(data_, k.druh);
    for (const std::string& zprava : v.varovani) {
        Sluzby().Beep();
        Sluzby().Message(this, q(zprava));
    }
    // A limited diameter replaces the typed one, and exit E is run for it, which may renew Rm and
    // checks again. The calls end once the check returns no limited diameter.
    if (v.omezenyPrumer) {
        pole(k.n, "pmd")->setText(q(PisCislo(*v.omezenyPrumer, 1)));
        odchod(k, Odchod::E);
    }
}

void TFpruzina::odchod(Karta& k, Odchod skupina) {
    const bool tlacna = k.n == 1;
    switch (skupina) {
    case Odchod::A:
        DosadHod(k);
        JeVseOK(k);
        break;
    case Odchod::B: DosadHod(k); break;
    case Odchod::C:
        // The first DosadHod brings L1 and L8 of this card into data_, the second takes up the h
        // just written. Without the second the check would see the old h.
        DosadHod(k);
        // A compression spring gets shorter under load, a tension spring longer: with the defaults
        // 350 - 120 = 230 on card 1 and 570 - 330 = 240 on card 2.
        napis(pole(k.n, "ph"), tlacna ? data_.L1 - data_.L8 : data_.L8 - data_.L1, 1);
        DosadHod(k);
        JeVseOK(k);
        break;
    case Odchod::D:
        DosadHod(k);
        // The reverse of exit C, with L1 kept: 350 - 230 = 120 on card 1, 330 + 240 = 570 on card
        // 2.
        napis(pole(k.n, "pl8"), tlacna ? data_.L1 - data_.h : data_.L1 + data_.h, 1);
        DosadHod(k);
        JeVseOK(k);
        break;
    case Odchod::E:
        DosadHod(k);
        // Rm is looked up for the new diameter only when a specific material is chosen; with a
        // material group the field stays as it is.
        if (RGtypmat->ItemIndex() == 1) napis(pole(k.n, "rm"), UrciRm(k.PevnostDratu, data_.d), 0);
        DosadHod(k);
        JeVseOK(k);
        break;
    case Odchod::F:
        DosadHod(k);
        // The calculation gets the card's PevnostDratu besides the input record, so a typed Rm has
        // to be passed on there too.
        NastavPevnost(k.PevnostDratu, data_.Rm);
        break;
    case Odchod::Zadna: break;
    }
}

void TFpruzina::VypocetClick() {
    Karta* k = aktivni();
    if (!k) {
        Sluzby().Beep();
        return;
    }
    if (k->n == 1)
        VypocetTlacna();
    else
        VypocetTazna(*k);
}

// Shows the computed spring if it can exist and fits the labels; otherwise
// the earlier results stay.
bool TFpruzina::prijmi(Karta& k, const DataPruziny& w) {
    // Both tests look at the copy w. data_ is untouched until they pass, so a refused calculation
    // leaves the input as DosadHod read it.
    if (!MaSmysl(w, k.druh)) {
        Sluzby().Beep();
        Sluzby().Message(this, u(ChybaZadani));
        return false;
    }
    if (!VysledkyZobrazitelne(w, k.druh)) {
        Sluzby().Beep();
        Sluzby().Message(this, u(VysledekMimoRozsah));
        return false;
    }
    data_ = w;
    // a design takes the Rm of the standard diameter it chose
    if (RGtypvyp->ItemIndex() == 0) pole(k.n, "rm")->setText(q(PisCislo(data_.Rm, 1)));
    ZobrVys(k);
    return true;
}

void TFpruzina::VypocetTlacna() {
    Karta& k = karty_[0];
    // data_ may still hold another card's input, so this card is read again before the
    // calculation.
    if (!DosadHod(k)) {
        Sluzby().Beep();
        Sluzby().Message(this, u(MimoRozsah));
        return;
    }
    // The calculation writes its results into the record it is given; a copy keeps a failed run
    // out of data_.
    DataPruziny w = data_;
    const TypVypoctu typ = RGtypvyp->ItemIndex() == 0 ? TypVypoctu::Navrh : TypVypoctu::Kontrola;
    const auto plochy = static_cast<OpernePlochy>(std::max(k.RGoprpl->ItemIndex(), 0));
    const VysledekVypoctu v = springs::VypocetTlacna(w, k.PevnostDratu, typ, plochy);
    if (!v.ok) {
        Sluzby().Beep();
        Sluzby().Message(this, q(v.chyba));
        return;
    }
    if (!prijmi(k, w)) return;
    // A warning does not refuse the result: it comes after the labels are filled.
    if (!v.varovani.empty()) {
        Sluzby().Beep();
        Sluzby().Message(this, q(v.varovani));
    }
}

void TFpruzina::VypocetTazna(Karta& k) {
    if (!DosadHod(k)) {
        Sluzby().Beep();
        Sluzby().Message(this, u(MimoRozsah));
        return;
    }
    DataPruziny w = data_;
    const TypVypoctu typ = RGtypvyp->ItemIndex() == 0 ? TypVypoctu::Navrh : TypVypoctu::Kontrola;
    const int oko = k.RGtypoka->ItemIndex();
    // Without preload on card 2, with it on card 3; the rest of the method is common to both.
    const VysledekVypoctu v = k.n == 2 ? springs::VypocetTazna1(w, k.PevnostDratu, typ, oko)
                                       : springs::VypocetTazna2(w, k.PevnostDratu, typ, oko);
    if (!v.ok) {
        Sluzby().Beep();
        Sluzby().Message(this, q(v.chyba));
        return;
    }
    if (!prijmi(k, w)) return;
    if (!v.varovani.empty()) {
        Sluzby().Beep();
        Sluzby().Message(this, q(v.varovani));
    }
}

void TFpruzina::ZobrVys(Karta& k) {
    const TypVypoctu typ = RGtypvyp->ItemIndex() == 0 ? TypVypoctu::Navrh : TypVypoctu::Kontrola;
    const TextyVysledku t = UrciTextyVysledku(data_, typ);
    const QString pre = prefix(k.n);
    // A name the card does not have is skipped in silence, so a misspelt one would show only as an
    // empty label.
    auto put = [&](const char* nazev, const std::string& text) {
        if (HodnotaPopisek* h = vysledek(pre + QLatin1String(nazev))) h->setText(q(text));
    };
    put("f1", t.f1);
    put("f8", t.f8);
    put("f9", t.f9);
    put("tau8v", t.tau8v);
    put(k.n == 1 ? "Tau8" : "tau8", t.tau8);
    put("c", t.c);
    put("l1", t.l1);
    put("l8", t.l8);
    put("l9", t.l9);
    put("l0", t.l0);
    put("ldrt", t.ldrt);
    put("pz", t.pz);
    put("vd", t.vd);
    put("vd1", t.vd1);
    put("vd2", t.vd2);
    put("mdv", t.mdv);
    put("mdn", t.mdn);
    put("t", t.t);
    put("i", t.i);
    if (k.n == 1) {
        put("fdos", t.fdos);
        put("stpo", t.stpo);
        put("cz", t.cz);
        put("ldos", t.ldos);
        put("lmf", t.lmf);
        put("vk", t.vk);
        put("fvl", t.fvl);
        put("postl", t.postl);
        const Hodnoceni1 h = Zhodnoceni1(data_);
        vysledek("Label45")->setText(q(h.MinZavitu));
        ukazVerdikt(vysledek("Label46"), h.Zavity);
        vysledek("Label49")->setText(q(h.ZnakZkusebni));
        ukazVerdikt(vysledek("Label50"), h.Zkusebni);
        vysledek("Label52")->setText(q(h.Roztec));
        ukazVerdikt(vysledek("Label53"), h.RoztecVerdikt);
        ukazVerdikt(vysledek("Label56"), h.Vzper);
        vysledek("Label144")->setText(q(h.ZnakMezni));
        ukazVerdikt(vysledek("Label146"), h.Mezni);
    } else {
        put("lz", t.lz);
        put("o", t.o);
        if (k.n == 3) {
            put("tau0", t.tau0);
            put("ko", t.ko);
        }
        const int oko = k.RGtypoka->ItemIndex();
        const HodnoceniTazne h = k.n == 2 ? Zhodnoceni2(data_, oko) : Zhodnoceni3(data_, oko);
        const bool dva = k.n == 2;
        vysledek(dva ? "Label72" : "Label188")->setText(q(h.MaxDelka));
        vysledek(dva ? "Label128" : "Label179")->setText(q(h.Znak));
        ukazVerdikt(vysledek(dva ? "Label129" : "Label180"), h.Delka);
        vysledek(dva ? "Label131" : "Label182")->setText(q(h.Rozsah));
        ukazVerdikt(vysledek(dva ? "Label132" : "Label183"), h.RozsahVerdikt);
        vysledek(dva ? "Label124" : "Label137")->setText(q(h.RozsahKo));
        ukazVerdikt(vysledek(dva ? "Label133" : "Label151"), h.KoVerdikt);
    }
    // Printing is turned on here alone. DosadHod turns it off again, so input that was read anew
    // calls for a new calculation first.
    vypocteno_ = true;
    Btisk->setEnabled(true);
    Bsoub->setEnabled(true);
}

// Gathers the report from the texts on the screen, without calculating again, so it prints what
// the user sees. A field or label the card lacks gives an empty string, as pf0 does on card 1.
ReportLines TFpruzina::Tiskni() const {
    const int tab = Karticky->currentIndex();
    if (tab < 0 || tab > 2) return {};
    const Karta& k = karty_[static_cast<size_t>(tab)];
    const int n = k.n;
    auto e = [&](const char* p) { QLineEdit* f = pole(n, p); return f ? s(f->text()) : std::string(); };
    auto l = [&](const QString& name) { HodnotaPopisek* h = vysledek(name); return h ? s(h->text()) : std::string(); };
    auto r = [&](const char* nazev) { return l(prefix(n) + QLatin1String(nazev)); };

    VstupyReportu v;
    v.typ = RGtypvyp->ItemIndex() == 0 ? TypVypoctu::Navrh : TypVypoctu::Kontrola;
    v.zadanyRozmer = static_cast<Rozmer>(k.zamek);
    if (k.RGoprpl) v.plochy = static_cast<OpernePlochy>(std::max(k.RGoprpl->ItemIndex(), 0));
    if (k.RGtypoka) v.typOka = k.RGtypoka->ItemIndex();
    v.pf0 = e("pf0");
    v.pf1 = e("pf1");
    v.pf8 = e("pf8");
    v.pl0 = e("pl0");
    v.pl1 = e("pl1");
    v.pl8 = e("pl8");
    v.ph = e("ph");
    v.pvd = e("pvd");
    v.pvd1 = e("pvd1");
    v.pvd2 = e("pvd2");
    v.pmd = e("pmd");
    v.ppv = e("ppv");
    v.nz = e("nz");
    v.zo = e("zo");
    v.pcz = e("pcz");
    v.rm = e("rm");
    v.g = e("g");
    v.ro = e("ro");
    v.ko = e("ko");
    v.material = s(k.Matpru->currentText());

    TextyVysledku t;
    t.f1 = r("f1");
    t.f8 = r("f8");
    t.f9 = r("f9");
    t.fdos = r("fdos");
    t.tau8v = r("tau8v");
    t.tau8 = r(n == 1 ? "Tau8" : "tau8");
    t.tau0 = r("tau0");
    t.c = r("c");
    t.stpo = r("stpo");
    t.cz = r("cz");
    t.pz = r("pz");
    t.l0 = r("l0");
    t.l1 = r("l1");
    t.l8 = r("l8");
    t.l9 = r("l9");
    t.ldos = r("ldos");
    t.lmf = r("lmf");
    t.lz = r("lz");
    t.ldrt = r("ldrt");
    t.vd = r("vd");
    t.vd1 = r("vd1");
    t.vd2 = r("vd2");
    t.mdv = r("mdv");
    t.mdn = r("mdn");
    t.i = r("i");
    t.t = r("t");
    t.vk = r("vk");
    t.fvl = r("fvl");
    t.postl = r("postl");
    t.o = r("o");
    t.ko = r("ko");

    if (n == 1) {
        Hodnoceni1 h;
        h.MinZavitu = l("Label45");
        h.Zavity.text = l("Label46");
        h.ZnakZkusebni = l("Label49");
        h.Zkusebni.text = l("Label50");
        h.Roztec = l("Label52");
        h.RoztecVerdikt.text = l("Label53");
        h.Vzper.text = l("Label56");
        h.ZnakMezni = l("Label144");
        h.Mezni.text = l("Label146");
        // TauDm has no label of its own, so it comes from data_, where the last accepted
        // calculation left it.
        return TiskniTlacna(v, t, h, data_.TauDm);
    }
    const bool dva = n == 2;
    HodnoceniTazne h;
    h.MaxDelka = l(dva ? "Label72" : "Label188");
    h.Znak = l(dva ? "Label128" : "Label179");
    h.Delka.text = l(dva ? "Label129" : "Label180");
    h.Rozsah = l(dva ? "Label131" : "Label182");
    h.RozsahVerdikt.text = l(dva ? "Label132" : "Label183");
    h.RozsahKo = l(dva ? "Label124" : "Label137");
    h.KoVerdikt.text = l(dva ? "Label133" : "Label151");
    return dva ? TiskniTazna1(v, t, h, data_.TauDm) : TiskniTazna2(v, t, h, data_.TauDm);
}

void TFpruzina::BtiskClick() {
    if (!aktivni()) {
        Sluzby().Message(this, u(NastavZalozku));
        return;
    }
    TiskniZpravu(this, Tiskni());
}

void TFpruzina::BsoubClick() {
    if (!aktivni()) {
        Sluzby().Message(this, u(NastavZalozku));
        return;
    }
    UlozZpravu(this, QStringLiteral("Pruzina.txt"), u("Ulož výpočet pružiny jako ..."), Tiskni());
}

void TFpruzina::BhelpClick() {
    Karta* k = aktivni();
    if (!k) {
        Sluzby().Beep();
        Sluzby().Message(this, u(NastavZalozku));
        return;
    }
    Sluzby().Message(this, q(PrehledSymbolu(k->druh)));
}

void TFpruzina::KonecClick() { accept(); }

void TFpruzina::ObrClick() { Karticky->setCurrentWidget(TSobrazky); }

// Goes from the pictures back to the card of the kind chosen in RGtyppruz; the clamp covers no
// choice, -1.
void TFpruzina::ZalozkaClick() { Karticky->setCurrentIndex(std::clamp(RGtyppruz->ItemIndex(), 0, 2)); }

void TFpruzina::KartickyChange() {
    // On the pictures page there is no card, so RGtyppruz keeps the kind of the card just left and
    // the call below shows its picture.
    if (Karta* k = aktivni()) RGtyppruz->SetItemIndex(k->n - 1);
    RGtyppruzClick();
    // The report takes TauDm from data_, which belongs to the card calculated last, so another tab
    // needs its own calculation before printing.
    zakazTisk();
}

void TFpruzina::RGtyppruzClick() {
    for (int i = 0; i < 3; ++i) obrazky_[static_cast<size_t>(i)]->setVisible(RGtyppruz->ItemIndex() == i);
}

void TFpruzina::RGtypvypClick() {
    // A design asks for the forces F1 and F8, a check for L0, d and Nc instead. The hidden fields
    // keep their texts for a switch back.
    const bool navrh = RGtypvyp->ItemIndex() == 0;
    for (const Karta& k : karty_) {
        ukaz(pole(k.n, "pf1"), navrh);
        ukaz(pole(k.n, "pf8"), navrh);
        ukaz(pole(k.n, "pl0"), !navrh);
        ukaz(pole(k.n, "pmd"), !navrh);
        ukaz(pole(k.n, "pcz"), !navrh);
    }
    zakazTisk();
}

void TFpruzina::RGtypmatClick() {
    QStringList nazvy;
    if (RGtypmat->ItemIndex() == 1) {
        std::vector<std::string> seznam;
        if (!Konkretni(SouborDratu, seznam).ok) {
            // no list while the user reads why
            for (Karta& k : karty_) {
                QSignalBlocker b(k.Matpru);
                k.Matpru->clear();
            }
            Sluzby().Beep();
            Sluzby().Message(this, u(ChybiSouborDratu));
            // back to the groups, which fills the lists again
            RGtypmat->SetItemIndex(0);
            // Going on would compare the lists with nazvy, still empty here, and clear what the
            // change of choice has just filled.
            return;
        }
        for (const auto& n : seznam) nazvy << q(n);
    } else {
        for (const SkupinaMaterialu& m : SkupinyMaterialu) nazvy << u(m.nazev);
    }
    for (Karta& k : karty_) {
        QSignalBlocker b(k.Matpru);
        // a list that already holds these names is kept: refilling it costs
        // the box a new size and the window a layout pass on every opening
        QStringList ma;
        for (int i = 0; i < k.Matpru->count(); ++i) ma << k.Matpru->itemText(i);
        if (ma != nazvy) {
            k.Matpru->clear();
            k.Matpru->addItems(nazvy);
        }
        // The selection is dropped without a signal. MatpruChange would otherwise store -1 in
        // k.material, and FormActivate could not restore the remembered choice.
        k.Matpru->setCurrentIndex(-1);
    }
    zakazTisk();
}

void TFpruzina::RGoprplClick() {
    ukaz(pole(1, "zo"), karty_[0].RGoprpl->ItemIndex() == 0);
    zakazTisk();
}

void TFpruzina::LockClick(Karta& k, int zamek) {
    // Only the chosen dimension has its field on show: lock 3 shows i and hides D, D1 and D2.
    // DosadHod later passes k.zamek on as ZadanyRozmer.
    k.zamek = zamek;
    for (int z = 0; z < 4; ++z) {
        QRadioButton* r = k.zamky[static_cast<size_t>(z)];
        {
            QSignalBlocker b(r);
            r->setChecked(z == zamek);
        }
        // one Tab stop for the four
        r->setFocusPolicy(z == zamek ? Qt::StrongFocus : Qt::ClickFocus);
        ukaz(pole(k.n, kZamky[z]), z == zamek);
    }
    if (k.n == 1) zakazTisk();
}

void TFpruzina::MatpruChange(Karta& k) {
    SetEnableMat();
    const int index = k.Matpru->currentIndex();
    if (RGtypmat->ItemIndex() == 1) {
        if (index >= 0) {
            DosadHod(k); // the Rm looked up is that of this tab's wire
            // Materials are numbered from 1, the list from 0.
            CisloMaterialu_ = index + 1;
            const VysledekCteni r = NactiPevnost(SouborDratu, CisloMaterialu_, k.PevnostDratu, data_);
            if (!r.ok) {
                Sluzby().Error(this, q(r.chyba));
            } else {
                // only this tab: the other tabs' lists still show their own material
                napis(pole(k.n, "pom"), data_.PomerTauDm, 2);
                napis(pole(k.n, "g"), data_.G, 0);
                napis(pole(k.n, "ro"), data_.ro, 0);
                napis(pole(k.n, "rm"), data_.Rm, 0);
                // napis skips a number that does not fit, so the fields are read back and data_
                // agrees with what they show.
                DosadHod(k);
            }
        }
    } else if (VyberSkupinu(index, k.PevnostDratu)) {
        // VyberSkupinu has accepted the index at this point. It is the one guard against -1, which
        // the cast would turn into a huge number.
        const SkupinaMaterialu& m = SkupinyMaterialu[static_cast<size_t>(index)];
        data_.Rm = m.Rm;
        pole(k.n, "rm")->setText(q(PisCislo(m.Rm, 0)));
        pole(k.n, "pom")->setText(q(PisCislo(m.PomerTauDm, 2)));
        pole(k.n, "g")->setText(q(PisCislo(m.G, 0)));
        pole(k.n, "ro")->setText(q(PisCislo(m.ro, 0)));
        DosadHod(k);
    }
    // The index, not the name, is remembered, so it means something only together with the kind of
    // list chosen in RGtypmat.
    k.material = index;
    zakazTisk();
}

// Writes the preset Ko of the chosen eye over the field. A caller that must keep the user's value,
// such as FormActivate, saves the text first and puts it back.
void TFpruzina::RG2typokaClick() {
    Karta& k = karty_[1];
    QLineEdit* ko = pole(2, "ko");
    const int typ = k.RGtypoka->ItemIndex();
    const TypOka& oko = VyberTypOka(typ);
    ukaz(ko, true);
    if (oko.maOko) {
        k.referenceKo->setText(q(ReferenceKo(typ)));
        ko->setText(u(oko.predvolbaKo));
    } else {
        // DosadHod reads hidden fields too, so the text has to be 0 and not just out of sight.
        ko->setText(QStringLiteral("0"));
        ukaz(ko, false);
    }
    zakazTisk();
}

void TFpruzina::RG3typokaClick() {
    karty_[2].referenceKo->setText(q(ReferenceKoKrat(karty_[2].RGtypoka->ItemIndex())));
    zakazTisk();
}

void TFpruzina::SetEnableMat() {
    bool ostatni = false;
    // One card set to NazevOstatni is enough to open the four material fields on all three cards.
    for (const Karta& k : karty_) ostatni = ostatni || k.Matpru->currentText() == u(NazevOstatni);
    for (int n = 1; n <= 3; ++n) {
        for (const char* p : {"rm", "pom", "g", "ro"}) {
            QLineEdit* e = pole(n, p);
            e->setEnabled(ostatni);
            QPalette pal = e->palette();
            const QColor barva = ostatni ? QPalette().color(QPalette::Base) : QPalette().color(QPalette::Button);
            pal.setColor(QPalette::Base, barva);
            pal.setColor(QPalette::Disabled, QPalette::Base, barva);
            e->setPalette(pal);
        }
    }
}

} // namespace mervik
