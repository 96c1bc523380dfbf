// SPDX-License-Identifier: GPL-3.0-or-later
#include "Kulatina.h"

#include "common/IniBinding.h"

namespace mervik {

// Takes the diameter and length of a round bar from two bound fields and reports a confirmed entry
// through Vysledek.
TFkulatina::TFkulatina(QWidget* parent) : VstupniOkno("Fkulatina", "Hmotnost kulatiny", parent) {
    Prumer = PridejEdit("Prumer", QString::fromUtf8("&Průměr [mm] :"), "10");
    Delka = PridejEdit("Delka", QString::fromUtf8("&Délka [mm] :"), "100");
    IniVazby::Instance().Edit(11, Prumer);
    IniVazby::Instance().Edit(12, Delka);
}

void TFkulatina::OkClick() {
    // When reading fails the dialog stays open and Vysledek keeps its blank mark.
    if (!CtiPole({{Prumer, &D}, {Delka, &L}})) return;
    Vysledek = "Kulatina";
    accept();
}

} // namespace mervik
