// SPDX-License-Identifier: GPL-3.0-or-later
// Steel wire ropes for cranes and hoists.
#pragma once

#include "common/Widgets.h"
#include "common/core/SetLine.h"
#include "ropes/core/Calculation.h"

class QFrame;
class QPushButton;
class QTabWidget;

namespace mervik {

class Obrazek;

class TFlano : public CalcWindow {
    Q_OBJECT
public:
    explicit TFlano(QWidget* parent = nullptr);






    // What the choices set.
    double eta = 0.96;   // efficiency of one pulley
    double deltak = 0.0; // addition for alternating bending
    double f = 1.0;      // factor for an overload protection
    // The typed inputs as last read.
    ropes::ZadaniLana zadani;

    void RobrClick();
    void RkladkyClick();
    void RohybClick();
    void RzatizClick();
    void RpretizClick();
    // False when a typed number is out of range (nothing is then computed).
    bool DosadZadani();
    void KontrolaZad();
    void VypocetClick();
    void ZobrazVysl(const ropes::VysledkyLana& v);
    void NulujVysl();
    ReportLines Tisk() const;
    void BtiskClick();
    void BsaveClick();
    void KonecClick();

protected:
    void FormActivate() override;

private:
    QWidget* budUsporadani();
    QWidget* budCharakteristiky();
    QWidget* budVysledky();
    QFrame* budTabulku(QWidget* parent);

private:
    // controls, found by their objectName from outside
    QTabWidget* PageControl1;
    QWidget* TabSheet1; // "Zadání uspořádání kladek"
    QWidget* TabSheet2; // "Zadání zbývajících charakteristik"
    QWidget* TabSheet3; // "Výsledky"
    RadioGroup* Robr;
    RadioGroup* Rkladky;
    RadioGroup* Rohyb;
    RadioGroup* Rzatiz;
    RadioGroup* Rpretiz;
    Obrazek* Obrazek1; // jib crane, drum below
    Obrazek* Obrazek2; // portal crane trolley, the drum is the first pulley
    QLineEdit* Hmnor;
    QLineEdit* Hmhak;
    QLineEdit* Pocvet;
    QLineEdit* Pocpru;
    QLineEdit* Pevla;
    QLineEdit* Kzakl;
    QFrame* Tabulka; // reference table of safety factors
    HodnotaPopisek* Zatiz;
    HodnotaPopisek* Zatizd;
    HodnotaPopisek* Etacelk;
    HodnotaPopisek* Kcelko;
    HodnotaPopisek* Kpozad;
    HodnotaPopisek* Kvysle;
    QPushButton* Vypocet;
    QPushButton* Btisk;
    QPushButton* Bsave;
    QPushButton* Konec;
    QPushButton* Bohybhelp;
    QPushButton* Bcyklushelp;
    QPushButton* Bzatizhelp;
    QPushButton* Button1Bnormhelp;
};

} // namespace mervik
