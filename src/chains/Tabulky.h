// SPDX-License-Identifier: GPL-3.0-or-later
// The reference tables of the chain window as grids a designer reads at a
// glance: headings bold on a shaded ground, columns as wide as their widest
// text, nothing cut.
#pragma once

#include "chains/core/Tables.h"

#include <QString>

class QTableWidget;
class QWidget;

namespace mervik {

// A table sized to show every cell whole.
QTableWidget* NovaTabulka(const chains::Tabulka& t, const QString& objectName, const QString& accessibleName,
                          QWidget* parent);

// For a table taller than its page: it keeps its width, takes the height
// the page gives it and scrolls downwards.
void PovolPosun(QTableWidget* t);

} // namespace mervik
