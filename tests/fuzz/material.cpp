// SPDX-License-Identifier: GPL-3.0-or-later
// Material.txt: pairs of a name and a whole-number density, or the message.
#include "Fuzz.h"

#include "common/core/TextFile.h"
#include "weight/core/DataFiles.h"

#include <vector>

using namespace mervik;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::Soubor soubor("Material.txt");
    const std::string& cesta = soubor.Zapis(fuzz::Text(data, size));
    std::vector<std::string> radky;
    OCEKAVEJ(CtiRadky(cesta, radky).ok);

    // Filled beforehand to show that the load replaces the list. Four lines must give 2 materials;
    // appending would give 3.
    std::vector<weight::Material> seznam{{"stará", 1}};
    const weight::VysledekCteni r = weight::NactiMat(cesta, seznam);
    OCEKAVEJ(r.ok || r.zprava == "Chybí soubor Material.txt");
    if (r.ok) OCEKAVEJ(seznam.size() * 2 == radky.size());
    OCEKAVEJ(seznam.size() * 2 <= radky.size());
    for (size_t i = 0; i < seznam.size(); ++i) {
        OCEKAVEJ(seznam[i].nazev == radky[2 * i]);
        long long h = 0;
        OCEKAVEJ(weight::CtiHustotu(radky[2 * i + 1], h) && h == seznam[i].hustota);
    }
    return 0;
}
