// SPDX-License-Identifier: GPL-3.0-or-later
#include "Meritko.h"

#include "common/core/Numbers.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace mervik::sheetmetal {

namespace {
// Decimals the number needs to show its 12 significant digits, at least one.
int desetinna(double n) {
    if (!std::isfinite(n) || n == 0) return 1;
    char buf[40];
    const auto end = std::to_chars(buf, buf + sizeof buf, std::fabs(n), std::chars_format::scientific, 11).ptr;
    const std::string s(buf, end); // d.ddddddddddde±xx
    const size_t e = s.find('e');
    size_t last = e - 1;
    while (last > 1 && s[last] == '0') --last;
    const int fraction = last > 1 ? static_cast<int>(last - 1) : 0;
    const int exponent = std::atoi(s.c_str() + e + 1);
    const int d = fraction - exponent;
    return d < 1 ? 1 : d;
}

std::string bezNuly(double n) {
    std::string s = PisCisloMeritka(n);
    if (s.size() > 2 && s.compare(s.size() - 2, 2, ".0") == 0) s.resize(s.size() - 2);
    return s;
}
} // namespace

Posudek PosudMeritko(double n1, double n2) {
    if (!(n1 > 0) || !(n2 > 0)) return Posudek::Nula;
    for (double n : {n1, n2})
        if (!(n >= kNejmensiCisloMeritka && n <= kNejvetsiCisloMeritka)) return Posudek::MimoRozsah;
    return FaktorMeritka(n1, n2) <= kNejvetsiFaktor ? Posudek::Plati : Posudek::MimoRozsah;
}

bool MeritkoPlati(double n1, double n2) { return PosudMeritko(n1, n2) == Posudek::Plati; }

std::string PisCisloMeritka(double n) { return PisCislo(n, desetinna(n)); }

std::string PopisMeritka(double n1, double n2) { return "M " + bezNuly(n1) + ":" + bezNuly(n2); }

double FaktorMeritka(double n1, double n2) { return n1 / n2; }

} // namespace mervik::sheetmetal
