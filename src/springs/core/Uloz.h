// SPDX-License-Identifier: GPL-3.0-or-later
// Storing a computed quantity: a value that is not finite, or that would not
// fit the program's real type, ends the computation instead of reaching a label.
#pragma once

#include <cmath>
#include <string>

namespace mervik::springs::detail {

// The largest magnitude the program's real type holds (6-byte real).
inline constexpr double MaxReal = 1.7e38;

struct ChybaVypoctu {
    const char* velicina;
};

inline void Uloz(double& cil, double hodnota, const char* velicina) {
    if (!std::isfinite(hodnota) || std::fabs(hodnota) > MaxReal) throw ChybaVypoctu{velicina};
    cil = hodnota;
}

inline std::string ZpravaChyby(const ChybaVypoctu& e) {
    return std::string("Výpočet nelze provést: při určení hodnoty ") + e.velicina +
           " dochází k dělení nulou nebo k přetečení. Zkontroluj zadání !";
}

} // namespace mervik::springs::detail
