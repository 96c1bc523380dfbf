// SPDX-License-Identifier: GPL-3.0-or-later
// Choice of the material from the material file.
#pragma once

#include "weight/Vstup.h"
#include "weight/core/DataFiles.h"

#include <vector>

class QListWidget;

namespace mervik {

class TFmateria : public VstupniOkno {
    Q_OBJECT
public:
    explicit TFmateria(QWidget* parent = nullptr);

    // the choice taken on "Ok"
    bool Vybrano = false;
    QString Nazev;
    long long Hustota = 0; // kg/m3

    void NastavSeznam(const std::vector<weight::Material>& seznam);
    // Before showing: the first entry selected, "Ok" only with something
    // to choose.
    void Priprav();
    void reject() override;

protected:
    void OkClick() override;

private:
    QListWidget* Nabidmat;
    std::vector<weight::Material> seznam_;
};

} // namespace mervik
