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

} // namespace mervik::shell
