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
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSvgRenderer* renderer_;
    QString resource_;
    bool stretch_ = false;
};

} // namespace mervik
