// SPDX-License-Identifier: GPL-3.0-or-later
#include "Plech.h"

#include "common/IniBinding.h"

namespace mervik {

// Collects width, height and thickness of a sheet in three bound fields and marks a confirmed
// entry in Vysledek.
TFplech::TFplech(QWidget* parent)
    : VstupniOkno("Fplech", QString::fromUtf8("Hmotnost plechů, pásů"), parent) {
    Sirka = PridejEdit("Sirka", QString::fromUtf8("Šíř&ka [mm] :"), "10");
    Vyska = PridejEdit("Vyska", QString::fromUtf8("&Výška [mm] :"), "10");
    Tloustka = PridejEdit("Tloustka", QString::fromUtf8("&Tloušťka [mm] :"), "10");
    IniVazby::Instance().Edit(16, Sirka);
    IniVazby::Instance().Edit(17, Vyska);
    IniVazby::Instance().Edit(18, Tloustka);
}

void TFplech::OkClick() {
    if (!CtiPole({{Sirka, &w}, {Vyska, &h}, {Tloustka, &t}})) return;
    // The main window compares this exact text to recognise a confirmed sheet, so both must change
    // together.
    Vysledek = QString::fromUtf8("Plechy, pásy");
    accept();
}

} // namespace mervik
