// SPDX-License-Identifier: GPL-3.0-or-later
#include "Obecoh.h"

#include "common/Picture.h"
#include "common/Services.h"
#include "sheetmetal/Obzadej.h"
#include "sheetmetal/Pole.h"
#include "sheetmetal/Scal.h"
#include "sheetmetal/core/Desetina.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace mervik {

// Shows the developed length of one bend, at full size and at the drawing scale. The acute and
// obtuse commands share zadej, which runs the input dialog and hands its data to zobraz to
// calculate and display. zobraz remembers the accepted inputs and the case in zadani_ and Ohyb, so
// a change of scale can recalculate without asking again. The text of Ll tells whether a result is
// on show: kPrazdne means none.
TFobecoh::TFobecoh(QWidget* parent)
    : CalcWindow("Fobecoh", QString::fromUtf8("Výpočet rozvinuté délky pro obecný ohyb"), 4, parent) {
    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(8, 8, 8, 8);

    auto* buttons = new QHBoxLayout;
    Ostr = Tlacitko("Ostr", "&Ostrý úhel", this);
    Tup = Tlacitko("Tup", "&Tupý úhel", this);
    Bscale = Tlacitko("Bscale", "&Měřítko", this);
    Konec = Tlacitko("Konec", "&Konec", this);
    for (QPushButton* b : {Ostr, Tup, Bscale}) buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(Konec);
    top->addLayout(buttons);

    auto* body = new QHBoxLayout;
    auto* left = new QVBoxLayout;

    Panel2 = SnizenyPanel("Panel2", this);
    auto* in = new QGridLayout(Panel2);
    in->setVerticalSpacing(2);
    in->addWidget(TucnyPopisek(QString::fromUtf8("Zadané hodnoty [mm]"), Panel2), 0, 0, 1, 5);
    // The labels made here are children of Panel2, so the panel must be created before the first
    // call.
    auto vstup = [this](const char* name) { return PopisekHodnoty(name, Panel2, false, kVzorZadani); };
    Lt = vstup("Lt");
    R = vstup("R");
    Alfa = vstup("Alfa");
    Ma = vstup("Ma");
    Mb = vstup("Mb");
    Va = vstup("Va");
    Vb = vstup("Vb");
    // sheet and angle on the left, the given pair on the right
    RadekHodnoty(in, 1, 0, "t", Lt, Panel2);
    RadekHodnoty(in, 2, 0, "R", R, Panel2);
    RadekHodnoty(in, 3, 0, "Alfa [deg]", Alfa, Panel2);
    RadekHodnoty(in, 1, 3, "a", Ma, Panel2);
    RadekHodnoty(in, 2, 3, "b", Mb, Panel2);
    RadekHodnoty(in, 3, 3, "A", Va, Panel2);
    RadekHodnoty(in, 4, 3, "B", Vb, Panel2);
    in->setColumnMinimumWidth(2, 16); // between the two groups
    left->addWidget(Panel2);

    Panel3 = SnizenyPanel("Panel3", this);
    auto* out = new QGridLayout(Panel3);
    out->setVerticalSpacing(2);
    out->addWidget(TucnyPopisek(QString::fromUtf8("Výsledky [mm] :"), Panel3), 0, 0, 1, 3);
    auto* full = new QLabel("M 1:1", Panel3);
    full->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label18 = ZahlaviMeritka("Label18", Panel3);
    out->addWidget(full, 1, 1);
    out->addWidget(Label18, 1, 2);
    // Each row gives the caption, the object names of the full-size and scaled labels, and the
    // addresses of the members that receive them. RadkyVysledku must run before anything uses
    // these pointers.
    const RadekVysledku rows[] = {
        {"L", "Ll", "Lml", &Ll, &Lml},       {"o", "Lo", "Lmo", &Lo, &Lmo},       {"X1", "Lx", "Lmx", &Lx, &Lmx},
        {"a", "Vma", "Vmma", &Vma, &Vmma}, {"b", "Vmb", "Vmmb", &Vmb, &Vmmb}, {"A", "Vva", "Vmva", &Vva, &Vmva},
        {"B", "Vvb", "Vmvb", &Vvb, &Vmvb},
    };
    RadkyVysledku(out, 2, Panel3, rows);
    left->addWidget(Panel3);
    left->addStretch();
    body->addLayout(left);

    Panel1 = SnizenyPanel("Panel1", this);
    auto* pictures = new QGridLayout(Panel1);
    pictures->setContentsMargins(6, 6, 0, 0);
    Image1 = ObrazekProfilu("Image1", ":/sheetmetal/ohyb_ostry.svg", Panel1);
    Image2 = ObrazekProfilu("Image2", ":/sheetmetal/ohyb_tupy.svg", Panel1);
    // Both pictures occupy the same grid cell, so they start hidden and zadej shows one at a time.
    for (Obrazek* p : {Image1, Image2}) {
        pictures->addWidget(p, 0, 0, Qt::AlignLeft | Qt::AlignTop);
        p->SledujPrepinac();
        p->hide();
    }
    // Gives 344 by 368 as a starting size; FormActivate replaces it with the size of Image1 plus
    // 15 each way.
    Panel1->setFixedSize(329 + 15, 353 + 15);
    body->addWidget(Panel1, 0, Qt::AlignTop);
    top->addLayout(body);

    connect(Ostr, &QPushButton::clicked, this, &TFobecoh::OstrClick);
    connect(Tup, &QPushButton::clicked, this, &TFobecoh::TupClick);
    connect(Bscale, &QPushButton::clicked, this, &TFobecoh::BscaleClick);
    connect(Konec, &QPushButton::clicked, this, &TFobecoh::KonecClick);

    // Nuluj writes to all the value labels, so it can run only once both panels are filled.
    Nuluj();
    UkazMerit();
}

