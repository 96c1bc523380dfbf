// SPDX-License-Identifier: GPL-3.0-or-later
// Input dialog for a sheet or strip.
#pragma once

#include "weight/Vstup.h"

namespace mervik {

class TFplech : public VstupniOkno {
    Q_OBJECT
public:
    explicit TFplech(QWidget* parent = nullptr);

    // the values taken on "Ok" [mm]
    double w = 0, h = 0, t = 0;

protected:
    void OkClick() override;

private:
    QLineEdit* Sirka;
    QLineEdit* Vyska;
    QLineEdit* Tloustka;
};

} // namespace mervik
