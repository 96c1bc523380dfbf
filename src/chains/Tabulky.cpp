// SPDX-License-Identifier: GPL-3.0-or-later
#include "Tabulky.h"

#include <QHash>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>

#include <algorithm>
#include <numeric>
#include <vector>

namespace mervik {

namespace {

QString u(const std::string& s) { return QString::fromStdString(s); }

// Prose (several lines, or a long phrase) reads best from the left, as do
// the row captions of the first column; numbers stand in the middle.
bool zleva(const chains::Bunka& b, const chains::Tabulka& t) {
    if (b.radek < t.radkuZahlavi) return false;
    return b.sloupec == 0 || b.text.find('\n') != std::string::npos || u(b.text).size() > 16;
}

} // namespace

QTableWidget* NovaTabulka(const chains::Tabulka& t, const QString& objectName, const QString& accessibleName,
                          QWidget* parent) {
    // a thin empty row stands for each small gap between groups of rows
    std::vector<int> radekTabulky(static_cast<size_t>(t.radku));
    int mezer = 0;
    for (int r = 0; r < t.radku; ++r) {
        radekTabulky[static_cast<size_t>(r)] = r + mezer;
        if (std::find(t.mezeraZa.begin(), t.mezeraZa.end(), r) != t.mezeraZa.end()) ++mezer;
    }
    const int radku = t.radku + mezer;

    auto* w = new QTableWidget(radku, t.sloupcu, parent);
    w->setObjectName(objectName);
    w->setAccessibleName(accessibleName);
    w->horizontalHeader()->hide();
    w->verticalHeader()->hide();
    w->horizontalHeader()->setMinimumSectionSize(1);
    w->verticalHeader()->setMinimumSectionSize(1);
    w->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    w->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    w->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // the keyboard moves from cell to cell; nothing is marked as chosen
    w->setSelectionMode(QAbstractItemView::NoSelection);
    w->setTabKeyNavigation(false);
    w->setWordWrap(false);
    w->setTextElideMode(Qt::ElideNone);
    w->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    w->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    QFont normalni = w->font();
    QFont tucne = normalni;
    tucne.setBold(true);
    const QFontMetrics fmN(normalni), fmB(tucne);
    const int okrajH = 2 * fmN.horizontalAdvance(QLatin1Char('0'));
    const int okrajV = fmN.height() / 4;

    // Each text is measured once: a table repeats many of its values, and
    // laying out a text is what building a table costs most.
    QHash<QString, QSize> zmereno[2];
    std::vector<QSize> rozmery;
    rozmery.reserve(t.bunky.size());
    for (const chains::Bunka& b : t.bunky) {
        const bool hlava = b.radek < t.radkuZahlavi;
        const QString text = b.text.empty() ? QStringLiteral(" ") : u(b.text);
        auto it = zmereno[hlava].constFind(text);
        if (it == zmereno[hlava].cend()) it = zmereno[hlava].insert(text, (hlava ? fmB : fmN).size(0, text));
        // and the grid line each cell draws on its right and bottom
        rozmery.push_back(QSize(it->width() + okrajH + 1, it->height() + okrajV + 1));
    }

    std::vector<int> sirky(static_cast<size_t>(t.sloupcu), 0);
    std::vector<int> vysky(static_cast<size_t>(radku), 0);
    for (size_t i = 0; i < t.bunky.size(); ++i) {
        const chains::Bunka& b = t.bunky[i];
        const QSize s = rozmery[i];
        if (b.sirka == 1) sirky[static_cast<size_t>(b.sloupec)] = std::max(sirky[static_cast<size_t>(b.sloupec)], s.width());
        if (b.vyska == 1) {
            auto& v = vysky[static_cast<size_t>(radekTabulky[static_cast<size_t>(b.radek)])];
            v = std::max(v, s.height());
        }
    }
    // a cell over several columns or rows widens them evenly where it needs to
    for (size_t i = 0; i < t.bunky.size(); ++i) {
        const chains::Bunka& b = t.bunky[i];
        const QSize s = rozmery[i];
        if (b.sirka > 1) {
            auto from = sirky.begin() + b.sloupec;
            const int ma = std::accumulate(from, from + b.sirka, 0);
            for (int k = 0, chybi = s.width() - ma; chybi > 0 && k < b.sirka; ++k) {
                const int dil = (chybi + (b.sirka - k) - 1) / (b.sirka - k);
                from[k] += dil;
                chybi -= dil;
            }
        }
        if (b.vyska > 1) {
            const int r0 = radekTabulky[static_cast<size_t>(b.radek)];
            const int r1 = radekTabulky[static_cast<size_t>(b.radek + b.vyska - 1)];
            int ma = 0;
            for (int r = r0; r <= r1; ++r) ma += vysky[static_cast<size_t>(r)];
            for (int r = r0, chybi = s.height() - ma; chybi > 0 && r <= r1; ++r) {
                const int dil = (chybi + (r1 - r + 1) - 1) / (r1 - r + 1);
                vysky[static_cast<size_t>(r)] += dil;
                chybi -= dil;
            }
        }
    }

    const QBrush podklad = w->palette().button();
    for (const chains::Bunka& b : t.bunky) {
        const int r = radekTabulky[static_cast<size_t>(b.radek)];
        auto* item = new QTableWidgetItem(u(b.text));
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        const bool hlava = b.radek < t.radkuZahlavi;
        if (hlava) {
            item->setFont(tucne);
            item->setBackground(podklad);
        }
        item->setTextAlignment((zleva(b, t) ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter);
        w->setItem(r, b.sloupec, item);
        if (b.vyska > 1 || b.sirka > 1) {
            const int r1 = radekTabulky[static_cast<size_t>(b.radek + b.vyska - 1)];
            w->setSpan(r, b.sloupec, r1 - r + 1, b.sirka);
        }
    }
    for (int r = 0; r < t.radku; ++r) {
        if (std::find(t.mezeraZa.begin(), t.mezeraZa.end(), r) == t.mezeraZa.end()) continue;
        const int g = radekTabulky[static_cast<size_t>(r)] + 1;
        auto* item = new QTableWidgetItem;
        item->setFlags(Qt::NoItemFlags);
        w->setItem(g, 0, item);
        w->setSpan(g, 0, 1, t.sloupcu);
        vysky[static_cast<size_t>(g)] = std::max(4, fmN.height() / 3);
    }

    int sirka = 0, vyska = 0;
    for (int c = 0; c < t.sloupcu; ++c) {
        w->setColumnWidth(c, sirky[static_cast<size_t>(c)]);
        sirka += sirky[static_cast<size_t>(c)];
    }
    for (int r = 0; r < radku; ++r) {
        w->setRowHeight(r, vysky[static_cast<size_t>(r)]);
        vyska += vysky[static_cast<size_t>(r)];
    }
    // no cell stands out until the keyboard comes to the table
    w->setCurrentCell(-1, -1);
    const int ram = 2 * w->frameWidth();
    w->setFixedSize(sirka + ram, vyska + ram);
    return w;
}

void PovolPosun(QTableWidget* t) {
    const QSize cela = t->minimumSize(); // fixed to its cells until now
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    t->setMinimumSize(0, 0);
    t->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    t->setFixedWidth(cela.width() + t->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, t));
    // as tall as the page lets it, never taller than its rows
    t->setMinimumHeight(std::min(cela.height(), 8 * t->fontMetrics().height()));
    t->setMaximumHeight(cela.height());
    t->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
}

} // namespace mervik