// Blanks the display only. zadani_ and Ohyb keep their contents, but with Ll blank BscaleClick
// will not use them.
void TFobecoh::Nuluj() {
    for (HodnotaPopisek* l :
         {Lt, R, Alfa, Ma, Mb, Va, Vb, Ll, Lo, Lx, Vma, Vmb, Vva, Vvb, Lml, Lmo, Lmx, Vmma, Vmmb, Vmva, Vmvb})
        l->setText(kPrazdne);
}

// The namespace is spelled out because inside the class the plain name finds this member, which
// takes no argument.
void TFobecoh::UkazMerit() { mervik::UkazMerit(this); }

void TFobecoh::NastavPopisMeritka(const QString& caption) { Label18->setText(caption); }

// Activation starts the window empty: pictures hidden, values blanked and the scale caption
// refreshed.
void TFobecoh::FormActivate() {
    for (Obrazek* p : {Image1, Image2}) p->hide();
    Panel1->setFixedSize(Image1->width() + 15, Image1->height() + 15);
    if (layout()) layout()->activate();
    Nuluj();
    UkazMerit();
}

void TFobecoh::mimoRozsah() {
    Sluzby().Beep();
    Sluzby().Message(this, QString::fromUtf8(sheetmetal::kMimoRozsah));
}

