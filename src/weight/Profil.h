// SPDX-License-Identifier: GPL-3.0-or-later
// Input dialog for a length of a profile: the sizes of one section and
// the length.
#pragma once

#include "weight/Vstup.h"
#include "weight/core/DataFiles.h"

#include <vector>

class QListWidget;

namespace mervik {

class TFProfil : public VstupniOkno {
    Q_OBJECT
public:
    explicit TFProfil(QWidget* parent = nullptr);

    // The position chosen at the last "Ok" (remembered between runs).
    long long Pozice = 1;
    // the values taken on "Ok"
    QString Oznaceni;
    double A = 0; // mm2
    double L = 0; // mm

    // Puts the sizes of a section into the list.
    void NastavSeznam(const std::vector<weight::Velikost>& seznam);
    // Before showing: the remembered position selected (the first entry
    // when it lies beyond the list), "Ok" only with something to choose.
    void Priprav();

protected:
    void OkClick() override;

private:
    QListWidget* Nabidprof;
    QLineEdit* Delka;
    std::vector<weight::Velikost> seznam_;
};

} // namespace mervik
