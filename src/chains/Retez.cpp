// SPDX-License-Identifier: GPL-3.0-or-later
#include "Retez.h"

#include "Stranky.h"
#include "Tabulky.h"
#include "chains/core/Report.h"
#include "chains/core/Tables.h"
#include "common/Aprox.h"
#include "common/IniBinding.h"
#include "common/Okna.h"
#include "common/Report.h"
#include "common/Services.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace mervik {

namespace {

// Text crosses between the widgets and the calculation core as UTF-8. The u overloads turn
// literals and core strings into QString, and the s overloads read a widget back. The Czech
// letters in the literals rely on this, as a Latin-1 conversion would garble them.
QString u(const char* s) { return QString::fromUtf8(s); }
QString u(const std::string& s) { return QString::fromStdString(s); }
std::string s(const QLineEdit* e) { return e->text().toStdString(); }
std::string s(const QLabel* l) { return l->text().toStdString(); }

const char* const SouborZpravy = "Retez.txt";
const char* const TitulUlozeni = "Ulož výpočet řetězového převodu jako ...";

QLabel* nadpis(const std::string& text, QWidget* parent) {
    auto* l = new QLabel(u(text), parent);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

} // namespace

// The order here matters. The bud... methods create the pages and fill the member pointers of
// their fields, labels and buttons. Only then can the pages be added, measured, connected, given
// default values and bound to the ini. Moving a connect or a NastavPole above the builders would
// use pointers that are not yet set.
TFretez::TFretez(QWidget* parent)
    : CalcWindow("Fretez", u("Výpočet řetězových převodů dle ČSN 01 4809"), 7, parent) {
    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(6, 6, 6, 6);

    auto* buttons = new QHBoxLayout;
    // Buttons join the row in the order of the calls, so the stretch added before Konec leaves the
    // four action buttons together and sets Konec apart at the far end.
    auto button = [this, buttons](const char* name, const char* caption) {
        return TlacitkoRady(buttons, name, u(caption), this);
    };
    Vypocet = button("Vypocet", "&Výpočet");
    Aproximace = button("Aproximace", "&Aproximace");
    Tisk = button("Tisk", "&Tisk");
    Tiskso = button("Tiskso", "Tisk do &souboru");
    buttons->addStretch();
    Konec = button("Konec", "&Konec");
    top->addLayout(buttons);

    Sadaretez = new VicerradkoveStranky(this);
    Sadaretez->setObjectName("Sadaretez");
    TSZad = budZadani();
    TSVys = budVysledky();
    TSk1 = budK1();
    TSk2 = budK2();
    TSk3 = budK4();
    TSk4 = budK5();
    TSRetez = budRetez();
    TSTlak = budTlak();
    TSTypzad = budTypZadani();
    // The six entries of ref are matched to pages by position, and budK2, budRetez and budTlak
    // also read entries 1, 4 and 5 directly. Reordering the core's list would put titles on the
    // wrong pages. The page names run one behind the factors: TSk3 is built by budK4 and TSk4 by
    // budK5.
    const auto& ref = chains::ReferencniStranky();
    const std::pair<QWidget*, QString> pages[] = {
        {TSZad, u("Zadání")},
        {TSVys, u("Výsledky")},
        {TSk1, u(ref[0].titulek)},
        {TSk2, u(ref[1].titulek)},
        {TSk3, u(ref[2].titulek)},
        {TSk4, u(ref[3].titulek)},
        {TSRetez, u(ref[4].titulek)},
        {TSTlak, u(ref[5].titulek)},
        {TSTypzad, u("Typ zadání")},
    };
    for (const auto& [page, caption] : pages) Sadaretez->PridejStranku(page, caption);
    // the input and result pages set the height; a table taller than that
    // scrolls on its page
    int height = 0;
    // Five pages set the common height and the other four are measured against it. If the five
    // need at most 520 and TSk2 asks for 700, the tables on TSk2 are allowed to scroll, while a
    // page asking for 500 is left alone. A new page has to go into one of these two lists.
    for (QWidget* page : {TSZad, TSVys, TSk1, TSk4, TSTypzad}) height = std::max(height, page->sizeHint().height());
    for (QWidget* page : {TSk2, TSk3, TSRetez, TSTlak})
        if (page->sizeHint().height() > height)
            for (QTableWidget* t : page->findChildren<QTableWidget*>()) PovolPosun(t);
    // the tabs wrap at the width the widest page gives the window
    int width = 0;
    // This maximum runs over all nine pages, including those whose tables may now scroll, and it
    // is taken after that change so that it sees their final size hints.
    for (const auto& [page, caption] : pages) width = std::max(width, page->sizeHint().width());
    Sadaretez->Rozvrhni(width);
    top->addWidget(Sadaretez);

    connect(Sadaretez, &VicerradkoveStranky::Zmena, this, &TFretez::SadaretezChange);
    connect(Vypocet, &QPushButton::clicked, this, &TFretez::VypocetClick);
    connect(Aproximace, &QPushButton::clicked, this, &TFretez::AproximaceClick);
    connect(Tisk, &QPushButton::clicked, this, &TFretez::TiskClick);
    connect(Tiskso, &QPushButton::clicked, this, &TFretez::TisksoClick);
    connect(Konec, &QPushButton::clicked, this, &TFretez::KonecClick);
    connect(Ok, &QPushButton::clicked, this, &TFretez::OkClick);
    connect(Bzadani, &QPushButton::clicked, this, [this] { Sadaretez->NastavStranku(TSTypzad); });
    // The last argument asks for the computed captions to be refreshed before the page is shown.
    // Bhelpk2 passes false because TSk2 holds only a fixed table. TSk1 and TSk4 are each reached
    // from several buttons, since they carry the tables of more than one factor.
    napoveda(Bhelpk1, TSk1, true);
    napoveda(Bhelpk3, TSk1, true);
    napoveda(Bhelpk2, TSk2, false);
    napoveda(Bhelpk4, TSk3, true);
    napoveda(Bhelpk5, TSk4, true);
    napoveda(Bhelpk6, TSk4, true);
    napoveda(Bhelpk7, TSk4, true);
    napoveda(Bhelptlak, TSTlak, true);
    // This button does not go through napoveda because it needs only the caption of the chain
    // type. It takes the designation as typed and does not itself call DosadHodnoty, so the
    // handler leaves the input fields as they are.
    connect(Bhelpretez, &QPushButton::clicked, this, [this] {
        Ltyp->setText(u(chains::PopisekTypu(s(Ozret))));
        Sadaretez->NastavStranku(TSRetez);
    });
    Vypocet->setDefault(true);

    // NastavPole does not touch the radio group, so the input type is set separately. Printing
    // stays disabled while the result labels are blank, the same state that FormActivate restores.
    NastavPole(chains::VychoziPole());
    Rtz->SetItemIndex(0);
    Tisk->setEnabled(false);
    Tiskso->setEnabled(false);
    NulujVysledky();

    auto& ini = IniVazby::Instance();
    ini.Radio(51, Rtz);
    int line = 52;
    for (QLineEdit* e : {Om, Ov, Zm, Zv, I, Ap, Pp, Ozret, Hm1m, Rozcl, Sklou, Fpret, Psmer, K1, K2, K3, K4, K5, K6,
                         K7})
        ini.Edit(line++, e);
}

QPushButton* TFretez::otaznik(const char* name, QWidget* parent) {
    auto* b = new QPushButton("?", parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    b->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("?")) * 2 + 16);
    return b;
}

