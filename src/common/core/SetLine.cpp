// SPDX-License-Identifier: GPL-3.0-or-later
#include "SetLine.h"

#include "Cp1250.h"

namespace mervik {

// Pads between label and value: lengths 10, 5 and 2 leave 78 - 10 - (5 + 2 + 1) = 60 blanks. The
// count is signed, so overlong parts simply get none.
std::string SetLine(const std::string& label, const std::string& value, const std::string& unit) {
    long n = 78 - static_cast<long>(DelkaZnaku(label)) - (static_cast<long>(DelkaZnaku(value)) + static_cast<long>(DelkaZnaku(unit)) + 1);
    std::string line = label;
    if (n > 0) line.append(static_cast<size_t>(n), ' ');
    line += value;
    line += ' ';
    line += unit;
    return line;
}

} // namespace mervik
