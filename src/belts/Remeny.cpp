// SPDX-License-Identifier: GPL-3.0-or-later
#include "Remeny.h"

#include "belts/core/Napoveda.h"
#include "belts/core/Tables.h"
#include "common/IniBinding.h"
#include "common/Picture.h"
#include "common/Report.h"
#include "common/Services.h"
#include "common/core/Numbers.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace mervik {

using belts::KategorieRemenu;

namespace {

// Builds the belt drive window, reads its fields into one input record, runs the calculation on it
// and shows or prints the outcome. The constructor creates three tab pages, connects their
// widgets, sets defaults and binds the inputs to numbered settings; FormActivate then brings
// lists, visibility and results into step. Leaving a field runs DosadH, which refreshes zadani_
// and rewrites the texts. VypocetClick reads the fields again, applies four checks and stores a
// snapshot in vypocteno_, from which TiskRem makes the report. profil_ holds the chosen place in
// the profile list and outlives a refill of that list.
QString u(const char* s) { return QString::fromUtf8(s); }
// Decodes UTF-8 just like the overload for literals, so accented texts coming from the calculation
// code show correctly.
QString u(const std::string& s) { return QString::fromStdString(s); }
QString cislo(double x, int desetin) { return u(PisCislo(x, desetin)); }

QFrame* cara(QWidget* parent) {
    auto* f = new QFrame(parent);
    f->setFrameShape(QFrame::HLine);
    f->setFrameShadow(QFrame::Sunken);
    return f;
}

// Takes its argument by value because remove() edits the string in place. "Otáčky &hnací řemenice"
// becomes "Otáčky hnací řemenice"; a doubled ampersand would vanish entirely as well.
QString bezMnemoniky(QString text) { return text.remove(QLatin1Char('&')); }

// Unlike TFremeny::vysledek, this makes a value without a caption label: the description is passed
// as text, and placing the widget in a grid is left to the caller. vzor is a sample text in the
// shape of the value.
HodnotaPopisek* hodnota(const char* name, const QString& popis, QWidget* parent, const char* vzor,
                        Qt::Alignment zarovnani = Qt::AlignRight | Qt::AlignVCenter) {
    HodnotaPopisek* v = NovyVysledek(name, parent);
    v->setMinimumWidth(0);
    v->NastavVzor(u(vzor));
    v->NastavPopis(popis);
    v->setAlignment(zarovnani);
    return v;
}

// The position of a text in the list is the profile's index within its category. CBtrem is filled
// from this list and its current index goes straight into profil_, so sorting or filtering here
// would select the wrong profile.
QStringList profily(KategorieRemenu kategorie) {
    QStringList texty;
    for (int i = 0; i < belts::PocetProfilu(kategorie); ++i) texty << u(belts::TextProfilu({kategorie, i}));
    return texty;
}

} // namespace