// The page must already have been added to Sadaretez, because its tab title is looked up here once
// and used for the tooltip and the accessible description. On a click the refresh runs before the
// switch, so the page appears with captions that match the current input.
void TFretez::napoveda(QPushButton* b, QWidget* page, bool refresh) {
    // the button says where it leads, for the eye and for a screen reader
    const QString title = Sadaretez->Titulek(Sadaretez->IndexStranky(page));
    b->setToolTip(title);
    b->setAccessibleDescription(title);
    connect(b, &QPushButton::clicked, this, [this, page, refresh] {
        if (refresh) SadaretezChange();
        Sadaretez->NastavStranku(page);
    });
}

// Makes the left-aligned captions that stand beside the reference tables. They get no text here:
// SadaretezChange fills all eight of them from the current input.
HodnotaPopisek* TFretez::popisek(const char* name, const char* pattern, QWidget* parent) {
    HodnotaPopisek* l = NovyVysledek(name, parent);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    l->NastavVzor(u(pattern));
    return l;
}

QWidget* TFretez::budZadani() {
    auto* page = new QWidget;
    page->setObjectName("TSZad");
    auto* v = new QVBoxLayout(page);
    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right);
    v->addLayout(columns);

    const int editWidth = fontMetrics().horizontalAdvance(QStringLiteral("0000000.000")) + 12;
    // Kept as a minimum width on the third column of every group, including the one without help
    // buttons, so the edit fields line up between the groups.
    const int helpWidth = fontMetrics().horizontalAdvance(QStringLiteral("?")) * 2 + 16;
    // One input row. The edit and help members are addresses of the window's own pointers, and
    // group writes the new widgets through them. A row that leaves help null gets no question mark
    // button.
    struct Radek {
        const char* name;
        const char* caption;
        QLineEdit** edit;
        QPushButton** help = nullptr;
        const char* helpName = nullptr;
    };
    // Builds a titled group with one grid row per entry: caption, edit, optional help button. The
    // other methods can use a field such as Om only after its row has passed through here, because
    // this is where the member pointer is assigned.
    auto group = [&](const char* title, std::initializer_list<Radek> rows) {
        auto* g = new QGroupBox(u(title), page);
        auto* grid = new QGridLayout(g);
        grid->setVerticalSpacing(3);
        int r = 0;
        for (const Radek& row : rows) {
            auto* caption = new QLabel(u(row.caption), g);
            *row.edit = NoveEdit(row.name, caption, g);
            // read as the caption is read, without its mnemonic mark
            (*row.edit)->setAccessibleName(caption->text().remove(QLatin1Char('&')));
            (*row.edit)->setFixedWidth(editWidth);
            grid->addWidget(caption, r, 0);
            grid->addWidget(*row.edit, r, 1);
            if (row.help) {
                *row.help = Otaznik(row.helpName, g);
                grid->addWidget(*row.help, r, 2);
            }
            ++r;
        }
        grid->setColumnStretch(0, 1);
        grid->setColumnMinimumWidth(2, helpWidth);
        return g;
    };

    QGroupBox* prevod = group("Rozměrové a výkonové charakteristiky převodu",
                              {{"Om", "Otáčky &malého kola [1/min]", &Om},
                               {"Ov", "Otáčky ve&lkého kola [1/min]", &Ov},
                               {"Zm", "&Počet zubů malého kola", &Zm},
                               {"Zv", "Počet &zubů velkého kola", &Zv},
                               {"I", "Převo&dový poměr (z2/z1)", &I},
                               {"Ap", "Předběžná vzdále&nost os [mm]", &Ap},
                               {"Pp", "Přenášený výkon [k&W]", &Pp}});
    // These are the same five fields that ViditZadani shows and hides according to the input type,
    // so the two lists have to be kept in step.
    for (QLineEdit* e : {Om, Ov, Zm, Zv, I}) DrzMisto(e);
    Bzadani = new QPushButton(u("T&yp zadání"), prevod);
    Bzadani->setObjectName("Bzadani");
    Bzadani->setAutoDefault(false);
    // The group above fills grid rows 0 to 6 with its seven entries, so the button goes to row 7
    // and spans the three columns. Another entry in that group needs this number raised, or the
    // two would overlap. The cast holds because group gives each box a QGridLayout.
    static_cast<QGridLayout*>(prevod->layout())->addWidget(Bzadani, 7, 0, 1, 3, Qt::AlignRight);
    left->addWidget(prevod);

    left->addWidget(group("Charakteristiky řetězu",
                          {{"Ozret", "Označ&ení řetězu", &Ozret, &Bhelpretez, "Bhelpretez"},
                           {"Hm1m", "&Hmotnost 1m řetězu [kg]", &Hm1m},
                           {"Rozcl", "&Rozteč článků [mm]", &Rozcl},
                           {"Sklou", "Plo&cha kloubu řetězu [mm2]", &Sklou},
                           {"Fpret", "Síla př&i přetržení [kN]", &Fpret},
                           {"Psmer", "Směrný tlak v klo&ubu  [MPa]", &Psmer, &Bhelptlak, "Bhelptlak"}}));
    left->addStretch();

    right->addWidget(group("Provozní a materiálové charakteristiky převodu",
                           {{"K1", "k&1 - činitel výkonu", &K1, &Bhelpk1, "Bhelpk1"},
                            {"K2", "k&2 - činitel rázů", &K2, &Bhelpk2, "Bhelpk2"},
                            {"K3", "k&3 - součinitel rázů", &K3, &Bhelpk3, "Bhelpk3"},
                            {"K4", "k&4 - činitel mazání", &K4, &Bhelpk4, "Bhelpk4"},
                            {"K5", "k&5 - činitel provedení řetězu", &K5, &Bhelpk5, "Bhelpk5"},
                            {"K6", "k&6 - činitel vzdálenosti os", &K6, &Bhelpk6, "Bhelpk6"},
                            {"K7", "k&7 - činitel tření", &K7, &Bhelpk7, "Bhelpk7"}}));
    right->addStretch();
    auto* n1 = new QLabel(u("Výpočet je prováděn dle ČSN 01 4809"), page);
    auto* n2 = new QLabel(u("Charakteristiky řetězů jsou dle ČSN 02 3311 a ČSN 02 3321"), page);
    n1->setObjectName("Poznamka1");
    n2->setObjectName("Poznamka2");
    right->addWidget(n1);
    right->addWidget(n2);
    return page;
}

