// SPDX-License-Identifier: GPL-3.0-or-later
#include "Aprox.h"

#include <cmath>

namespace mervik {

// Interpolates along one axis, or along two by running the same helper three times, and adds a
// sign function with a cube root built on it. The error flag is one global shared by both
// interpolations, so a later call overwrites the earlier verdict.
bool AproxChyba = false;

namespace {

// One step of the straight-line formula; a zero-width interval adds nothing.
double line(double x1, double x2, double x, double y1, double y2) {
    const double dx = x2 - x1;
    const double dxp = x - x1;
    const double dy = y2 - y1;
    const double term = dx != 0.0 ? dxp * dy / dx : 0.0;
    return y1 + term;
}

} // namespace

double Aprox1D(double x1, double x2, double x, double y1, double y2) {
    AproxChyba = false;
    const double r = line(x1, x2, x, y1, y2);
    // Zero width still returns y1: x1 = x2 = 2 with values 3 and 5 gives 3 and sets the flag.
    if (x1 == x2 && y1 != y2) AproxChyba = true;
    return r;
}

double Aprox2D(double x1, double x2, double x, double z11, double z21,
               double y1, double y2, double y, double z12, double z22) {
    AproxChyba = false;
    const double r1 = line(x1, x2, x, z11, z21);
    const double r2 = line(x1, x2, x, z12, z22);
    const double r = line(y1, y2, y, r1, r2);
    if ((x1 == x2 && z11 != z21) || (x1 == x2 && z12 != z22) || (y1 == y2 && r1 != r2)) AproxChyba = true;
    return r;
}

int Znamenko(double x) {
    if (x > 0) return 1;
    if (x == 0) return 0;
    return -1;
}

double TretiOdmocnina(double x) {
    if (x == 0) return 0.0;
    // The logarithm needs a positive argument, so the sign is split off first: -27 gives -exp(ln
    // 27 / 3), about -3.
    const long double third = 0.33333333333333333334L;
    return static_cast<double>(Znamenko(x) * std::exp(std::log(std::fabs(static_cast<long double>(x))) * third));
}

} // namespace mervik
