// SPDX-License-Identifier: GPL-3.0-or-later
// Compression springs, tension springs and tension springs with preload.
#pragma once

#include "common/Widgets.h"
#include "common/core/SetLine.h"
#include "springs/core/DataPruziny.h"
#include "springs/core/Materials.h"

#include <QHash>

#include <array>

class QComboBox;
class QPushButton;
class QTabWidget;

namespace mervik {

class Obrazek;

class TFpruzina : public CalcWindow {
    Q_OBJECT
public:
    explicit TFpruzina(QWidget* parent = nullptr);

protected:
    void FormActivate() override;

private:
    // The actions run when a field is left.
    enum class Odchod { A, B, C, D, E, F, Zadna };

    // The controls of one spring tab (n = 1, 2, 3).
    struct Karta {
        int n = 1;
        springs::DruhPruziny druh = springs::DruhPruziny::Tlacna;
        QWidget* stranka = nullptr;
        QComboBox* Matpru = nullptr;
        std::array<QRadioButton*, 4> zamky{}; // D, D1, D2, i
        int zamek = 0;
        RadioGroup* RGoprpl = nullptr;   // tab 1
        RadioGroup* RGtypoka = nullptr;  // tabs 2 and 3
        QLabel* referenceKo = nullptr;   // Label78 / Label116
        int material = 0;                // remembered list index
        // Rm by standard diameter for this tab's material: each tab keeps its
        // own, so one tab's choice never changes another tab's spring
        springs::TabulkaPevnosti PevnostDratu = springs::PrazdnaPevnost();
    };

    // Building.
    QWidget* budKartu(Karta& k);
    QWidget* budVstupy(Karta& k, QWidget* parent);
    QWidget* budVolby(Karta& k, QWidget* parent);
    QWidget* budVysledky(Karta& k, QWidget* parent);
    QWidget* budHodnoceni(Karta& k, QWidget* parent);
    QWidget* budObrazky();
    void vazNastaveni();

    QLineEdit* pole(int n, const char* pripona) const;
    HodnotaPopisek* vysledek(const QString& name) const;
    void ukaz(QLineEdit* e, bool visible);
    Karta* aktivni();

    // Handlers.
    void VypocetClick();
    void ObrClick();
    void ZalozkaClick();
    void BtiskClick();
    void BsoubClick();
    void BhelpClick();
    void KonecClick();
    void KartickyChange();
    void RGtyppruzClick();
    void RGtypvypClick();
    void RGtypmatClick();
    void RGoprplClick();
    void LockClick(Karta& k, int zamek);
    void MatpruChange(Karta& k);
    void RG2typokaClick();
    void RG3typokaClick();
    void SetEnableMat();
    void odchod(Karta& k, Odchod skupina);

    // Reading the tab's inputs into the spring data; false when a field
    // holds a number too large for it (that field is not rewritten).
    bool DosadHod(Karta& k);
    void JeVseOK(Karta& k);
    void Nuluj();
    void zakazTisk();

    void VypocetTlacna();
    void VypocetTazna(Karta& k);
    bool prijmi(Karta& k, const springs::DataPruziny& w);
    void ZobrVys(Karta& k);
    ReportLines Tiskni() const;

    QPushButton* Vypocet;
    QPushButton* Obr;
    QPushButton* Zalozka;
    QPushButton* Btisk;
    QPushButton* Bsoub;
    QPushButton* Bhelp;
    QPushButton* Konec;
    RadioGroup* RGtypvyp;
    RadioGroup* RGtypmat;
    QTabWidget* Karticky;
    QWidget* TSobrazky;
    RadioGroup* RGtyppruz;
    std::array<Obrazek*, 3> obrazky_{}; // Image1, Image2, Image3
    std::array<Karta, 3> karty_;

    QHash<QString, QLineEdit*> pole_;
    QHash<QString, HodnotaPopisek*> vysledky_;
    // the caption and unit beside a field, shown and hidden with it
    QHash<QLineEdit*, QList<QWidget*>> doprovod_;

    springs::DataPruziny data_;
    int CisloMaterialu_ = 1;
    bool vypocteno_ = false;
};

} // namespace mervik
