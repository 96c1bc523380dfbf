// SPDX-License-Identifier: GPL-3.0-or-later
#include "Report.h"

#include "Services.h"
#include "common/core/TextFile.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>

namespace mervik {

// Sends a report's lines to a text file or to a printer. UlozZpravu gets a path, confirms a
// replacement and writes the file. TiskniZpravu lets the user choose a printer and leaves the job
// to TiskniNaTiskarnu, which measures text for that printer, has RozvrhniStranky cut it into rows
// and pages, and draws them. Dialogs and failure messages go through Sluzby(), and the print path
// takes its font from the one shared object returned here.
TiskovePismo& PismoTiskarny() {
    static TiskovePismo pismo;
    return pismo;
}

QFont PismoProTisk(const TiskovePismo& pismo) {
    QFont font(pismo.nazev);
    font.setStyleHint(QFont::TypeWriter);
    // A point size must be positive, so zero or a negative setting is drawn at 1 point.
    font.setPointSize(std::max(pismo.velikost, 1));
    return font;
}

namespace {
// Started from a menu the program works in its hidden per-user data folder;
// a report belongs with the user's documents instead.
QString VychoziCestaZpravy(const QString& name) {
    const QString perUser = QFileInfo(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                                .canonicalFilePath();
    // Canonical paths make the comparison hold through symbolic links. A folder that does not
    // exist gives an empty path, and then the name is returned unchanged.
    if (perUser.isEmpty() || QFileInfo(QDir::currentPath()).canonicalFilePath() != perUser) return name;
    QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (docs.isEmpty() || !QFileInfo(docs).isDir()) docs = QDir::homePath();
    return QDir(docs).filePath(name);
}
} // namespace

bool UlozZpravu(QWidget* parent, const QString& defaultName, const QString& title, const ReportLines& lines) {
    const QString path =
        Sluzby().SaveFileName(parent, title, VychoziCestaZpravy(defaultName), QString::fromUtf8(kFiltrZpravy));
    // An empty path means the dialog was cancelled, so nothing is reported.
    if (path.isEmpty()) return false;
    if (SouborExistuje(path.toStdString())) {
        Sluzby().Beep();
        if (!Sluzby().Question(parent, QString::fromUtf8("Soubor ") + path +
                                           QString::fromUtf8(" už existuje. Chceš jej nahradit?")))
            return false;
    }
    // written beside the target and renamed over it, so a failure keeps the old file
    const TextFileResult r = PisRadky(path.toStdString(), lines);
    if (!r.ok) {
        Sluzby().Error(parent, QString::fromStdString(r.error));
        return false;
    }
    return true;
}

bool TiskniZpravu(QWidget* parent, const ReportLines& lines) {
    QPrinter printer(QPrinter::HighResolution);
    if (!Sluzby().PrintDialog(parent, printer)) return false;
    const QString error = TiskniNaTiskarnu(printer, lines, PismoTiskarny());
    if (!error.isEmpty()) {
        Sluzby().Error(parent, error);
        return false;
    }
    return true;
}

// Works in two passes, lines into rows and then rows into pages, so a long line may run over a
// page break.
QList<QStringList> RozvrhniStranky(const QStringList& lines, const std::function<double(const QString&)>& width,
                                   double rowWidth, int rowsPerPage) {
    rowsPerPage = std::max(rowsPerPage, 1);
    QStringList rows;
    for (const QString& line : lines) {
        // An empty line would never enter the loop below, so it gets its row here and blank lines
        // keep their space.
        if (line.isEmpty()) {
            rows << QString();
            continue;
        }
        QString rest = line;
        while (!rest.isEmpty()) {
            // the longest beginning that fits; widths grow with the length
            qsizetype lo = 1, hi = rest.size();
            while (lo < hi) {
                // Rounded up so that lo = mid always moves forward; with lo 4 and hi 5, rounding
                // down would repeat 4 for ever. Ten characters of width 1 in a row of 4 try 6, 3,
                // 4 and 5, settle on 4, and give rows of 4, 4 and 2.
                const qsizetype mid = (lo + hi + 1) / 2;
                if (width(rest.left(mid)) <= rowWidth) lo = mid;
                else hi = mid - 1;
            }
            // a pair of UTF-16 halves stays together
            if (lo < rest.size() && rest[lo - 1].isHighSurrogate()) ++lo;
            // lo is at least 1, so rest shrinks on each pass and the loop ends even when a single
            // character is wider than the row.
            rows << rest.left(lo);
            rest = rest.mid(lo);
        }
    }
    QList<QStringList> pages;
    // 130 rows at 60 a page give pages of 60, 60 and 10; an empty report still gets one blank page
    // from the line below.
    for (qsizetype i = 0; i < rows.size(); i += rowsPerPage) pages << rows.mid(i, rowsPerPage);
    if (pages.isEmpty()) pages << QStringList();
    return pages;
}

QString TiskniNaTiskarnu(QPrinter& printer, const ReportLines& lines, const TiskovePismo& pismo) {
    const QString failure = QString::fromUtf8("Chyba tiskárny: tisk se nepodařilo provést.");
    QPainter painter;
    if (!painter.begin(&printer)) return failure;
    painter.setFont(PismoProTisk(pismo));
    // Measured against the printer, so text widths are in the same device pixels as the page area
    // below.
    const QFontMetricsF metrics(painter.font(), &printer);
    // the painter's origin is the top left corner of the printable area
    const QRectF area = printer.pageRect(QPrinter::DevicePixel);
    const double step = metrics.lineSpacing();
    // Rounded down so the last row is not cut: a height of 6000 with a step of 95 gives 63 rows.
    const int rowsPerPage = std::max(1, static_cast<int>(std::floor(area.height() / step)));

    QStringList text;
    for (const auto& l : lines) text << QString::fromStdString(l);
    const auto pages = RozvrhniStranky(
        text, [&metrics](const QString& s) { return metrics.horizontalAdvance(s); }, area.width(), rowsPerPage);

    bool ok = true;
    for (qsizetype p = 0; p < pages.size() && ok; ++p) {
        // Beginning the painter has already opened the first page, so only later pages ask for
        // one. A failure here stops both loops.
        if (p > 0 && !printer.newPage()) ok = false;
        // drawText places the baseline at the given point, so the ascent is added to keep the
        // first row inside the top edge.
        for (qsizetype r = 0; r < pages[p].size() && ok; ++r)
            if (!pages[p][r].isEmpty()) painter.drawText(QPointF(0, metrics.ascent() + r * step), pages[p][r]);
    }
    // The job is closed before the printer's state is read, so an error raised while finishing
    // also counts as a failure.
    if (!painter.end()) ok = false;
    if (printer.printerState() == QPrinter::Error) ok = false;
    return ok ? QString() : failure;
}

} // namespace mervik
