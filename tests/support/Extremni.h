// SPDX-License-Identifier: GPL-3.0-or-later
// Typing absurd values into every field of a window and pressing its
// compute button: the window must keep its size and never show "inf",
// "nan" or a number written out in dozens of digits.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>

namespace mervik::test {

// The values a careless or curious user types.
const QStringList& ExtremniHodnoty();

// What is wrong with a text on screen, or empty when it is fine.
QString VadnyText(const QString& text);

// Every visible label, field and list item of w with a bad text, as
// "objectName: text" lines.
QStringList VadneTexty(const QWidget* w);

struct ExtremniVstupy {
    QDialog* okno = nullptr;
    // The fields typed into, one at a time, the others left at their values.
    QStringList pole;
    // Presses the compute button (and answers what it asks, via the recorder).
    std::function<void()> vypocet;
    // Run before each case, e.g. to put the defaults back.
    std::function<void()> vychozi;
};

// Runs every value in every field; returns the failures, one line each
// ("field = value: what went wrong"), empty when all held.
QStringList ProverExtremni(const ExtremniVstupy& v, const QStringList& hodnoty = ExtremniHodnoty());

} // namespace mervik::test
