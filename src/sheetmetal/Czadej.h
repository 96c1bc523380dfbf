// SPDX-License-Identifier: GPL-3.0-or-later
// Input dialog of the C channel.
#pragma once

#include "common/Widgets.h"
#include "sheetmetal/core/Profily.h"

// Declares the dialog that collects the C profile dimensions; after it closes, the caller reads
// Potvrzeno and then Zadani.
class QPushButton;

namespace mervik {

class TFczadej : public CalcWindow {
    Q_OBJECT
public:
    explicit TFczadej(QWidget* parent = nullptr);

    sheetmetal::ZadaniC Zadani;
    // Set true by OkClick just before closing, and false by CancelClick.
    bool Potvrzeno = false;

    void OkClick();
    void CancelClick();

protected:
    void FormActivate() override;
    // Sends Esc through CancelClick.
    void reject() override;

private:
    QLineEdit* Za;
    QLineEdit* Zb;
    QLineEdit* Zc;
    QLineEdit* Zd;
    QLineEdit* Ze;
    QLineEdit* Zt;
    QLineEdit* Zr1;
    QLineEdit* Zr2;
    QLineEdit* Zr3;
    QLineEdit* Zr4;
    QPushButton* Ok;
    QPushButton* Cancel;
};

} // namespace mervik
