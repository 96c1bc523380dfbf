// SPDX-License-Identifier: GPL-3.0-or-later
#include "Prumer.h"

#include "common/IniBinding.h"
#include "common/Services.h"
#include "common/core/Numbers.h"
#include "tubes/core/TubeLimits.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace mervik {

namespace {
// Computes the limit dimensions of a tube from two typed numbers and shows them in six labels. The
// window's constructor builds the fields and labels, and a click on Vypocet runs VypocetClick,
// which reads both fields, hands them to tubes::UrciMezniRozmery and passes the outcome to
// PisVysledky. The labels are the only place the results are kept: FormActivate empties them, and
// a refused computation leaves them untouched.
QFrame* panel(QWidget* parent) {
    auto* f = new QFrame(parent);
    f->setFrameShape(QFrame::StyledPanel);
    f->setFrameShadow(QFrame::Raised);
    return f;
}
} // namespace

TFprumer::TFprumer(QWidget* parent)
    : CalcWindow("Fprumer", QString::fromUtf8("Výpočet  mezních rozměrů trubek dle ČSN 42 5715 "), 5, parent) {
    auto* top = new QVBoxLayout(this);

    auto* buttons = new QHBoxLayout;
    Vypocet = new QPushButton(QString::fromUtf8("&Výpočet"), this);
    Vypocet->setObjectName("Vypocet");
    Konec = new QPushButton("&Konec", this);
    Konec->setObjectName("Konec");
    buttons->addWidget(Vypocet);
    buttons->addStretch();
    buttons->addWidget(Konec);
    top->addLayout(buttons);

    auto* in = panel(this);
    auto* inGrid = new QGridLayout(in);
    auto* lD = new QLabel(QString::fromUtf8("Vnější &pruměr trubky  [mm]"), in);
    Vprum = NoveEdit("Vprum", lD, in);
    auto* ls = new QLabel(QString::fromUtf8("&Síla stěny [mm]"), in);
    Silste = NoveEdit("Silste", ls, in);
    Vprum->setText("100");
    Silste->setText("10");
    inGrid->addWidget(lD, 0, 0);
    inGrid->addWidget(Vprum, 0, 1);
    inGrid->addWidget(ls, 1, 0);
    inGrid->addWidget(Silste, 1, 1);
    top->addWidget(in);

    auto* out = panel(this);
    auto* outGrid = new QGridLayout(out);
    // Each row carries the address of a label member, so the loop below both creates the label and
    // fills the member. The members have no value before that, so nothing may use them earlier.
    const struct {
        const char* caption;
        const char* name;
        HodnotaPopisek** label;
    } rows[] = {
        {"Minimální vnější pruměr trubky", "Odmin", &Odmin},
        {"Maximální vnější průměr trubky", "Odmax", &Odmax},
        {"Minimální tloušťka stěny", "Smin", &Smin},
        {"Maximální tloušťka stěny", "Smax", &Smax},
        {"Minimální vnitřní průměr", "Idmin", &Idmin},
        {"Maximální vnitřní průměr", "Idmax", &Idmax},
    };
    int r = 0;
    for (const auto& row : rows) {
        auto* caption = new QLabel(QString::fromUtf8(row.caption), out);
        *row.label = NovyVysledek(row.name, out);
        (*row.label)->setMinimumWidth(90);
        (*row.label)->NastavPopis(caption);
        outGrid->addWidget(caption, r, 0);
        outGrid->addWidget(*row.label, r, 1);
        ++r;
    }
    outGrid->setColumnMinimumWidth(1, 100);
    top->addWidget(out);
    in->setMinimumWidth(421);

    connect(Vypocet, &QPushButton::clicked, this, &TFprumer::VypocetClick);
    connect(Konec, &QPushButton::clicked, this, &TFprumer::KonecClick);
    // In a Qt dialog the default button answers Enter, so a typed value can be computed without
    // the mouse.
    Vypocet->setDefault(true);

    IniVazby::Instance().Edit(82, Vprum);
    IniVazby::Instance().Edit(83, Silste);
}

void TFprumer::Nuluj() {
    // Only the results are emptied; the two inputs keep their text.
    for (HodnotaPopisek* l : {Odmin, Odmax, Smin, Smax, Idmin, Idmax}) l->setText(QString());
}

void TFprumer::FormActivate() { Nuluj(); }

void TFprumer::VypocetClick() {
    // Both fields are read before either is tested, so the second is processed even when the first
    // gives no number.
    const auto D = PrepisPole(Vprum, 1);
    const auto s = PrepisPole(Silste, 1);
    // A field without a number and a limit that is not finite both end as an empty optional and
    // share the one refusal below.
    auto r = D && s ? tubes::UrciMezniRozmery(*D, *s) : std::nullopt;
    if (!r) {
        // the results of the last computation stay on show
        Sluzby().Beep();
        Sluzby().Message(this, QString::fromUtf8(tubes::kMimoRozsah));
        return;
    }
    // With the preset 100 and 10 this shows 99 and 101.5 outside, 8.5 and 11.25 for the wall, 76.5
    // and 84.5 inside.
    PisVysledky(r->Dmin, r->Dmax, r->smin, r->smax, r->dmin, r->dmax);
}

// Six arguments of the same type: the compiler can't catch a swapped pair, so keep the order of
// the call in VypocetClick.
void TFprumer::PisVysledky(double Dmin, double Dmax, double smin, double smax, double dmin, double dmax) {
    auto put = [](HodnotaPopisek* l, double v) { l->setText(QString::fromStdString(PisCislo(v, 2))); };
    put(Odmin, Dmin);
    put(Odmax, Dmax);
    put(Smin, smin);
    put(Smax, smax);
    put(Idmin, dmin);
    put(Idmax, dmax);
}

void TFprumer::KonecClick() { accept(); }

} // namespace mervik
