// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader makes of a window: its accessible tree walked as
// assistive technology walks it, and the keyboard's mnemonics.
#pragma once

#include <QStringList>

class QWidget;

namespace mervik::test {

// Every fault of the window's accessible tree, one line each: an input
// without a name, a shown value that is not its label's name, a radio
// button read as something else, a radio group with other than one Tab stop.
QStringList ChybyPristupnosti(QWidget* window);

// The mnemonic letters that two controls of the window share.
QStringList KolizeMnemonik(QWidget* window);

} // namespace mervik::test
