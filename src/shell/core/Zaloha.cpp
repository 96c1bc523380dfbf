// SPDX-License-Identifier: GPL-3.0-or-later
#include "Zaloha.h"

#include "common/core/TextFile.h"

#include <filesystem>

namespace mervik::shell {

// Copies a foreign settings file to a .bak beside it and composes the message that tells the user
// whether its content was kept.
Zaloha ZalohujCiziNastaveni(const std::string& soubor) {
    const std::string jmeno = std::filesystem::path(soubor).filename().string();
    const std::string zaloha = soubor + ".bak";
    const std::string jmenoZalohy = jmeno + ".bak";
    const std::string nahrada = "Platí standardní hodnoty a při ukončení programu se soubor " + jmeno + " přepíše.";

    std::string obsah, dosavadni;
    const bool precteno = CtiBajty(soubor, obsah).ok;
    // Both files are read before anything is written, since the choice below depends on comparing
    // them.
    const bool maZalohu = SouborExistuje(zaloha) && CtiBajty(zaloha, dosavadni).ok;
    if (precteno && maZalohu && obsah.empty() && !dosavadni.empty())
        return {false, "Soubor " + jmeno + " je prázdný. Platí standardní hodnoty; dřívější záloha " + jmenoZalohy +
                           " zůstává, jak byla."};
    // An equal backup short-circuits the write and counts as kept; a file that could not be read
    // skips both and ends in the failure message.
    if (precteno && ((maZalohu && dosavadni == obsah) || PisBajty(zaloha, obsah).ok))
        return {true, "Soubor " + jmeno + " není inicializačním souborem této verze programu. Jeho obsah je uložen v souboru " +
                          jmenoZalohy + ". " + nahrada};
    return {false, "Soubor " + jmeno + " není inicializačním souborem této verze programu a jeho zálohu " + jmenoZalohy +
                       " nelze uložit. " + nahrada};
}

} // namespace mervik::shell
