// SPDX-License-Identifier: GPL-3.0-or-later
#include "Widgets.h"

#include "Picture.h"
#include "Services.h"
#include "common/core/Numbers.h"

#include <QAccessible>
#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QButtonGroup>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLayout>
#include <QPalette>
#include <QPointer>
#include <QBoxLayout>
#include <QPushButton>

#include <cmath>

namespace mervik {

// Supplies the controls shared by the calculator windows and the base dialog they are built on.
// RadioGroup sends clicks and programmed changes through the same select, so both update the
// buttons, the tab stop and the Click signal alike. HodnotaPopisek shows results in a space that
// does not depend on the current value, and shortens what does not fit. CalcWindow prepares its
// layout, buttons and first focus at each showing and releases painting memory at each hiding.
RadioGroup::RadioGroup(const QString& title, const QStringList& items, QWidget* parent, int columns)
    : QGroupBox(title, parent) {
    auto* grid = new QGridLayout(this);
    // Rounded up, and filled column by column: 5 items in 2 columns give 3 rows, with items 0 to 2
    // in the first column and 3 and 4 in the second.
    const int rows = (static_cast<int>(items.size()) + columns - 1) / std::max(columns, 1);
    for (int i = 0; i < items.size(); ++i) {
        // auto-exclusive buttons are what assistive technology reads as
        // radio buttons, and arrow keys move and select within them
        auto* b = new QRadioButton(items[i], this);
        b->setObjectName(QStringLiteral("%1_%2").arg(objectName()).arg(i));
        buttons_.push_back(b);
        grid->addWidget(b, i % rows, i / rows);
        // clicked comes from a user's click and not from setChecked, so select can set buttons
        // without calling itself again.
        connect(b, &QRadioButton::clicked, this, [this, i] { select(i); });
    }
    tabStop();
}

// An index of -1 matches no button and so clears the group. Choosing the current index again still
// puts the buttons right but emits nothing.
void RadioGroup::select(int index) {
    for (int i = 0; i < buttons_.size(); ++i) {
        QRadioButton* b = buttons_[i];
        if (b->isChecked() == (i == index)) continue;
        QSignalBlocker block(b);
        // an exclusive button cannot be unchecked on its own, and the group
        // may have no selection at all
        b->setAutoExclusive(false);
        b->setChecked(i == index);
        b->setAutoExclusive(true);
    }
    const bool changed = index != index_;
    index_ = index;
    tabStop();
    // Emitted last, so a handler finds the index, buttons and tab stop already updated.
    if (changed) emit Click();
}

// Makes the group a single stop for the Tab key: the selected button, or the first when none is
// selected. The others take focus by mouse only.
void RadioGroup::tabStop() {
    const int stop = index_ >= 0 && index_ < Count() ? index_ : 0;
    for (int i = 0; i < buttons_.size(); ++i) {
        QRadioButton* b = buttons_[i];
        const bool had = b->hasFocus();
        b->setFocusPolicy(i == stop ? Qt::StrongFocus : Qt::ClickFocus);
        // Focus follows the selection, or it would stay on a button that Tab no longer stops at.
        if (had && i != stop && buttons_.value(stop)) buttons_[stop]->setFocus(Qt::OtherFocusReason);
    }
}

void RadioGroup::SetItemIndex(int index) {
    // -1 is accepted and clears the selection; other indexes outside the group are ignored.
    if (index < -1 || index >= Count()) return;
    select(index);
}

RadioGroup* NovaSkupina(const QString& name, const QString& caption, const QStringList& items, QWidget* parent,
                        int columns) {
    auto* g = new RadioGroup(caption, items, parent, columns);
    g->setObjectName(name);
    // The constructor names the buttons before the group has its own name, so they are named again
    // here.
    for (int i = 0; i < g->Count(); ++i) g->Button(i)->setObjectName(QStringLiteral("%1_%2").arg(name).arg(i));
    return g;
}

QPushButton* TlacitkoRady(QBoxLayout* row, const QString& name, const QString& caption, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    // Without this, Enter in a dialog could press this button merely because it had the focus.
    b->setAutoDefault(false);
    row->addWidget(b);
    return b;
}

QPushButton* Otaznik(const QString& name, QWidget* parent) {
    auto* b = new QPushButton(QStringLiteral("?"), parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    b->setFixedSize(22, 22);
    return b;
}

// Lets a hidden widget keep its space in the layout, so its neighbours do not move when it
// disappears.
void DrzMisto(QWidget* w) {
    QSizePolicy sp = w->sizePolicy();
    sp.setRetainSizeWhenHidden(true);
    w->setSizePolicy(sp);
}

namespace {

// Calls a handler when the watched field loses focus to another control. It is a child of that
// field and so is destroyed with it.
class ExitFilter : public QObject {
public:
    ExitFilter(QObject* parent, std::function<void()> h) : QObject(parent), handler(std::move(h)) {}
    bool eventFilter(QObject* obj, QEvent* ev) override {
        if (ev->type() == QEvent::FocusOut) {
            auto reason = static_cast<QFocusEvent*>(ev)->reason();
            // leaving the window (a message box, another program) is no exit
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && !running) {
                // A handler that opens a message box or moves the focus can cause another
                // FocusOut; the flag keeps it from being entered again.
                running = true;
                QPointer<QObject> alive(this);
                handler();
                if (alive) running = false;
            }
        }
        // The base filter does not consume the event, so the field still does its own focus
        // handling.
        return QObject::eventFilter(obj, ev);
    }
    std::function<void()> handler;
    bool running = false;
};

} // namespace

// Each call adds another filter, so a second handler joins the first instead of replacing it.
void PriOdchodu(QWidget* field, std::function<void()> handler) {
    field->installEventFilter(new ExitFilter(field, std::move(handler)));
}

void NastavBarvu(QLabel* label, const QColor& color) {
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, color);
    label->setPalette(p);
}