QWidget* TFretez::budVysledky() {
    auto* page = new QWidget;
    page->setObjectName("TSVys");
    auto* v = new QVBoxLayout(page);
    const QString verdictPattern = u("Osová vzdálenost je menší nebo rovna součtu poloměrů kol => NEVYHOVUJE");

    struct Radek {
        const char* caption;
        const char* name1;
        HodnotaPopisek** value1;
        const char* name2;
        HodnotaPopisek** value2;
        const char* unit;
    };
    // caption | value (| value of the large sprocket) | unit
    auto rows = [&](QGroupBox* g, QGridLayout* grid, int r, std::initializer_list<Radek> list, bool twoColumns) {
        for (const Radek& row : list) {
            auto* caption = new QLabel(u(row.caption), g);
            grid->addWidget(caption, r, 0);
            *row.value1 = NovyVysledek(row.name1, g);
            grid->addWidget(*row.value1, r, 1);
            if (row.value2) {
                (*row.value1)->NastavPopis(caption->text() + u(", Malé kolo"));
                caption->setBuddy(*row.value1);
                *row.value2 = NovyVysledek(row.name2, g);
                (*row.value2)->NastavPopis(caption->text() + u(", Velké kolo"));
                grid->addWidget(*row.value2, r, 2);
            } else {
                (*row.value1)->NastavPopis(caption);
            }
            grid->addWidget(new QLabel(u(row.unit), g), r, twoColumns ? 3 : 2);
            ++r;
        }
        return r;
    };
    // A verdict has no caption of its own, so it is described by the title of its group. The span
    // must equal the column count of the grid: 4 where both sprockets have a column, otherwise 3.
    auto verdict = [&](QGroupBox* g, QGridLayout* grid, int r, const char* name, int span) {
        HodnotaPopisek* l = NovyVysledek(name, g);
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        l->NastavVzor(verdictPattern);
        l->NastavPopis(g->title());
        grid->addWidget(l, r, 0, 1, span);
        return l;
    };

    auto* vykony = new QGroupBox(u("Výkony"), page);
    auto* gv = new QGridLayout(vykony);
    rows(vykony, gv, 0,
         {{"Jmenovitý výkon", "Pj", &Pj, nullptr, nullptr, "[kW]"},
          {"Korigovaný jmenovitý výkon", "Pc", &Pc, nullptr, nullptr, "[kW]"}},
         false);
    gv->setColumnStretch(0, 1);
    v->addWidget(vykony);

    auto* rozmery = new QGroupBox(u("Rozměry"), page);
    auto* gr = new QGridLayout(rozmery);
    gr->setVerticalSpacing(2);
    auto* male = nadpis("Malé kolo", rozmery);
    auto* velke = nadpis("Velké kolo", rozmery);
    gr->addWidget(male, 0, 1, Qt::AlignRight);
    gr->addWidget(velke, 0, 2, Qt::AlignRight);
    // Row 0 holds the sprocket headings, so the nine entries take rows 1 to 9 and the returned 10
    // is the row of the verdict below.
    int r = rows(rozmery, gr, 1,
                 {{"Počet zubů", "Z1", &Z1, "Z2", &Z2, ""},
                  {"Otáčky ", "O1", &O1, "O2", &O2, "[1/min]"},
                  {"Průměr roztečné kružnice", "Dt1", &Dt1, "Dt2", &Dt2, "[mm]"},
                  {"Převodový poměr", "Ipres", &Ipres, nullptr, nullptr, ""},
                  {"Počet článků řetězu (přesně)  - X", "Npres", &Npres, nullptr, nullptr, ""},
                  {"Počet článků řetězu (zaokrouhleno na celé sudé číslo)", "Nzaok", &Nzaok, nullptr, nullptr, ""},
                  {"Rychlost pohybu řetězu", "Rychl", &Rychl, nullptr, nullptr, "[m/s]"},
                  {"Předběžná vzdálenost os řetězových kol", "Aoso", &Aoso, nullptr, nullptr, "[mm]"},
                  {"Přesná vzdálenost os řetězových kol", "Aos", &Aos, nullptr, nullptr, "[mm]"}},
                 true);
    Aosvysledek = verdict(rozmery, gr, r, "Aosvysledek", 4);
    gr->setColumnStretch(0, 1);
    v->addWidget(rozmery);

    auto* bezpecnost = new QGroupBox(u("Bezpečnost"), page);
    auto* gb = new QGridLayout(bezpecnost);
    gb->setVerticalSpacing(2);
    // Four entries take rows 0 to 3. The three verdicts then follow in rows 4, 5 and 6, because r
    // is raised after each one.
    r = rows(bezpecnost, gb, 0,
             {{"Ks - bezpečnost proti přetržení při statickém zatížení", "Ks", &Ks, nullptr, nullptr, ""},
              {"Kd - bezpečnost proti přetržení při dynamickém zatížení", "Kd", &Kd, nullptr, nullptr, ""},
              {"Pp - výpočtový tlak v kloubu řetězu ", "Pvp", &Pvp, nullptr, nullptr, "[MPa]"},
              {"Pd - dovolený tlak v kloubu řetězu", "Pdv", &Pdv, nullptr, nullptr, "[MPa]"}},
             false);
    Ksvysledek = verdict(bezpecnost, gb, r++, "Ksvysledek", 3);
    Kdvysledek = verdict(bezpecnost, gb, r++, "Kdvysledek", 3);
    Pdvysledek = verdict(bezpecnost, gb, r++, "Pdvysledek", 3);
    gb->setColumnStretch(0, 1);
    // units in one column width across the groups
    const int unitWidth = fontMetrics().horizontalAdvance(QStringLiteral("[1/min]")) + 6;
    gv->setColumnMinimumWidth(2, unitWidth);
    gr->setColumnMinimumWidth(3, unitWidth);
    gb->setColumnMinimumWidth(2, unitWidth);
    v->addWidget(bezpecnost);
    v->addStretch();
    return page;
}

