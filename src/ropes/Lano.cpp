// SPDX-License-Identifier: GPL-3.0-or-later
#include "Lano.h"

#include "common/IniBinding.h"
#include "common/Picture.h"
#include "common/Report.h"
#include "common/Services.h"
#include "common/core/Numbers.h"
#include "ropes/core/Report.h"
#include "ropes/core/Tables.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace mervik {

namespace {

// Runs the rope calculation window, from building its three tabs to printing the result. Handlers
// of the choices keep eta, deltak and f in step with the selected items, while typed fields are
// read into zadani only when a calculation starts. VypocetClick joins both, passes them to
// ropes::SpoctiLano and shows the outcome on the third tab. Reports are put together from the
// texts and selections on screen. The builders of the tabs create the controls that the
// constructor then connects and fills, so they must run first.
QString u(const char* s) { return QString::fromUtf8(s); }

// Keeps the order of the table, so an item's index in a radio group is also its index in the
// table; the handlers look up values by that index.
template <class T, size_t N>
QStringList texty(const std::array<T, N>& table) {
    QStringList items;
    for (const auto& item : table) {
        // The branch has to be chosen at compile time: a plain string has no text member, so an
        // ordinary if would not compile for such a table.
        if constexpr (std::is_same_v<T, const char*>) items << u(item);
        else items << u(item.text);
    }
    return items;
}

// A cell of the reference table.
QLabel* bunka(const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setFrameShape(QFrame::Box);
    l->setAlignment(Qt::AlignCenter);
    // the figures keep clear of the cell border
    l->setMargin(3);
    return l;
}

std::string text(const QLineEdit* e) { return e->text().toStdString(); }
std::string text(const QLabel* l) { return l->text().toStdString(); }

} // namespace

// The order matters: the three builders assign the control pointers, and only then can signals be
// connected, starting values set and the ini bindings made.
TFlano::TFlano(QWidget* parent)
    : CalcWindow("Flano", u("Výpočet ocelových lan pro jeřáby a zdvihadla dle ČSN 27 0100"), 12, parent) {
    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(6, 6, 6, 6);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");
    TabSheet1 = budUsporadani();
    TabSheet2 = budCharakteristiky();
    TabSheet3 = budVysledky();
    PageControl1->addTab(TabSheet1, u("Zadání uspořádání kladek"));
    PageControl1->addTab(TabSheet2, u("Zadání zbývajících charakteristik"));
    PageControl1->addTab(TabSheet3, u("Výsledky"));
    top->addWidget(PageControl1);

    auto* buttons = new QHBoxLayout;
    // Buttons line up in the order of the calls; the stretch added before Konec pushes it to the
    // far end of the row.
    auto button = [this, buttons](const char* name, const char* caption) {
        return TlacitkoRady(buttons, name, u(caption), this);
    };
    Vypocet = button("Vypocet", "&Vypočet");
    Btisk = button("Btisk", "&Tisk");
    Bsave = button("Bsave", "Tisk do &souboru");
    buttons->addStretch();
    Konec = button("Konec", "&Konec");
    top->addLayout(buttons);
    setMinimumWidth(455);

    connect(Robr, &RadioGroup::Click, this, &TFlano::RobrClick);
    connect(Rkladky, &RadioGroup::Click, this, &TFlano::RkladkyClick);
    connect(Rohyb, &RadioGroup::Click, this, &TFlano::RohybClick);
    connect(Rzatiz, &RadioGroup::Click, this, &TFlano::RzatizClick);
    connect(Rpretiz, &RadioGroup::Click, this, &TFlano::RpretizClick);
    connect(Vypocet, &QPushButton::clicked, this, &TFlano::VypocetClick);
    connect(Btisk, &QPushButton::clicked, this, &TFlano::BtiskClick);
    connect(Bsave, &QPushButton::clicked, this, &TFlano::BsaveClick);
    connect(Konec, &QPushButton::clicked, this, &TFlano::KonecClick);
    // The handler keeps only the pointer to the message, so the text passed in must outlive the
    // window.
    auto help = [this](QPushButton* b, const char* message) {
        connect(b, &QPushButton::clicked, this, [this, message] { Sluzby().Message(this, u(message)); });
    };
    help(Bohybhelp, ropes::kNapovedaOhyb);
    help(Bcyklushelp, ropes::kNapovedaCyklus);
    help(Bzatizhelp, ropes::kNapovedaZatizeni);
    help(Button1Bnormhelp, ropes::kNapovedaBremeno);
    Vypocet->setDefault(true);

    Hmnor->setText("1000");
    Hmhak->setText("100");
    Pevla->setText("100");
    Pocvet->setText("1");
    Pocpru->setText("4");
    Robr->SetItemIndex(0);
    Rkladky->SetItemIndex(0);
    Rohyb->SetItemIndex(0);
    Rpretiz->SetItemIndex(0);
    Rzatiz->SetItemIndex(1);
    // There is nothing to print until VypocetClick has succeeded once; it enables both buttons.
    Btisk->setEnabled(false);
    Bsave->setEnabled(false);

    // Kzakl gets no binding here; its text comes from the load type through RzatizClick, or from
    // the user.
    auto& ini = IniVazby::Instance();
    ini.Radio(72, Robr);
    ini.Radio(73, Rkladky);
    ini.Radio(74, Rohyb);
    ini.Radio(75, Rzatiz);
    ini.Radio(76, Rpretiz);
    ini.Edit(77, Hmnor);
    ini.Edit(78, Hmhak);
    ini.Edit(79, Pevla);
    ini.Edit(80, Pocvet);
    ini.Edit(81, Pocpru);
}

