#include "Obzadej.h"

#include "common/IniBinding.h"
#include "common/Services.h"
#include "sheetmetal/Obecoh.h"
#include "sheetmetal/Pole.h"

#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace mervik {

TFobzadej* Fobzadej = nullptr;

TFobzadej::TFobzadej(QWidget* parent)
    : CalcWindow("Fobzadej", QString::fromUtf8("Zadání obecného ohybu"), 0, parent) {
    auto* top = new QVBoxLayout(this);
    auto* upper = new QGridLayout;
    Et = RadekZadani(upper, 0, "Síla materiálu t [mm] :", "Et", "1", this);
    Er = RadekZadani(upper, 1, "Poloměr ohybu R [mm] :", "Er", "1", this);
    Ealfa = RadekZadani(upper, 2, "Úhel ohybu Alfa [deg] :", "Ealfa", "45", this);
    top->addLayout(upper);

    RadioZad = new RadioGroup(QString::fromUtf8("Které hodnoty známe ?"), {"Hodnoty A,B", "Hodnoty a,b"}, this, 2);
    RadioZad->setObjectName("RadioZad");
    RadioZad->SetItemIndex(0);
    top->addWidget(RadioZad);

    auto* lower = new QGridLayout;
    Eva = RadekZadani(lower, 0, "Strana A [mm] :", "Eva", "100", this);
    Evb = RadekZadani(lower, 1, "Strana B [mm] :", "Evb", "100", this);
    Ema = RadekZadani(lower, 2, "Rameno a [mm] :", "Ema", "100", this);
    Emb = RadekZadani(lower, 3, "Rameno b [mm] :", "Emb", "100", this);
    // both grids keep their fields in one column
    upper->setColumnMinimumWidth(0, 150);
    lower->setColumnMinimumWidth(0, 150);
    top->addLayout(lower);
    top->addLayout(TlacitkaOkCancel(this, Ok, Cancel));

    connect(RadioZad, &RadioGroup::Click, this, &TFobzadej::RadioZadClick);
    connect(Ok, &QPushButton::clicked, this, &TFobzadej::OkClick);
    connect(Cancel, &QPushButton::clicked, this, &TFobzadej::CancelClick);
    NastavVidit();

    auto& ini = IniVazby::Instance();
    int line = 41;
    for (QLineEdit* e : {Et, Er, Ealfa, Eva, Evb, Ema, Emb}) ini.Edit(line++, e);
}

TFobzadej::~TFobzadej() {
    if (Fobzadej == this) Fobzadej = nullptr;
}

void TFobzadej::NastavVidit() {
    const bool ab = RadioZad->ItemIndex() == 1;
    Eva->setVisible(!ab);
    Evb->setVisible(!ab);
    Ema->setVisible(ab);
    Emb->setVisible(ab);
}

void TFobzadej::RadioZadClick() { NastavVidit(); }

void TFobzadej::FormActivate() {
    NaRohOkna(this, Fobecoh);
    Zadani.alfa = PrevezmiPole(Ealfa);
    NastavVidit();
}

void TFobzadej::OkClick() {
    Zadani.t = PrevezmiPole(Et);
    Zadani.R = PrevezmiPole(Er);
    Zadani.alfa = PrevezmiPole(Ealfa);
    if (RadioZad->ItemIndex() == 1) {
        Zadani.zname = sheetmetal::ZnamePary::ab;
        Zadani.a = PrevezmiPole(Ema);
        Zadani.b = PrevezmiPole(Emb);
    } else {
        Zadani.zname = sheetmetal::ZnamePary::AB;
        Zadani.A = PrevezmiPole(Eva);
        Zadani.B = PrevezmiPole(Evb);
    }
    Potvrzeno = true;
    accept();
}

void TFobzadej::CancelClick() {
    Sluzby().Beep();
    Potvrzeno = false;
    QDialog::reject();
}

void TFobzadej::reject() { CancelClick(); }

} // namespace mervik
