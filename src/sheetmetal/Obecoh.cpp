#include "Obecoh.h"

#include "common/Picture.h"
#include "common/Services.h"
#include "common/core/Numbers.h"
#include "sheetmetal/Obzadej.h"
#include "sheetmetal/Pole.h"
#include "sheetmetal/Scal.h"
#include "sheetmetal/core/Desetina.h"
#include "sheetmetal/core/ObecnyOhyb.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace mervik {

TFobecoh* Fobecoh = nullptr;


TFobecoh::TFobecoh(QWidget* parent)
    : CalcWindow("Fobecoh", QString::fromUtf8("Výpočet rozvinuté délky pro obecný ohyb"), 4, parent) {
    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(8, 8, 8, 8);

    auto* buttons = new QHBoxLayout;
    Ostr = Tlacitko("Ostr", "Ostrý úhel", this);
    Tup = Tlacitko("Tup", "Tupý úhel", this);
    Bscale = Tlacitko("Bscale", "Měřítko", this);
    Konec = Tlacitko("Konec", "Konec", this);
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
    Lt = PopisekHodnoty("Lt", Panel2, false);
    R = PopisekHodnoty("R", Panel2, false);
    Alfa = PopisekHodnoty("Alfa", Panel2, false);
    Ma = PopisekHodnoty("Ma", Panel2, false);
    Mb = PopisekHodnoty("Mb", Panel2, false);
    Va = PopisekHodnoty("Va", Panel2, false);
    Vb = PopisekHodnoty("Vb", Panel2, false);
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
    Label18 = new QLabel("M 1:X", Panel3);
    Label18->setObjectName("Label18");
    Label18->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    out->addWidget(full, 1, 1);
    out->addWidget(Label18, 1, 2);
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
    for (Obrazek* p : {Image1, Image2}) {
        pictures->addWidget(p, 0, 0, Qt::AlignLeft | Qt::AlignTop);
        p->SledujPrepinac();
        p->hide();
    }
    Panel1->setFixedSize(329 + 15, 353 + 15);
    body->addWidget(Panel1, 0, Qt::AlignTop);
    top->addLayout(body);

    connect(Ostr, &QPushButton::clicked, this, &TFobecoh::OstrClick);
    connect(Tup, &QPushButton::clicked, this, &TFobecoh::TupClick);
    connect(Bscale, &QPushButton::clicked, this, &TFobecoh::BscaleClick);
    connect(Konec, &QPushButton::clicked, this, &TFobecoh::KonecClick);

    Nuluj();
}

TFobecoh::~TFobecoh() {
    if (Fobecoh == this) Fobecoh = nullptr;
}

void TFobecoh::Nuluj() {
    for (QLabel* l : {Lt, R, Alfa, Ma, Mb, Va, Vb, Ll, Lo, Lx, Vma, Vmb, Vva, Vvb, Lml, Lmo, Lmx, Vmma, Vmmb, Vmva, Vmvb})
        l->setText(kPrazdne);
}

void TFobecoh::FormActivate() {
    for (Obrazek* p : {Image1, Image2}) p->hide();
    Panel1->setFixedSize(Image1->width() + 15, Image1->height() + 15);
    if (layout()) layout()->activate();
    Nuluj();
    UkazMerit();
}

void TFobecoh::zobraz(bool tupy) {
    if (!Fobzadej) return;
    auto z = Fobzadej->Zadani;
    // the known pair is the one the dialog shows now
    z.zname = Fobzadej->RadioZad->ItemIndex() == 1 ? sheetmetal::ZnamePary::ab : sheetmetal::ZnamePary::AB;
    const auto v = tupy ? sheetmetal::VysledkyTupy(z) : sheetmetal::VysledkyOstry(z);
    const auto m = v ? sheetmetal::VMeritku(*v, Merit.k) : std::nullopt;
    if (!m) {
        Nuluj();
        Sluzby().Beep();
        Sluzby().Message(this, QString::fromUtf8(sheetmetal::kMimoRozsah));
        return;
    }
    Lt->setText(Hodnota(z.t));
    R->setText(Hodnota(z.R));
    Alfa->setText(Hodnota(z.alfa));
    Ll->setText(Hodnota(v->L));
    Lml->setText(HodnotaMeritka(m->L));
    Lo->setText(Hodnota(v->o));
    Lmo->setText(HodnotaMeritka(m->o));
    Lx->setText(Hodnota(v->X1));
    Lmx->setText(HodnotaMeritka(m->X1));
    if (z.zname == sheetmetal::ZnamePary::AB) {
        Va->setText(Hodnota(z.A));
        Vb->setText(Hodnota(z.B));
        Vma->setText(Hodnota(v->a));
        Vmma->setText(HodnotaMeritka(m->a));
        Vmb->setText(Hodnota(v->b));
        Vmmb->setText(HodnotaMeritka(m->b));
    } else {
        Ma->setText(Hodnota(z.a));
        Mb->setText(Hodnota(z.b));
        Vva->setText(Hodnota(v->A));
        Vmva->setText(HodnotaMeritka(m->A));
        Vvb->setText(Hodnota(v->B));
        Vmvb->setText(HodnotaMeritka(m->B));
    }
}

void TFobecoh::VysledkyOstry() { zobraz(false); }

void TFobecoh::VysledkyTupy() { zobraz(true); }

void TFobecoh::zadej(Pripad pripad) {
    const bool tupy = pripad == Pripad::Tupy;
    Ohyb = pripad;
    Obrazek* picture = tupy ? Image2 : Image1;
    Image1->setVisible(!tupy);
    Image2->setVisible(tupy);
    if (!Fobzadej) return;
    // the dialog opens with an angle that suits the command; what is typed
    // there is used as typed
    const double alfa = CtiCislo(Fobzadej->Ealfa->text().toStdString());
    const double shown = tupy ? sheetmetal::UhelProTupy(alfa) : sheetmetal::UhelProOstry(alfa);
    Fobzadej->Ealfa->setText(QString::fromStdString(PisCislo(shown, 1)));
    Fobzadej->Potvrzeno = false;
    Sluzby().ShowModal(Fobzadej);
    Nuluj();
    if (!Fobzadej->Potvrzeno) picture->hide();
    else if (tupy) VysledkyTupy();
    else VysledkyOstry();
}

void TFobecoh::OstrClick() { zadej(Pripad::Ostry); }

void TFobecoh::TupClick() { zadej(Pripad::Tupy); }

void TFobecoh::BscaleClick() {
    if (Fscal) Sluzby().ShowModal(Fscal);
    UkazMerit();
    if (Ll->text() == kPrazdne) return;
    if (Ohyb == Pripad::Tupy) VysledkyTupy();
    else VysledkyOstry();
}

void TFobecoh::KonecClick() { accept(); }

} // namespace mervik