// The page is made without a parent; the tab widget takes ownership when the constructor adds it.
// The same holds for the other two pages.
QWidget* TFlano::budUsporadani() {
    auto* page = new QWidget;
    page->setObjectName("TabSheet1");
    auto* v = new QVBoxLayout(page);

    auto* groups = new QHBoxLayout;
    Robr = NovaSkupina("Robr", "Uspořádání lan", texty(ropes::kUsporadani), page);
    Rkladky = NovaSkupina("Rkladky", "Typ ložisek", texty(ropes::kLoziska), page);
    Rohyb = NovaSkupina("Rohyb", "Střídavý ohyb", texty(ropes::kOhyb), page);
    Bohybhelp = Otaznik("Bohybhelp", page);
    groups->addWidget(Robr);
    groups->addWidget(Rkladky);
    groups->addWidget(Rohyb);
    groups->addWidget(Bohybhelp, 0, Qt::AlignBottom);
    v->addLayout(groups);

    // both reevings in one frame, one of them visible
    auto* frame = new QFrame(page);
    frame->setObjectName("Ramobr");
    frame->setFrameShape(QFrame::Panel);
    frame->setFrameShadow(QFrame::Sunken);
    auto* stack = new QGridLayout(frame);
    stack->setContentsMargins(1, 1, 1, 1);
    Obrazek1 = new Obrazek(":/ropes/Obrazek1.svg", frame);
    Obrazek1->setObjectName("Obrazek1");
    Obrazek2 = new Obrazek(":/ropes/Obrazek2.svg", frame);
    Obrazek2->setObjectName("Obrazek2");
    // Both pictures share grid cell 0, 0 and have one size, so swapping them in RobrClick moves
    // nothing around them. The second starts hidden to match the initial choice, index 0.
    for (Obrazek* o : {Obrazek1, Obrazek2}) {
        o->setFixedSize(400, 353);
        o->SledujPrepinac();
        stack->addWidget(o, 0, 0);
    }
    Obrazek2->hide();
    // The picture size plus the one-pixel margin on each side: 400 + 2 by 353 + 2.
    frame->setFixedSize(402, 355);
    v->addWidget(frame, 0, Qt::AlignHCenter);
    v->addStretch();
    return page;
}

