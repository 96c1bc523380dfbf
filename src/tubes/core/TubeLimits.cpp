// SPDX-License-Identifier: GPL-3.0-or-later
#include "TubeLimits.h"

#include <cmath>

namespace mervik::tubes {

// Widens the nominal diameter and wall by percentage tolerances that depend on size, then derives
// the inside limits from those results.
std::optional<MezniRozmery> UrciMezniRozmery(double D, double s) {
    MezniRozmery r;
    if (D > 194) {
        r.Dmin = D - 0.015 * D;
        r.Dmax = D + 0.015 * D;
    } else {
        // up to 194 mm: -1 % and +1.5 %, each at least 0.5 mm
        r.Dmin = D - 0.01 * D;
        r.Dmax = D + 0.015 * D;
        // For D = 40, 0.4 is raised to 0.5, giving 39.5, while 0.6 stands, giving 40.6.
        if (0.01 * D < 0.5) r.Dmin = D - 0.5;
        if (0.015 * D < 0.5) r.Dmax = D + 0.5;
    }
    if (s > 20) {
        r.smin = s - 0.125 * s;
        r.smax = s + 0.125 * s;
    } else {
        r.smin = s - 0.15 * s;
        r.smax = s + 0.125 * s;
    }
    // The narrowest bore pairs the smallest outside with the thickest wall.
    r.dmin = r.Dmin - 2 * r.smax;
    r.dmax = r.Dmax - 2 * r.smin;
    for (double v : {r.Dmin, r.Dmax, r.smin, r.smax, r.dmin, r.dmax})
        if (!std::isfinite(v)) return std::nullopt;
    return r;
}

} // namespace mervik::tubes
