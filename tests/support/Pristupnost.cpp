// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pristupnost.h"

#include "common/Widgets.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QTabWidget>

#include <functional>
#include <map>

namespace mervik::test {

namespace {

// Checks a window for accessibility faults and for clashing Alt+letter mnemonics, returning one
// line of text per finding. The first check walks the accessible tree with projdi and then counts
// Tab stops per radio group through the widget tree; the second groups controls by the letter
// mnemonika finds. Both pass over widgets hidden relative to the window, and popis gives the class
// and object name that open a widget's line.
QString popis(const QObject* o) {
    return QStringLiteral("%1 %2").arg(QString::fromLatin1(o->metaObject()->className()), o->objectName());
}

// Visits a node before its children. The depth limit ends the walk even if the tree leads back
// into itself.
void projdi(QAccessibleInterface* a, const std::function<void(QAccessibleInterface*)>& f, int depth = 0) {
    if (!a || depth > 40) return;
    f(a);
    for (int i = 0; i < a->childCount(); ++i) projdi(a->child(i), f, depth + 1);
}

// Returns the lower-cased letter after the first single "&", or a null QChar. A doubled "&&" is a
// literal ampersand and is skipped as a pair: "A && &B" gives 'b', "A && B" gives nothing. A lone
// "&" at the end has no letter and is ignored.
QChar mnemonika(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) continue;
        if (text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return text[i + 1].toLower();
    }
    return {};
}

} // namespace

QStringList ChybyPristupnosti(QWidget* window) {
    QStringList chyby;
    projdi(QAccessible::queryAccessibleInterface(window), [&](QAccessibleInterface* a) {
        QObject* o = a->object();
        auto* w = qobject_cast<QWidget*>(o);
        // Nodes that have no widget behind them are skipped here, but projdi still goes on to
        // their children.
        if (!w || !w->isVisibleTo(window) || a->state().invisible) return;
        const QString name = a->text(QAccessible::Name);
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w)) {
            if (name.trimmed().isEmpty()) chyby << popis(w) + QStringLiteral(": input without a name");
        }
        if (auto* h = qobject_cast<HodnotaPopisek*>(w)) {
            // A blank value is excused from the name check, yet it must still have a description,
            // tested next.
            if (!h->text().trimmed().isEmpty() && name != h->text())
                chyby << popis(w) + QStringLiteral(": value '%1' read as '%2'").arg(h->text(), name);
            if (a->text(QAccessible::Description).trimmed().isEmpty())
                chyby << popis(w) + QStringLiteral(": value without its caption");
        }
        if (qobject_cast<QRadioButton*>(w) && a->role() != QAccessible::RadioButton)
            chyby << popis(w) + QStringLiteral(": radio button read with role %1").arg(a->role());
    });
    for (RadioGroup* g : window->findChildren<RadioGroup*>()) {
        if (!g->isVisibleTo(window)) continue;
        int stops = 0;
        // Strong focus includes the TabFocus bit and counts; click-only focus does not. A visible
        // group whose buttons are all hidden is reported with 0 stops.
        for (int i = 0; i < g->Count(); ++i)
            if (g->Button(i)->isVisibleTo(window) && (g->Button(i)->focusPolicy() & Qt::TabFocus)) ++stops;
        if (stops != 1) chyby << popis(g) + QStringLiteral(": %1 Tab stops").arg(stops);
    }
    return chyby;
}

QStringList KolizeMnemonik(QWidget* window) {
    // what one Alt+letter reaches: the controls of one page at a time
    std::map<QChar, QStringList> kdo;
    auto pridej = [&](const QWidget* w, const QString& text) {
        const QChar c = mnemonika(text);
        if (!c.isNull()) kdo[c] << popis(w);
    };
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
        if (b->isVisibleTo(window)) pridej(b, b->text());
    // A label's mnemonic moves focus to its buddy, so without a buddy it takes no letter.
    for (QLabel* l : window->findChildren<QLabel*>())
        if (l->isVisibleTo(window) && l->buddy()) pridej(l, l->text());
    for (QGroupBox* g : window->findChildren<QGroupBox*>())
        if (g->isVisibleTo(window)) pridej(g, g->title());
    if (auto* bar = window->findChild<QMenuBar*>())
        for (QAction* a : bar->actions()) {
            const QChar c = mnemonika(a->text());
            if (!c.isNull()) kdo[c] << QStringLiteral("menu ") + a->text();
        }
    QStringList kolize;
    // The map is ordered by letter, so the findings come out in a stable order.
    for (const auto& [c, w] : kdo)
        if (w.size() > 1) kolize << QStringLiteral("Alt+%1: %2").arg(c).arg(w.join(QStringLiteral(", ")));
    return kolize;
}

} // namespace mervik::test
