// SPDX-License-Identifier: GPL-3.0-or-later
#include "Informace.h"

#include <QGuiApplication>
#include <QLayout>
#include <QPushButton>
#include <QScreen>

namespace mervik {

// Centres a dialog, frame included, in the available area of the main window's screen, or of the
// primary screen without one. setVisible applies that position just before a hidden dialog is
// shown.
QPoint InformacniOkno::Stred() const {
    const QWidget* main = parentWidget() ? parentWidget()->window() : nullptr;
    QSize outer = frameGeometry().size();
    if (outer == size() || !isVisible()) {
        QSize frame = frameGeometry().size() - size();
        if (frame.isNull() && main) frame = main->frameGeometry().size() - main->size();
        // Until it is shown the dialog's size may not be its final one, so the layout's size hint
        // is used.
        outer = (isVisible() ? size() : sizeHint()) + frame;
    }
    const QScreen* s = main && main->screen() ? main->screen() : QGuiApplication::primaryScreen();
    if (!s) return pos();
    const QRect area = s->availableGeometry();
    return {area.left() + (area.width() - outer.width()) / 2, area.top() + (area.height() - outer.height()) / 2};
}

void InformacniOkno::setVisible(bool visible) {
    // A dialog already visible is not moved, so showing it again keeps its place.
    if (visible && !isVisible()) move(Stred());
    CalcWindow::setVisible(visible);
}

QPushButton* InformacniOkno::NoveOk(const QString& caption) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName("Ok");
    b->setDefault(true);
    return b;
}

} // namespace mervik