void NastavVerdikt(QLabel* label, const QString& text) {
    // QLabel::setText is not virtual; the cast reaches the version that also refreshes the tooltip
    // and tells screen readers.
    if (auto* h = qobject_cast<HodnotaPopisek*>(label))
        h->setText(text);
    else
        label->setText(text);
    // The negative word is tested because it ends with the positive one, so a test for "VYHOVUJE"
    // would match both. Other text, even empty, turns green.
    NastavBarvu(label, text.endsWith(QStringLiteral("NEVYHOVUJE")) ? kCervena : kZelena);
}

QString BezMnemoniky(const QString& caption) {
    QString t;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // Skips the marker and keeps the character after it: "&Typ" gives "Typ" and "A && B" gives
        // "A & B". A lone & at the end stays.
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) ++i;
        t += caption[i];
    }
    return t;
}

// Rewrites the field in uniform form and returns the number as it was read, not as rewritten. A
// value that VejdeSe rejects leaves the field untouched and gives nullopt.
std::optional<double> PrepisPole(QLineEdit* field, int decimals) {
    const double v = CtiCislo(field->text().toStdString());
    if (!VejdeSe(v)) return std::nullopt;
    field->setText(QString::fromStdString(PisCislo(v, decimals)));
    return v;
}

QLabel* NovyPopisek(const QString& text, QWidget* parent) { return new QLabel(text, parent); }

QLineEdit* NoveEdit(const QString& objectName, QLabel* caption, QWidget* parent) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(objectName);
    if (caption) {
        // As a buddy, the caption's mnemonic key moves the focus to this field.
        caption->setBuddy(e);
        e->setAccessibleName(BezMnemoniky(caption->text()));
    }
    return e;
}

HodnotaPopisek::HodnotaPopisek(QWidget* parent) : QLabel(parent) {}

void HodnotaPopisek::setText(const QString& text) {
    // An unchanged value stops here, which spares a new layout and a repeated announcement by
    // screen readers.
    if (text == this->text()) return;
    QLabel::setText(text);
    obnovTip();
    updateGeometry();
#if QT_CONFIG(accessibility)
    QAccessibleEvent ev(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&ev);
#endif
}

void HodnotaPopisek::NastavPopis(QLabel* caption) {
    if (!caption) return;
    caption->setBuddy(this);
    NastavPopis(caption->text());
}

void HodnotaPopisek::NastavPopis(const QString& caption) {
    setAccessibleDescription(BezMnemoniky(caption).trimmed());
}

