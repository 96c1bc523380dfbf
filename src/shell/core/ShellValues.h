// What the shell itself remembers between runs: the printer font and the
// two display switches. Their dialogs and the reminder use these values;
// the settings file reads and writes them.
#pragma once

#include <string>

namespace mervik::shell {

struct HodnotyShellu {
    long long Nezobrazovat = 0;   // 1: the version reminder never shows again
    long long VelikostFontu = 9;  // printer font size in points
    long long ZnakovaSada = 238;  // printer font character set
    std::string JmenoFontu = "Courier New";
    long long Obrazky = 0;        // 0: pictures 1:1, 1: stretched to their frames
};

extern HodnotyShellu Shell;

} // namespace mervik::shell
