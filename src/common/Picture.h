// SPDX-License-Identifier: GPL-3.0-or-later
// A line drawing from the resources, shown at its natural size or stretched
// to the frame it sits in.
#pragma once

#include <QPixmap>
#include <QWidget>

class QSvgRenderer;

class QFrame;

namespace mervik {

class Obrazek : public QWidget {
    Q_OBJECT
public:
    // An empty resource shows nothing.
    explicit Obrazek(const QString& resource = {}, QWidget* parent = nullptr);
    void NastavObrazek(const QString& resource);
    QString Zdroj() const { return resource_; }
    void NastavRoztazeni(bool stretch);
    bool Roztazeny() const { return stretch_; }
    ~Obrazek() override;

    // The "Obrázky 1:1" switch: a picture that follows it takes the switch's
    // state now and whenever it changes, for as long as it lives.
    void SledujPrepinac();
    bool SledujePrepinac() const { return sleduje_; }
    // Stretches (or shows 1:1) every picture that follows the switch, and
    // every one that starts following it later.
    static void NastavRoztazeniVsech(bool stretch);
    static bool RoztazeniVsech();
    QSize sizeHint() const override;
    // How many times the drawing has been rendered from its SVG: once per
    // size, device pixel ratio, picture and stretch mode, not per paint.
    int Vykresleni() const { return renders_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Where the drawing goes, in the widget's own coordinates.
    QRectF cil() const;
    // the renderer with the picture loaded
    QSvgRenderer* svg() const;
    QSvgRenderer* renderer_;
    mutable bool nacteno_ = false;
    QString resource_;
    bool stretch_ = false;
    bool sleduje_ = false;
    // The drawing as last rendered, in device pixels; null when stale.
    QPixmap cache_;
    QSizeF cacheSize_;
    int renders_ = 0;
};

// A picture stretched to fill a sunken frame, the frame one pixel round it;
// size is the frame's.
QFrame* ObrazekVRamu(Obrazek* picture, QSize size, QWidget* parent);

// Gives back what a hidden top-level window holds for painting beyond its
// controls: the backing store, an image of the whole window that Qt keeps
// after hiding, and the freed memory to the system. The next showing
// allocates and paints it anew. The pictures keep their rendered drawings:
// rendering them again would cost more at each opening (a few ms for the
// rope window) than the half megabyte they hold. Meant for a window's
// hideEvent; a shown window or a child widget is left alone.
void UvolniSkryteOkno(QWidget* window);

} // namespace mervik
