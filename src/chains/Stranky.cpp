// SPDX-License-Identifier: GPL-3.0-or-later
#include "Stranky.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QStackedWidget>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabBar>
#include <QVBoxLayout>

namespace mervik {

namespace {

// Draws tab buttons, wraps them onto as many rows as a given width needs and shows the page of the
// chosen one. A page and its tab share one index, and each choice, by click, arrow key, Ctrl
// shortcut or code, goes through vyber, which swaps the page, moves the focus stop and brings the
// chosen row down beside the page. Rozvrhni rebuilds the row widgets but keeps the tabs. The
// painter and the accessibility interface both read the selection from the "vybrana" property that
// vyber writes.
QString bezMnemoniky(QString t) {
    t.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    t.remove(QLatin1Char('&'));
    t.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return t;
}

// A tab is announced as a page tab, selected or not, and pressing it opens
// its page.
class ZalozkaPristupna : public QAccessibleWidget {
public:
    explicit ZalozkaPristupna(QWidget* w) : QAccessibleWidget(w, QAccessible::PageTab) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return bezMnemoniky(zalozka()->text());
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.selectable = true;
        // The tab is not a checkable button, so its selection is known only from this property.
        s.selected = zalozka()->property("vybrana").toBool();
        return s;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        // click() emits clicked, so a press from a screen reader takes the same path as the mouse
        // and ends in Zmena too.
        if (action == pressAction()) zalozka()->click();
    }

private:
    // The cast holds because tovarna creates this interface for mervik::Zalozka alone.
    QAbstractButton* zalozka() const { return static_cast<QAbstractButton*>(widget()); }
};

// Qt asks by the meta-object's class name, namespace included, so renaming the class or its
// namespace means changing the string here. A null answer leaves the object to Qt's other
// factories.
QAccessibleInterface* tovarna(const QString& className, QObject* object) {
    if (className == QLatin1String("mervik::Zalozka") && object && object->isWidgetType())
        return new ZalozkaPristupna(static_cast<QWidget*>(object));
    return nullptr;
}

// Shared by sizeHint and paintEvent, so that a tab is measured with the same options it is drawn
// with.
QStyleOptionTab volby(const Zalozka* z, int poloha) {
    QStyleOptionTab opt;
    opt.initFrom(z);
    opt.shape = QTabBar::RoundedNorth;
    opt.text = z->text();
    opt.position = static_cast<QStyleOptionTab::TabPosition>(poloha);
    if (z->property("vybrana").toBool()) opt.state |= QStyle::State_Selected;
    if (z->hasFocus()) opt.state |= QStyle::State_HasFocus;
    return opt;
}

} // namespace

Zalozka::Zalozka(const QString& text, QWidget* parent) : QAbstractButton(parent) {
    // A function-local static: the factory is installed when the first tab is built, and later
    // tabs skip it.
    static const bool pristupnost = [] {
        QAccessible::installFactory(tovarna);
        return true;
    }();
    (void)pristupnost;
    setText(text);
    setProperty("vybrana", false);
    // A tab cannot take focus until vyber selects it.
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize Zalozka::sizeHint() const {
    // asked for by every row break and layout pass: the text is measured
    // again only when what it depends on has changed
    if (mira_.isValid() && miraText_ == text() && miraFont_ == font() && miraStyl_ == style() && miraPoloha_ == poloha_)
        return mira_;
    QStyleOptionTab opt = volby(this, poloha_);
    // With TextShowMnemonic a single & adds no width, since it is drawn as an underline.
    const QSize text = fontMetrics().size(Qt::TextShowMnemonic, this->text());
    const int h = style()->pixelMetric(QStyle::PM_TabBarTabHSpace, &opt, this);
    const int v = style()->pixelMetric(QStyle::PM_TabBarTabVSpace, &opt, this);
    mira_ = style()->sizeFromContents(QStyle::CT_TabBarTab, &opt, QSize(text.width() + h, text.height() + v), this);
    // The key is stored along with the result. The style pointer is only compared, never followed.
    miraText_ = this->text();
    miraFont_ = font();
    miraStyl_ = style();
    miraPoloha_ = poloha_;
    return mira_;
}

void Zalozka::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionTab opt = volby(this, poloha_);
    opt.rect = rect();
    p.drawControl(QStyle::CE_TabBarTab, opt);
}

