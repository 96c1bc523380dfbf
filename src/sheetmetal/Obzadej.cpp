// SPDX-License-Identifier: GPL-3.0-or-later
#include "Obzadej.h"

#include "common/IniBinding.h"
#include "common/Services.h"
#include "common/core/Numbers.h"
#include "sheetmetal/Pole.h"

#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace mervik {

// Gathers the thickness, radius and angle of a general bend, plus one of two pairs of lengths. The
// radio group decides which pair is visible and which pair Ok reads. The calling window can read
// and preset the angle field through UhelPole and NastavUhelPole before showing the dialog.
// OkClick publishes the inputs in Zadani and sets Potvrzeno; Cancel and Esc clear Potvrzeno.
TFobzadej::TFobzadej(QWidget* parent)
    : CalcWindow("Fobzadej", QString::fromUtf8("Zadání obecného ohybu"), 0, parent) {
    auto* top = new QVBoxLayout(this);
    auto* upper = new QGridLayout;
    Et = RadekZadani(upper, 0, "Síla materiálu &t [mm] :", "Et", "1", this);
    Er = RadekZadani(upper, 1, "Poloměr ohybu &R [mm] :", "Er", "1", this);
    Ealfa = RadekZadani(upper, 2, "Úhel ohybu A&lfa [deg] :", "Ealfa", "45", this);
    top->addLayout(upper);

    RadioZad = new RadioGroup(QString::fromUtf8("&Které hodnoty známe ?"), {"Hodnoty A,B", "Hodnoty a,b"}, this, 2);
    RadioZad->setObjectName("RadioZad");
    RadioZad->SetItemIndex(0);
    top->addWidget(RadioZad);

    auto* lower = new QGridLayout;
    Eva = RadekZadani(lower, 0, "Strana &A [mm] :", "Eva", "100", this);
    Evb = RadekZadani(lower, 1, "Strana &B [mm] :", "Evb", "100", this);
    Ema = RadekZadani(lower, 2, "Ra&meno a [mm] :", "Ema", "100", this);
    Emb = RadekZadani(lower, 3, "Ram&eno b [mm] :", "Emb", "100", this);
    for (QLineEdit* e : {Eva, Evb, Ema, Emb}) {
        // a hidden pair keeps its rows: the dialog does not jump when the
        // known pair is switched
        QSizePolicy sp = e->sizePolicy();
        sp.setRetainSizeWhenHidden(true);
        e->setSizePolicy(sp);
    }
    // both grids keep their fields in one column
    upper->setColumnMinimumWidth(0, 150);
    lower->setColumnMinimumWidth(0, 150);
    top->addLayout(lower);
    top->addLayout(TlacitkaOkCancel(this, Ok, Cancel));

    connect(RadioZad, &RadioGroup::Click, this, &TFobzadej::RadioZadClick);
    connect(Ok, &QPushButton::clicked, this, &TFobzadej::OkClick);
    connect(Cancel, &QPushButton::clicked, this, &TFobzadej::CancelClick);
    // Applies the initial choice, so the fields for a and b start hidden.
    NastavVidit();

    auto& ini = IniVazby::Instance();
    int line = 41;
    for (QLineEdit* e : {Et, Er, Ealfa, Eva, Evb, Ema, Emb}) ini.Edit(line++, e);
}

// Only index 1 means a, b; any other index, even -1 for no selection, counts as A, B. NastavVidit
// and OkClick use the same test, and the three must agree.
sheetmetal::ZnamePary TFobzadej::Zname() const {
    return RadioZad->ItemIndex() == 1 ? sheetmetal::ZnamePary::ab : sheetmetal::ZnamePary::AB;
}

double TFobzadej::UhelPole() const { return CtiCislo(Ealfa->text().toStdString()); }

// The angle is kept as text, so Ok later reads the written form and not the double passed in.
void TFobzadej::NastavUhelPole(double alfa) { Ealfa->setText(QString::fromStdString(PisCislo(alfa, 1))); }

void TFobzadej::NastavVidit() {
    const bool ab = RadioZad->ItemIndex() == 1;
    Eva->setVisible(!ab);
    Evb->setVisible(!ab);
    Ema->setVisible(ab);
    Emb->setVisible(ab);
}

void TFobzadej::RadioZadClick() { NastavVidit(); }

void TFobzadej::FormActivate() {
    NaRohOkna(this, OknoProRoh(this, "TFobecoh"));
    // an angle too large to write out stays as it is, for "Ok" to refuse
    if (const auto alfa = PrevezmiPole(Ealfa)) Zadani.alfa = *alfa;
    NastavVidit();
}

void TFobzadej::OkClick() {
    // Works on a copy, so a field that fails leaves Zadani unchanged, and the pair not chosen
    // carries over its earlier values.
    auto z = Zadani;
    const bool ab = RadioZad->ItemIndex() == 1;
    QLineEdit* first = ab ? Ema : Eva;
    QLineEdit* second = ab ? Emb : Evb;
    // Only the visible pair is read, so bad text in a hidden field cannot block Ok.
    if (!PrevezmiVse(this, {{Et, &z.t}, {Er, &z.R}, {Ealfa, &z.alfa}, {first, ab ? &z.a : &z.A},
                            {second, ab ? &z.b : &z.B}}))
        return;
    z.zname = Zname();
    Zadani = z;
    Potvrzeno = true;
    accept();
}

void TFobzadej::CancelClick() {
    Sluzby().Beep();
    Potvrzeno = false;
    // Closing through QDialog avoids the override below, which would call this method again.
    QDialog::reject();
}

void TFobzadej::reject() { CancelClick(); }

} // namespace mervik
