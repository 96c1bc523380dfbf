// SPDX-License-Identifier: GPL-3.0-or-later
#include "Desetina.h"

#include <charconv>
#include <cmath>

namespace mervik::sheetmetal {

double OrizniNaDesetinu(double x) {
    const double y = x * 10;
    if (!std::isfinite(y)) return y;
    // 11 digits after the first one: 12 significant digits
    char buf[40];
    const auto end = std::to_chars(buf, buf + sizeof buf, y, std::chars_format::scientific, 11).ptr;
    double z = y;
    std::from_chars(buf, end, z);
    // dividing gives the double nearest to the tenth, so a later cut of the
    // same value finds it again
    return std::trunc(z) / 10;
}

bool VRozsahu(double x) { return std::isfinite(x) && std::fabs(x) <= kMezDelky; }

} // namespace mervik::sheetmetal