QWidget* TFlano::budCharakteristiky() {
    auto* page = new QWidget;
    page->setObjectName("TabSheet2");
    auto* v = new QVBoxLayout(page);

    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(3);
    int row = 0;
    // Each call fills the next grid row, with the caption in column 0 and the field in column 2.
    // Column 1 is left free for a help button.
    auto field = [&](const char* name, const char* caption) {
        auto* l = new QLabel(u(caption), page);
        auto* e = NoveEdit(name, l, page);
        e->setMaximumWidth(90);
        grid->addWidget(l, row, 0);
        grid->addWidget(e, row, 2);
        ++row;
        return e;
    };
    Hmnor = field("Hmnor", "Hmot.t &normového břemena [kg]");
    Button1Bnormhelp = Otaznik("Button1Bnormhelp", page);
    // Row 0 is the row of Hmnor, so that field must stay the first one added, or the button ends
    // up beside another.
    grid->addWidget(Button1Bnormhelp, 0, 1);
    Hmhak = field("Hmhak", "Vlastní &hmot. částí zvedaných\ns břemenem (hák, kleště ...) [kg]");
    Pocvet = field("Pocvet", "Počet větví lanového převo&du");
    Pocpru = field("Pocpru", "Počet nosných &průřezů\nv jedné větvi");
    Pevla = field("Pevla", "Jmenovitá p&evnost lana [kN]");
    grid->setColumnStretch(0, 1);
    v->addLayout(grid);

    Rzatiz = NovaSkupina("Rzatiz", "Typ zatížení", texty(ropes::kZatizeni), page);
    // The cast gives null if the group uses some other kind of layout; the spacing is then left
    // alone.
    if (auto* items = qobject_cast<QGridLayout*>(Rzatiz->layout())) items->setVerticalSpacing(0);
    v->addWidget(Rzatiz);

    auto* kRow = new QHBoxLayout;
    auto* kCaption = new QLabel(u("Součinitel bezpečnosti k"), page);
    QFont bold = kCaption->font();
    bold.setBold(true);
    kCaption->setFont(bold);
    NastavBarvu(kCaption, kCervena);
    Kzakl = NoveEdit("Kzakl", kCaption, page);
    Kzakl->setMaximumWidth(90);
    kRow->addWidget(kCaption, 1);
    kRow->addWidget(Kzakl);
    v->addLayout(kRow);

    // The table and the overload choice below it matter only for the load type kOstatni;
    // RzatizClick shows or hides the two together.
    Tabulka = budTabulku(page);
    v->addWidget(Tabulka);
    Rpretiz = NovaSkupina("Rpretiz", "Zařízení proti přetížení", texty(ropes::kPretizeni), page, 2);
    v->addWidget(Rpretiz);
    DrzMisto(Tabulka);
    DrzMisto(Rpretiz);
    v->addStretch();
    return page;
}

