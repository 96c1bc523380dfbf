#include "Trubka.h"

#include "common/IniBinding.h"

namespace mervik {

TFtrubka* Ftrubka = nullptr;

TFtrubka::TFtrubka(QWidget* parent) : VstupniOkno("Ftrubka", "Hmotnost trubky", parent) {
    Prumer = PridejEdit("Prumer", QString::fromUtf8("Průměr [mm] :"), "10");
    Stena = PridejEdit("Stena", QString::fromUtf8("Síla stěny [mm] :"), "1");
    Delka = PridejEdit("Delka", QString::fromUtf8("Délka [mm] :"), "100");
    IniVazby::Instance().Edit(13, Prumer);
    IniVazby::Instance().Edit(14, Delka);
    IniVazby::Instance().Edit(15, Stena);
}

void TFtrubka::OkClick() {
    D = CtiPole(Prumer);
    s = CtiPole(Stena);
    L = CtiPole(Delka);
    Vysledek = "Trubka";
    accept();
}

} // namespace mervik
