// SPDX-License-Identifier: GPL-3.0-or-later
// A page control whose tabs wrap onto several rows, so that nine pages keep
// all their captions in sight in a window of a calculator's width.
#pragma once

#include <QAbstractButton>
#include <QFont>
#include <QList>
#include <QWidget>

class QStackedWidget;
class QVBoxLayout;

namespace mervik {

// One tab: drawn by the style as a tab, read by a screen reader as one.
class Zalozka : public QAbstractButton {
    Q_OBJECT
public:
    explicit Zalozka(const QString& text, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    // where the tab sits in its row, for the style
    void NastavPolohu(int poloha) {
        if (poloha == poloha_) return;
        poloha_ = poloha;
        update();
    }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

signals:
    void Sousedni(int smer); // an arrow key asks for the neighbour

private:
    int poloha_ = 0;
    // the size hint as last measured, and what it was measured for
    mutable QSize mira_;
    mutable QString miraText_;
    mutable QFont miraFont_;
    mutable const QStyle* miraStyl_ = nullptr;
    mutable int miraPoloha_ = -1;
};

class VicerradkoveStranky : public QWidget {
    Q_OBJECT
public:
    explicit VicerradkoveStranky(QWidget* parent = nullptr);

    int PridejStranku(QWidget* page, const QString& caption);
    int Pocet() const { return static_cast<int>(zalozky_.size()); }
    int Index() const { return index_; }
    QWidget* Stranka() const;
    QWidget* StrankaCislo(int i) const;
    int IndexStranky(const QWidget* page) const;
    Zalozka* ZalozkaCislo(int i) const { return zalozky_.value(i); }
    QString Titulek(int i) const;

    // In code: no change event, as a page set by the program raises none.
    void NastavStranku(QWidget* page);
    void NastavIndex(int i);

    // Breaks the tabs into rows no wider than width.
    void Rozvrhni(int width);

signals:
    // The user chose another page.
    void Zmena(int index);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void vyber(int i, bool odUzivatele);
    void usporadejRadky();
    void nastavPolohy(const QList<int>& radek);

    QVBoxLayout* zahlavi_;
    QStackedWidget* stoh_;
    QList<Zalozka*> zalozky_;
    QList<QList<int>> radky_;
    QList<QWidget*> radkoveWidgety_;
    int index_ = -1;
    int sirka_ = QWIDGETSIZE_MAX; // the width the tabs were last broken at

};

} // namespace mervik