// The pages have to be built before the connect calls, because the member pointers used there have
// no value until budZadani, budVysledky and budObrazky assign them. Settings are bound last, when
// the widgets exist and carry their defaults.
TFremeny::TFremeny(QWidget* parent)
    : CalcWindow("Fremeny", u("Výpočet řemenových převodů dle ČSN 02 3111 a ČSN 02 3114"), 0, parent) {
    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(8, 8, 8, 8);

    auto* buttons = new QHBoxLayout;
    auto button = [this, buttons](const char* name, const char* caption) {
        return TlacitkoRady(buttons, name, u(caption), this);
    };
    Vypocet = button("Vypocet", "&Výpočet");
    Btisk = button("Btisk", "&Tisk");
    Bsoub = button("Bsoub", "Tisk do &souboru");
    buttons->addStretch();
    Bkonec = button("Bkonec", "&Konec");
    top->addLayout(buttons);

    Zalozky = new QTabWidget(this);
    Zalozky->setObjectName("Zalozky");
    // The pages are created without a parent; addTab below hands them over to the tab widget.
    TSvyp = budZadani();
    TSvysl = budVysledky();
    TSob = budObrazky();
    Zalozky->addTab(TSvyp, u("Zadání"));
    Zalozky->addTab(TSvysl, u("Výsledky a rozměry řemenice"));
    Zalozky->addTab(TSob, u("Obrázky"));
    top->addWidget(Zalozky);

    connect(Vypocet, &QPushButton::clicked, this, &TFremeny::VypocetClick);
    connect(Btisk, &QPushButton::clicked, this, &TFremeny::BtiskClick);
    connect(Bsoub, &QPushButton::clicked, this, &TFremeny::BsoubClick);
    connect(Bkonec, &QPushButton::clicked, this, &TFremeny::BkonecClick);
    // The nine inputs share one handler, since DosadH rereads the whole set whichever field was
    // left.
    for (QLineEdit* e : {Eom, Eov, Edm, Edv, Ei, Eap, Ep, Ec2, Epor}) PriOdchodu(e, [this] { EomExit(); });
    connect(RGtrem, &RadioGroup::Click, this, &TFremeny::RGtremClick);
    connect(CBtrem, &QComboBox::currentIndexChanged, this, &TFremeny::CBtremChange);
    // Together with the belt type, these four groups decide the service factor, so a change in one
    // of them recomputes Ec2.
    for (RadioGroup* g : {RGtzat, RGtpohkla, RGtpohuzk, RGprovoz}) connect(g, &RadioGroup::Click, this, &TFremeny::VyberC2);
    connect(Rtza, &RadioGroup::Click, this, &TFremeny::RtzaClick);
    connect(Zalozky, &QTabWidget::currentChanged, this, &TFremeny::VidZad);
    connect(RGobrazek, &RadioGroup::Click, this, &TFremeny::RGobrazekClick);
    // The index is read when the button is pressed, so the help matches the machine group's
    // current choice.
    connect(Bh1, &QPushButton::clicked, this, [this] {
        Sluzby().Message(this, u(belts::NapovedaStroje(KategorieRemenu::Klasicke, RGtpohkla->ItemIndex())));
    });
    connect(Bh2, &QPushButton::clicked, this, [this] {
        Sluzby().Message(this, u(belts::NapovedaStroje(KategorieRemenu::Uzke, RGtpohuzk->ItemIndex())));
    });
    connect(Bh3, &QPushButton::clicked, this,
            [this] { Sluzby().Message(this, u(belts::NapovedaZatizeni(RGtzat->ItemIndex()))); });
    connect(Bh4, &QPushButton::clicked, this, [this] { Sluzby().Message(this, u(belts::NapovedaC2())); });
    connect(Bh5, &QPushButton::clicked, this, [] { Sluzby().HelpTopic(u(belts::kTemaRemeny)); });
    Vypocet->setDefault(true);

    // the defaults, as the settings file holds them until the user changes them
    const struct {
        QLineEdit* pole;
        const char* text;
    } vychozi[] = {{Eom, "1450"}, {Eov, "1035"}, {Edm, "160"}, {Edv, "224"}, {Ei, "1.4"},
                   {Eap, "500"},  {Ep, "6"},     {Ec2, "1.1"}, {Epor, "2"}};
    for (const auto& v : vychozi) v.pole->setText(u(v.text));
    // RGtzat is not in this list because it starts at its second entry, index 1.
    for (RadioGroup* g : {Rtza, RGtrem, RGtpohkla, RGtpohuzk, RGprovoz, RGdnorm, RGobrazek}) g->SetItemIndex(0);
    RGtzat->SetItemIndex(1);
    PovolTisk(false);

    auto& ini = IniVazby::Instance();
    ini.Radio(148, Rtza);
    ini.Radio(149, RGtrem);
    ini.Radio(150, RGtpohkla);
    ini.Radio(151, RGtpohuzk);
    ini.Radio(152, RGtzat);
    ini.Radio(153, RGprovoz);
    // The setting is bound to profil_ and not to the combo box itself, whose contents change with
    // the belt category.
    ini.Cele(
        154, this, [this] { return static_cast<long long>(profil_); },
        [this](long long v) {
            const int posledni = std::max(CBtrem->count() - 1, 0);
            // Clamping happens in long long before the narrowing, so a huge stored number cannot
            // wrap into a plausible index. With a five-entry list 99 becomes 4 and -3 becomes 0;
            // an empty list also gives 0.
            profil_ = static_cast<int>(std::clamp<long long>(v, 0, posledni));
            CBtrem->setCurrentIndex(profil_);
        });
    int radek = 155;
    // Setting numbers follow the order of this list: Eom gets 155, Eov 156, and so on to Epor at
    // 163. Reordering the list or inserting a field would make stored values land in other fields.
    for (QLineEdit* e : {Eom, Eov, Edm, Edv, Ei, Eap, Ep, Ec2, Epor}) ini.Edit(radek++, e);
}

// Puts the caption in column 0 and the edit in column 1; column 2 stays free for the help button
// that budZadani sets beside Ec2.
QLineEdit* TFremeny::pole(const char* name, const char* caption, QGridLayout* grid, int row, QWidget* parent) {
    auto* l = new QLabel(u(caption), parent);
    QLineEdit* e = NoveEdit(name, l, parent);
    // the caption's mnemonic is no part of what a screen reader says
    e->setAccessibleName(bezMnemoniky(l->text()));
    e->setFixedWidth(80);
    grid->addWidget(l, row, 0);
    grid->addWidget(e, row, 1);
    return e;
}

