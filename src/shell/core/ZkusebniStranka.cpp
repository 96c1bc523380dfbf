// SPDX-License-Identifier: GPL-3.0-or-later
#include "ZkusebniStranka.h"

namespace mervik::shell {

// Composes a page of exactly 70 lines, where a numbered line carries its own position on the page.
ReportLines ZkusebniStranka() {
    ReportLines lines{
        "Zkušební stránka výstupu na tiskárnu z programu Mervik",
        "",
        "Všechny výstupy na tiskárnu jsou formátovány:",
        "Maximálně 80 znaků na řádek",
        "Maximálně 70 řádků na stránku",
        "",
        "Pro dodržení tisku výsledků do sloupců je nutné zvolit",
        "NEPROPORCIONÁLNÍ font, např. Courier",
        "",
        "Pokud se tato stránka nevytiskne celá, nebo chybně formátovaná,",
        "je nutné upravit velikost fontu, nebo zvolit jiný font",
        "",
    };
    // the ruler: the tens digit above each column from 10 on, the units digit below
    std::string tens, units;
    for (int column = 1; column <= 80; ++column) {
        // Column 9 gets a space, column 10 a 1 and column 80 an 8, with the units digit 0 below
        // the last two.
        tens += column < 10 ? ' ' : static_cast<char>('0' + column / 10 % 10);
        units += static_cast<char>('0' + column % 10);
    }
    lines.push_back(tens);
    lines.push_back(units);
    lines.push_back("");
    // Twelve text lines, two ruler lines and a blank make 15, so this one is the 16th; a line
    // added above would shift the numbers.
    lines.push_back("Toto je řádek číslo 16");
    for (int n = 17; n <= 69; ++n) lines.push_back(std::to_string(n));
    lines.push_back("Toto je řádek číslo 70");
    return lines;
}

} // namespace mervik::shell
