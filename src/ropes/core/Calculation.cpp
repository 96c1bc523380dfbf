// SPDX-License-Identifier: GPL-3.0-or-later
#include "Calculation.h"

#include "common/core/Numbers.h"

#include <cmath>

namespace mervik::ropes {

VypocetLana SpoctiLano(const ZadaniLana& z) {
    VysledkyLana r;
    r.kp = (z.k + z.deltaK) * z.f;
    const double n = static_cast<double>(z.n);
    r.p = z.n >= 1 ? std::pow(z.eta, n) : z.eta;
    r.jednaMinusP = 1 - r.p;
    r.jmenovatel = (1 - z.eta) * n;
    r.etac = r.jednaMinusP / r.jmenovatel;
    if (z.obrazek2) r.etac = r.etac * z.eta;
    r.F = (z.Q + z.G) * r.etac / static_cast<double>(z.i) / n * 0.1019367991845056;

    VypocetLana out;
    // no load on the rope: there is no safety factor to speak of
    if (z.Q + z.G == 0) {
        out.chyba = kNulovaHmotnost;
        return out;
    }
    r.kc = z.Fp / r.F;
    for (double v : {r.kp, r.p, r.jednaMinusP, r.jmenovatel, r.etac, r.F, r.kc}) {
        if (!std::isfinite(v)) {
            out.chyba = kMimoRozsah;
            return out;
        }
    }
    r.vyhovuje = Vyhovuje(r.kc, r.kp);
    out.vysledky = r;
    return out;
}

bool Vyhovuje(double kc, double kp) { return !(kp > kc); }

const char* Hodnoceni(double kc, double kp) { return Vyhovuje(kc, kp) ? kVyhovuje : kNevyhovuje; }

bool KontrolaZad(std::string& pocvet, std::string& pocpru) {
    bool replaced = false;
    // a count below one has no rope to carry the load: taken as one, with the
    // message, as for no count at all
    for (std::string* s : {&pocpru, &pocvet}) {
        if (CtiCele(*s) < 1) {
            *s = "1";
            replaced = true;
        }
    }
    return replaced;
}

} // namespace mervik::ropes
