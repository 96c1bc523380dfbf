// SPDX-License-Identifier: GPL-3.0-or-later
// Texts of the "?" buttons of the V-belt window. Their lines are broken by
// LF CR, the way these boxes always were.
#pragma once

#include "belts/core/Tables.h"

#include <string>

namespace mervik::belts {

inline constexpr const char* kZlomNapovedy = "\n\r";

// Examples of driving machines of a class; the class is taken to its category's range.
std::string NapovedaStroje(KategorieRemenu kategorie, int stroj);
// Examples of a load type, 0 = "Lehký" ... 3 = "Velmi těžký".
std::string NapovedaZatizeni(int zatizeni);
// What the service factor c2 means.
std::string NapovedaC2();

// The help topic on V-belts in the program's help file.
inline constexpr const char* kTemaRemeny = "remeny";

} // namespace mervik::belts
