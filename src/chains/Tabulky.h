// The reference tables of the chain window as grids a designer reads at a
// glance: headings bold on a shaded ground, columns as wide as their widest
// text, nothing cut.
#pragma once

#include "chains/core/Tables.h"

#include <QString>

class QTableWidget;
class QWidget;

namespace mervik {

// A table sized to show every cell whole. A scrollable one keeps its width
// and takes the height it is given, scrolling downwards.
QTableWidget* NovaTabulka(const chains::Tabulka& t, const QString& objectName, const QString& accessibleName,
                          QWidget* parent, bool posuvna = false);

} // namespace mervik
