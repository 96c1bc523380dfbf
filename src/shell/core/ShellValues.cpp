// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShellValues.h"

namespace mervik::shell {

// Holds the shell's shared values and decides from them and a date whether the reminder is due.
HodnotyShellu Shell;

bool UkazUpozorneni(const HodnotyShellu& values, int year, int month, int day) {
    // Packs the date so that numeric order is date order: 1 August 2001 becomes 20010801.
    const long long dnes = year * 10000LL + month * 100LL + day;
    return values.Nezobrazovat == 0 && dnes > 20010801LL;
}

} // namespace mervik::shell
