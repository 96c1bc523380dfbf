// SPDX-License-Identifier: GPL-3.0-or-later
// Tube limit dimensions window.
#pragma once

#include "common/Widgets.h"

// Declares the window that takes a tube's diameter and wall and shows their limits, with its
// inputs and results held in the widgets themselves.
class QPushButton;

namespace mervik {

class TFprumer : public CalcWindow {
    Q_OBJECT
public:
    explicit TFprumer(QWidget* parent = nullptr);

    void Nuluj();
    void VypocetClick();
    void KonecClick();

protected:
    void FormActivate() override;

private:
    void PisVysledky(double Dmin, double Dmax, double smin, double smax, double dmin, double dmax);

    QPushButton* Vypocet;
    QPushButton* Konec;
    QLineEdit* Vprum;
    QLineEdit* Silste;
    // The six result labels are set by the constructor's table; a new one needs a row there and a
    // line in PisVysledky.
    HodnotaPopisek* Odmin;
    HodnotaPopisek* Odmax;
    HodnotaPopisek* Smin;
    HodnotaPopisek* Smax;
    HodnotaPopisek* Idmin;
    HodnotaPopisek* Idmax;
};

} // namespace mervik
