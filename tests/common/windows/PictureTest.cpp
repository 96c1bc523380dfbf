// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Picture.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include <gtest/gtest.h>

#include <cmath>

using namespace mervik;

namespace {

// What the SVG gives when drawn straight at the widget's device pixels.
QImage primo(const QString& resource, QSizeF size, qreal dpr) {
    QImage img(QSize(static_cast<int>(std::ceil(size.width() * dpr)), static_cast<int>(std::ceil(size.height() * dpr))),
               QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(dpr);
    img.fill(Qt::transparent);
    QSvgRenderer r(resource);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    r.render(&p, QRectF(QPointF(0, 0), size));
    return img;
}

QImage zobrazeno(Obrazek& o) {
    return o.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// One paint of the widget, as the screen would ask for it.
void maluj(Obrazek& o) { (void)o.grab(); }

struct PictureTest : ::testing::Test {
    Obrazek o{":/emblem.svg"};
    void SetUp() override {
        o.resize(120, 90);
        o.show();
    }
};

} // namespace

TEST_F(PictureTest, RendersOnceForManyPaintsAtOneSize) {
    maluj(o);
    const int first = o.Vykresleni();
    EXPECT_EQ(first, 1);
    for (int i = 0; i < 5; ++i) maluj(o);
    (void)zobrazeno(o);
    EXPECT_EQ(o.Vykresleni(), first);
}

TEST_F(PictureTest, StretchedRendersAgainOnlyWhenTheSizeChanges) {
    o.NastavRoztazeni(true);
    maluj(o);
    const int n = o.Vykresleni();
    o.resize(200, 150);
    maluj(o);
    maluj(o);
    EXPECT_EQ(o.Vykresleni(), n + 1);
    o.resize(200, 150);
    maluj(o);
    EXPECT_EQ(o.Vykresleni(), n + 1);
}

TEST_F(PictureTest, NaturalSizeIgnoresTheFrameButNotTheStretchSwitch) {
    maluj(o);
    o.resize(300, 200);
    maluj(o);
    EXPECT_EQ(o.Vykresleni(), 1);
    o.NastavRoztazeni(true);
    maluj(o);
    EXPECT_EQ(o.Vykresleni(), 2);
    o.NastavRoztazeni(true); // no change, nothing to do
    maluj(o);
    EXPECT_EQ(o.Vykresleni(), 2);
    o.NastavRoztazeni(false);
    maluj(o);
    EXPECT_EQ(o.Vykresleni(), 3);
}

TEST_F(PictureTest, AnotherPictureIsRenderedAfresh) {
    maluj(o);
    o.NastavObrazek(":/banner.svg");
    maluj(o);
    EXPECT_EQ(o.Vykresleni(), 2);
    o.resize(o.sizeHint());
    EXPECT_TRUE(zobrazeno(o) == primo(":/banner.svg", o.sizeHint(), o.devicePixelRatioF()));
    EXPECT_EQ(o.Vykresleni(), 2);
}

// The painted pixels are those of the SVG drawn at the screen's own pixel
// density (run at a scale factor of 1 and of 2): nothing is scaled up.
TEST_F(PictureTest, PaintsWhatTheSvgGivesAtTheDevicePixelRatio) {
    const qreal dpr = o.devicePixelRatioF();
    o.NastavRoztazeni(true);
    const QImage shown = zobrazeno(o);
    const QImage expected = primo(":/emblem.svg", QSizeF(o.size()), dpr);
    ASSERT_EQ(shown.size(), expected.size());
    EXPECT_TRUE(shown == expected);
    o.NastavRoztazeni(false);
    const QImage natural = zobrazeno(o).copy(QRect(QPoint(0, 0), o.sizeHint() * dpr));
    EXPECT_TRUE(natural == primo(":/emblem.svg", QSizeF(o.sizeHint()), dpr));
}

TEST(PictureEmpty, AnEmptyResourceNeverRenders) {
    Obrazek o;
    o.resize(50, 50);
    o.show();
    maluj(o);
    EXPECT_EQ(o.Vykresleni(), 0);
    EXPECT_EQ(o.sizeHint(), QSize(0, 0));
}

// A hidden window gives back its full-window image; shown again it paints
// into a new one of its whole size.
TEST(UvolniSkryteOkno, HiddenWindowGivesBackItsBackingStore) {
    QWidget w;
    w.resize(300, 200);
    w.show();
    QCoreApplication::processEvents();
    w.repaint();
    ASSERT_TRUE(w.backingStore());
    EXPECT_EQ(w.backingStore()->size(), w.size());

    UvolniSkryteOkno(&w); // shown: left alone
    EXPECT_EQ(w.backingStore()->size(), w.size());

    w.hide();
    UvolniSkryteOkno(&w);
    EXPECT_EQ(w.backingStore()->size(), QSize(1, 1));

    w.show();
    QCoreApplication::processEvents();
    w.repaint();
    EXPECT_EQ(w.backingStore()->size(), w.size());
    const QImage shown = w.grab().toImage();
    EXPECT_EQ(shown.size(), w.size() * w.devicePixelRatioF());
}

TEST(UvolniSkryteOkno, ChildWidgetIsLeftAlone) {
    QWidget w;
    auto* child = new QWidget(&w);
    w.resize(100, 100);
    w.show();
    QCoreApplication::processEvents();
    child->hide();
    UvolniSkryteOkno(child);
    EXPECT_EQ(w.backingStore()->size(), w.size());
    UvolniSkryteOkno(nullptr);
}
