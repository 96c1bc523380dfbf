#include "Picture.h"

#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <vector>

namespace mervik {

namespace {
// the pictures the switch governs; windows come and go, so each one leaves
// the list when it is destroyed
std::vector<Obrazek*>& sledujici() {
    static std::vector<Obrazek*> list;
    return list;
}
bool roztazeniVsech = false;
} // namespace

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

Obrazek::~Obrazek() {
    auto& list = sledujici();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void Obrazek::SledujPrepinac() {
    if (!sleduje_) sledujici().push_back(this);
    sleduje_ = true;
    NastavRoztazeni(roztazeniVsech);
}

void Obrazek::NastavRoztazeniVsech(bool stretch) {
    roztazeniVsech = stretch;
    for (Obrazek* p : sledujici()) p->NastavRoztazeni(stretch);
}

bool Obrazek::RoztazeniVsech() { return roztazeniVsech; }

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