// The order of entries in the radio groups is part of the program's logic: item indexes are passed
// on as codes, so an entry may be reworded but not moved without changing the code that reads it.
QWidget* TFremeny::budZadani() {
    auto* page = new QWidget;
    page->setObjectName("TSvyp");
    auto* v = new QVBoxLayout(page);
    auto* horni = new QHBoxLayout;
    v->addLayout(horni);

    auto* levy = new QVBoxLayout;
    horni->addLayout(levy);
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(3);
    Eom = pole("Eom", "Otáčky &hnací řemenice [1/min]", grid, 0, page);
    Eov = pole("Eov", "Otáčky hna&né řemenice [1/min]", grid, 1, page);
    Edm = pole("Edm", "Výpočtový průměr hna&cí řemenice [mm]", grid, 2, page);
    Edv = pole("Edv", "Výpočtový p&růměr hnané řemenice [mm]", grid, 3, page);
    Ei = pole("Ei", "Převo&dový poměr", grid, 4, page);
    Eap = pole("Eap", "Před&běžná vzdálenost os [mm]", grid, 5, page);
    Ep = pole("Ep", "Požadovaný přenášený výkon [k&W]", grid, 6, page);
    Ec2 = pole("Ec2", "So&učinitel provozního zatížení", grid, 7, page);
    Epor = pole("Epor", "Počet ře&menů", grid, 8, page);
    Bh4 = Otaznik("Bh4", page);
    grid->addWidget(Bh4, 7, 2);
    grid->setColumnMinimumWidth(2, 22);
    // Tab goes from the service factor to its help, then on to the belts
    setTabOrder(Ec2, Bh4);
    setTabOrder(Bh4, Epor);
    // These are the five fields that VidZad shows and hides; one added there belongs in this list
    // too.
    for (QLineEdit* e : {Eom, Eov, Edm, Edv, Ei}) DrzMisto(e);
    levy->addLayout(grid);

    auto* typ = new QHBoxLayout;
    auto* typPopis = new QLabel(u("T&yp řemenu"), page);
    CBtrem = new QComboBox(page);
    CBtrem->setObjectName("CBtrem");
    typPopis->setBuddy(CBtrem);
    CBtrem->setAccessibleName(bezMnemoniky(typPopis->text()));
    // as wide as the longest profile text of either category, so refilling the list moves nothing
    CBtrem->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    int delka = 0;
    for (KategorieRemenu k : {KategorieRemenu::Klasicke, KategorieRemenu::Uzke})
        for (const QString& t : profily(k)) delka = std::max(delka, static_cast<int>(t.size()));
    CBtrem->setMinimumContentsLength(delka + 2);
    Bh5 = Otaznik("Bh5", page);
    typ->addWidget(typPopis);
    typ->addWidget(CBtrem, 1);
    typ->addWidget(Bh5);
    levy->addLayout(typ);
    // Index 1 has to stay the narrow belts, as Profil and RGtremClick test for exactly that value.
    RGtrem = NovaSkupina("RGtrem", "Typ ř&emenu", {u("Řemeny klasického průřezu"), u("Úzké řemeny")}, page);
    levy->addWidget(RGtrem);
    levy->addStretch();

    auto* pravy = new QVBoxLayout;
    horni->addLayout(pravy);
    QStringList kombinace;
    // Entry k describes combination k, the same number that VelicinyKombinace and the ratio
    // calculation switch on.
    for (int k = 0; k < belts::kPocetKombinaci; ++k) kombinace << u(belts::TextKombinace(k));
    Rtza = NovaSkupina("Rtza", "Možné kombinace &zadání rozměrových charakteristik", kombinace, page);
    pravy->addWidget(Rtza);
    // The index is stored unchanged in zadani_.normalizace and compared with NormPrednostni,
    // NormVsechny and NormNe, so the three entries must keep that order.
    RGdnorm = NovaSkupina("RGdnorm", "Normal&izované řemenice",
                      {u("Ano (přednostní)"), u("Ano (všechny)"), u("Ne")}, page, 3);
    pravy->addWidget(RGdnorm);
    pravy->addStretch();

    auto* dolni = new QHBoxLayout;
    v->addLayout(dolni);
    auto sNapovedou = [&](RadioGroup* g, QPushButton* b) {
        dolni->addWidget(g);
        dolni->addWidget(b, 0, Qt::AlignBottom);
        dolni->addSpacing(6);
    };
    RGtzat = NovaSkupina("RGtzat", "Typ z&atížení", {u("Lehký"), u("Střední"), u("Těžký"), u("Velmi těžký")}, page, 2);
    Bh3 = Otaznik("Bh3", page);
    sNapovedou(RGtzat, Bh3);
    // Classic belts offer three machine classes and narrow ones two, hence two groups. RGtremClick
    // enables the one that belongs to the chosen belt type, and VyberC2 reads the same one.
    RGtpohkla = NovaSkupina("RGtpohkla", "Hnací stroje (k&lasické ř.)", {"A", "B", "C"}, page, 3);
    Bh1 = Otaznik("Bh1", page);
    sNapovedou(RGtpohkla, Bh1);
    RGtpohuzk = NovaSkupina("RGtpohuzk", "Hnací stro&je (úzké ř.)", {"A", "B"}, page, 2);
    Bh2 = Otaznik("Bh2", page);
    sNapovedou(RGtpohuzk, Bh2);
    RGprovoz = NovaSkupina("RGprovoz", "&Provozní doba [h/den]", {u("do 10"), u("10 až 16"), u("nad 16")}, page, 2);
    dolni->addWidget(RGprovoz);
    dolni->addStretch();
    v->addStretch();
    return page;
}