QWidget* TFretez::budTypZadani() {
    auto* page = new QWidget;
    page->setObjectName("TSTypzad");
    auto* v = new QVBoxLayout(page);
    QStringList items;
    // The order of TypyZadani is also the meaning of the choice: the index of the selected button
    // goes to the core as Rtz and selects the visible fields in ViditZadani.
    for (const char* t : chains::TypyZadani) items << u(t);
    Rtz = new RadioGroup(u("Možné kom&binace zadání rozměrových charakteristik"), items, page);
    Rtz->setObjectName("Rtz");
    for (int i = 0; i < Rtz->Count(); ++i) Rtz->Button(i)->setObjectName(QStringLiteral("Rtz_%1").arg(i));
    v->addWidget(Rtz);
    Ok = new QPushButton(u("&Ok"), page);
    Ok->setObjectName("Ok");
    Ok->setAutoDefault(false);
    v->addWidget(Ok, 0, Qt::AlignRight);
    v->addStretch();
    return page;
}

// Holds two tables, the one for k1 and the joint one for k2 and k3, which is why the help buttons
// of K1 and K3 both lead here. Lz and Li123 show the drive's own values next to the k1 heading, so
// the reader knows where to look in the table.
QWidget* TFretez::budK1() {
    auto* page = new QWidget;
    page->setObjectName("TSk1");
    auto* v = new QVBoxLayout(page);
    const chains::Tabulka& k1 = chains::TabulkaK1();
    auto* head = new QHBoxLayout;
    head->addWidget(nadpis(k1.nadpisy.at(0), page));
    head->addSpacing(12);
    Lz = popisek("Lz", "z1 = 0000000000", page);
    Li123 = popisek("Li123", "i = 00000000.000", page);
    Lz->NastavPopis(u(k1.nadpisy.at(0)));
    Li123->NastavPopis(u(k1.nadpisy.at(0)));
    head->addWidget(Lz);
    head->addWidget(Li123);
    head->addStretch();
    v->addLayout(head);
    v->addWidget(NovaTabulka(k1, "TabulkaK1", u(k1.nadpisy.at(0)), page));
    v->addSpacing(8);
    const chains::Tabulka& k23 = chains::TabulkaK2K3();
    for (const std::string& n : k23.nadpisy) v->addWidget(nadpis(n, page));
    // The joint table has one heading per factor, and its accessible description combines both.
    // The at calls demand at least two headings and throw if one is missing.
    v->addWidget(NovaTabulka(k23, "TabulkaK2K3", u(k23.nadpisy.at(0)) + u(", ") + u(k23.nadpisy.at(1)), page));
    v->addStretch();
    return page;
}

