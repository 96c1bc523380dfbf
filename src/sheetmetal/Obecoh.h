// SPDX-License-Identifier: GPL-3.0-or-later
// Developed length for a single bend at a general angle.
#pragma once

#include "common/Widgets.h"
#include "sheetmetal/core/ObecnyOhyb.h"

class QFrame;
class QPushButton;

namespace mervik {

class Obrazek;

class TFobecoh : public CalcWindow {
    Q_OBJECT
public:
    explicit TFobecoh(QWidget* parent = nullptr);

    // Which command computed the result on show.
    enum class Pripad { Ostry, Tupy };
    Pripad Ohyb = Pripad::Ostry;

    void Nuluj();
    void UkazMerit();
    // The scale caption over the scaled column.
    void NastavPopisMeritka(const QString& caption);
    // Each from the inputs of the result on show; a result out of range is
    // refused and what was on show stays.
    void VysledkyOstry();
    void VysledkyTupy();

    void OstrClick();
    void TupClick();
    void BscaleClick();
    void KonecClick();

protected:
    void FormActivate() override;

private:
    void zadej(Pripad pripad);
    // Shows the result of the inputs, or refuses it and leaves the window
    // as it was (false).
    bool zobraz(const sheetmetal::ZadaniOhybu& z, Pripad pripad);
    void mimoRozsah();

    // the inputs of the result on show, for a new scale
    sheetmetal::ZadaniOhybu zadani_;

    QPushButton* Ostr;
    QPushButton* Tup;
    QPushButton* Bscale;
    QPushButton* Konec;

    QFrame* Panel1;
    QFrame* Panel2;
    QFrame* Panel3;
    Obrazek* Image1; // acute
    Obrazek* Image2; // obtuse

    // inputs on show
    HodnotaPopisek* Lt;
    HodnotaPopisek* R;
    HodnotaPopisek* Alfa;
    HodnotaPopisek* Ma;
    HodnotaPopisek* Mb;
    HodnotaPopisek* Va;
    HodnotaPopisek* Vb;
    // results, full size and at the drawing scale
    HodnotaPopisek* Ll;
    HodnotaPopisek* Lo;
    HodnotaPopisek* Lx;
    HodnotaPopisek* Vma;
    HodnotaPopisek* Vmb;
    HodnotaPopisek* Vva;
    HodnotaPopisek* Vvb;
    HodnotaPopisek* Lml;
    HodnotaPopisek* Lmo;
    HodnotaPopisek* Lmx;
    HodnotaPopisek* Vmma;
    HodnotaPopisek* Vmmb;
    HodnotaPopisek* Vmva;
    HodnotaPopisek* Vmvb;
    HodnotaPopisek* Label18; // heading of the scaled column
};

} // namespace mervik