// The description is tied to the caption label itself, where hodnota() takes a separate text.
HodnotaPopisek* TFremeny::vysledek(const char* name, const char* caption, QGridLayout* grid, int row,
                                   QWidget* parent) {
    auto* l = new QLabel(u(caption), parent);
    HodnotaPopisek* v = NovyVysledek(name, parent);
    v->NastavPopis(l);
    grid->addWidget(l, row, 0);
    grid->addWidget(v, row, 1);
    return v;
}

QWidget* TFremeny::budVysledky() {
    auto* page = new QWidget;
    page->setObjectName("TSvysl");
    auto* v = new QVBoxLayout(page);
    auto* h = new QHBoxLayout;
    v->addLayout(h);

    auto* skupinaVysledky = new QGroupBox(u("Výsledky"), page);
    h->addWidget(skupinaVysledky);
    auto* sv = new QVBoxLayout(skupinaVysledky);
    auto* g = new QGridLayout;
    g->setVerticalSpacing(1);
    sv->addLayout(g);
    QWidget* s = skupinaVysledky;
    Ld1 = vysledek("Ld1", "Výpočtový průměr hnací řemenice [mm]", g, 0, s);
    Ld2 = vysledek("Ld2", "Výpočtový průměr hnané řemenice [mm]", g, 1, s);
    Lo1 = vysledek("Lo1", "Otáčky hnací řemenice [1/min]", g, 2, s);
    Lo2 = vysledek("Lo2", "Otáčky hnané řemenice [1/min]", g, 3, s);
    Lir = vysledek("Lir", "Převodový poměr [---]", g, 4, s);
    Lp1 = vysledek("Lp1", "Výkon na 1 řemen v daných podmínkách [kW]", g, 5, s);
    Lpcelk = vysledek("Lpcelk", "Výkon přenesený převodem [kW]", g, 6, s);
    Lrez = vysledek("Lrez", "Rezerva pro přenesení požadov. výkonu [%)", g, 7, s);
    Lfs = vysledek("Lfs", "Obvodová síla [N]", g, 8, s);
    Lv = vysledek("Lv", "Obvodová rychlost řemene [m/s]", g, 9, s);
    Llpp = vysledek("Llpp", "Výp. délka předběžná [mm]", g, 10, s);
    Llpn = vysledek("Llpn", "Výp. délka normalizovaná [mm]", g, 11, s);
    Laps = vysledek("Laps", "Přesná vzdálenost os [mm]", g, 12, s);
    Lbeta = vysledek("Lbeta", "Úhel opásání malé řemenice [°]", g, 13, s);
    const QString posun = u("Minimální možnost posunu řemenice");
    g->addWidget(new QLabel(posun, s), 14, 0);
    Lx = vysledek("Lx", "- pro napínání řemenu [mm]", g, 15, s);
    Ly = vysledek("Ly", "- pro nasazování řemenu [mm]", g, 16, s);
    // the two travels are read with their common heading
    Lx->NastavPopis(posun + u(" - pro napínání řemenu [mm]"));
    Ly->NastavPopis(posun + u(" - pro nasazování řemenu [mm]"));
    Lfrek = vysledek("Lfrek", "Ohybová frekvence řemenu [1/s]", g, 17, s);
    g->setColumnStretch(0, 1);

    sv->addWidget(cara(s));
    auto* hg = new QGridLayout;
    hg->setVerticalSpacing(1);
    sv->addLayout(hg);
    const QString vykon = u("Požadovaný přenášený výkon");
    const QString prenaseny = u("výkon přenesený převodem");
    const QString osy = u("Vzdálenost os by měla být");
    const QString predpeti = u("Pracovní předpětí (napínací síla) by měla být");
    hg->addWidget(new QLabel(vykon, s), 0, 0);
    // The sign stands between two captions, so its description names both quantities it compares.
    Label28 = hodnota("Label28", vykon + " ... " + prenaseny, s, "<=", Qt::AlignCenter);
    hg->addWidget(Label28, 0, 1);
    hg->addWidget(new QLabel(prenaseny, s), 0, 2);
    Label30 = hodnota("Label30", vykon, s, "NEVYHOVUJE");
    hg->addWidget(Label30, 0, 3);
    hg->addWidget(new QLabel(osy, s), 1, 0);
    Label32 = hodnota("Label32", osy, s, "00000.0 až 00000.0 mm", Qt::AlignLeft | Qt::AlignVCenter);
    hg->addWidget(Label32, 1, 1, 1, 2);
    Label33 = hodnota("Label33", osy, s, "NEVYHOVUJE");
    hg->addWidget(Label33, 1, 3);
    hg->addWidget(new QLabel(predpeti, s), 2, 0);
    Label35 = hodnota("Label35", predpeti, s, "000000.0 až 000000.0 N", Qt::AlignLeft | Qt::AlignVCenter);
    hg->addWidget(Label35, 2, 1, 1, 3);
    hg->setColumnStretch(2, 1);

    auto* pravy = new QVBoxLayout;
    h->addLayout(pravy);
    auto* rozmery = new QGroupBox(u("Rozměry řemenic [mm] - viz obrázek"), page);
    pravy->addWidget(rozmery);
    pravy->addStretch();
    auto* rg = new QGridLayout(rozmery);
    rg->setVerticalSpacing(1);
    QWidget* r = rozmery;
    const QString hnaci = u("Hnací řemenice");
    const QString hnana = u("hnaná řemenice");
    rg->addWidget(new QLabel(hnaci, r), 0, 1, 1, 2, Qt::AlignRight);
    rg->addWidget(new QLabel(hnana, r), 0, 3, 1, 2, Qt::AlignRight);
    const char* vzor = "00000.0";
    // Fills one row with the values of the driving and driven pulley and assigns the two member
    // pointers through the reference parameters. Each value is described by pulley name plus
    // symbol, since the row caption alone would not tell them apart.
    auto dvojice = [&](int row, const char* popis, const char* n1, const char* n2, HodnotaPopisek*& l1,
                       HodnotaPopisek*& l2) {
        rg->addWidget(new QLabel(u(popis), r), row, 0);
        l1 = hodnota(n1, hnaci + " " + u(popis), r, vzor);
        l2 = hodnota(n2, hnana + " " + u(popis), r, vzor);
        rg->addWidget(l1, row, 1, 1, 2);
        rg->addWidget(l2, row, 3, 1, 2);
    };
    dvojice(1, "dp", "Ld1a", "Ld2a", Ld1a, Ld2a);
    dvojice(2, "d", "Ldc1a", "Ldc2a", Ldc1a, Ldc2a);
    dvojice(3, "alfa [°]", "Lalfa1", "Lalfa2", Lalfa1, Lalfa2);
    rg->addWidget(cara(r), 4, 0, 1, 5);
    // the groove, the same on both pulleys: value, then its tolerances
    auto drazka = [&](int row, const char* popis, const char* name, const char* vz = "00.00") {
        rg->addWidget(new QLabel(u(popis), r), row, 0);
        HodnotaPopisek* l = hodnota(name, u("drážka ") + u(popis), r, vz);
        rg->addWidget(l, row, 1);
        return l;
    };
    Llp = drazka(5, "lp", "Llp");
    Le = drazka(6, "e", "Le");
    Lep = hodnota("Lep", u("horní úchylka e"), r, "+0.0");
    Lem = hodnota("Lem", u("dolní úchylka e"), r, "-0.0");
    rg->addWidget(Lep, 6, 2);
    rg->addWidget(Lem, 6, 3);
    Lf = drazka(7, "f", "Lf");
    Lfp = hodnota("Lfp", u("horní úchylka f"), r, "+0.0");
    Lfm = hodnota("Lfm", u("dolní úchylka f"), r, "-0.0");
    rg->addWidget(Lfp, 7, 2);
    rg->addWidget(Lfm, 7, 3);
    Lr1 = drazka(8, "R1", "Lr1");
    Lr2 = drazka(9, "R2", "Lr2");
    Lh = drazka(10, "h", "Lh");
    Lb = drazka(11, "b", "Lb");
    rg->setColumnMinimumWidth(1, 40);
    rg->setColumnStretch(4, 1);

    Lodhad = new QLabel(u("Výkon řemene tohoto profilu je odhad, ne hodnota normy."), page);
    Lodhad->setObjectName("Lodhad");
    DrzMisto(Lodhad);
    // Stays hidden until ZobVysled finds that the chosen profile's rating is an estimate.
    Lodhad->hide();
    v->addWidget(Lodhad);
    v->addStretch();
    return page;
}

