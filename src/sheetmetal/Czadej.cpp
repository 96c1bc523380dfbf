// SPDX-License-Identifier: GPL-3.0-or-later
#include "Czadej.h"

#include "common/IniBinding.h"
#include "common/Services.h"
#include "sheetmetal/Pole.h"

#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace mervik {

// Gathers the ten dimensions of a C profile. The constructor builds the rows and binds the fields
// to numbered ini lines. Ok passes the fields to Zadani through PrevezmiVse and closes the dialog
// with Potvrzeno true; Cancel and Esc both close it with Potvrzeno false. The caller should use
// Zadani only after checking Potvrzeno.
TFczadej::TFczadej(QWidget* parent) : CalcWindow("Fczadej", "C - profil", 0, parent) {
    auto* top = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    Za = RadekZadani(grid, 0, "Strana &A [mm] :", "Za", "10", this);
    Zb = RadekZadani(grid, 1, "Strana &B [mm] :", "Zb", "100", this);
    Zc = RadekZadani(grid, 2, "Strana &C [mm] :", "Zc", "100", this);
    Zd = RadekZadani(grid, 3, "Strana &D [mm] :", "Zd", "100", this);
    Ze = RadekZadani(grid, 4, "Strana &E [mm] :", "Ze", "10", this);
    Zt = RadekZadani(grid, 5, "Síla materiálu &t [mm] :", "Zt", "1", this);
    Zr1 = RadekZadani(grid, 6, "Poloměr ohybu R&1 [mm] :", "Zr1", "1", this);
    Zr2 = RadekZadani(grid, 7, "Poloměr ohybu R&2 [mm] :", "Zr2", "1", this);
    Zr3 = RadekZadani(grid, 8, "Poloměr ohybu R&3 [mm] :", "Zr3", "1", this);
    Zr4 = RadekZadani(grid, 9, "Poloměr ohybu R&4 [mm] :", "Zr4", "1", this);
    top->addLayout(grid);
    // This call supplies the Ok and Cancel pointers, so it has to come before the connections.
    top->addLayout(TlacitkaOkCancel(this, Ok, Cancel));

    connect(Ok, &QPushButton::clicked, this, &TFczadej::OkClick);
    connect(Cancel, &QPushButton::clicked, this, &TFczadej::CancelClick);

    auto& ini = IniVazby::Instance();
    // The order of the list fixes the numbers: Za gets 31, Zt 36 and Zr4 40. An eleventh field
    // would get 41, which TFobzadej already uses.
    int line = 31;
    for (QLineEdit* e : {Za, Zb, Zc, Zd, Ze, Zt, Zr1, Zr2, Zr3, Zr4}) ini.Edit(line++, e);
}

void TFczadej::FormActivate() { NaRohOkna(this, OknoProRoh(this, "TFohybhlme")); }

// When PrevezmiVse returns false, the dialog stays open and Potvrzeno is not touched.
void TFczadej::OkClick() {
    auto& z = Zadani;
    if (!PrevezmiVse(this, {{Za, &z.A},
                            {Zb, &z.B},
                            {Zc, &z.C},
                            {Zd, &z.D},
                            {Ze, &z.E},
                            {Zt, &z.t},
                            {Zr1, &z.R1},
                            {Zr2, &z.R2},
                            {Zr3, &z.R3},
                            {Zr4, &z.R4}}))
        return;
    Potvrzeno = true;
    accept();
}

void TFczadej::CancelClick() {
    Sluzby().Beep();
    Potvrzeno = false;
    // The base class is named because a plain reject() would call the override below, which calls
    // CancelClick again without end.
    QDialog::reject();
}

void TFczadej::reject() { CancelClick(); }

} // namespace mervik
