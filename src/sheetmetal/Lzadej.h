// SPDX-License-Identifier: GPL-3.0-or-later
// Input dialog of the L profile.
#pragma once

#include "common/Widgets.h"
#include "sheetmetal/core/Profily.h"

class QPushButton;

namespace mervik {

class TFlzadej : public CalcWindow {
    Q_OBJECT
public:
    explicit TFlzadej(QWidget* parent = nullptr);

    // Filled by "Ok" only.
    sheetmetal::ZadaniL Zadani;
    // Read by the caller once the dialog has closed.
    bool Potvrzeno = false;

    void OkClick();
    void CancelClick();

protected:
    void FormActivate() override;
    // Esc takes the road of "Cancel".
    void reject() override;

private:
    QLineEdit* Za;
    QLineEdit* Zb;
    QLineEdit* Zt;
    QLineEdit* Zr;
    QPushButton* Ok;
    QPushButton* Cancel;
};

} // namespace mervik