QWidget* TFremeny::budObrazky() {
    auto* page = new QWidget;
    page->setObjectName("TSob");
    auto* h = new QHBoxLayout(page);
    RGobrazek = NovaSkupina("RGobrazek", "&Obrázek", {u("Převod"), u("Řemenice")}, page);
    h->addWidget(RGobrazek, 0, Qt::AlignTop);

    auto* frame = new QFrame(page);
    frame->setObjectName("Ramobr");
    frame->setFrameShape(QFrame::Panel);
    frame->setFrameShadow(QFrame::Sunken);
    auto* stack = new QGridLayout(frame);
    stack->setContentsMargins(1, 1, 1, 1);
    Image1 = new Obrazek(":/belts/Image1.svg", frame);
    Image1->setObjectName("Image1");
    Image2 = new Obrazek(":/belts/Image2.svg", frame);
    Image2->setObjectName("Image2");
    const QSize velikost(500, 340);
    for (Obrazek* o : {Image1, Image2}) {
        o->setFixedSize(velikost);
        o->SledujPrepinac();
        // Both pictures share one grid cell and one size, so RGobrazekClick can swap them by
        // visibility without moving the layout.
        stack->addWidget(o, 0, 0);
    }
    Image2->hide();
    frame->setFixedSize(velikost + QSize(2, 2));
    h->addWidget(frame, 0, Qt::AlignTop);
    h->addStretch();
    return page;
}

