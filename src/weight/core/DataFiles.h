// SPDX-License-Identifier: GPL-3.0-or-later
// The two data files of the weight calculator: materials with their
// densities and the cross-section areas of the profile tables.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mervik::weight {

struct Material {
    std::string nazev;      // as shown in the material list
    long long hustota = 0;  // kg/m3
};

struct Velikost {
    std::string oznaceni;   // as shown in the size list
    double plocha = 0;      // mm2
};

struct VysledekCteni {
    bool ok = true;
    std::string zprava; // the message for the user when !ok
};

// Ends a section of the profile file.
inline constexpr const char* kKonecSekce = "*****";
// The single entry of a section that holds no sizes.
inline constexpr const char* kChybiData = "Chybí data";

// Reads the material file: name and density lines in pairs up to the end.
// On an error the pairs read completely before it stay in the list.
VysledekCteni NactiMat(const std::string& soubor, std::vector<Material>& seznam);

// Reads the sizes of the section whose key line equals klic. The key is
// overwritten with the terminator once the section is found. A file that
// holds no sizes for it gives the single entry "Chybí data" of area 0; on
// an error the sizes read completely before it stay in the list.
VysledekCteni NactiSeznam(const std::string& soubor, std::string& klic, std::vector<Velikost>& seznam);

// A density line: a whole number, blanks around it allowed.
bool CtiHustotu(std::string_view text, long long& hustota);
// An area line: a real with a decimal comma or a decimal point, blanks
// around it allowed; anything else in the line makes it no number.
bool CtiPlochu(std::string_view text, double& plocha);

} // namespace mervik::weight
