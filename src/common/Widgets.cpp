#include "Widgets.h"

#include "Services.h"

#include <QApplication>
#include <QButtonGroup>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLayout>
#include <QPalette>
#include <QPointer>
#include <QPushButton>

namespace mervik {

RadioGroup::RadioGroup(const QString& title, const QStringList& items, QWidget* parent, int columns)
    : QGroupBox(title, parent) {
    auto* grid = new QGridLayout(this);
    const int rows = (static_cast<int>(items.size()) + columns - 1) / std::max(columns, 1);
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items[i], this);
        b->setAutoExclusive(false);
        b->setObjectName(QStringLiteral("%1_%2").arg(objectName()).arg(i));
        buttons_.push_back(b);
        grid->addWidget(b, i % rows, i / rows);
        connect(b, &QRadioButton::clicked, this, [this, i] { select(i); });
    }
}

void RadioGroup::select(int index) {
    // exclusivity is kept here, so that "nothing selected" is possible too
    for (int i = 0; i < buttons_.size(); ++i) {
        QSignalBlocker block(buttons_[i]);
        buttons_[i]->setChecked(i == index);
    }
    if (index == index_) return;
    index_ = index;
    emit Click();
}

void RadioGroup::SetItemIndex(int index) {
    if (index < -1 || index >= Count()) return;
    select(index);
}

namespace {

class ExitFilter : public QObject {
public:
    ExitFilter(QObject* parent, std::function<void()> h) : QObject(parent), handler(std::move(h)) {}
    bool eventFilter(QObject* obj, QEvent* ev) override {
        if (ev->type() == QEvent::FocusOut) {
            auto reason = static_cast<QFocusEvent*>(ev)->reason();
            // leaving the window (a message box, another program) is no exit
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && !running) {
                running = true;
                QPointer<QObject> alive(this);
                handler();
                if (alive) running = false;
            }
        }
        return QObject::eventFilter(obj, ev);
    }
    std::function<void()> handler;
    bool running = false;
};

} // namespace

void PriOdchodu(QWidget* field, std::function<void()> handler) {
    field->installEventFilter(new ExitFilter(field, std::move(handler)));
}

void NastavBarvu(QLabel* label, const QColor& color) {
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, color);
    label->setPalette(p);
}

void NastavVerdikt(QLabel* label, const QString& text) {
    label->setText(text);
    NastavBarvu(label, text.endsWith(QStringLiteral("NEVYHOVUJE")) ? kCervena : kZelena);
}

QLabel* NovyPopisek(const QString& text, QWidget* parent) { return new QLabel(text, parent); }

QLineEdit* NoveEdit(const QString& objectName, QLabel* caption, QWidget* parent) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(objectName);
    if (caption) {
        caption->setBuddy(e);
        e->setAccessibleName(caption->text());
    }
    return e;
}

QLabel* NovyVysledek(const QString& objectName, QWidget* parent, bool bold) {
    auto* l = new QLabel(parent);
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

CalcWindow::CalcWindow(const QString& objectName, const QString& caption, int helpContext, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), helpContext_(helpContext) {
    setObjectName(objectName);
    setWindowTitle(caption);
    setModal(true);
}

void CalcWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        if (helpContext_ != 0) Sluzby().HelpContext(helpContext_);
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void CalcWindow::showEvent(QShowEvent* event) {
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
