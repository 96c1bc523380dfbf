// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ohybhlme.h"

#include "common/Picture.h"
#include "common/Services.h"
#include "sheetmetal/Czadej.h"
#include "sheetmetal/Lzadej.h"
#include "sheetmetal/Pole.h"
#include "sheetmetal/Scal.h"
#include "sheetmetal/Uzadej.h"
#include "sheetmetal/core/Desetina.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace mervik {

using sheetmetal::VysledkyProfilu;

TFohybhlme::TFohybhlme(QWidget* parent)
    : CalcWindow("Fohybhlme", QString::fromUtf8("Výpočet rozvinuté délky plechů"), 3, parent) {
    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(8, 8, 8, 8);

    auto* buttons = new QHBoxLayout;
    Lo = Tlacitko("Lo", "&L - profil", this);
    Uo = Tlacitko("Uo", "&U - profil", this);
    Zo = Tlacitko("Zo", "&Z - profil", this);
    Co = Tlacitko("Co", "&C - profil", this);
    Bscale = Tlacitko("Bscale", "&Měřítko", this);
    Konec = Tlacitko("Konec", "&Konec", this);
    for (QPushButton* b : {Lo, Uo, Zo, Co, Bscale}) buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(Konec);
    top->addLayout(buttons);

    auto* body = new QHBoxLayout;
    auto* left = new QVBoxLayout;

    Panel2 = SnizenyPanel("Panel2", this);
    auto* in = new QGridLayout(Panel2);
    in->setVerticalSpacing(2);
    in->addWidget(TucnyPopisek(QString::fromUtf8("Zadané hodnoty [mm] :"), Panel2), 0, 0, 1, 5);
    auto vstup = [this](const char* name) { return PopisekHodnoty(name, Panel2, false, kVzorZadani); };
    Lt = vstup("Lt");
    La = vstup("La");
    Lb = vstup("Lb");
    Lc = vstup("Lc");
    Ld = vstup("Ld");
    Le = vstup("Le");
    Lr1 = vstup("Lr1");
    Lr2 = vstup("Lr2");
    Lr3 = vstup("Lr3");
    Lr4 = vstup("Lr4");
    // the legs down the left, thickness and radii on the right
    RadekHodnoty(in, 1, 0, "A", La, Panel2);
    RadekHodnoty(in, 2, 0, "B", Lb, Panel2);
    RadekHodnoty(in, 3, 0, "C", Lc, Panel2);
    RadekHodnoty(in, 4, 0, "D", Ld, Panel2);
    RadekHodnoty(in, 5, 0, "E", Le, Panel2);
    RadekHodnoty(in, 1, 3, "t", Lt, Panel2);
    RadekHodnoty(in, 2, 3, "R1", Lr1, Panel2);
    RadekHodnoty(in, 3, 3, "R2", Lr2, Panel2);
    RadekHodnoty(in, 4, 3, "R3", Lr3, Panel2);
    RadekHodnoty(in, 5, 3, "R4", Lr4, Panel2);
    in->setColumnMinimumWidth(2, 16); // between the two groups
    left->addWidget(Panel2);

    Panel3 = SnizenyPanel("Panel3", this);
    auto* out = new QGridLayout(Panel3);
    out->setVerticalSpacing(2);
    out->addWidget(TucnyPopisek(QString::fromUtf8("Výsledky [mm] :"), Panel3), 0, 0, 1, 3);
    auto* full = new QLabel("M 1:1", Panel3);
    full->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label19 = ZahlaviMeritka("Label19", Panel3);
    out->addWidget(full, 1, 1);
    out->addWidget(Label19, 1, 2);
    const RadekVysledku rows[] = {
        {"L", "Ll", "Lml", &Ll, &Lml},       {"X1", "Lx1", "Lmx1", &Lx1, &Lmx1}, {"X2", "Lx2", "Lmx2", &Lx2, &Lmx2},
        {"X3", "Lx3", "Lmx3", &Lx3, &Lmx3}, {"X4", "Lx4", "Lmx4", &Lx4, &Lmx4},
    };
    RadkyVysledku(out, 2, Panel3, rows);
    left->addWidget(Panel3);
    left->addStretch();
    body->addLayout(left);

    Panel1 = SnizenyPanel("Panel1", this);
    auto* pictures = new QGridLayout(Panel1);
    // the frame is 1 wide: the pictures sit at 7,7
    pictures->setContentsMargins(6, 6, 0, 0);
    Image1 = ObrazekProfilu("Image1", ":/sheetmetal/profil_l.svg", Panel1);
    Image2 = ObrazekProfilu("Image2", ":/sheetmetal/profil_u.svg", Panel1);
    Image3 = ObrazekProfilu("Image3", ":/sheetmetal/profil_z.svg", Panel1);
    Image4 = ObrazekProfilu("Image4", ":/sheetmetal/profil_c.svg", Panel1);
    for (Obrazek* p : {Image1, Image2, Image3, Image4}) {
        pictures->addWidget(p, 0, 0, Qt::AlignLeft | Qt::AlignTop);
        p->SledujPrepinac();
        p->hide();
    }
    Panel1->setFixedSize(329 + 15, 353 + 15);
    body->addWidget(Panel1, 0, Qt::AlignTop);
    top->addLayout(body);

    connect(Lo, &QPushButton::clicked, this, &TFohybhlme::LoClick);
    connect(Uo, &QPushButton::clicked, this, &TFohybhlme::UoClick);
    connect(Zo, &QPushButton::clicked, this, &TFohybhlme::ZoClick);
    connect(Co, &QPushButton::clicked, this, &TFohybhlme::CoClick);
    connect(Bscale, &QPushButton::clicked, this, &TFohybhlme::BscaleClick);
    connect(Konec, &QPushButton::clicked, this, &TFohybhlme::KonecClick);

    Nuluj();
    UkazMerit();
}

