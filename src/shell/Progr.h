// SPDX-License-Identifier: GPL-3.0-or-later
// "O programu": the title banner and where to read more.
#pragma once

#include "shell/Informace.h"

class QPushButton;

namespace mervik {

class Obrazek;

class TFprogr : public InformacniOkno {
    Q_OBJECT
public:
    explicit TFprogr(QWidget* parent = nullptr);
    // The main window's title banner, shown here too.
    void PrevezmiObrazek(const QString& resource);

private:
    void OkClick();
    Obrazek* Image1;
    QPushButton* Ok;
};

} // namespace mervik