QWidget* TFretez::budK2() {
    auto* page = new QWidget;
    page->setObjectName("TSk2");
    auto* v = new QVBoxLayout(page);
    v->addWidget(NovaTabulka(chains::TabulkaK2Podrobne(), "TabulkaK2", u(chains::ReferencniStranky()[1].titulek), page));
    return page;
}

QWidget* TFretez::budK4() {
    auto* page = new QWidget;
    page->setObjectName("TSk3");
    auto* v = new QVBoxLayout(page);
    const chains::Tabulka& k4 = chains::TabulkaK4();
    v->addWidget(nadpis(k4.nadpisy.at(0), page));
    v->addWidget(NovaTabulka(k4, "TabulkaK4", u(k4.nadpisy.at(0)), page));
    Lv = popisek("Lv", "v = 00000000.000 m/s", page);
    Lv->NastavPopis(u(k4.nadpisy.at(0)));
    v->addWidget(Lv);
    v->addStretch();
    return page;
}

// One page serves three factors. Lat belongs to the k6 table and Li567 to the k7 table, and each
// stands in the heading line of its table. The k5 table has no caption computed from the drive.
QWidget* TFretez::budK5() {
    auto* page = new QWidget;
    page->setObjectName("TSk4");
    auto* v = new QVBoxLayout(page);
    const chains::Tabulka& k5 = chains::TabulkaK5();
    const chains::Tabulka& k6 = chains::TabulkaK6();
    const chains::Tabulka& k7 = chains::TabulkaK7();
    v->addWidget(nadpis(k5.nadpisy.at(0), page));
    v->addWidget(NovaTabulka(k5, "TabulkaK5", u(k5.nadpisy.at(0)), page));
    v->addSpacing(6);
    auto* h6 = new QHBoxLayout;
    h6->addWidget(nadpis(k6.nadpisy.at(0), page));
    h6->addSpacing(12);
    Lat = popisek("Lat", "a = 0000000000 t", page);
    Lat->NastavPopis(u(k6.nadpisy.at(0)));
    h6->addWidget(Lat);
    h6->addStretch();
    v->addLayout(h6);
    v->addWidget(NovaTabulka(k6, "TabulkaK6", u(k6.nadpisy.at(0)), page));
    v->addSpacing(6);
    auto* h7 = new QHBoxLayout;
    h7->addWidget(nadpis(k7.nadpisy.at(0), page));
    h7->addSpacing(12);
    Li567 = popisek("Li567", "i = 00000000.000", page);
    Li567->NastavPopis(u(k7.nadpisy.at(0)));
    h7->addWidget(Li567);
    h7->addStretch();
    v->addLayout(h7);
    v->addWidget(NovaTabulka(k7, "TabulkaK7", u(k7.nadpisy.at(0)), page));
    v->addWidget(new QLabel(u(k7.poznamka), page));
    v->addStretch();
    return page;
}

