#include "Picture.h"

#include <QPainter>
#include <QSvgRenderer>

namespace mervik {

Obrazek::Obrazek(const QString& resource, QWidget* parent) : QWidget(parent), renderer_(new QSvgRenderer(this)) {
    NastavObrazek(resource);
}

void Obrazek::NastavObrazek(const QString& resource) {
    resource_ = resource;
    if (resource.isEmpty()) renderer_->load(QByteArray());
    else renderer_->load(resource);
    updateGeometry();
    update();
}

void Obrazek::NastavRoztazeni(bool stretch) {
    stretch_ = stretch;
    update();
}

QSize Obrazek::sizeHint() const {
    return renderer_->isValid() ? renderer_->defaultSize() : QSize(0, 0);
}

void Obrazek::paintEvent(QPaintEvent*) {
    if (resource_.isEmpty() || !renderer_->isValid()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (stretch_) renderer_->render(&p, QRectF(rect()));
    else renderer_->render(&p, QRectF(QPointF(0, 0), QSizeF(renderer_->defaultSize())));
}

} // namespace mervik
