// Input dialog for a tube.
#pragma once

#include "weight/Vstup.h"

namespace mervik {

class TFtrubka : public VstupniOkno {
    Q_OBJECT
public:
    explicit TFtrubka(QWidget* parent = nullptr);

    QLineEdit* Prumer;
    QLineEdit* Stena;
    QLineEdit* Delka;
    // the values taken on "Ok" [mm]
    double D = 0, s = 0, L = 0;

protected:
    void OkClick() override;
};

extern TFtrubka* Ftrubka;

} // namespace mervik