QWidget* TFretez::budRetez() {
    auto* page = new QWidget;
    page->setObjectName("TSRetez");
    auto* v = new QVBoxLayout(page);
    v->addWidget(NovaTabulka(chains::TabulkaRetezu(), "TabulkaRetezu", u(chains::ReferencniStranky()[4].titulek),
                             page));
    // Unlike the other captions, this one depends only on the chain designation, so it is set even
    // when the rest of the input describes no valid drive.
    Ltyp = popisek("Ltyp", "Typ řetězu 000000000000", page);
    Ltyp->NastavPopis(u(chains::ReferencniStranky()[4].titulek));
    v->addWidget(Ltyp);
    v->addStretch();
    return page;
}

QWidget* TFretez::budTlak() {
    auto* page = new QWidget;
    page->setObjectName("TSTlak");
    auto* v = new QVBoxLayout(page);
    const chains::Tabulka& t = chains::TabulkaTlaku();
    v->addWidget(NovaTabulka(t, "TabulkaTlaku", u(chains::ReferencniStranky()[5].titulek), page));
    v->addWidget(new QLabel(u(t.poznamka), page));
    auto* h = new QHBoxLayout;
    Lvt = popisek("Lvt", "v = 00000000.000 m/s", page);
    Lzt = popisek("Lzt", "z1 = 0000000000", page);
    Lvt->NastavPopis(u(chains::ReferencniStranky()[5].titulek));
    Lzt->NastavPopis(u(chains::ReferencniStranky()[5].titulek));
    h->addWidget(Lvt);
    h->addSpacing(12);
    h->addWidget(Lzt);
    h->addStretch();
    v->addLayout(h);
    v->addStretch();
    return page;
}

// Takes a snapshot of the form as raw text, without parsing or checking. Rtz is the button
// selected now, which can differ from the type whose fields are on display; Tiskni replaces it for
// that reason.
chains::PoleRetezu TFretez::Pole() const {
    chains::PoleRetezu p;
    p.Rtz = Rtz->ItemIndex();
    p.Om = s(Om);
    p.Ov = s(Ov);
    p.Zm = s(Zm);
    p.Zv = s(Zv);
    p.I = s(I);
    p.Ap = s(Ap);
    p.Pp = s(Pp);
    p.Ozret = s(Ozret);
    p.Hm1m = s(Hm1m);
    p.Rozcl = s(Rozcl);
    p.Sklou = s(Sklou);
    p.Fpret = s(Fpret);
    p.Psmer = s(Psmer);
    p.K1 = s(K1);
    p.K2 = s(K2);
    p.K3 = s(K3);
    p.K4 = s(K4);
    p.K5 = s(K5);
    p.K6 = s(K6);
    p.K7 = s(K7);
    return p;
}

