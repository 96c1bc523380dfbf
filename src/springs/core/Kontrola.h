// SPDX-License-Identifier: GPL-3.0-or-later
// What the springs window checks around a computation: the warnings on
// leaving a field, the limits of what a field or a label can hold, whether a
// computed spring can exist at all, and the symbol overview.
#pragma once

#include "springs/core/DataPruziny.h"

#include <optional>
#include <string>
#include <vector>

namespace mervik::springs {

inline constexpr const char* Pozor = "P O Z O R !!!";

// The warnings of the input check in their order, each with its heading and
// CR LF. None of them stops anything.
struct VysledekKontroly {
    std::vector<std::string> varovani;
    // A wire diameter outside 0.2 to 40 mm is limited to this one.
    std::optional<double> omezenyPrumer;
};
VysledekKontroly JeVseOK(const DataPruziny& data, DruhPruziny druh);

// A typed number or a result as large as this needs more digits than its
// field or label has room for.
inline constexpr double MaxZobrazitelne = 1e9;
bool Zobrazitelne(double x);
inline constexpr const char* MimoRozsah = "Zadaná hodnota je mimo rozsah výpočtu. Zkontroluj zadání !";
inline constexpr const char* VysledekMimoRozsah = "Výsledky výpočtu jsou mimo rozsah, který program zobrazí. Zkontroluj zadání !";

// A spring with a wire, coils, a rate and lengths: anything else has no
// verdict. Checked on the computed data.
bool MaSmysl(const DataPruziny& data, DruhPruziny druh);
inline constexpr const char* ChybaZadani = "Chyba v zadaných hodnotách. Zkontroluj zadání !";
// Every quantity the window shows for this kind fits its label.
bool VysledkyZobrazitelne(const DataPruziny& data, DruhPruziny druh);

// The symbol overview of a spring tab; each entry ends in LF CR but the last.
std::string PrehledSymbolu(DruhPruziny druh);
inline constexpr const char* NastavZalozku = "Je nutné nastavit příslušnou záložku";

} // namespace mervik::springs