// Brings the window into agreement with its controls: RGtremClick fills CBtrem and enables the
// matching machine group, VidZad shows the fields of the chosen combination. RGtremClick also
// reaches VyberC2, so the service factor is computed anew from the radio groups at this point.
void TFremeny::FormActivate() {
    NulujVysledky();
    RGtremClick();
    RGobrazekClick();
    CBtremChange();
    VidZad();
    PovolTisk(false);
}

// Printing is enabled in one place, at the end of a successful VypocetClick; the other calls
// switch it off.
void TFremeny::PovolTisk(bool povolit) {
    Btisk->setEnabled(povolit);
    Bsoub->setEnabled(povolit);
}

// An index other than 1, including no selection, counts as the classic category. The place comes
// from profil_, which keeps its value while CBtrem is being refilled.
belts::ProfilRemenu TFremeny::Profil() const {
    return {RGtrem->ItemIndex() == 1 ? KategorieRemenu::Uzke : KategorieRemenu::Klasicke, profil_};
}

// Needs at least one profile in the chosen category, because std::clamp is undefined when its
// upper bound lies below the lower one.
void TFremeny::RGtremClick() {
    const bool uzke = RGtrem->ItemIndex() == 1;
    const KategorieRemenu kategorie = uzke ? KategorieRemenu::Uzke : KategorieRemenu::Klasicke;
    {
        // Without the blocker, addItems on the emptied list would make entry 0 current, the change
        // signal would reach CBtremChange and the place kept in profil_ would be lost.
        const QSignalBlocker ticho(CBtrem);
        CBtrem->clear();
        CBtrem->addItems(profily(kategorie));
    }
    RGtpohkla->setEnabled(!uzke);
    Bh1->setEnabled(!uzke);
    RGtpohuzk->setEnabled(uzke);
    Bh2->setEnabled(uzke);
    // B stays B: the place in the list is kept as far as the shorter list allows
    profil_ = std::clamp(profil_, 0, CBtrem->count() - 1);
    {
        // profil_ already holds the clamped place here: 6 in a list of five entries has become 4,
        // while 2 is still 2.
        const QSignalBlocker ticho(CBtrem);
        CBtrem->setCurrentIndex(profil_);
    }
    // The factor depends on the belt type, and the other machine group may now apply.
    VyberC2();
    CBtremChange();
}

void TFremeny::CBtremChange() {
    // A combo box with no current entry reports -1, which must not replace the remembered place.
    if (CBtrem->currentIndex() >= 0) profil_ = CBtrem->currentIndex();
}

void TFremeny::RtzaClick() { VidZad(); }

// Testing both pictures against the same index keeps exactly one of them visible, Image1 when
// nothing is selected.
void TFremeny::RGobrazekClick() {
    Image1->setVisible(RGobrazek->ItemIndex() != 1);
    Image2->setVisible(RGobrazek->ItemIndex() == 1);
}

