// SPDX-License-Identifier: GPL-3.0-or-later
// Profily.txt: the sizes of each section the weight window asks for.
#include "Fuzz.h"

#include "weight/core/DataFiles.h"

#include <cmath>
#include <vector>

using namespace mervik;

// Asks one input file for the sizes of a fixed list of sections and checks the list and the key
// that come back.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::Soubor soubor("Profily.txt");
    static const char* const klice[] = {"CSN 42 6935", "CSN 42 6936", "CSN 42 6949", "CSN 42 6950", "CSN 42 6963",
                                        "CSN 42 6964", "CSN 42 6968", "CSN 42 5541", "CSN 42 5545", "CSN 42 5550",
                                        "CSN 42 5570", "CSN 42 5571", "CSN 42 5580", "Uzivatel"};
    const std::string& cesta = soubor.Zapis(fuzz::Text(data, size));
    for (const char* k : klice) {
        // NactiSeznam may overwrite the key, so it gets a fresh copy and k stays for the
        // comparison.
        std::string klic = k;
        std::vector<weight::Velikost> seznam{{"stará", 1}};
        const weight::VysledekCteni r = weight::NactiSeznam(cesta, klic, seznam);
        OCEKAVEJ(r.ok || r.zprava == "Chybí soubor Profily.txt");
        OCEKAVEJ(klic == k || klic == weight::kKonecSekce);
        if (r.ok) OCEKAVEJ(!seznam.empty());
        // A successful read that leaves the key as it was must give the single entry kChybiData;
        // real sizes come with the key set to kKonecSekce.
        if (r.ok && klic == k) OCEKAVEJ(seznam.size() == 1 && seznam[0].oznaceni == weight::kChybiData);
        for (const auto& v : seznam) OCEKAVEJ(std::isfinite(v.plocha));
    }
    return 0;
}
