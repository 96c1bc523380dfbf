// SPDX-License-Identifier: GPL-3.0-or-later
// Input dialog of the general bend.
#pragma once

#include "common/Widgets.h"
#include "sheetmetal/core/ObecnyOhyb.h"

class QPushButton;

namespace mervik {

class TFobzadej : public CalcWindow {
    Q_OBJECT
public:
    explicit TFobzadej(QWidget* parent = nullptr);

    // Filled by "Ok"; the pair not chosen keeps what it held.
    sheetmetal::ZadaniOhybu Zadani;
    bool Potvrzeno = false;

    // The pair the dialog's group shows now.
    sheetmetal::ZnamePary Zname() const;
    // The angle in the field as it reads, and the angle to open with.
    double UhelPole() const;
    void NastavUhelPole(double alfa);

    void NastavVidit();
    void RadioZadClick();
    void OkClick();
    void CancelClick();

protected:
    void FormActivate() override;
    void reject() override;

private:
    QLineEdit* Et;
    QLineEdit* Er;
    QLineEdit* Ealfa;
    RadioGroup* RadioZad; // 0: A, B known; 1: a, b known
    QLineEdit* Eva;
    QLineEdit* Evb;
    QLineEdit* Ema;
    QLineEdit* Emb;
    QPushButton* Ok;
    QPushButton* Cancel;
};

} // namespace mervik
