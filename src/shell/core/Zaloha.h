// SPDX-License-Identifier: GPL-3.0-or-later
// A settings file that is not the program's is replaced with the defaults
// at the next save; what it held is kept beside it first.
#pragma once

#include <string>

namespace mervik::shell {

struct Zaloha {
    bool ulozena = false;   // the backup holds the file's bytes (written now or before)
    std::string zprava;     // Czech, for the one message at start
};

// Keeps the file as <soubor>.bak. An earlier backup is overwritten only when
// it differs and the file has something in it to keep.
Zaloha ZalohujCiziNastaveni(const std::string& soubor);

} // namespace mervik::shell
