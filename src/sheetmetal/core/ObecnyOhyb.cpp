// SPDX-License-Identifier: GPL-3.0-or-later
#include "ObecnyOhyb.h"

#include "Desetina.h"

#include <cmath>

namespace mervik::sheetmetal {

namespace {
// Works out the arc, arms, outside dimensions and bend position of a single bend. The acute and
// obtuse variants both start from UrciOblouk, derive whichever pair was not given, and hand the
// result to platne, where one value out of range discards the whole set.
double oriz(double x) { return OrizniNaDesetinu(x); }

std::optional<VysledkyOhybu> platne(const VysledkyOhybu& v) {
    for (double x : {v.o, v.L, v.X1, v.a, v.b, v.A, v.B, v.r})
        if (!VRozsahu(x)) return std::nullopt;
    return v;
}
} // namespace

double UrciOblouk(double t, double R, double alfa) { return (180 - alfa) * ((t * (1.0 / 3) + R) * 0.01745); }

// With t = 3, R = 2, alfa = 90 and A = B = 50 the arc is 90 * 3 * 0.01745 = 4.7115, each arm is
// 45, and L is 94.7115 cut to 94.7.
std::optional<VysledkyOhybu> VysledkyOstry(const ZadaniOhybu& z) {
    VysledkyOhybu v;
    double o = UrciOblouk(z.t, z.R, z.alfa);
    if (z.zname == ZnamePary::AB) {
        v.A = z.A;
        v.B = z.B;
        v.a = oriz((z.A - z.R) - z.t);
        v.b = oriz((z.B - z.R) - z.t);
        v.L = oriz(o + (v.a + v.b)); // with the arc not yet cut
    } else {
        v.a = z.a;
        v.b = z.b;
        v.L = oriz(o + (v.a + v.b));
        v.A = oriz(z.t + (z.R + v.a));
        v.B = oriz(z.t + (z.R + v.b));
    }
    v.X1 = oriz(o * 0.5 + v.b);
    v.o = oriz(o);
    return platne(v);
}

std::optional<VysledkyOhybu> VysledkyTupy(const ZadaniOhybu& z) {
    VysledkyOhybu v;
    const double beta = 180 - z.alfa;
    const double betaRad = beta * 3.14159 * (1.0 / 180);
    // At alfa = 120 half of beta is 30 degrees, so R + t = 5 gives r = 2.5; at alfa = 180 both r
    // and the arc are 0.
    v.r = std::sin(betaRad * 0.5) * (z.R + z.t);
    double o = UrciOblouk(z.t, z.R, z.alfa);
    if (z.zname == ZnamePary::AB) {
        v.A = z.A;
        v.B = z.B;
        v.a = oriz(z.A - v.r);
        v.b = oriz(z.B - v.r);
        v.L = oriz(o + (v.a + v.b));
    } else {
        v.a = z.a;
        v.b = z.b;
        v.L = oriz(o + (v.a + v.b));
        v.A = oriz(v.a + v.r);
        v.B = oriz(v.b + v.r);
    }
    v.X1 = oriz(o * 0.5 + v.b);
    v.o = oriz(o);
    return platne(v);
}

double UhelProOstry(double alfa) { return alfa > 0 && alfa <= 90 ? alfa : 45; }

double UhelProTupy(double alfa) { return alfa > 90 && alfa <= 180 ? alfa : 135; }

// The scaled values are not cut again: 94.7 at k = 0.2 gives 18.94.
std::optional<VysledkyOhybu> VMeritku(const VysledkyOhybu& v, double k) {
    VysledkyOhybu m;
    m.o = v.o * k;
    m.L = v.L * k;
    m.X1 = v.X1 * k;
    m.a = v.a * k;
    m.b = v.b * k;
    m.A = v.A * k;
    m.B = v.B * k;
    m.r = v.r * k;
    return platne(m);
}

} // namespace mervik::sheetmetal
