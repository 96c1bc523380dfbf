// SPDX-License-Identifier: GPL-3.0-or-later
// The report output channel. A calculator's report writer hands over its
// lines; the channel sends them either to a text file or to the printer,
// which is used as a plain text device.
#pragma once

#include "common/core/SetLine.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QFont;
class QPrinter;
class QWidget;

namespace mervik {

// The printer font; the settings file and the font dialog keep it.
struct TiskovePismo {
    QString nazev = QStringLiteral("Courier New");
    int velikost = 9;      // points
    int znakovaSada = 238; // kept for the settings; Qt picks glyphs by Unicode
};
TiskovePismo& PismoTiskarny();
// The font drawn with: fixed pitch stands in when the name is not installed.
QFont PismoProTisk(const TiskovePismo& pismo);

// Save path: the save dialog with the default name, the question before
// replacing a file, the report in code page 1250 with CR LF. True when the
// report was written; a failure is shown to the user.
bool UlozZpravu(QWidget* parent, const QString& defaultName, const QString& title, const ReportLines& lines);

// Print path: the print dialog, then one print job on the chosen printer.
// True when the report was printed; a failure is shown to the user.
bool TiskniZpravu(QWidget* parent, const ReportLines& lines);

// The lines on a printer already chosen, as one job in the printer font.
// Empty on success, otherwise the Czech text of the failure.
QString TiskniNaTiskarnu(QPrinter& printer, const ReportLines& lines, const TiskovePismo& pismo);

// Lays lines out on pages: a line wider than a row continues on the next
// row (at least one character a row), a full page continues on a new one.
// width measures a piece of text in the unit of rowWidth.
QList<QStringList> RozvrhniStranky(const QStringList& lines, const std::function<double(const QString&)>& width,
                                   double rowWidth, int rowsPerPage);

inline const char* kFiltrZpravy = "Textový soubor|*.txt";

} // namespace mervik
