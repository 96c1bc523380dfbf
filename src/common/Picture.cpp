// SPDX-License-Identifier: GPL-3.0-or-later
#include "Picture.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QFrame>
#include <QPaintEngine>
#include <QPainter>
#include <QSvgRenderer>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <cmath>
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
    // parsed when first wanted: a picture on a page never opened costs nothing
    nacteno_ = false;
    cache_ = QPixmap();
    updateGeometry();
    update();
}

QSvgRenderer* Obrazek::svg() const {
    if (!nacteno_) {
        if (resource_.isEmpty()) renderer_->load(QByteArray());
        else renderer_->load(resource_);
        nacteno_ = true;
    }
    return renderer_;
}

void Obrazek::NastavRoztazeni(bool stretch) {
    if (stretch != stretch_) cache_ = QPixmap();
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
    return svg()->isValid() ? svg()->defaultSize() : QSize(0, 0);
}

QRectF Obrazek::cil() const {
    if (stretch_) return QRectF(rect());
    return QRectF(QPointF(0, 0), QSizeF(svg()->defaultSize()));
}

void Obrazek::paintEvent(QPaintEvent*) {
    if (resource_.isEmpty() || !svg()->isValid()) return;
    const QRectF target = cil();
    if (target.isEmpty()) return;
    QPainter p(this);
    if (p.paintEngine()->type() != QPaintEngine::Raster) {
        // a printer or a recording: the lines stay lines
        p.setRenderHint(QPainter::Antialiasing);
        renderer_->render(&p, target);
        return;
    }
    // Rendering an SVG costs milliseconds: it is done again only when the
    // size it is drawn at or the screen's pixel density has changed. The
    // pixmap holds device pixels, so a high-density screen stays sharp.
    const qreal dpr = devicePixelRatioF();
    if (cache_.isNull() || cacheSize_ != target.size() || cache_.devicePixelRatio() != dpr) {
        const QSize pixels(static_cast<int>(std::ceil(target.width() * dpr)),
                           static_cast<int>(std::ceil(target.height() * dpr)));
        cache_ = QPixmap(pixels);
        cache_.setDevicePixelRatio(dpr);
        cache_.fill(Qt::transparent);
        QPainter pp(&cache_);
        pp.setRenderHint(QPainter::Antialiasing);
        renderer_->render(&pp, QRectF(QPointF(0, 0), target.size()));
        pp.end();
        cacheSize_ = target.size();
        ++renders_;
    }
    p.drawPixmap(target.topLeft(), cache_);
}

QFrame* ObrazekVRamu(Obrazek* picture, QSize size, QWidget* parent) {
    auto* f = new QFrame(parent);
    f->setFrameShape(QFrame::Panel);
    f->setFrameShadow(QFrame::Sunken);
    f->setLineWidth(1);
    auto* l = new QVBoxLayout(f);
    l->setContentsMargins(1, 1, 1, 1);
    picture->setParent(f);
    l->addWidget(picture);
    f->setFixedSize(size);
    picture->setFixedSize(size - QSize(2, 2));
    picture->NastavRoztazeni(true);
    return f;
}

void UvolniSkryteOkno(QWidget* window) {
    if (!window || !window->isWindow() || window->isVisible()) return;
    // An empty backing store would be refused by some platforms; one pixel
    // is nothing. On showing, the window's repaint resizes it to the window.
    if (QBackingStore* store = window->backingStore(); store && store->size() != QSize(1, 1))
        store->resize(QSize(1, 1));
#ifdef __GLIBC__
    // What was freed goes back to the system, not only to the allocator. A
    // trim takes about a millisecond, so it waits until the user has gone
    // on for a moment rather than slowing the closing itself.
    static QTimer* trim = [] {
        auto* t = new QTimer(QCoreApplication::instance());
        t->setSingleShot(true);
        t->setInterval(250);
        QObject::connect(t, &QTimer::timeout, [] { malloc_trim(0); });
        return t;
    }();
    trim->start();
#endif
}

} // namespace mervik
