// SPDX-License-Identifier: GPL-3.0-or-later
#include "Mass.h"

#include <cmath>
#include <numbers>

namespace mervik::weight {

double PracovniHustota(long long hustotaKgM3) { return static_cast<double>(hustotaKgM3) * 1e-9; }

double HmotnostPlechu(double sirka, double vyska, double tloustka, double hustota) {
    return sirka * vyska * tloustka * hustota;
}

double HmotnostKulatiny(double prumer, double delka, double hustota) {
    return std::numbers::pi * prumer * prumer * 0.25 * delka * hustota;
}

double HmotnostTrubky(double prumer, double stena, double delka, double hustota) {
    // a wall over half the diameter is not refused: the bore term then
    // comes from the negative difference squared
    const double vnitrni = prumer - 2 * stena;
    const double plna = std::numbers::pi * prumer * prumer * 0.25 * delka * hustota;
    const double otvor = std::numbers::pi * vnitrni * vnitrni * 0.25 * delka * hustota;
    return plna - otvor;
}

double HmotnostProfilu(double delka, double plocha, double hustota) { return delka * plocha * hustota; }

bool JeVysledek(double hmotnost) { return std::isfinite(hmotnost); }

} // namespace mervik::weight
