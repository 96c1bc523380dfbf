// SPDX-License-Identifier: GPL-3.0-or-later
// Weight calculator: sheets, bars, tubes and lengths of profiles in a
// chosen material, with a memory that adds masses up.
#pragma once

#include "common/Widgets.h"

#include <string>

class QPushButton;

namespace mervik {

class VstupniOkno;

class TFhmotmenu : public CalcWindow {
    Q_OBJECT
public:
    explicit TFhmotmenu(QWidget* parent = nullptr);

    // The calculator's state.
    QString NazevVypoctu;
    QString NazevMaterialu = QStringLiteral("Ocel");
    long long HustotaMaterialu = 7860; // kg/m3
    double Hustota = 7860e-9;          // kg/mm3, the working density
    double Hmotnost = 0;               // kg
    double Pamet = 0;                  // kg
    std::string KlicSekce;
    QString NazevSekce;

    void Nulovani();
    void ZobrazMem();
    void Zadani();

    void PlechpasClick();
    void KulatinClick();
    void TrubkClick();
    void HmotProfil();
    void MateriClick();
    void BplusClick();
    void BminusClick();
    void BnulaClick();
    void KonecClick();

protected:
    void FormActivate() override;

private:
    // Opens an input dialog at its place over this window.
    void Otevri(VstupniOkno* dialog);
    // A mass that is no number or too large to show is refused with a
    // message.
    bool Prijmi(double hmotnost);
    // Shows a computed mass and what it was computed from; a refused one
    // leaves the last computation on show.
    void Ukaz(const QString& nazev, double hmotnost);

    // controls, found by their objectName from outside
    QPushButton* Jeklaa;
    QPushButton* Jeklab;
    QPushButton* Laa;
    QPushButton* Lab;
    QPushButton* Upr;
    QPushButton* Zpr;
    QPushButton* Cpr;
    QPushButton* Tlaa;
    QPushButton* Tlab;
    QPushButton* Ti;
    QPushButton* Tu;
    QPushButton* Tue;
    QPushButton* Tt;
    QPushButton* Vlast;
    QPushButton* Kulatin;
    QPushButton* Trubk;
    QPushButton* Plechpas;
    QPushButton* Materi;
    QPushButton* Bplus;
    QPushButton* Bminus;
    QPushButton* Bnula;
    QPushButton* Konec;
    HodnotaPopisek* Label12; // calculation name
    HodnotaPopisek* Label13; // material
    HodnotaPopisek* Label14; // sheet width
    HodnotaPopisek* Label15; // sheet height
    HodnotaPopisek* Label16; // sheet thickness
    HodnotaPopisek* Label17; // length
    HodnotaPopisek* Label18; // diameter
    HodnotaPopisek* Label19; // tube wall
    HodnotaPopisek* Label20; // profile designation
    HodnotaPopisek* Hmot;
    HodnotaPopisek* Memory;
};

} // namespace mervik
