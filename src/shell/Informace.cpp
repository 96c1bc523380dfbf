#include "Informace.h"

#include <QGuiApplication>
#include <QLayout>
#include <QPushButton>
#include <QScreen>

namespace mervik {

void InformacniOkno::setVisible(bool visible) {
    if (visible && !isVisible()) {
        // The frame is not known before the first showing: the main
        // window's frame stands in for it, so the first opening is centred
        // as exactly as the later ones.
        const QWidget* main = parentWidget() ? parentWidget()->window() : nullptr;
        QSize frame = frameGeometry().size() - geometry().size();
        if (frame.isNull() && main) frame = main->frameGeometry().size() - main->geometry().size();
        const QSize outer = sizeHint() + frame;
        const QScreen* s = main && main->screen() ? main->screen() : QGuiApplication::primaryScreen();
        if (s) {
            const QRect area = s->availableGeometry();
            move(area.left() + (area.width() - outer.width()) / 2, area.top() + (area.height() - outer.height()) / 2);
        }
    }
    CalcWindow::setVisible(visible);
}

QPushButton* InformacniOkno::NoveOk(const QString& caption) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName("Ok");
    b->setDefault(true);
    return b;
}

} // namespace mervik
