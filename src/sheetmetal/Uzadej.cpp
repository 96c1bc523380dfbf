// SPDX-License-Identifier: GPL-3.0-or-later
#include "Uzadej.h"

#include "common/IniBinding.h"
#include "common/Services.h"
#include "sheetmetal/Pole.h"

#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace mervik {

TFuzadej::TFuzadej(QWidget* parent) : CalcWindow("Fuzadej", "U - profil nebo Z - profil", 0, parent) {
    auto* top = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    Za = RadekZadani(grid, 0, "Strana &A [mm] :", "Za", "100", this);
    Zb = RadekZadani(grid, 1, "Strana &B [mm] :", "Zb", "100", this);
    Zc = RadekZadani(grid, 2, "Strana &C {mm} :", "Zc", "100", this);
    Zt = RadekZadani(grid, 3, "Síla materiálu &t [mm] :", "Zt", "1", this);
    Zr1 = RadekZadani(grid, 4, "Poloměr ohybu R&1 [mm] :", "Zr1", "1", this);
    Zr2 = RadekZadani(grid, 5, "Poloměr ohybu R&2 [mm] :", "Zr2", "1", this);
    top->addLayout(grid);
    top->addLayout(TlacitkaOkCancel(this, Ok, Cancel));

    connect(Ok, &QPushButton::clicked, this, &TFuzadej::OkClick);
    connect(Cancel, &QPushButton::clicked, this, &TFuzadej::CancelClick);

    auto& ini = IniVazby::Instance();
    int line = 25;
    for (QLineEdit* e : {Za, Zb, Zc, Zt, Zr1, Zr2}) ini.Edit(line++, e);
}

void TFuzadej::FormActivate() { NaRohOkna(this, OknoProRoh(this, "TFohybhlme")); }

void TFuzadej::OkClick() {
    auto& z = Zadani;
    if (!PrevezmiVse(this, {{Za, &z.A}, {Zb, &z.B}, {Zc, &z.C}, {Zt, &z.t}, {Zr1, &z.R1}, {Zr2, &z.R2}})) return;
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
