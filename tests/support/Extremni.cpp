// SPDX-License-Identifier: GPL-3.0-or-later
#include "Extremni.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTabWidget>

namespace mervik::test {

// Types extreme texts into a dialog's line edits one at a time, runs its compute callback after
// each, and gathers complaints about the screen as strings. ProverExtremni drives the loop,
// VadneTexty gathers the labels and combo boxes, and VadnyText judges a single text. The list here
// mixes zeros, negatives, values near both ends of the double range, non-numbers and a run of 300
// nines, and is built once on first use.
const QStringList& ExtremniHodnoty() {
    static const QStringList values = {
        "0", "-0", "-3", "1e200", "-1e200", "1e308", "-1e308", "1e-310", "4.9e-324", "abc", "",
        QString(300, QLatin1Char('9')), "99999999", "0.0000001", "1e-200",
    };
    return values;
}

QString VadnyText(const QString& text) {
    const QString lower = text.toLower();
    // The word boundaries let "info" pass while "-inf" and "nan mm" are caught; matching runs on
    // the lower-cased copy, so "INF" counts too.
    static const QRegularExpression word("\\b(inf|nan|infinity)\\b");
    if (word.match(lower).hasMatch()) return QStringLiteral("holds inf or nan");
    // Exactly 30 digits still pass. 1e200 written in fixed notation has 201 and is caught.
    static const QRegularExpression digits("[0-9]{31,}");
    if (digits.match(text).hasMatch()) return QStringLiteral("holds more than 30 digits in a row");
    return {};
}

QStringList VadneTexty(const QWidget* w) {
    QStringList bad;
    auto check = [&](const QWidget* c, const QString& text) {
        const QString why = VadnyText(text);
        if (!why.isEmpty()) bad << QStringLiteral("%1: %2 (%3)").arg(c->objectName(), text.left(60), why);
    };
    for (const QLabel* l : w->findChildren<QLabel*>())
        if (l->isVisibleTo(w)) check(l, l->text());
    for (const QComboBox* c : w->findChildren<QComboBox*>())
        if (c->isVisibleTo(w)) check(c, c->currentText());
    return bad;
}

QStringList ProverExtremni(const ExtremniVstupy& v, const QStringList& hodnoty) {
    QStringList failures;
    QDialog* w = v.okno;
    if (!w) return {QStringLiteral("no window")};
    w->show();
    QCoreApplication::processEvents();
    // Measured once, after the first layout. A window that grows and stays grown is therefore
    // reported again for each later value.
    const QSize size = w->size();
    for (const QString& name : v.pole) {
        auto* field = w->findChild<QLineEdit*>(name);
        if (!field) {
            failures << QStringLiteral("%1: no such field").arg(name);
            continue;
        }
        for (const QString& value : hodnoty) {
            // The reset comes before the typing; the other way round it would overwrite the value
            // under test.
            if (v.vychozi) v.vychozi();
            field->setText(value);
            if (v.vypocet) v.vypocet();
            QCoreApplication::processEvents();
            const QString what = QStringLiteral("%1 = %2").arg(name, value.left(20));
            if (w->size() != size)
                failures << QStringLiteral("%1: window size %2x%3, was %4x%5")
                                .arg(what).arg(w->width()).arg(w->height()).arg(size.width()).arg(size.height());
            for (const QString& b : VadneTexty(w)) failures << QStringLiteral("%1: %2").arg(what, b);
            // Unlike labels and combo boxes, line edits are checked even when hidden.
            for (const QLineEdit* e : w->findChildren<QLineEdit*>()) {
                // what the user typed and the window left alone is theirs
                if (e == field && e->text() == value) continue;
                const QString why = VadnyText(e->text());
                if (!why.isEmpty()) failures << QStringLiteral("%1: field %2 %3").arg(what, e->objectName(), why);
            }
        }
    }
    return failures;
}

} // namespace mervik::test