// Lays the table out in ten columns: two for the load range and two for each of the four ranges of
// cycles. Rows 0 to 2 hold headings, rows 3 to 5 the load ranges with their factors.
QFrame* TFlano::budTabulku(QWidget* parent) {
    auto* panel = new QFrame(parent);
    panel->setObjectName("Tabulka");
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    auto* g = new QGridLayout(panel);
    g->setSpacing(0);
    g->setContentsMargins(4, 4, 4, 4);

    // row ranges in columns 0 and 1, column ranges in pairs from column 2
    auto* loadHead = new QWidget(panel);
    auto* lh = new QHBoxLayout(loadHead);
    lh->setContentsMargins(2, 0, 2, 0);
    auto* loadCaption = new QLabel(u(" Poměrné zatížení lana (%)"), loadHead);
    loadCaption->setWordWrap(true);
    Bzatizhelp = Otaznik("Bzatizhelp", loadHead);
    lh->addWidget(loadCaption, 1);
    lh->addWidget(Bzatizhelp);
    // Covers rows 0 and 1 only, since row 2 of these columns holds the headings of the load range.
    g->addWidget(loadHead, 0, 0, 2, 2);

    auto* cycleHead = new QWidget(panel);
    auto* ch = new QHBoxLayout(cycleHead);
    ch->setContentsMargins(2, 0, 2, 0);
    ch->addStretch();
    ch->addWidget(new QLabel(u("Počet pracovních  cyklů lana za rok"), cycleHead));
    Bcyklushelp = Otaznik("Bcyklushelp", cycleHead);
    ch->addWidget(Bcyklushelp);
    ch->addStretch();
    // Eight columns, a pair for each of the four ranges of cycles.
    g->addWidget(cycleHead, 0, 2, 1, 8);

    for (int c = 0; c < 4; ++c) {
        // Range c takes columns 2 + 2c and 3 + 2c; the last one, c = 3, takes 8 and 9.
        g->addWidget(bunka(u("přes"), panel), 1, 2 + 2 * c);
        g->addWidget(bunka(u("do"), panel), 1, 3 + 2 * c);
        g->addWidget(bunka(u(ropes::kPocetCyklu[c].pres), panel), 2, 2 + 2 * c);
        g->addWidget(bunka(u(ropes::kPocetCyklu[c].po), panel), 2, 3 + 2 * c);
    }
    g->addWidget(bunka(u("přes"), panel), 2, 0);
    g->addWidget(bunka(u("do"), panel), 2, 1);
    for (int r = 0; r < 3; ++r) {
        g->addWidget(bunka(u(ropes::kPomerneZatizeni[r].pres), panel), 3 + r, 0);
        g->addWidget(bunka(u(ropes::kPomerneZatizeni[r].po), panel), 3 + r, 1);
        for (int c = 0; c < 4; ++c) {
            QLabel* value = bunka(u(ropes::kTabulkaK[r][c]), panel);
            // Row first, then column: the factor at r = 1, c = 2 is named Tabk12.
            value->setObjectName(QStringLiteral("Tabk%1%2").arg(r).arg(c));
            // A factor spans both columns of its range, so c = 2 covers columns 6 and 7 under its
            // two limits.
            g->addWidget(value, 3 + r, 2 + 2 * c, 1, 2);
        }
    }
    // the ranges side by side in columns of one width, each wide enough for
    // the widest figure with room to the cell border; the two load columns
    // hold their heading on two lines, its first two words on the first
    const QFontMetrics fm = panel->fontMetrics();
    // Entry 2 is taken as the widest figure; if the table of cycles changes, this index must point
    // to the new widest one.
    const int cycles = fm.horizontalAdvance(u(ropes::kPocetCyklu[2].po)) + 14;
    // The caption begins with a space. Without trimming, the first section would be empty and only
    // one word would be measured instead of "Poměrné zatížení".
    const QString firstLine = loadCaption->text().trimmed().section(QLatin1Char(' '), 0, 1);
    // Halved because the heading stretches over two columns, which share the width of the text and
    // the help button.
    const int load = (fm.horizontalAdvance(firstLine) + Bzatizhelp->width() + 24) / 2;
    for (int c = 0; c < 10; ++c) {
        g->setColumnStretch(c, 1);
        // The load columns take the larger of the two widths, so they never get narrower than the
        // columns of cycles.
        g->setColumnMinimumWidth(c, c < 2 ? std::max(load, cycles) : cycles);
    }
    return panel;
}

// The rows are driven by a table that holds the address of each member pointer, and the loop
// stores the new label through it. Another result needs a member, a row here, and its own handling
// in ZobrazVysl, NulujVysl and Tisk.
QWidget* TFlano::budVysledky() {
    auto* page = new QWidget;
    page->setObjectName("TabSheet3");
    auto* v = new QVBoxLayout(page);
    auto* grid = new QGridLayout;
    const struct {
        const char* caption;
        const char* name;
        const char* unit;
        HodnotaPopisek** label;
    } rows[] = {
        {"Zatížení lana", "Zatiz", "[kN]", &Zatiz},
        {"Dovolené zatížení lana", "Zatizd", "[kN]", &Zatizd},
        {"Celková účinnost převodu", "Etacelk", "", &Etacelk},
        {"Celková bezpečnost", "Kcelko", "", &Kcelko},
        {"Celková požadovaná bezpečnost", "Kpozad", "", &Kpozad},
    };
    int r = 0;
    for (const auto& row : rows) {
        auto* caption = new QLabel(u(row.caption), page);
        *row.label = NovyVysledek(row.name, page);
        (*row.label)->setMinimumWidth(100);
        (*row.label)->NastavPopis(caption);
        grid->addWidget(caption, r, 0);
        grid->addWidget(*row.label, r, 1);
        grid->addWidget(new QLabel(u(row.unit), page), r, 2);
        ++r;
    }
    grid->setColumnStretch(0, 1);
    grid->setColumnMinimumWidth(2, 30);
    v->addLayout(grid);
    Kvysle = NovyVysledek("Kvysle", page);
    Kvysle->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Kvysle->setWordWrap(true);
    // The verdict has no caption label on the page, so its description is given as text.
    Kvysle->NastavPopis(u("Hodnocení"));
    v->addSpacing(12);
    v->addWidget(Kvysle);
    v->addStretch();
    return page;
}

