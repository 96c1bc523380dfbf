// SPDX-License-Identifier: GPL-3.0-or-later
// The interpolation tool: reading between the values of a printed table,
// along one row or inside one cell of a two-way table.
#pragma once

#include "common/Widgets.h"

#include <array>

class QPushButton;

namespace mervik {

class TFaprox : public CalcWindow {
    Q_OBJECT
public:
    explicit TFaprox(QWidget* parent = nullptr);


    void RtypClick();
    void Dosad1d();
    void Dosad2d();
    void BvypocClick();
    void KonecClick();

protected:
    void FormActivate() override;

private:
    double hodnota(QLineEdit* e) const;

private:
    // controls, found by their objectName from outside
    QLineEdit* Ex1;
    QLineEdit* Exv;
    QLineEdit* Ex2;
    QLineEdit* Ey1;
    QLineEdit* Eyv;
    QLineEdit* Ey2;
    QLineEdit* Eh11;
    QLineEdit* Eh21;
    QLineEdit* Eh12;
    QLineEdit* Eh22;
    HodnotaPopisek* Vysledek1d;
    HodnotaPopisek* Vysledek2d;
    RadioGroup* Rtyp;
    QPushButton* Bvypoc;
    QPushButton* Konec;
};

} // namespace mervik
