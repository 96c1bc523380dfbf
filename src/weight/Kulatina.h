// SPDX-License-Identifier: GPL-3.0-or-later
// Input dialog for a round bar.
#pragma once

#include "weight/Vstup.h"

namespace mervik {

class TFkulatina : public VstupniOkno {
    Q_OBJECT
public:
    explicit TFkulatina(QWidget* parent = nullptr);

    // the values taken on "Ok" [mm]
    double D = 0, L = 0;

protected:
    void OkClick() override;

private:
    QLineEdit* Prumer;
    QLineEdit* Delka;
};

} // namespace mervik