// Brings the window to a consistent start: results blank, printing off, and the derived values
// recomputed from whatever is selected now. RzatizClick must come before RpretizClick, because it
// may reset the overload choice from which f is then read.
void TFlano::FormActivate() {
    NulujVysl();
    RobrClick();
    RkladkyClick();
    RohybClick();
    RzatizClick();
    RpretizClick();
    Btisk->setEnabled(false);
    Bsave->setEnabled(false);
}

// One picture is visible at a time: index 0 shows the first, anything else the second.
void TFlano::RobrClick() {
    Obrazek1->setVisible(Robr->ItemIndex() == 0);
    Obrazek2->setVisible(Robr->ItemIndex() != 0);
}

void TFlano::RkladkyClick() { eta = ropes::Polozka(ropes::kLoziska, Rkladky->ItemIndex()).hodnota; }

void TFlano::RohybClick() { deltak = ropes::Polozka(ropes::kOhyb, Rohyb->ItemIndex()).hodnota; }

void TFlano::RpretizClick() { f = ropes::Polozka(ropes::kPretizeni, Rpretiz->ItemIndex()).hodnota; }

// Each call overwrites Kzakl with the factor text of the selected load type, so a factor typed
// earlier is lost. Only kOstatni leaves the field open for typing and shows the table to pick
// from.
void TFlano::RzatizClick() {
    const int i = Rzatiz->ItemIndex();
    Kzakl->setText(u(ropes::Polozka(ropes::kZatizeni, i).k));
    const bool ostatni = i == ropes::kOstatni;
    Kzakl->setEnabled(ostatni);
    Tabulka->setVisible(ostatni);
    Rpretiz->setVisible(ostatni);
    // the overload protection only counts with the factor from the table
    if (!ostatni) Rpretiz->SetItemIndex(0);
}

// Goes through all the fields even after one has failed. On false, zadani may therefore hold a mix
// of new and earlier values and must not be used for a calculation.
bool TFlano::DosadZadani() {
    bool ok = true;
    auto real = [&ok](QLineEdit* e, double& v) {
        // A field that yields no value leaves the old number in place and only clears ok.
        if (const auto x = PrepisPole(e, 2)) v = *x;
        else ok = false;
    };
    auto whole = [&ok](QLineEdit* e, long long& v) {
        const long long x = CtiCele(text(e));
        // The range is checked before anything is stored, so a rejected count changes neither
        // zadani nor the field.
        if (!VejdeSe(static_cast<double>(x))) {
            ok = false;
            return;
        }
        v = x;
        // Writing the parsed number back makes the field show exactly what will be calculated
        // with.
        e->setText(QString::number(v));
    };
    real(Hmnor, zadani.Q);
    real(Hmhak, zadani.G);
    whole(Pocvet, zadani.i);
    whole(Pocpru, zadani.n);
    real(Pevla, zadani.Fp);
    real(Kzakl, zadani.k);
    return ok;
}

