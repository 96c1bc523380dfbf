// SPDX-License-Identifier: GPL-3.0-or-later
// V-belt drives with classic and narrow belts.
#pragma once

#include "belts/core/Calculation.h"
#include "belts/core/Report.h"
#include "common/Widgets.h"
#include "common/core/SetLine.h"

#include <optional>

class QComboBox;
class QFrame;
class QGridLayout;
class QPushButton;
class QTabWidget;

namespace mervik {

class Obrazek;

class TFremeny : public CalcWindow {
    Q_OBJECT
public:
    explicit TFremeny(QWidget* parent = nullptr);

    // The report of the last successful calculation; empty before one.
    ReportLines TiskRem() const;

protected:
    void FormActivate() override;

private:
    void VypocetClick();
    void BtiskClick();
    void BsoubClick();
    void BkonecClick();
    void EomExit();
    void RGtremClick();
    void CBtremChange();
    void RtzaClick();
    void RGobrazekClick();
    void VyberC2();
    void VidZad();
    // Reads the nine fields into zadani_ and writes them back; false when one
    // of them held a number too large for its field.
    bool DosadH();
    void NulujVysledky();
    void ZobVysled(const belts::VysledkyRemenu& r);
    void ZobrHodnoc(const belts::VysledkyRemenu& r);
    void Odmitni(const std::string& zprava);
    void PovolTisk(bool povolit);
    belts::ProfilRemenu Profil() const;

    QWidget* budZadani();
    QWidget* budVysledky();
    QWidget* budObrazky();
    QLineEdit* pole(const char* name, const char* caption, QGridLayout* grid, int row, QWidget* parent);
    HodnotaPopisek* vysledek(const char* name, const char* caption, QGridLayout* grid, int row, QWidget* parent);

    QPushButton* Vypocet;
    QPushButton* Btisk;
    QPushButton* Bsoub;
    QPushButton* Bkonec;
    QTabWidget* Zalozky;
    QWidget* TSvyp;  // "Zadání"
    QWidget* TSvysl; // "Výsledky a rozměry řemenice"
    QWidget* TSob;   // "Obrázky"

    QLineEdit* Eom;
    QLineEdit* Eov;
    QLineEdit* Edm;
    QLineEdit* Edv;
    QLineEdit* Ei;
    QLineEdit* Eap;
    QLineEdit* Ep;
    QLineEdit* Ec2;
    QLineEdit* Epor;
    QComboBox* CBtrem;
    RadioGroup* RGtrem;
    RadioGroup* Rtza;
    RadioGroup* RGdnorm;
    RadioGroup* RGtzat;
    RadioGroup* RGtpohkla;
    RadioGroup* RGtpohuzk;
    RadioGroup* RGprovoz;
    QPushButton* Bh1;
    QPushButton* Bh2;
    QPushButton* Bh3;
    QPushButton* Bh4;
    QPushButton* Bh5;

    HodnotaPopisek* Ld1;
    HodnotaPopisek* Ld2;
    HodnotaPopisek* Lo1;
    HodnotaPopisek* Lo2;
    HodnotaPopisek* Lir;
    HodnotaPopisek* Lp1;
    HodnotaPopisek* Lpcelk;
    HodnotaPopisek* Lrez;
    HodnotaPopisek* Lfs;
    HodnotaPopisek* Lv;
    HodnotaPopisek* Llpp;
    HodnotaPopisek* Llpn;
    HodnotaPopisek* Laps;
    HodnotaPopisek* Lbeta;
    HodnotaPopisek* Lx;
    HodnotaPopisek* Ly;
    HodnotaPopisek* Lfrek;
    HodnotaPopisek* Label28; // "<=" or ">"
    HodnotaPopisek* Label30; // power verdict
    HodnotaPopisek* Label32; // centre distance range
    HodnotaPopisek* Label33; // centre distance verdict
    HodnotaPopisek* Label35; // preload range
    QLabel* Lodhad;          // the profile's power rating is an estimate

    HodnotaPopisek* Ld1a;
    HodnotaPopisek* Ld2a;
    HodnotaPopisek* Ldc1a;
    HodnotaPopisek* Ldc2a;
    HodnotaPopisek* Lalfa1;
    HodnotaPopisek* Lalfa2;
    HodnotaPopisek* Llp;
    HodnotaPopisek* Le;
    HodnotaPopisek* Lep;
    HodnotaPopisek* Lem;
    HodnotaPopisek* Lf;
    HodnotaPopisek* Lfp;
    HodnotaPopisek* Lfm;
    HodnotaPopisek* Lr1;
    HodnotaPopisek* Lr2;
    HodnotaPopisek* Lh;
    HodnotaPopisek* Lb;

    RadioGroup* RGobrazek;
    Obrazek* Image1; // the drive
    Obrazek* Image2; // the pulley and its grooves

    // The profile's place in its category's list; kept while the list is refilled.
    int profil_ = 2;
    belts::ZadaniRemenu zadani_;
    // What the report prints: the inputs and choices the shown results were computed from.
    struct Vypocteno {
        belts::TextyZadani texty;
        belts::ZadaniRemenu volby;
        belts::VysledkyRemenu vysledky;
    };
    std::optional<Vypocteno> vypocteno_;
};

} // namespace mervik
