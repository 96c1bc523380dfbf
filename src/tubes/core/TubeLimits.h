// SPDX-License-Identifier: GPL-3.0-or-later
// Limit dimensions of a tube from its nominal outside diameter and wall
// thickness, after the tolerances of ČSN 42 5715.
#pragma once

#include <optional>
#include <string>

namespace mervik::tubes {

struct MezniRozmery {
    double Dmin = 0, Dmax = 0; // outside diameter
    double smin = 0, smax = 0; // wall thickness
    double dmin = 0, dmax = 0; // inside diameter
};

// Nothing when a limit would not be a finite number (absurdly large input).
std::optional<MezniRozmery> UrciMezniRozmery(double D, double s);

inline const char* kMimoRozsah = "Zadané hodnoty jsou mimo rozsah výpočtu.";

} // namespace mervik::tubes
