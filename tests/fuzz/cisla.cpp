// SPDX-License-Identifier: GPL-3.0-or-later
// The typed-number reader and writer: whatever is typed, a finite value that
// writes back as a number and reads back close to itself.
#include "Fuzz.h"

#include "common/core/Numbers.h"

#include <cmath>

using namespace mervik;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    const double v = CtiCislo(text);
    OCEKAVEJ(std::isfinite(v));
    if (!ZacinaCislem(text)) OCEKAVEJ(v == 0);
    OCEKAVEJ(std::isfinite(Round(v)) && std::isfinite(Trunc(v)));

    const long long c = CtiCele(text);
    long long s = 0;
    if (CtiCeleStriktne(text, s)) OCEKAVEJ(c == s);

    for (int decimals = 0; decimals <= 3; ++decimals) {
        const std::string w = PisCislo(v, decimals, 12);
        OCEKAVEJ(w.size() >= 12);
        OCEKAVEJ(w.find("inf") == std::string::npos && w.find("nan") == std::string::npos);
        OCEKAVEJ(ZacinaCislem(w));
        const double zpet = CtiCislo(w);
        OCEKAVEJ(std::fabs(zpet - v) <= 0.5 * std::pow(10.0, -decimals) + std::fabs(v) * 1e-15);
    }
    return 0;
}
