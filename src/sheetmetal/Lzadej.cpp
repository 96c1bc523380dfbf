// SPDX-License-Identifier: GPL-3.0-or-later
#include "Lzadej.h"

#include "common/IniBinding.h"
#include "common/Services.h"
#include "sheetmetal/Pole.h"

#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace mervik {

// Gathers the two sides, thickness and bend radius of an L profile. The constructor builds the
// rows and ties each field to its ini line. Ok reads all four into Zadani and closes only if
// PrevezmiVse succeeds, while Cancel and Esc share CancelClick, which clears Potvrzeno.
TFlzadej::TFlzadej(QWidget* parent) : CalcWindow("Flzadej", "L - profil", 0, parent) {
    auto* top = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    Za = RadekZadani(grid, 0, "Strana &A [mm] :", "Za", "100", this);
    Zb = RadekZadani(grid, 1, "Strana &B [mm] :", "Zb", "100", this);
    Zt = RadekZadani(grid, 2, "Síla materiálu &t [mm] :", "Zt", "1", this);
    Zr = RadekZadani(grid, 3, "Poloměr ohybu &R [mm] :", "Zr", "1", this);
    top->addLayout(grid);
    top->addLayout(TlacitkaOkCancel(this, Ok, Cancel));

    connect(Ok, &QPushButton::clicked, this, &TFlzadej::OkClick);
    connect(Cancel, &QPushButton::clicked, this, &TFlzadej::CancelClick);

    auto& ini = IniVazby::Instance();
    // Each field keeps its own number from 21 to 24; swapping two would bind them to each other's
    // lines.
    ini.Edit(21, Za);
    ini.Edit(22, Zb);
    ini.Edit(23, Zt);
    ini.Edit(24, Zr);
}

void TFlzadej::FormActivate() { NaRohOkna(this, OknoProRoh(this, "TFohybhlme")); }

void TFlzadej::OkClick() {
    auto& z = Zadani;
    if (!PrevezmiVse(this, {{Za, &z.A}, {Zb, &z.B}, {Zt, &z.t}, {Zr, &z.R}})) return;
    Potvrzeno = true;
    accept();
}

void TFlzadej::CancelClick() {
    Sluzby().Beep();
    Potvrzeno = false;
    // Calls the base directly, since the overriding reject() leads back here.
    QDialog::reject();
}

void TFlzadej::reject() { CancelClick(); }

} // namespace mervik
