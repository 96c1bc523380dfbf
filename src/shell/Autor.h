// SPDX-License-Identifier: GPL-3.0-or-later
// "O autorovi": the emblem, who makes the program and where to reach them.
#pragma once

#include "shell/Informace.h"

class QPushButton;

namespace mervik {

class Obrazek;

class TFautor : public InformacniOkno {
    Q_OBJECT
public:
    explicit TFautor(QWidget* parent = nullptr);
    // The main window's emblem, shown here too.
    void PrevezmiObrazek(const QString& resource);

private:
    void OkClick();
    Obrazek* Image1;
    QPushButton* Ok;
};

} // namespace mervik