// Overwrites Ec2, a value typed by hand included, so a manual factor holds until one of the
// deciding groups changes or the window is activated. Earlier results may no longer match the
// input, so printing is withdrawn.
void TFremeny::VyberC2() {
    const belts::ProfilRemenu p = Profil();
    const int stroj = p.kategorie == KategorieRemenu::Uzke ? RGtpohuzk->ItemIndex() : RGtpohkla->ItemIndex();
    Ec2->setText(cislo(belts::SoucinitelC2(p.kategorie, RGtzat->ItemIndex(), stroj, RGprovoz->ItemIndex()), 1));
    PovolTisk(false);
}

// Decides visibility alone: hidden fields keep their text and DosadH still reads them, but the
// calculation replaces those values with derived ones. For combination 0 both speeds and dp are
// shown while Dp and i are hidden.
void TFremeny::VidZad() {
    const belts::ZadaneVeliciny dane = belts::VelicinyKombinace(std::max(Rtza->ItemIndex(), 0));
    Eom->setVisible(dane.n1);
    Eov->setVisible(dane.n2);
    Edm->setVisible(dane.dp);
    Edv->setVisible(dane.Dp);
    Ei->setVisible(dane.i);
}

// Goes on after a failure, so one oversized number does not keep the remaining fields from being
// read and rewritten.
bool TFremeny::DosadH() {
    bool vRozsahu = true;
    auto precti = [&](QLineEdit* e) {
        double x = CtiCislo(e->text().toStdString());
        // a number too long for the field is not taken; the field shows what is
        if (!(std::fabs(x) <= belts::kMezZadani)) {
            // Reached for NaN as well, because the test is a negated <=. The caller reports the
            // refusal, but the field then shows 0, and a repeated calculation would work with that
            // 0.
            x = 0;
            vRozsahu = false;
        }
        return x;
    };
    auto realne = [&](QLineEdit* e, double& hodnota, int desetin) {
        // The record takes the number as read, while the text is written back with a fixed number
        // of decimals; the next pass therefore reads the formatted text, not the digits first
        // typed.
        hodnota = precti(e);
        e->setText(cislo(hodnota, desetin));
    };
    realne(Eom, zadani_.n1, 1);
    realne(Eov, zadani_.n2, 1);
    realne(Edm, zadani_.dp, 1);
    realne(Edv, zadani_.Dp, 1);
    realne(Ei, zadani_.i, 3);
    realne(Eap, zadani_.ap, 1);
    realne(Ep, zadani_.P, 3);
    realne(Ec2, zadani_.c2, 1);
    // Belts are counted whole, so 2.9 is taken as 2. precti limits the size first, since
    // converting a double outside the integer's range is undefined behaviour.
    zadani_.z = static_cast<long long>(Trunc(precti(Epor)));
    Epor->setText(QString::number(zadani_.z));
    return vRozsahu;
}

// Serves the nine input fields, not just Eom. Printing is withdrawn even when the field was left
// without an edit.
void TFremeny::EomExit() {
    if (!DosadH()) Odmitni(belts::kZpravaMimoRozsah);
    PovolTisk(false);
}

void TFremeny::Odmitni(const std::string& zprava) {
    Sluzby().Beep();
    Sluzby().Message(this, u(zprava));
}

// The checks follow the data: field range, then Kontrola for signs and belt count, then the
// calculation's own verdict, then the size of the results. The first failure shows its message and
// ends the run with printing still disabled, as it was switched off at the start.
void TFremeny::VypocetClick() {
    PovolTisk(false);
    // The fields are read again here, so the calculation does not depend on the last one having
    // been left first.
    const bool vRozsahu = DosadH();
    // Here and below, max maps a negative index to the first entry, so the calculation receives a
    // code it can use.
    zadani_.kombinace = std::max(Rtza->ItemIndex(), 0);
    zadani_.profil = Profil();
    zadani_.normalizace = std::max(RGdnorm->ItemIndex(), 0);
    zadani_.zatizeni = std::max(RGtzat->ItemIndex(), 0);
    zadani_.stroj = std::max(
        zadani_.profil.kategorie == KategorieRemenu::Uzke ? RGtpohuzk->ItemIndex() : RGtpohkla->ItemIndex(), 0);
    zadani_.provoz = std::max(RGprovoz->ItemIndex(), 0);
    // a refusal leaves the earlier results on show
    if (!vRozsahu) return Odmitni(belts::kZpravaMimoRozsah);
    if (const std::string chyba = belts::Kontrola(zadani_); !chyba.empty()) return Odmitni(chyba);
    const belts::VysledekVypoctu v = belts::VypocetRemenu(zadani_);
    if (!v.ok) return Odmitni(v.zprava);
    if (!belts::VysledkyVRozsahu(v.vysledky)) return Odmitni(belts::kZpravaMimoRozsah);

    ZobVysled(v.vysledky);
    ZobrHodnoc(v.vysledky);
    auto text = [](const QLineEdit* e) { return e->text().toStdString(); };
    // The snapshot keeps texts, choices and results together, because zadani_ changes again as
    // soon as a field is left. The texts are taken after DosadH, so the report shows them in their
    // rewritten form.
    vypocteno_ = Vypocteno{{text(Eom), text(Eov), text(Edm), text(Edv), text(Ei), text(Eap), text(Ep), text(Ec2),
                            text(Epor)},
                           zadani_,
                           v.vysledky};
    // the page first: the field that had the focus is left by it, and that
    // leaving must not take back the print buttons of this computation
    Zalozky->setCurrentWidget(TSvysl);
    PovolTisk(true);
}

