// SPDX-License-Identifier: GPL-3.0-or-later
// Developed (blank) length and bend-line positions of sheet-metal L, U, Z
// and C profiles bent at right angles. Lengths in millimetres; each leg is
// an outside dimension, each radius an inner bend radius.
#pragma once

#include <optional>

namespace mervik::sheetmetal {

struct ZadaniL {
    double A = 0, B = 0; // leg lengths
    double t = 0;        // sheet thickness
    double R = 0;        // inner radius
};

// U and Z: bend 1 between A and B, bend 2 between B and C.
struct ZadaniUZ {
    double A = 0, B = 0, C = 0;
    double t = 0;
    double R1 = 0, R2 = 0;
};

// C channel: lip, flange, web, flange, lip; bends A/B, B/C, C/D, D/E.
struct ZadaniC {
    double A = 0, B = 0, C = 0, D = 0, E = 0;
    double t = 0;
    double R1 = 0, R2 = 0, R3 = 0, R4 = 0;
};

// Entries a shape does not use stay 0.
struct VysledkyProfilu {
    double v1 = 0, v2 = 0, v3 = 0, v4 = 0; // bend deductions
    double L = 0;                          // developed length
    double X1 = 0, X2 = 0, X3 = 0, X4 = 0; // bend lines from a free end
};

// Bend deduction of one right-angle bend, cut to a tenth.
double UrciOdecet(double t, double R);

// Nothing when a result would be out of range (see kMezDelky).
// L: X1 from the free end of B.
std::optional<VysledkyProfilu> VysledekL(const ZadaniL& z);
// U and Z alike: X1 from the free end of A, X2 from the free end of C.
std::optional<VysledkyProfilu> VysledekUZ(const ZadaniUZ& z);
// C: X1, X2 (bends 1, 2) from the free end of A; X3, X4 (bends 4, 3) from
// the free end of E.
std::optional<VysledkyProfilu> VysledekC(const ZadaniC& z);

// Every entry times the drawing-scale factor k; nothing when a scaled value
// would be out of range.
std::optional<VysledkyProfilu> VMeritku(const VysledkyProfilu& r, double k);

} // namespace mervik::sheetmetal
