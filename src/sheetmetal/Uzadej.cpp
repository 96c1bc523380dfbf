#include "Uzadej.h"

#include "common/IniBinding.h"
#include "common/Services.h"
#include "sheetmetal/Ohybhlme.h"
#include "sheetmetal/Pole.h"

#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace mervik {

TFuzadej* Fuzadej = nullptr;

TFuzadej::TFuzadej(QWidget* parent) : CalcWindow("Fuzadej", "U - profil nebo Z - profil", 0, parent) {
    auto* top = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    Za = RadekZadani(grid, 0, "Strana A [mm] :", "Za", "100", this);
    Zb = RadekZadani(grid, 1, "Strana B [mm] :", "Zb", "100", this);
    Zc = RadekZadani(grid, 2, "Strana C {mm} :", "Zc", "100", this);
    Zt = RadekZadani(grid, 3, "Síla materiálu t [mm] :", "Zt", "1", this);
    Zr1 = RadekZadani(grid, 4, "Poloměr ohybu R1 [mm] :", "Zr1", "1", this);
    Zr2 = RadekZadani(grid, 5, "Poloměr ohybu R2 [mm] :", "Zr2", "1", this);
    top->addLayout(grid);
    top->addLayout(TlacitkaOkCancel(this, Ok, Cancel));

    connect(Ok, &QPushButton::clicked, this, &TFuzadej::OkClick);
    connect(Cancel, &QPushButton::clicked, this, &TFuzadej::CancelClick);

    auto& ini = IniVazby::Instance();
    int line = 25;
    for (QLineEdit* e : {Za, Zb, Zc, Zt, Zr1, Zr2}) ini.Edit(line++, e);
}

TFuzadej::~TFuzadej() {
    if (Fuzadej == this) Fuzadej = nullptr;
}

void TFuzadej::FormActivate() { NaRohOkna(this, Fohybhlme); }

void TFuzadej::OkClick() {
    Zadani.A = PrevezmiPole(Za);
    Zadani.B = PrevezmiPole(Zb);
    Zadani.C = PrevezmiPole(Zc);
    Zadani.t = PrevezmiPole(Zt);
    Zadani.R1 = PrevezmiPole(Zr1);
    Zadani.R2 = PrevezmiPole(Zr2);
    Potvrzeno = true;
    accept();
}

void TFuzadej::CancelClick() {
    Sluzby().Beep();
    Potvrzeno = false;
    QDialog::reject();
}

void TFuzadej::reject() { CancelClick(); }

} // namespace mervik
