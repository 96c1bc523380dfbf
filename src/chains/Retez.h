// SPDX-License-Identifier: GPL-3.0-or-later
// Roller-chain drives: the input page, the results, the standard's reference
// tables on their own pages and the report.
#pragma once

#include "chains/core/Calculation.h"
#include "chains/core/Fields.h"
#include "common/Widgets.h"
#include "common/core/SetLine.h"

// Declares the chain-drive window, a CalcWindow that keeps pointers to its pages, edit fields,
// buttons and result labels. Inputs and results are held differently: the inputs as last read stay
// in a chains::VstupRetezu member, while a computed chains::VysledekRetezu is handed in for
// display and has no member here. The numbers themselves are worked out in the chains core.
class QPushButton;

namespace mervik {

class VicerradkoveStranky;

class TFretez : public CalcWindow {
    Q_OBJECT
public:
    explicit TFretez(QWidget* parent = nullptr);

    void DosadHodnoty();
    void Kontrola();
    void ViditZadani();
    void NulujVysledky();
    // Expects a complete result. chains::Vypocet sets its vysledek only after all its checks have
    // passed, so a caller has to test for one before passing it here.
    void ZobrazVysledky(const chains::VysledekRetezu& r);
    void SadaretezChange();
    void VypocetClick();
    void OkClick();
    void AproximaceClick();
    void TiskClick();
    void TisksoClick();
    void KonecClick();

protected:
    void FormActivate() override;

private:
    QWidget* budZadani();
    QWidget* budVysledky();
    QWidget* budTypZadani();
    QWidget* budK1();
    QWidget* budK2();
    QWidget* budK4();
    QWidget* budK5();
    QWidget* budRetez();
    QWidget* budTlak();
    QPushButton* otaznik(const char* name, QWidget* parent);
    void napoveda(QPushButton* b, QWidget* page, bool refresh);
    HodnotaPopisek* popisek(const char* name, const char* pattern, QWidget* parent);

    chains::PoleRetezu Pole() const;
    void NastavPole(const chains::PoleRetezu& p);
    ReportLines Tiskni() const;

    // None of the widget pointers from here on has an initialiser, so nothing may follow one
    // before its widget is built and assigned.
    QPushButton* Vypocet;
    QPushButton* Aproximace;
    QPushButton* Tisk;
    QPushButton* Tiskso;
    QPushButton* Konec;

    // NastavStranku and NastavIndex change the page without emitting Zmena; clicks and keys on the
    // tabs do emit it. Code that sets a page must itself do whatever it expects from the change
    // handler.
    VicerradkoveStranky* Sadaretez;
    QWidget* TSZad;
    QWidget* TSVys;
    QWidget* TSk1;
    QWidget* TSk2;
    QWidget* TSk3;
    QWidget* TSk4;
    QWidget* TSRetez;
    QWidget* TSTlak;
    QWidget* TSTypzad;

    QLineEdit* Om;
    QLineEdit* Ov;
    QLineEdit* Zm;
    QLineEdit* Zv;
    QLineEdit* I;
    QLineEdit* Ap;
    QLineEdit* Pp;
    QLineEdit* Ozret;
    QLineEdit* Hm1m;
    QLineEdit* Rozcl;
    QLineEdit* Sklou;
    QLineEdit* Fpret;
    QLineEdit* Psmer;
    QLineEdit* K1;
    QLineEdit* K2;
    QLineEdit* K3;
    QLineEdit* K4;
    QLineEdit* K5;
    QLineEdit* K6;
    QLineEdit* K7;

    QPushButton* Bzadani;
    QPushButton* Bhelpretez;
    QPushButton* Bhelptlak;
    QPushButton* Bhelpk1;
    QPushButton* Bhelpk2;
    QPushButton* Bhelpk3;
    QPushButton* Bhelpk4;
    QPushButton* Bhelpk5;
    QPushButton* Bhelpk6;
    QPushButton* Bhelpk7;

    RadioGroup* Rtz;
    QPushButton* Ok;

    HodnotaPopisek* Pj;
    HodnotaPopisek* Pc;
    HodnotaPopisek* Z1;
    HodnotaPopisek* Z2;
    HodnotaPopisek* O1;
    HodnotaPopisek* O2;
    HodnotaPopisek* Dt1;
    HodnotaPopisek* Dt2;
    HodnotaPopisek* Ipres;
    HodnotaPopisek* Npres;
    HodnotaPopisek* Nzaok;
    HodnotaPopisek* Rychl;
    HodnotaPopisek* Aoso;
    HodnotaPopisek* Aos;
    HodnotaPopisek* Ks;
    HodnotaPopisek* Kd;
    HodnotaPopisek* Pvp;
    HodnotaPopisek* Pdv;
    HodnotaPopisek* Aosvysledek;
    HodnotaPopisek* Ksvysledek;
    HodnotaPopisek* Kdvysledek;
    HodnotaPopisek* Pdvysledek;

    // the live captions of the reference pages
    HodnotaPopisek* Lz;
    // chains::UrciPopisky makes texts under the names of these captions, some in pairs: Li123 and
    // Li567 share one text, as do Lv with Lvt and Lz with Lzt.
    HodnotaPopisek* Li123;
    HodnotaPopisek* Lv;
    HodnotaPopisek* Lat;
    HodnotaPopisek* Li567;
    HodnotaPopisek* Ltyp;
    HodnotaPopisek* Lvt;
    HodnotaPopisek* Lzt;

    // the inputs as last read
    chains::VstupRetezu vstup_;
    // the input type whose fields are on show: the report lists those
    int zobrazenyTyp_ = 0;
};

} // namespace mervik