// The calculation comes before any change, so a refusal leaves the labels, zadani_ and Ohyb as
// they were. True means the full-size result is shown, even when the scaled column was refused and
// stays blank.
bool TFobecoh::zobraz(const sheetmetal::ZadaniOhybu& z, Pripad pripad) {
    const auto v = pripad == Pripad::Tupy ? sheetmetal::VysledkyTupy(z) : sheetmetal::VysledkyOstry(z);
    if (!v) {
        mimoRozsah();
        return false;
    }
    zadani_ = z;
    Ohyb = pripad;
    // Blanking first matters because only one pair is written below as input and the other as
    // result. With A and B given, Ma, Mb, Vva and Vvb must not keep values from an earlier run.
    Nuluj();
    const bool AB = z.zname == sheetmetal::ZnamePary::AB;
    Lt->setText(Hodnota(z.t));
    R->setText(Hodnota(z.R));
    Alfa->setText(Hodnota(z.alfa));
    Ll->setText(Hodnota(v->L));
    Lo->setText(Hodnota(v->o));
    Lx->setText(Hodnota(v->X1));
    if (AB) {
        Va->setText(Hodnota(z.A));
        Vb->setText(Hodnota(z.B));
        Vma->setText(Hodnota(v->a));
        Vmb->setText(Hodnota(v->b));
    } else {
        Ma->setText(Hodnota(z.a));
        Mb->setText(Hodnota(z.b));
        Vva->setText(Hodnota(v->A));
        Vvb->setText(Hodnota(v->B));
    }
    // Scaling starts from the unrounded results in v, not from the text in the labels.
    const auto m = sheetmetal::VMeritku(*v, Merit.k);
    // out of range the scaled column alone is refused
    if (!m) {
        mimoRozsah();
        return true;
    }
    Lml->setText(HodnotaMeritka(m->L));
    Lmo->setText(HodnotaMeritka(m->o));
    Lmx->setText(HodnotaMeritka(m->X1));
    if (AB) {
        Vmma->setText(HodnotaMeritka(m->a));
        Vmmb->setText(HodnotaMeritka(m->b));
    } else {
        Vmva->setText(HodnotaMeritka(m->A));
        Vmvb->setText(HodnotaMeritka(m->B));
    }
    return true;
}

// Here z in zobraz refers to zadani_ itself, so storing it there changes nothing.
void TFobecoh::VysledkyOstry() { zobraz(zadani_, Pripad::Ostry); }

void TFobecoh::VysledkyTupy() { zobraz(zadani_, Pripad::Tupy); }

// Switches the picture before the dialog opens, so it matches the command while the user types.
// Three endings follow: Cancel blanks the window, an accepted calculation keeps the new picture,
// and a refused one brings back the earlier visibility.
void TFobecoh::zadej(Pripad pripad) {
    const bool tupy = pripad == Pripad::Tupy;
    // isHidden() tells whether a picture was itself hidden, whatever the state of its parent
    // window; isVisible() would also depend on the parents.
    const bool before1 = !Image1->isHidden(), before2 = !Image2->isHidden();
    Obrazek* picture = tupy ? Image2 : Image1;
    Image1->setVisible(!tupy);
    Image2->setVisible(tupy);
    auto* d = Dialog<TFobzadej>(this);
    if (!d) return;
    // the dialog opens with an angle that suits the command; what is typed
    // there is used as typed
    const double alfa = d->UhelPole();
    d->NastavUhelPole(tupy ? sheetmetal::UhelProTupy(alfa) : sheetmetal::UhelProOstry(alfa));
    // Cleared before showing, so a true value left from an earlier run of the same dialog object
    // cannot count as confirmation.
    d->Potvrzeno = false;
    Sluzby().ShowModal(d);
    if (!d->Potvrzeno) {
        Nuluj();
        picture->hide();
        return;
    }
    auto z = d->Zadani;
    // the known pair is the one the dialog shows now
    z.zname = d->Zname();
    if (zobraz(z, pripad)) return;
    // refused: the result on show keeps its picture
    Image1->setVisible(before1);
    Image2->setVisible(before2);
}

void TFobecoh::OstrClick() { zadej(Pripad::Ostry); }

void TFobecoh::TupClick() { zadej(Pripad::Tupy); }

void TFobecoh::BscaleClick() {
    if (auto* d = Dialog<TFscal>(this)) Sluzby().ShowModal(d);
    // Runs however the scale dialog ended, and also when there is no result to recalculate.
    UkazMerit();
    if (Ll->text() == kPrazdne) return;
    // Ohyb picks the same calculation that produced the result on show, since zadani_ does not
    // record the command.
    if (Ohyb == Pripad::Tupy) VysledkyTupy();
    else VysledkyOstry();
}

void TFobecoh::KonecClick() { accept(); }

} // namespace mervik