// Writes the texts back but leaves p.Rtz alone. An unchanged field is skipped because setText
// would move its cursor and drop its undo history, and this method runs on every refresh through
// DosadHodnoty.
void TFretez::NastavPole(const chains::PoleRetezu& p) {
    auto put = [](QLineEdit* e, const std::string& t) {
        const QString q = u(t);
        if (e->text() != q) e->setText(q);
    };
    put(Om, p.Om);
    put(Ov, p.Ov);
    put(Zm, p.Zm);
    put(Zv, p.Zv);
    put(I, p.I);
    put(Ap, p.Ap);
    put(Pp, p.Pp);
    put(Ozret, p.Ozret);
    put(Hm1m, p.Hm1m);
    put(Rozcl, p.Rozcl);
    put(Sklou, p.Sklou);
    put(Fpret, p.Fpret);
    put(Psmer, p.Psmer);
    put(K1, p.K1);
    put(K2, p.K2);
    put(K3, p.K3);
    put(K4, p.K4);
    put(K5, p.K5);
    put(K6, p.K6);
    put(K7, p.K7);
}

// Sends the form's texts through the core, which may alter them, keeps the numeric input in vstup_
// and shows the texts again. vstup_ is only as fresh as the last call, so both SadaretezChange and
// VypocetClick start with it.
void TFretez::DosadHodnoty() {
    chains::PoleRetezu p = Pole();
    vstup_ = chains::DosadHodnoty(p);
    NastavPole(p);
}

// When the core's check returns true, the fields are rewritten from p and the user is told. vstup_
// is not updated here, so a caller that goes on to calculate must run DosadHodnoty again.
void TFretez::Kontrola() {
    chains::PoleRetezu p = Pole();
    if (!chains::Kontrola(p)) return;
    NastavPole(p);
    Sluzby().Beep();
    Sluzby().Message(this, u(chains::ZpravaChybaZadani));
}

// Remembers the type for which the fields were last arranged. Selecting another radio button does
// not change the fields by itself; that happens when this method next runs.
void TFretez::ViditZadani() {
    zobrazenyTyp_ = Rtz->ItemIndex();
    const chains::ViditelnaPole v = chains::ViditZadani(zobrazenyTyp_);
    Om->setVisible(v.Om);
    Ov->setVisible(v.Ov);
    Zm->setVisible(v.Zm);
    Zv->setVisible(v.Zv);
    I->setVisible(v.I);
}

// Blanks the same 22 labels that ZobrazVysledky fills: 18 values and 4 verdicts. A new result
// label belongs in both methods and in Tiskni.
void TFretez::NulujVysledky() {
    for (HodnotaPopisek* l : {Pj, Pc, Z1, Z2, O1, O2, Dt1, Dt2, Ipres, Npres, Nzaok, Rychl, Aoso, Aos, Aosvysledek, Ks,
                              Kd, Pvp, Pdv, Ksvysledek, Kdvysledek, Pdvysledek})
        l->setText(QStringLiteral(" "));
}

void TFretez::ZobrazVysledky(const chains::VysledekRetezu& r) {
    const chains::TextyVysledku t = chains::ZobrazVysledky(r);
    // The table holds pointers into the local t, so it must not outlive this call. The labels keep
    // the formatted texts, and Tiskni later reads the report from them.
    const std::pair<HodnotaPopisek*, const std::string*> values[] = {
        {Pj, &t.Pj},       {Pc, &t.Pc},       {Z1, &t.Z1},     {Z2, &t.Z2},     {O1, &t.O1},   {O2, &t.O2},
        {Dt1, &t.Dt1},     {Dt2, &t.Dt2},     {Ipres, &t.Ipres}, {Npres, &t.Npres}, {Nzaok, &t.Nzaok},
        {Rychl, &t.Rychl}, {Aoso, &t.Aoso},   {Aos, &t.Aos},   {Ks, &t.Ks},     {Kd, &t.Kd},   {Pvp, &t.Pvp},
        {Pdv, &t.Pdv},
    };
    for (const auto& [label, text] : values) label->setText(u(*text));
    NastavVerdikt(Aosvysledek, u(t.Aosvysledek.text));
    NastavVerdikt(Ksvysledek, u(t.Ksvysledek.text));
    NastavVerdikt(Kdvysledek, u(t.Kdvysledek.text));
    NastavVerdikt(Pdvysledek, u(t.Pdvysledek.text));
}

