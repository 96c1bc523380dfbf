// A line drawing from the resources, shown at its natural size or stretched
// to the frame it sits in.
#pragma once

#include <QWidget>

class QSvgRenderer;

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

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSvgRenderer* renderer_;
    QString resource_;
    bool stretch_ = false;
    bool sleduje_ = false;
};

} // namespace mervik
