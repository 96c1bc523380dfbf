// SPDX-License-Identifier: GPL-3.0-or-later
#include "Profily.h"

#include "Desetina.h"

namespace mervik::sheetmetal {

namespace {
// Computes blank lengths by adding up the outside legs and subtracting one deduction per bend. The
// deductions are cut to a tenth before use, so lengths and bend lines derive from the cut values;
// platne then drops the whole result if one entry is out of range.
double oriz(double x) { return OrizniNaDesetinu(x); }

std::optional<VysledkyProfilu> platne(const VysledkyProfilu& r) {
    for (double x : {r.v1, r.v2, r.v3, r.v4, r.L, r.X1, r.X2, r.X3, r.X4})
        if (!VRozsahu(x)) return std::nullopt;
    return r;
}
} // namespace

double UrciOdecet(double t, double R) { return oriz(1.476 * t + 0.429 * R); }

// With A = 50, B = 30, t = 2 and R = 3 the deduction 4.239 becomes 4.2, so L is 75.8 and X1 is 30
// - 2.1 = 27.9.
std::optional<VysledkyProfilu> VysledekL(const ZadaniL& z) {
    VysledkyProfilu r;
    r.v1 = UrciOdecet(z.t, z.R);
    r.L = oriz((z.A + z.B) - r.v1);
    r.X1 = oriz(z.B - r.v1 * 0.5);
    return platne(r);
}

std::optional<VysledkyProfilu> VysledekUZ(const ZadaniUZ& z) {
    VysledkyProfilu r;
    r.v1 = UrciOdecet(z.t, z.R1);
    r.v2 = UrciOdecet(z.t, z.R2);
    r.L = oriz(((z.A + z.B) + z.C) - r.v1 - r.v2);
    r.X1 = oriz(z.A - r.v1 * 0.5);
    r.X2 = oriz(z.C - r.v2 * 0.5);
    return platne(r);
}

std::optional<VysledkyProfilu> VysledekC(const ZadaniC& z) {
    VysledkyProfilu r;
    r.v1 = UrciOdecet(z.t, z.R1);
    r.v2 = UrciOdecet(z.t, z.R2);
    r.v3 = UrciOdecet(z.t, z.R3);
    r.v4 = UrciOdecet(z.t, z.R4);
    r.L = oriz(z.A + z.B + z.C + z.D + z.E - r.v1 - r.v2 - r.v3 - r.v4);
    r.X1 = oriz(z.A - r.v1 * 0.5);
    // Bend 1 lies wholly before this line, so v1 counts in full and v2 by half.
    r.X2 = oriz((z.A + z.B) - r.v1 - r.v2 * 0.5);
    r.X3 = oriz(z.E - r.v4 * 0.5);
    // Seen from E, bend 4 comes before bend 3: v4 counts in full, v3 by half.
    r.X4 = oriz((z.E + z.D) - r.v4 - r.v3 * 0.5);
    return platne(r);
}

std::optional<VysledkyProfilu> VMeritku(const VysledkyProfilu& r, double k) {
    VysledkyProfilu m;
    m.v1 = r.v1 * k;
    m.v2 = r.v2 * k;
    m.v3 = r.v3 * k;
    m.v4 = r.v4 * k;
    m.L = r.L * k;
    m.X1 = r.X1 * k;
    m.X2 = r.X2 * k;
    m.X3 = r.X3 * k;
    m.X4 = r.X4 * k;
    return platne(m);
}

} // namespace mervik::sheetmetal