// The pattern is sample text that is never shown; sizeHint reserves its width.
void HodnotaPopisek::NastavVzor(const QString& pattern) {
    vzor_ = pattern;
    updateGeometry();
    obnovTip();
}

// A wrapped value is too long when it needs more height than the label has at its present width; a
// single line is judged by its width.
bool HodnotaPopisek::Zkraceno() const {
    if (wordWrap()) return QLabel::heightForWidth(width()) > height();
    return fontMetrics().horizontalAdvance(text()) > contentsRect().width();
}

// A wrapped value has room for two lines, whatever it holds.
bool HodnotaPopisek::hasHeightForWidth() const { return false; }

// Computed from the pattern and not from the current text, so a new value does not shift the
// window. A pattern 60 pixels wide without margins gives 62, and a minimum width of 70 then
// prevails. A wrapped label asks for no text width and relies on its minimum or the layout.
QSize HodnotaPopisek::sizeHint() const {
    const QFontMetrics fm = fontMetrics();
    const QMargins m = contentsMargins();
    const int lines = wordWrap() ? 2 : 1;
    const int w = (wordWrap() ? 0 : fm.horizontalAdvance(vzor_)) + 2 * margin() + m.left() + m.right() + 2;
    const int h = lines * fm.height() + 2 * margin() + m.top() + m.bottom();
    return QSize(std::max(w, minimumWidth()), std::max(h, minimumHeight()));
}

QSize HodnotaPopisek::minimumSizeHint() const { return sizeHint(); }

void HodnotaPopisek::paintEvent(QPaintEvent* event) {
    // Only a single line that is too long is drawn here, with an ellipsis, so a cut number cannot
    // pass for a complete one.
    if (wordWrap() || !Zkraceno()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter p(this);
    drawFrame(&p);
    const QRect r = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, r.width());
    style()->drawItemText(&p, r, QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                          isEnabled(), shown, foregroundRole());
}

void HodnotaPopisek::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    obnovTip();
}

bool HodnotaPopisek::event(QEvent* event) {
    // a value set through the QLabel interface gets its tooltip here
    if (event->type() == QEvent::ToolTip) obnovTip();
    return QLabel::event(event);
}

// The tooltip carries the full text only while the label shows it shortened. It must be renewed
// after a change of text, pattern or size, since each can alter the outcome.
void HodnotaPopisek::obnovTip() {
    const QString tip = Zkraceno() ? text() : QString();
    if (toolTip() != tip) setToolTip(tip);
}

HodnotaPopisek* NovyVysledek(const QString& objectName, QWidget* parent, bool bold) {
    auto* l = new HodnotaPopisek(parent);
    l->setObjectName(objectName);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(70);
    if (bold) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

// The flags ask for a title bar without a close button, so a window needs its own way to close.
CalcWindow::CalcWindow(const QString& objectName, const QString& caption, int helpContext, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), helpContext_(helpContext) {
    setObjectName(objectName);
    setWindowTitle(caption);
    setModal(true);
}

// F1 is consumed even when the window has no help context, so it does not travel on to a parent.
// Other keys keep QDialog's handling, such as Escape.
void CalcWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        if (helpContext_ != 0) Sluzby().HelpContext(helpContext_);
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void CalcWindow::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    UvolniSkryteOkno(this);
}

// The order matters: layout and buttons are settled first, then FormActivate runs, and only then
// is the first field sought, so fields it hides or disables are passed over. This happens at each
// showing, not just the first.
void CalcWindow::showEvent(QShowEvent* event) {
    // Ties the window's size to its layout, so the user cannot resize it and it follows when the
    // contents change.
    if (layout()) layout()->setSizeConstraint(QLayout::SetFixedSize);
    // Enter presses the window's default button only, never whichever
    // button last had the focus
    for (auto* b : findChildren<QPushButton*>())
        if (!b->isDefault()) b->setAutoDefault(false);
    QDialog::showEvent(event);
    FormActivate();
    // the user types into the first field straight away
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        if (qobject_cast<QLineEdit*>(w) && w->isVisibleTo(this) && w->isEnabled()) {
            w->setFocus(Qt::OtherFocusReason);
            break;
        }
    }
}

} // namespace mervik