void TFohybhlme::Nuluj() {
    for (HodnotaPopisek* l :
         {Lt, La, Lb, Lc, Ld, Le, Lr1, Lr2, Lr3, Lr4, Ll, Lx1, Lx2, Lx3, Lx4, Lml, Lmx1, Lmx2, Lmx3, Lmx4})
        l->setText(kPrazdne);
}

void TFohybhlme::UkazMerit() { mervik::UkazMerit(this); }

void TFohybhlme::NastavPopisMeritka(const QString& caption) { Label19->setText(caption); }

void TFohybhlme::FormActivate() {
    Nuluj();
    UkazMerit();
    for (Obrazek* p : {Image1, Image2, Image3, Image4}) p->hide();
    // the picture frame holds one picture with 7 around it; the window ends
    // 8 beyond the frame, Konec 8 from the right edge (the layout's margins)
    Panel1->setFixedSize(Image1->width() + 15, Image1->height() + 15);
    if (layout()) layout()->activate();
}

Obrazek* TFohybhlme::ukazanyObrazek() const {
    for (Obrazek* p : {Image1, Image2, Image3, Image4})
        if (!p->isHidden()) return p;
    return nullptr;
}

void TFohybhlme::ukazObrazek(Obrazek* picture) {
    for (Obrazek* p : {Image1, Image2, Image3, Image4}) p->setVisible(p == picture);
}

void TFohybhlme::mimoRozsah() {
    Sluzby().Beep();
    Sluzby().Message(this, QString::fromUtf8(sheetmetal::kMimoRozsah));
}

void TFohybhlme::ukazMeritko(const VysledkyProfilu& r, std::initializer_list<Radek> rows) {
    const auto m = sheetmetal::VMeritku(r, Merit.k);
    if (!m) return mimoRozsah();
    for (const auto& [label, value] : rows) label->setText(HodnotaMeritka((*m).*value));
}

bool TFohybhlme::ukazL(const sheetmetal::ZadaniL& z) {
    const auto r = sheetmetal::VysledekL(z);
    if (!r) {
        mimoRozsah();
        return false;
    }
    zadaniL_ = z;
    Nuluj();
    Lt->setText(Hodnota(z.t));
    La->setText(Hodnota(z.A));
    Lb->setText(Hodnota(z.B));
    Lr1->setText(Hodnota(z.R));
    Ll->setText(Hodnota(r->L));
    Lx1->setText(Hodnota(r->X1));
    ukazMeritko(*r, {{Lml, &VysledkyProfilu::L}, {Lmx1, &VysledkyProfilu::X1}});
    return true;
}