// Brings everything that depends on the input up to date: parsed values first, then the visible
// fields, then the captions. The captions are computed from vstup_, so DosadHodnoty has to come
// first. Input out of range skips UrciPopisky and gives an empty result.
void TFretez::SadaretezChange() {
    DosadHodnoty();
    ViditZadani();
    Ltyp->setText(u(chains::PopisekTypu(s(Ozret))));
    const chains::VysledekPopisku r =
        chains::VRozsahu(vstup_) ? chains::UrciPopisky(vstup_) : chains::VysledekPopisku{};
    // without a drive to describe, the captions stay empty rather than wrong
    const chains::PopiskyStranek none;
    // p is a reference into r or to none, so both must stay alive until the last caption is set.
    const chains::PopiskyStranek& p = r.popisky ? *r.popisky : none;
    Li123->setText(u(p.Li123));
    Li567->setText(u(p.Li567));
    Lat->setText(u(p.Lat));
    Lv->setText(u(p.Lv));
    Lvt->setText(u(p.Lvt));
    Lz->setText(u(p.Lz));
    Lzt->setText(u(p.Lzt));
}

void TFretez::VypocetClick() {
    DosadHodnoty();
    Kontrola();
    // Kontrola may have rewritten fields, so the values are read again. Without this second pass
    // the calculation would use the input from before the correction.
    DosadHodnoty();
    // a refusal leaves the results and the print buttons as they were
    auto refuse = [this](const std::string& why) {
        Sluzby().Beep();
        Sluzby().Message(this, u(why));
    };
    if (!chains::VRozsahu(vstup_)) {
        refuse(chains::ZpravaMimoRozsahVypoctu);
        return;
    }
    const chains::VypocetRetezu v = chains::Vypocet(vstup_);
    // Warnings use the same beep and message as a refusal but do not stop the calculation. With
    // two warnings and a result, the user sees two messages and then the results page; only a
    // missing result ends the method.
    for (const std::string& warning : v.upozorneni) refuse(warning);
    if (!v.vysledek) {
        refuse(v.chyba);
        return;
    }
    NulujVysledky();
    ZobrazVysledky(*v.vysledek);
    // Printing is enabled only here, once the labels hold a finished calculation, because the
    // report is assembled from them.
    Tisk->setEnabled(true);
    Tiskso->setEnabled(true);
    Sadaretez->NastavStranku(TSVys);
}

void TFretez::OkClick() {
    // The refresh comes before the switch so that the input page opens with the fields of the
    // newly chosen type.
    SadaretezChange();
    Sadaretez->NastavStranku(TSZad);
}

void TFretez::AproximaceClick() {
    // Nothing happens if the window has no owning Okna or if that gives no TFaprox.
    Okna* okna = Vlastnik(this);
    // by its class: the registry knows it under its full name, mervik::TFaprox
    if (TFaprox* a = okna ? okna->Dej<TFaprox>() : nullptr) Sluzby().ShowModal(a);
}

// Builds the report without calculating again: inputs come from the fields and results from the
// texts on the labels.
ReportLines TFretez::Tiskni() const {
    chains::PoleRetezu p = Pole();
    // The report follows the type whose fields are on display, not a radio button selected since
    // then.
    p.Rtz = zobrazenyTyp_;
    chains::TextyVysledku t;
    t.Pj = s(Pj);
    t.Pc = s(Pc);
    t.Z1 = s(Z1);
    t.Z2 = s(Z2);
    t.O1 = s(O1);
    t.O2 = s(O2);
    t.Dt1 = s(Dt1);
    t.Dt2 = s(Dt2);
    t.Ipres = s(Ipres);
    t.Npres = s(Npres);
    t.Nzaok = s(Nzaok);
    t.Rychl = s(Rychl);
    t.Aoso = s(Aoso);
    t.Aos = s(Aos);
    t.Ks = s(Ks);
    t.Kd = s(Kd);
    t.Pvp = s(Pvp);
    t.Pdv = s(Pdv);
    t.Aosvysledek.text = s(Aosvysledek);
    t.Ksvysledek.text = s(Ksvysledek);
    t.Kdvysledek.text = s(Kdvysledek);
    t.Pdvysledek.text = s(Pdvysledek);
    return chains::Tiskni(p, t);
}

void TFretez::TiskClick() { TiskniZpravu(this, Tiskni()); }

void TFretez::TisksoClick() { UlozZpravu(this, u(SouborZpravy), u(TitulUlozeni), Tiskni()); }

void TFretez::KonecClick() { accept(); }

// Activation keeps the entered values but drops the results. Clearing the labels and disabling
// both print buttons belong together, otherwise a report with blank results could be printed.
void TFretez::FormActivate() {
    SadaretezChange();
    Sadaretez->NastavStranku(TSZad);
    NulujVysledky();
    Tisk->setEnabled(false);
    Tiskso->setEnabled(false);
}

} // namespace mervik
