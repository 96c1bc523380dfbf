// SPDX-License-Identifier: GPL-3.0-or-later
// Spring-wire materials: the built-in groups, the standard wire diameters,
// the tensile strength by diameter, and the wire data file.
#pragma once

#include "springs/core/DataPruziny.h"

#include <array>
#include <string>
#include <vector>

namespace mervik::springs {

struct SkupinaMaterialu {
    const char* nazev;
    bool maHodnoty; // the last row lets the user type all four values
    double Rm;      // [MPa], one value for every diameter
    double PomerTauDm;
    double G;       // [MPa]
    double ro;      // [kg/m3]
};

inline constexpr int PocetSkupin = 8;
inline constexpr int SkupinaOstatni = 7;
extern const std::array<SkupinaMaterialu, PocetSkupin> SkupinyMaterialu;
inline constexpr const char* NazevOstatni = "Ostatní dráty - (dosaď materiálové charakteristiky)";

// The standard wire diameters [mm], ascending. Entry k (1 to 70) is [k - 1].
inline constexpr int PocetPrumeru = 70;
extern const std::array<double, PocetPrumeru> PrumeryDratu;

// Tensile strength [MPa] per standard diameter; -1 where none is defined.
using TabulkaPevnosti = std::array<double, PocetPrumeru>;
inline constexpr double NedefinovanaRm = -1;

TabulkaPevnosti PrazdnaPevnost(); // every entry undefined
void NastavPevnost(TabulkaPevnosti& PevnostDratu, double Rm);

// A group row 0 to 6 puts its Rm into every entry and returns true; the last
// row and anything else load nothing and return false.
bool VyberSkupinu(int radek, TabulkaPevnosti& PevnostDratu);

// Rm of the first standard diameter strictly greater than d; undefined (-1)
// when d reaches the last entry.
double UrciRm(const TabulkaPevnosti& PevnostDratu, double d);

// A design's rounding: the first standard diameter greater than or equal to dv,
// with its own Rm. Beyond the last entry nothing is found.
struct NormovanyPrumer {
    bool nalezen = false;
    double d = 0;
    double Rm = 0;
};
NormovanyPrumer UrciMd(const TabulkaPevnosti& PevnostDratu, double dv);

// The wire data file.
inline constexpr const char* SouborDratu = "Prudraty.txt";
inline constexpr const char* ChybiSouborDratu = "Chybí soubor Prudraty.txt";

struct VysledekCteni {
    bool ok = false;
    std::string chyba; // Czech
};

// The names of the file's materials in file order (the list texts). A name
// on the last line of the file, with no values after it, is not listed and
// gives the missing-file message; the names before it stay.
VysledekCteni Konkretni(const std::string& cesta, std::vector<std::string>& nazvy);

// Loads material number CisloMaterialu (1-based, in file order): its TauDm/Rm,
// G and ro into data, its strengths into PevnostDratu, then data.Rm :=
// UrciRm(data.d). PevnostDratu is cleared to -1 first, so a file that cannot be
// read leaves it undefined. A block that ends early (the file ends, or a
// separator comes, before its three values, an Rm line or the separator that
// closes its pairs) gives the missing-file message, leaves data as it was and
// the table undefined. A number beyond the file's blocks finds nothing.
VysledekCteni NactiPevnost(const std::string& cesta, int CisloMaterialu, TabulkaPevnosti& PevnostDratu,
                           DataPruziny& data);

} // namespace mervik::springs
