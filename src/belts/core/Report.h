// SPDX-License-Identifier: GPL-3.0-or-later
// The printed report of a V-belt drive and the texts of the choices it names.
#pragma once

#include "belts/core/Calculation.h"
#include "common/core/SetLine.h"

#include <string>
#include <vector>

namespace mervik::belts {

// The input fields as the window writes them back after reading them:
// n1, n2, dp, Dp, ap and c2 with one decimal, i and P with three, z whole.
struct TextyZadani {
    std::string n1, n2, dp, Dp, i, ap, P, c2, z;
};
TextyZadani ZapisZadani(const ZadaniRemenu& zadani);

// Items of the radio groups; an index outside the group is taken as its nearest end.
const std::string& TextNormalizace(int normalizace);  // "Ano (přednostní)", ...
const std::string& TextProvozu(int provoz);           // "do 10", "10 až 16", "nad 16"
const std::string& TextZatizeni(int zatizeni);        // "Lehký", ...
const std::string& TextStroje(int stroj);             // "A", "B", "C"

// The load type explained, one or two lines.
std::vector<std::string> PopisZatizeni(int zatizeni);

// Examples of driving machines of a class: the heading ("typu A pro úzké řemeny :")
// and the examples, one per line.
struct PrikladyStroju {
    std::string nadpis;
    std::vector<std::string> priklady;
};
PrikladyStroju PrikladyHnacichStroju(KategorieRemenu kategorie, int stroj);

// The report lines. The selections (combination, rounding, operating time, profile,
// load type, machine class of the profile's category) are taken from volby as the
// window holds them at printing time, the input values from the field texts, the
// rest from the result of the last calculation.
ReportLines TiskRem(const TextyZadani& texty, const ZadaniRemenu& volby, const VysledkyRemenu& vysledky);

} // namespace mervik::belts
