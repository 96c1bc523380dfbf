// SPDX-License-Identifier: GPL-3.0-or-later
// Prudraty.txt: the list of materials and each material's strengths.
#include "Fuzz.h"

#include "springs/core/Materials.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace mervik;
using namespace mervik::springs;

// Lists the materials in the input, then loads strengths by number and checks both outcomes, the
// failed read and the filled table.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::Soubor soubor("Prudraty.txt");
    const std::string& cesta = soubor.Zapis(fuzz::Text(data, size));
    std::vector<std::string> nazvy;
    const VysledekCteni r = Konkretni(cesta, nazvy);
    OCEKAVEJ(r.ok || r.chyba == ChybiSouborDratu);
    OCEKAVEJ(std::find(nazvy.begin(), nazvy.end(), "Konec souboru") == nazvy.end());

    // Runs past the list on purpose: 3 names give the numbers 0 to 4, so some have no material.
    // The cap of 16 limits how often a long file is read again.
    const int posledni = static_cast<int>(std::min<size_t>(nazvy.size() + 1, 16));
    for (int cislo = 0; cislo <= posledni; ++cislo) {
        TabulkaPevnosti p;
        NastavPevnost(p, 1420);
        DataPruziny d;
        d.d = 2.0;
        // A marker value: a failed read must leave it at 5, a good one must replace it with what
        // UrciRm finds for the diameter.
        d.Rm = 5;
        const VysledekCteni n = NactiPevnost(cesta, cislo, p, d);
        if (!n.ok) {
            OCEKAVEJ(n.chyba == ChybiSouborDratu);
            OCEKAVEJ(std::all_of(p.begin(), p.end(), [](double x) { return x == NedefinovanaRm; }));
            OCEKAVEJ(d.Rm == 5);
            continue;
        }
        for (double x : p) OCEKAVEJ(std::isfinite(x));
        OCEKAVEJ(d.Rm == UrciRm(p, d.d));
        OCEKAVEJ(std::isfinite(d.PomerTauDm) && std::isfinite(d.G) && std::isfinite(d.ro));
        const NormovanyPrumer md = UrciMd(p, d.d);
        OCEKAVEJ(md.nalezen && md.d >= d.d);
    }
    return 0;
}
