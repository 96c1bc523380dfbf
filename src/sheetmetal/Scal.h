// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing-scale dialog and the scale both sheet-metal windows share.
#pragma once

#include "common/Widgets.h"
#include "sheetmetal/core/Meritko.h"

class QPushButton;

namespace mervik {

class TFscal : public CalcWindow {
    Q_OBJECT
public:
    explicit TFscal(QWidget* parent = nullptr);

    void OkClick();
    void CancelClick();

protected:
    void FormActivate() override;
    void reject() override;

private:
    void ukazCisla();

    QLineEdit* Em1;
    QLineEdit* Em2;
    QPushButton* Ok;
    QPushButton* Cancel;
};

// n1 : n2 and the factor k of the drawing scale.
extern sheetmetal::Meritko Merit;

// Binds the settings lines of the scale to the scale itself, so that a load
// sets it whether or not the dialog is ever opened. A line is written back
// as it was read until the dialog confirms a scale.
void PripojMeritko(QObject* owner);

// Takes k from n1 and n2 and writes the scale caption into the scaled-column
// heading of both sheet-metal windows, those of them that are built: w and
// whatever its owner has built.
void UkazMerit(QWidget* w);

} // namespace mervik
