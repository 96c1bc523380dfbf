// SPDX-License-Identifier: GPL-3.0-or-later
// Input dialog for a tube.
#pragma once

#include "weight/Vstup.h"

namespace mervik {

class TFtrubka : public VstupniOkno {
    Q_OBJECT
public:
    explicit TFtrubka(QWidget* parent = nullptr);

    // the values taken on "Ok" [mm]
    double D = 0, s = 0, L = 0;

protected:
    void OkClick() override;

private:
    QLineEdit* Prumer;
    QLineEdit* Stena;
    QLineEdit* Delka;
};

} // namespace mervik