// A tab does not know its neighbours, so it only reports a direction. The arrows return before the
// base class, which has its own arrow handling for buttons; Space still reaches it.
void Zalozka::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up: emit Sousedni(-1); return;
    case Qt::Key_Right:
    case Qt::Key_Down: emit Sousedni(1); return;
    default: QAbstractButton::keyPressEvent(event);
    }
}

VicerradkoveStranky::VicerradkoveStranky(QWidget* parent) : QWidget(parent) {
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    auto* hlava = new QWidget(this);
    hlava->setObjectName("Zahlavi");
    zahlavi_ = new QVBoxLayout(hlava);
    zahlavi_->setContentsMargins(0, 0, 0, 0);
    zahlavi_->setSpacing(0);
    v->addWidget(hlava);
    auto* ramec = new QFrame(this);
    ramec->setFrameShape(QFrame::StyledPanel);
    ramec->setFrameShadow(QFrame::Raised);
    auto* r = new QVBoxLayout(ramec);
    r->setContentsMargins(2, 2, 2, 2);
    stoh_ = new QStackedWidget(ramec);
    r->addWidget(stoh_);
    v->addWidget(ramec);
}

// Appends the page to the stack and its tab to zalozky_. Both lists only grow at the end, which
// keeps their indexes equal; the rest of the class relies on that.
int VicerradkoveStranky::PridejStranku(QWidget* page, const QString& caption) {
    const int i = stoh_->addWidget(page);
    auto* z = new Zalozka(caption, this);
    z->setObjectName(QStringLiteral("%1_zalozka%2").arg(objectName()).arg(i));
    zalozky_.push_back(z);
    connect(z, &QAbstractButton::clicked, this, [this, z] { vyber(static_cast<int>(zalozky_.indexOf(z)), true); });
    connect(z, &Zalozka::Sousedni, this, [this](int smer) {
        // Adding n keeps the left side of % from going negative: from tab 0 of 9, a step of -1
        // gives (0 - 1 + 9) % 9 = 8, the last tab.
        const int n = Pocet();
        vyber((index_ + smer + n) % n, true);
        if (Zalozka* c = zalozky_.value(index_)) c->setFocus(Qt::TabFocusReason);
    });
    // The first page is selected at once, without Zmena. No row exists yet at this point, so
    // usporadejRadky has to cope with empty lists.
    if (index_ < 0) vyber(0, false);
    if (sirka_ == QWIDGETSIZE_MAX && radkoveWidgety_.size() == 1) {
        // still one unbroken row: the new tab goes on its end, the others stay
        QWidget* w = radkoveWidgety_.front();
        auto* h = static_cast<QHBoxLayout*>(w->layout());
        radky_.front().push_back(i);
        z->setParent(w);
        h->insertWidget(h->count() - 1, z); // before the closing stretch
        // The whole row is renumbered, because the tab that was its end is now in the middle.
        nastavPolohy(radky_.front());
        z->show();
    } else {
        Rozvrhni(sirka_);
    }
    return i;
}

QWidget* VicerradkoveStranky::Stranka() const { return stoh_->currentWidget(); }

QWidget* VicerradkoveStranky::StrankaCislo(int i) const { return stoh_->widget(i); }

int VicerradkoveStranky::IndexStranky(const QWidget* page) const {
    return stoh_->indexOf(const_cast<QWidget*>(page));
}

QString VicerradkoveStranky::Titulek(int i) const {
    const Zalozka* z = zalozky_.value(i);
    return z ? bezMnemoniky(z->text()) : QString();
}

// A widget that is not one of the pages has index -1, which vyber ignores.
void VicerradkoveStranky::NastavStranku(QWidget* page) { NastavIndex(IndexStranky(page)); }

void VicerradkoveStranky::NastavIndex(int i) { vyber(i, false); }

// The one place that changes index_. A bad index or the page already shown returns early, so
// choosing the current tab again emits nothing.
void VicerradkoveStranky::vyber(int i, bool odUzivatele) {
    if (i < 0 || i >= Pocet() || i == index_) return;
    index_ = i;
    stoh_->setCurrentIndex(i);
    for (int k = 0; k < Pocet(); ++k) {
        Zalozka* z = zalozky_[k];
        const bool had = z->hasFocus();
        z->setProperty("vybrana", k == i);
        // one Tab stop for all tabs: the selected one
        z->setFocusPolicy(k == i ? Qt::StrongFocus : Qt::NoFocus);
        // Focus moves only if the tab being left had it, so a page set from code does not pull the
        // cursor out of an input field.
        if (had && k != i) zalozky_[i]->setFocus(Qt::TabFocusReason);
        z->update();
#if QT_CONFIG(accessibility)
        // The state in this event marks which flag changed, not its new value; the reader then
        // asks state() for that.
        QAccessible::State s;
        s.selected = true;
        QAccessibleStateChangeEvent ev(z, s);
        QAccessible::updateAccessibility(&ev);
#endif
    }
    usporadejRadky();
    // Emitted last, so that a handler finds the new index, page and row order in place.
    if (odUzivatele) emit Zmena(i);
}

