// SPDX-License-Identifier: GPL-3.0-or-later
// Input dialog shared by the U and the Z profile.
#pragma once

#include "common/Widgets.h"
#include "sheetmetal/core/Profily.h"

class QPushButton;

namespace mervik {

class TFuzadej : public CalcWindow {
    Q_OBJECT
public:
    explicit TFuzadej(QWidget* parent = nullptr);

    sheetmetal::ZadaniUZ Zadani;
    bool Potvrzeno = false;

    void OkClick();
    void CancelClick();

protected:
    void FormActivate() override;
    void reject() override;

private:
    QLineEdit* Za;
    QLineEdit* Zb;
    QLineEdit* Zc;
    QLineEdit* Zt;
    QLineEdit* Zr1;
    QLineEdit* Zr2;
    QPushButton* Ok;
    QPushButton* Cancel;
};

} // namespace mervik
