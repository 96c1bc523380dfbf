// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file: each line read as every kind, and the whole load. What
// the program writes after a load must load again.
#include "Fuzz.h"

#include "common/core/TextFile.h"
#include "shell/Settings.h"
#include "shell/core/IniFormat.h"

#include <cmath>
#include <vector>

using namespace mervik;
using shell::Druh;

// Tries the lines one by one as each kind, then loads them together and checks that writing and
// loading agree. CtiHodnoty and PisHodnoty share state outside their arguments, so the order of
// these calls matters.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::Soubor soubor("Mervik.ini");
    std::vector<std::string> radky;
    OCEKAVEJ(CtiRadky(soubor.Zapis(fuzz::Text(data, size)), radky).ok);

    for (const std::string& radek : radky) {
        for (Druh druh : {Druh::N, Druh::S, Druh::I, Druh::T, Druh::R}) {
            const auto h = shell::CtiRadek(druh, radek);
            // N and T must accept any line; the other three may refuse one, but then need a
            // message.
            OCEKAVEJ(h || druh == Druh::S || druh == Druh::I || druh == Druh::R);
            if (!h) {
                OCEKAVEJ(!shell::ChybaRadku(2, druh, radek).empty());
                continue;
            }
            OCEKAVEJ(std::isfinite(h->realne));
            if (druh == Druh::T) OCEKAVEJ(h->text == radek);
            if (druh == Druh::R) {
                for (char sep : {'.', ','}) {
                    const auto zpet = shell::CtiRealneRadek(shell::PisRealneRadek(h->realne, sep));
                    // The tolerance is relative: 1000 may come back off by 1e-11, while 0 must
                    // come back exactly.
                    OCEKAVEJ(zpet && std::fabs(*zpet - h->realne) <= std::fabs(h->realne) * 1e-14);
                }
            }
            if (druh == Druh::N || druh == Druh::S || druh == Druh::I)
                OCEKAVEJ(shell::CtiCeleRadek(h->text) == h->cele);
        }
    }

    // The load without windows: every line goes to the shell's own store.
    std::string chyba;
    // A refused load does not end the run: what is written after it must load as well.
    if (!CtiHodnoty(radky, chyba)) OCEKAVEJ(!chyba.empty());
    std::vector<std::string> znovu{shell::kHlavickaNastaveni};
    for (auto& l : PisHodnoty()) {
        // A line break inside a value would split it in two and shift the values after it.
        OCEKAVEJ(l.find('\r') == std::string::npos && l.find('\n') == std::string::npos);
        znovu.push_back(std::move(l));
    }
    OCEKAVEJ(znovu.size() == static_cast<size_t>(shell::kPocetRadkuNastaveni));
    chyba.clear();
    OCEKAVEJ(CtiHodnoty(znovu, chyba));
    OCEKAVEJ(PisHodnoty() == std::vector<std::string>(znovu.begin() + 1, znovu.end()));
    return 0;
}