void VicerradkoveStranky::nastavPolohy(const QList<int>& r) {
    for (int k = 0; k < r.size(); ++k)
        zalozky_[r[k]]->NastavPolohu(r.size() == 1 ? QStyleOptionTab::OnlyOneTab
                                     : k == 0      ? QStyleOptionTab::Beginning
                                     : k == r.size() - 1 ? QStyleOptionTab::End
                                                         : QStyleOptionTab::Middle);
}

// Fills each row from the left until the next tab would not fit. Tabs of 60, 70 and 50 at width
// 140 give 60 + 70 = 130 in the first row and, as 180 is too much, the third tab in a second.
void VicerradkoveStranky::Rozvrhni(int width) {
    // Kept so that a page added later is wrapped at the same width.
    sirka_ = width;
    radky_.clear();
    QList<int> radek;
    int sirka = 0;
    for (int i = 0; i < Pocet(); ++i) {
        const int w = zalozky_[i]->sizeHint().width();
        // A tab wider than the limit gets a row of its own; without the isEmpty test an empty row
        // would come before it.
        if (!radek.isEmpty() && sirka + w > width) {
            radky_.push_back(radek);
            radek.clear();
            sirka = 0;
        }
        radek.push_back(i);
        sirka += w;
    }
    if (!radek.isEmpty()) radky_.push_back(radek);

    for (QWidget* w : radkoveWidgety_) {
        zahlavi_->removeWidget(w);
        // Deleting a row widget deletes its children, so the tabs have to be moved out first.
        for (Zalozka* z : w->findChildren<Zalozka*>(QString(), Qt::FindDirectChildrenOnly)) z->setParent(this);
        delete w;
    }
    radkoveWidgety_.clear();
    for (const QList<int>& r : radky_) {
        auto* w = new QWidget(this);
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(0);
        nastavPolohy(r);
        for (int k : r) {
            Zalozka* z = zalozky_[k];
            // setParent hides a widget, hence the show() below.
            z->setParent(w);
            h->addWidget(z);
            z->show();
        }
        // Keeps the tabs to the left. PridejStranku counts on this being the last item when it
        // inserts a tab before it.
        h->addStretch();
        radkoveWidgety_.push_back(w);
    }
    usporadejRadky();
}

// Changes only the order in the layout, not radky_ or radkoveWidgety_, which must stay parallel.
// With rows 0, 1, 2 and the chosen tab in row 0, they are shown as 1, 2, 0.
void VicerradkoveStranky::usporadejRadky() {
    // the row of the chosen tab sits next to its page, as on a card index
    int vybrany = 0;
    for (int r = 0; r < radky_.size(); ++r)
        if (radky_[r].contains(index_)) vybrany = r;
    for (QWidget* w : radkoveWidgety_) zahlavi_->removeWidget(w);
    for (int r = 0; r < radkoveWidgety_.size(); ++r)
        if (r != vybrany) zahlavi_->addWidget(radkoveWidgety_[r]);
    if (vybrany < radkoveWidgety_.size()) zahlavi_->addWidget(radkoveWidgety_[vybrany]);
}

// Ctrl+Shift+Tab may arrive as Tab with Shift or as Backtab, so both mean one step back. With no
// pages the event goes to the base class, which also avoids a modulo by zero below.
void VicerradkoveStranky::keyPressEvent(QKeyEvent* event) {
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    int smer = 0;
    if (ctrl && event->key() == Qt::Key_Tab) smer = event->modifiers() & Qt::ShiftModifier ? -1 : 1;
    if (ctrl && event->key() == Qt::Key_Backtab) smer = -1;
    if (ctrl && event->key() == Qt::Key_PageDown) smer = 1;
    if (ctrl && event->key() == Qt::Key_PageUp) smer = -1;
    if (smer == 0 || Pocet() == 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    vyber((index_ + smer + Pocet()) % Pocet(), true);
    event->accept();
}

} // namespace mervik
