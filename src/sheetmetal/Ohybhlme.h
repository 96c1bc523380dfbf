// SPDX-License-Identifier: GPL-3.0-or-later
// Developed length of sheet-metal L, U, Z and C profiles.
#pragma once

#include "common/Widgets.h"
#include "sheetmetal/core/Profily.h"

#include <initializer_list>
#include <utility>

class QFrame;
class QPushButton;

namespace mervik {

class Obrazek;

class TFohybhlme : public CalcWindow {
    Q_OBJECT
public:
    explicit TFohybhlme(QWidget* parent = nullptr);

    void Nuluj();
    void UkazMerit();
    // The scale caption over the scaled column.
    void NastavPopisMeritka(const QString& caption);
    // Each from the inputs of the result it shows; a result out of range is
    // refused and what was on show stays.
    void VysledekL();
    void VysledekUZ();
    void VysledekC();

    void LoClick();
    void UoClick();
    void ZoClick();
    void CoClick();
    void BscaleClick();
    void KonecClick();

protected:
    void FormActivate() override;

private:
    // Show the result of the inputs, or refuse it and leave the window as
    // it was (false).
    bool ukazL(const sheetmetal::ZadaniL& z);
    bool ukazUZ(const sheetmetal::ZadaniUZ& z);
    bool ukazC(const sheetmetal::ZadaniC& z);
    using Radek = std::pair<HodnotaPopisek*, double sheetmetal::VysledkyProfilu::*>;
    // The scaled column; out of range it alone is refused.
    void ukazMeritko(const sheetmetal::VysledkyProfilu& r, std::initializer_list<Radek> rows);
    template <class Dlg, class Z> void zadej(Obrazek* picture, bool (TFohybhlme::*show)(const Z&));
    Obrazek* ukazanyObrazek() const;
    void ukazObrazek(Obrazek* picture);
    void mimoRozsah();

    // the inputs of the result on show, for a new scale
    sheetmetal::ZadaniL zadaniL_;
    sheetmetal::ZadaniUZ zadaniUZ_;
    sheetmetal::ZadaniC zadaniC_;

    QPushButton* Lo;
    QPushButton* Uo;
    QPushButton* Zo;
    QPushButton* Co;
    QPushButton* Bscale;
    QPushButton* Konec;

    QFrame* Panel1;
    QFrame* Panel2;
    QFrame* Panel3;
    Obrazek* Image1; // L
    Obrazek* Image2; // U
    Obrazek* Image3; // Z
    Obrazek* Image4; // C

    // inputs on show
    HodnotaPopisek* Lt;
    HodnotaPopisek* La;
    HodnotaPopisek* Lb;
    HodnotaPopisek* Lc;
    HodnotaPopisek* Ld;
    HodnotaPopisek* Le;
    HodnotaPopisek* Lr1;
    HodnotaPopisek* Lr2;
    HodnotaPopisek* Lr3;
    HodnotaPopisek* Lr4;
    // results at full size and at the drawing scale
    HodnotaPopisek* Ll;
    HodnotaPopisek* Lx1;
    HodnotaPopisek* Lx2;
    HodnotaPopisek* Lx3;
    HodnotaPopisek* Lx4;
    HodnotaPopisek* Lml;
    HodnotaPopisek* Lmx1;
    HodnotaPopisek* Lmx2;
    HodnotaPopisek* Lmx3;
    HodnotaPopisek* Lmx4;
    HodnotaPopisek* Label19; // heading of the scaled column
};

} // namespace mervik
