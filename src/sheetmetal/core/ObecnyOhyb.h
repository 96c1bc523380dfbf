// SPDX-License-Identifier: GPL-3.0-or-later
// Developed length of a sheet bent once at a general angle, from either the
// outside dimensions A, B or the straight arms a, b. Acute and obtuse bends
// have their own formulas: their outside dimensions are drawn differently.
#pragma once

#include <optional>

namespace mervik::sheetmetal {

enum class ZnamePary { AB = 0, ab = 1 };

struct ZadaniOhybu {
    double t = 0;    // sheet thickness
    double R = 0;    // inner radius
    double alfa = 0; // angle between the legs [deg]
    ZnamePary zname = ZnamePary::AB;
    double A = 0, B = 0; // outside dimensions, read when zname is AB
    double a = 0, b = 0; // straight arms, read when zname is ab
};

struct VysledkyOhybu {
    double o = 0;        // arc on the neutral layer
    double L = 0;        // a + b + o
    double X1 = 0;       // middle of the arc from the free end of b
    double a = 0, b = 0; // given or computed arms
    double A = 0, B = 0; // given or computed outside dimensions
    double r = 0;        // obtuse: what an arm gains to its outside dimension
};

// Arc on the neutral layer, a third of the thickness from the inner face.
double UrciOblouk(double t, double R, double alfa);

// Nothing when a result would be out of range (see kMezDelky).
std::optional<VysledkyOhybu> VysledkyOstry(const ZadaniOhybu& z);
std::optional<VysledkyOhybu> VysledkyTupy(const ZadaniOhybu& z);

// The angle the input dialog opens with: the field's angle when it suits the
// command (acute 0 < alfa <= 90, obtuse 90 < alfa <= 180), else 45 or 135.
double UhelProOstry(double alfa);
double UhelProTupy(double alfa);

// Every length times the drawing-scale factor k; nothing when a scaled value
// would be out of range.
std::optional<VysledkyOhybu> VMeritku(const VysledkyOhybu& v, double k);

} // namespace mervik::sheetmetal