// Works on copies of the two count texts. When ropes::KontrolaZad returns true, the copies go back
// to the fields as it left them and the user is told. It does not touch zadani, so the caller has
// to read the fields again.
void TFlano::KontrolaZad() {
    std::string vet = text(Pocvet), pru = text(Pocpru);
    if (!ropes::KontrolaZad(vet, pru)) return;
    Pocvet->setText(QString::fromStdString(vet));
    Pocpru->setText(QString::fromStdString(pru));
    Sluzby().Beep();
    Sluzby().Message(this, u(ropes::kChybaZadani));
}

void TFlano::VypocetClick() {
    if (!DosadZadani()) {
        // a number too large to show is no input: nothing is computed
        Sluzby().Beep();
        Sluzby().Message(this, u(ropes::kMimoRozsah));
        return;
    }
    KontrolaZad();
    // The second reading picks up counts that KontrolaZad may have rewritten; without it the
    // calculation would use the numbers from before the correction.
    DosadZadani();
    // The choices are copied in just before the calculation, since DosadZadani fills only the
    // typed values.
    zadani.obrazek2 = Robr->ItemIndex() == 1;
    zadani.eta = eta;
    zadani.deltaK = deltak;
    zadani.f = f;
    const auto r = ropes::SpoctiLano(zadani);
    // An empty vysledky means the calculation was refused, and chyba then holds the text for the
    // user. Below this block the results may be dereferenced.
    if (!r.vysledky) {
        // the results and the print buttons stay as they were
        Sluzby().Beep();
        Sluzby().Message(this, QString::fromStdString(r.chyba));
        return;
    }
    ZobrazVysl(*r.vysledky);
    PageControl1->setCurrentWidget(TabSheet3);
    Btisk->setEnabled(true);
    Bsave->setEnabled(true);
}

// The permitted load is not part of v: it is the typed rope strength in zadani. The function
// therefore has to be called while zadani still holds the input that v was computed from.
void TFlano::ZobrazVysl(const ropes::VysledkyLana& v) {
    auto put = [](HodnotaPopisek* l, double x) { l->setText(QString::fromStdString(PisCislo(x, 3))); };
    put(Zatiz, v.F);
    put(Zatizd, zadani.Fp);
    put(Etacelk, v.etac);
    put(Kcelko, v.kc);
    put(Kpozad, v.kp);
    // The verdict is given the full values, not the texts shown above, so formatting the figures
    // cannot change it.
    NastavVerdikt(Kvysle, u(ropes::Hodnoceni(v.kc, v.kp)));
}

// Clears only the labels; the print buttons are switched off separately in FormActivate.
void TFlano::NulujVysl() {
    for (HodnotaPopisek* l : {Zatiz, Zatizd, Etacelk, Kcelko, Kpozad, Kvysle}) l->setText(" ");
}

// Takes a snapshot of the controls for both printing and saving. The texts are copied as
// displayed, so the figures in the report have the same form as those on screen.
ReportLines TFlano::Tisk() const {
    ropes::ZpravaLana z;
    z.Robr = Robr->ItemIndex();
    z.Rkladky = Rkladky->ItemIndex();
    z.Rohyb = Rohyb->ItemIndex();
    z.Rpretiz = Rpretiz->ItemIndex();
    z.Rzatiz = Rzatiz->ItemIndex();
    z.Hmnor = text(Hmnor);
    z.Hmhak = text(Hmhak);
    z.Pevla = text(Pevla);
    z.Pocvet = text(Pocvet);
    z.Pocpru = text(Pocpru);
    z.Kzakl = text(Kzakl);
    z.Zatiz = text(Zatiz);
    z.Zatizd = text(Zatizd);
    z.Etacelk = text(Etacelk);
    z.Kcelko = text(Kcelko);
    z.Kpozad = text(Kpozad);
    z.Kvysle = text(Kvysle);
    // The namespace is required: a bare Tisk would find this member function instead.
    return ropes::Tisk(z);
}

void TFlano::BtiskClick() { TiskniZpravu(this, Tisk()); }

void TFlano::BsaveClick() { UlozZpravu(this, u(ropes::kSouborZpravy), u(ropes::kTitulUlozeni), Tisk()); }

void TFlano::KonecClick() { accept(); }

} // namespace mervik
