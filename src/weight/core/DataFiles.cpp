// SPDX-License-Identifier: GPL-3.0-or-later
#include "DataFiles.h"

#include "common/core/Cp1250.h"
#include "common/core/Numbers.h"
#include "common/core/TextFile.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>

namespace mervik::weight {

namespace {

std::string_view bezMezer(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

VysledekCteni chybi(const std::string& soubor) {
    return {false, "Chybí soubor " + std::filesystem::path(soubor).filename().string()};
}

// The lines of the section whose key line is klic, from the key line to the
// terminator or the end of the file; none when the key is not there. The
// reading stops at the terminator, and a line before the section is decoded
// only when its bytes could spell the key (each byte gives one to three
// bytes of UTF-8, and a plain ASCII byte itself).
bool CtiSekci(const std::string& soubor, const std::string& klic, std::vector<std::string>& radky) {
    radky.clear();
    std::ifstream in(soubor, std::ios::binary);
    if (!in) return false;
    std::string line;
    bool uvnitr = false;
    bool prvni = true;
    // a file saved by a modern editor as UTF-8 starts with its mark
    bool utf8 = false;
    auto dekoduj = [&utf8](const std::string& l) { return utf8 ? l : Cp1250ToUtf8(l); };
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (prvni) {
            prvni = false;
            if (line.rfind("\xEF\xBB\xBF", 0) == 0) {
                utf8 = true;
                line.erase(0, 3);
            }
        }
        if (!uvnitr) {
            if (line.size() > klic.size() || 3 * line.size() < klic.size()) continue;
            if (!line.empty() && static_cast<unsigned char>(line[0]) < 0x80 && line[0] != klic[0]) continue;
            if (dekoduj(line) != klic) continue;
            uvnitr = true;
            radky.push_back(klic);
            continue;
        }
        radky.push_back(dekoduj(line));
        if (line == kKonecSekce) break;
    }
    return !in.bad();
}

} // namespace

bool CtiHustotu(std::string_view text, long long& hustota) {
    return CtiCeleStriktne(bezMezer(text), hustota);
}

bool CtiPlochu(std::string_view text, double& plocha) {
    std::string s(bezMezer(text));
    if (!s.empty() && s.front() == '+') s.erase(0, 1);
    // files written on a Czech system carry a decimal comma, others a point
    const auto comma = s.find(',');
    if (comma != std::string::npos) {
        if (s.find(',', comma + 1) != std::string::npos || s.find('.') != std::string::npos) return false;
        s[comma] = '.';
    }
    if (s.empty() || s.front() == '+' || s.front() == ' ') return false;
    double v = 0;
    const char* b = s.data();
    const char* e = b + s.size();
    auto res = std::from_chars(b, e, v);
    if (res.ec != std::errc() || res.ptr != e || !std::isfinite(v)) return false;
    plocha = v;
    return true;
}

VysledekCteni NactiMat(const std::string& soubor, std::vector<Material>& seznam) {
    seznam.clear();
    std::vector<std::string> radky;
    const TextFileResult r = CtiRadky(soubor, radky);
    if (!r.ok) return chybi(soubor);
    for (size_t i = 0; i < radky.size(); i += 2) {
        Material m;
        m.nazev = radky[i];
        // a name without its density line, or with one that is no whole
        // number, ends the reading; the entry is not offered half read
        if (i + 1 >= radky.size() || !CtiHustotu(radky[i + 1], m.hustota)) return chybi(soubor);
        // a last density without its line end may be cut: 2 of 2700
        if (r.bezKonceRadku && i + 2 == radky.size()) return chybi(soubor);
        seznam.push_back(std::move(m));
    }
    return {};
}

VysledekCteni NactiSeznam(const std::string& soubor, std::string& klic, std::vector<Velikost>& seznam) {
    seznam.clear();
    std::vector<std::string> radky;
    if (!CtiSekci(soubor, klic, radky)) return chybi(soubor);
    size_t i = 0;
    while (i < radky.size() && radky[i] != klic) ++i;
    if (i < radky.size()) {
        klic = kKonecSekce;
        ++i;
        for (;;) {
            // the end of the file must not come inside a section
            if (i >= radky.size()) return chybi(soubor);
            if (radky[i] == kKonecSekce) break;
            Velikost v;
            v.oznaceni = radky[i];
            if (i + 1 >= radky.size() || !CtiPlochu(radky[i + 1], v.plocha)) return chybi(soubor);
            seznam.push_back(std::move(v));
            i += 2;
        }
    }
    if (seznam.empty()) seznam.push_back({kChybiData, 0});
    return {};
}

} // namespace mervik::weight
