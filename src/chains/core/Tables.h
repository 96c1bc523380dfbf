// SPDX-License-Identifier: GPL-3.0-or-later
// Chain-drive tables: the k8 coefficient of the exact centre distance, which the
// calculation looks up, and the reference tables the window shows on its pages.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace mervik::chains {

// k8 by rho = (X - z1)/(z2 - z1): rho falls strictly from 12 to 1.052.
inline constexpr int PocetUzluK8 = 72;
extern const std::array<double, PocetUzluK8> RoK8;
extern const std::array<double, PocetUzluK8> HodnotyK8;

inline constexpr double RoK8Max = 12.0;
inline constexpr double RoK8Min = 1.052;

// k8 for RoK8Min <= ro <= RoK8Max, straight between the two nodes around ro;
// a node gives its own value. Outside the range (or NaN) the end values are
// returned, so the lookup never leaves the table.
double Urcik8(double ro);

// One cell of a reference grid. Rows and columns count from 0 and include the
// header rows; a cell may span several rows and columns. Lines of a text are
// separated by '\n'. An empty text is a blank cell.
struct Bunka {
    int radek = 0;
    int sloupec = 0;
    std::string text;
    int vyska = 1; // rows spanned
    int sirka = 1; // columns spanned
};

// A reference table as the page shows it: headings above, the grid, a note below.
// Every position of the radku x sloupcu grid is covered by exactly one cell.
struct Tabulka {
    std::vector<std::string> nadpisy;
    int radku = 0;
    int sloupcu = 0;
    int radkuZahlavi = 0;        // the first rows are the column headings
    std::vector<Bunka> bunky;    // row by row, left to right
    std::vector<int> mezeraZa;   // rows followed by a small gap
    std::string poznamka;
};

struct StrankaTabulek {
    std::string titulek; // the tab caption
    std::vector<const Tabulka*> tabulky;
};

const Tabulka& TabulkaK1();
const Tabulka& TabulkaK2K3();
const Tabulka& TabulkaK2Podrobne();
const Tabulka& TabulkaK4();
const Tabulka& TabulkaK5();
const Tabulka& TabulkaK6();
const Tabulka& TabulkaK7();
const Tabulka& TabulkaRetezu();
const Tabulka& TabulkaTlaku();

// The reference pages in their order after "Zadání" and "Výsledky".
const std::vector<StrankaTabulek>& ReferencniStranky();

} // namespace mervik::chains
