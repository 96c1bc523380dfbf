// SPDX-License-Identifier: GPL-3.0-or-later
// What the three information dialogs share: they open in the middle of the
// screen and "Ok" is their only way out.
#pragma once

#include "common/Widgets.h"

class QPushButton;

namespace mervik {

class InformacniOkno : public CalcWindow {
    Q_OBJECT
public:
    using CalcWindow::CalcWindow;
    void setVisible(bool visible) override;
    // Where the frame's top left corner puts the window in the middle of
    // the screen; before the first showing the main window's frame stands in
    // for its own.
    QPoint Stred() const;

protected:
    // Escape and the window manager's close do nothing.
    void reject() override {}
    // The caption with its mnemonic; the dialog's default button.
    QPushButton* NoveOk(const QString& caption);
};

} // namespace mervik
