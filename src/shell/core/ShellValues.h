// SPDX-License-Identifier: GPL-3.0-or-later
// What the shell itself remembers between runs: the two display switches
// (the printer font is the report channel's). Their dialogs and the
// reminder use these values; the settings file reads and writes them.
#pragma once

#include <string>

namespace mervik::shell {

struct HodnotyShellu {
    long long Nezobrazovat = 0;   // 1: the version reminder never shows again
    long long Obrazky = 0;        // 0: pictures 1:1, 1: stretched to their frames
};

extern HodnotyShellu Shell;

// The reminder comes at every start after 1 August 2001 until it is
// suppressed; on that day itself not yet.
bool UkazUpozorneni(const HodnotyShellu& values, int year, int month, int day);

} // namespace mervik::shell
