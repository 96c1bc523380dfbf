// SPDX-License-Identifier: GPL-3.0-or-later
#include "Trubka.h"

#include "common/IniBinding.h"

namespace mervik {

TFtrubka::TFtrubka(QWidget* parent) : VstupniOkno("Ftrubka", "Hmotnost trubky", parent) {
    Prumer = PridejEdit("Prumer", QString::fromUtf8("&Průměr [mm] :"), "10");
    Stena = PridejEdit("Stena", QString::fromUtf8("&Síla stěny [mm] :"), "1");
    Delka = PridejEdit("Delka", QString::fromUtf8("&Délka [mm] :"), "100");
    IniVazby::Instance().Edit(13, Prumer);
    IniVazby::Instance().Edit(14, Delka);
    IniVazby::Instance().Edit(15, Stena);
}

void TFtrubka::OkClick() {
    if (!CtiPole({{Prumer, &D}, {Stena, &s}, {Delka, &L}})) return;
    Vysledek = "Trubka";
    accept();
}

} // namespace mervik