// Finds the result widgets by type, so a newly added HodnotaPopisek is cleared without being
// listed here. Lodhad is a plain QLabel and has to be hidden separately.
void TFremeny::NulujVysledky() {
    for (HodnotaPopisek* l : findChildren<HodnotaPopisek*>()) l->setText(QString());
    Lodhad->hide();
    vypocteno_.reset();
}

void TFremeny::ZobVysled(const belts::VysledkyRemenu& r) {
    // The last column is the number of decimals: powers and the ratio get three, the belt speed
    // and b two, the rest one.
    const struct {
        HodnotaPopisek* label;
        double hodnota;
        int desetin;
    } radky[] = {
        {Ld1, r.dp, 1},     {Ld2, r.Dp, 1},      {Lo1, r.n1, 1},    {Lo2, r.n2, 1},   {Lir, r.i, 3},
        {Lp1, r.Pr, 3},     {Lpcelk, r.Pc, 3},   {Lrez, r.rez, 1},  {Lfs, r.F, 1},    {Lv, r.v, 2},
        {Llpp, r.Lp, 1},    {Llpn, r.Ln, 1},     {Laps, r.a, 1},    {Lbeta, r.beta, 1}, {Lx, r.x, 1},
        {Ly, r.y, 1},       {Lfrek, r.fb, 1},    {Ldc1a, r.de1, 1}, {Ldc2a, r.de2, 1}, {Lalfa1, r.alfa1, 1},
        {Lalfa2, r.alfa2, 1}, {Llp, r.drazka.lp, 1}, {Le, r.drazka.e, 1}, {Lf, r.drazka.f, 1},
        {Lr1, r.drazka.R1, 1}, {Lr2, r.drazka.R2, 1}, {Lh, r.drazka.h, 1}, {Lb, r.drazka.b, 2},
    };
    for (const auto& radek : radky) radek.label->setText(cislo(radek.hodnota, radek.desetin));
    // The pulley table repeats these two diameters, copied as text so that both places show the
    // same digits.
    Ld1a->setText(Ld1->text());
    Ld2a->setText(Ld2->text());
    // One tolerance serves both deviations of e; for f the upper one comes from the results and
    // the lower one is a fixed text.
    Lep->setText("+" + cislo(r.drazka.toleranceE, 1));
    Lem->setText("-" + cislo(r.drazka.toleranceE, 1));
    Lfp->setText("+" + cislo(r.drazka.toleranceF, 1));
    Lfm->setText("-1.0");
    // Reads the profile from zadani_, so VypocetClick has to store it before calling this.
    Lodhad->setVisible(belts::JeP1Odhad(zadani_.profil));
}

// Texts and verdicts arrive ready-made from VypocetRemenu; nothing is evaluated here.
void TFremeny::ZobrHodnoc(const belts::VysledkyRemenu& r) {
    Label28->setText(u(r.relaceVykonu));
    NastavVerdikt(Label30, u(r.hodnoceniVykonu));
    Label32->setText(u(r.rozsahOs));
    NastavVerdikt(Label33, u(r.hodnoceniOs));
    Label35->setText(u(r.rozsahPredpeti));
}

// Works from the snapshot, so edits made after the calculation do not reach the report. A refused
// calculation leaves the snapshot in place along with the results on show.
ReportLines TFremeny::TiskRem() const {
    if (!vypocteno_) return {};
    return belts::TiskRem(vypocteno_->texty, vypocteno_->volby, vypocteno_->vysledky);
}

void TFremeny::BtiskClick() { TiskniZpravu(this, TiskRem()); }

void TFremeny::BsoubClick() { UlozZpravu(this, u("Remeny.txt"), u("Ulož výpočet řemenů jako ..."), TiskRem()); }

void TFremeny::BkonecClick() { accept(); }

} // namespace mervik