bool TFohybhlme::ukazUZ(const sheetmetal::ZadaniUZ& z) {
    const auto r = sheetmetal::VysledekUZ(z);
    if (!r) {
        mimoRozsah();
        return false;
    }
    zadaniUZ_ = z;
    Nuluj();
    Lt->setText(Hodnota(z.t));
    La->setText(Hodnota(z.A));
    Lb->setText(Hodnota(z.B));
    Lc->setText(Hodnota(z.C));
    Lr1->setText(Hodnota(z.R1));
    Lr2->setText(Hodnota(z.R2));
    Ll->setText(Hodnota(r->L));
    Lx1->setText(Hodnota(r->X1));
    Lx2->setText(Hodnota(r->X2));
    ukazMeritko(*r, {{Lml, &VysledkyProfilu::L}, {Lmx1, &VysledkyProfilu::X1}, {Lmx2, &VysledkyProfilu::X2}});
    return true;
}

bool TFohybhlme::ukazC(const sheetmetal::ZadaniC& z) {
    const auto r = sheetmetal::VysledekC(z);
    if (!r) {
        mimoRozsah();
        return false;
    }
    zadaniC_ = z;
    Nuluj();
    Lt->setText(Hodnota(z.t));
    La->setText(Hodnota(z.A));
    Lb->setText(Hodnota(z.B));
    Lc->setText(Hodnota(z.C));
    Ld->setText(Hodnota(z.D));
    Le->setText(Hodnota(z.E));
    Lr1->setText(Hodnota(z.R1));
    Lr2->setText(Hodnota(z.R2));
    Lr3->setText(Hodnota(z.R3));
    Lr4->setText(Hodnota(z.R4));
    Ll->setText(Hodnota(r->L));
    Lx1->setText(Hodnota(r->X1));
    Lx2->setText(Hodnota(r->X2));
    Lx3->setText(Hodnota(r->X3));
    Lx4->setText(Hodnota(r->X4));
    ukazMeritko(*r, {{Lml, &VysledkyProfilu::L},
                     {Lmx1, &VysledkyProfilu::X1},
                     {Lmx2, &VysledkyProfilu::X2},
                     {Lmx3, &VysledkyProfilu::X3},
                     {Lmx4, &VysledkyProfilu::X4}});
    return true;
}

void TFohybhlme::VysledekL() { ukazL(zadaniL_); }

void TFohybhlme::VysledekUZ() { ukazUZ(zadaniUZ_); }

void TFohybhlme::VysledekC() { ukazC(zadaniC_); }

template <class Dlg, class Z> void TFohybhlme::zadej(Obrazek* picture, bool (TFohybhlme::*show)(const Z&)) {
    Obrazek* before = ukazanyObrazek();
    ukazObrazek(picture);
    Dlg* d = Dialog<Dlg>(this);
    if (!d) return;
    d->Potvrzeno = false;
    Sluzby().ShowModal(d);
    if (!d->Potvrzeno) {
        Nuluj();
        picture->hide();
        return;
    }
    // a refused result leaves the one on show, with its picture
    if (!(this->*show)(d->Zadani)) ukazObrazek(before);
}

void TFohybhlme::LoClick() { zadej<TFlzadej>(Image1, &TFohybhlme::ukazL); }

void TFohybhlme::UoClick() { zadej<TFuzadej>(Image2, &TFohybhlme::ukazUZ); }

void TFohybhlme::ZoClick() { zadej<TFuzadej>(Image3, &TFohybhlme::ukazUZ); }

void TFohybhlme::CoClick() { zadej<TFczadej>(Image4, &TFohybhlme::ukazC); }

void TFohybhlme::BscaleClick() {
    if (auto* d = Dialog<TFscal>(this)) Sluzby().ShowModal(d);
    UkazMerit();
    // the scaled column follows the new factor: the result on show is
    // recomputed from the inputs it came from
    if (Lx4->text() != kPrazdne) VysledekC();
    else if (Lx2->text() != kPrazdne) VysledekUZ();
    else if (Lx1->text() != kPrazdne) VysledekL();
}

void TFohybhlme::KonecClick() { accept(); }

} // namespace mervik
