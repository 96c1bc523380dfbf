// SPDX-License-Identifier: GPL-3.0-or-later
#include <fstream>
#include <iterator>
#include "weight/core/DataFiles.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace mervik::weight;

namespace {

// Checks the material and profile lists delivered with the program by reading them through
// NactiMat and NactiSeznam from the data directory set at build time. The tests look for complete
// reading, plausible values, agreement with published section areas and the byte format of the
// profile file. The helper sekce turns one section into a map from size name to area, which the
// section tests share.
const std::string kData = MERVIK_DATA_DIR;

const char* const kKlice[] = {"CSN 42 6935", "CSN 42 6936", "CSN 42 6949", "CSN 42 6950", "CSN 42 6963",
                              "CSN 42 6964", "CSN 42 6968", "CSN 42 5541", "CSN 42 5545", "CSN 42 5550",
                              "CSN 42 5570", "CSN 42 5571", "CSN 42 5580", "Uzivatel"};

std::map<std::string, double> sekce(const std::string& klic) {
    // NactiSeznam gets the key as a variable of its own, so the caller's key stays intact for the
    // messages.
    std::string k = klic;
    std::vector<Velikost> v;
    auto r = NactiSeznam(kData + "/Profily.txt", k, v);
    EXPECT_TRUE(r.ok) << klic << ": " << r.zprava;
    std::map<std::string, double> m;
    for (const auto& x : v) m[x.oznaceni] = x.plocha;
    return m;
}

} // namespace

TEST(ShippedData, MaterialsReadWhole) {
    std::vector<Material> m;
    auto r = NactiMat(kData + "/Material.txt", m);
    ASSERT_TRUE(r.ok) << r.zprava;
    ASSERT_GE(m.size(), 25u);
    // the first entry is the program's default material
    EXPECT_EQ(m[0].nazev, "Ocel");
    EXPECT_EQ(m[0].hustota, 7860);
    std::set<std::string> names;
    for (const auto& x : m) {
        // insert reports false for a name already present, which is how a material listed twice is
        // found.
        EXPECT_TRUE(names.insert(x.nazev).second) << "twice: " << x.nazev;
        EXPECT_GE(x.hustota, 800) << x.nazev;
        EXPECT_LE(x.hustota, 11500) << x.nazev;
    }
    EXPECT_TRUE(names.count("Měď Cu-ETP"));
}

TEST(ShippedData, EverySectionReadsWithoutAnError) {
    for (const char* klic : kKlice) {
        const auto m = sekce(klic);
        // Converted to std::string because comparing two char pointers would compare addresses.
        // The user's own section may be as short as three sizes.
        EXPECT_GE(m.size(), klic == std::string("Uzivatel") ? 3u : 10u) << klic;
        // A missing section would appear as an entry under the placeholder name.
        EXPECT_FALSE(m.count(kChybiData)) << klic;
        for (const auto& [name, area] : m) EXPECT_GT(area, 50) << klic << " " << name;
    }
}

struct Tabulka {
    const char* klic;
    const char* oznaceni;
    double cm2; // the standard's table
};

class ShippedAreas : public ::testing::TestWithParam<Tabulka> {};

// Areas computed from the nominal dimensions come within the rounding of
// the published tables.
TEST_P(ShippedAreas, AgreeWithTheTables) {
    const auto& c = GetParam();
    const auto m = sekce(c.klic);
    ASSERT_TRUE(m.count(c.oznaceni)) << c.oznaceni;
    // One cm2 is 100 mm2, and the tolerance is 0.6 percent: 4.21 cm2 becomes 421 mm2, give or take
    // about 2.5.
    EXPECT_NEAR(m.at(c.oznaceni), c.cm2 * 100, c.cm2 * 100 * 0.006) << c.oznaceni;
}

INSTANTIATE_TEST_SUITE_P(Cases, ShippedAreas, ::testing::Values(
    Tabulka{"CSN 42 6935", "Jekl 40x40x3", 4.21},        // EN 10219-2
    Tabulka{"CSN 42 6936", "Jekl 40x20x2", 2.14},
    Tabulka{"CSN 42 6936", "Jekl 60x40x3", 5.41},
    Tabulka{"CSN 42 6936", "Jekl 50x30x4", 5.35},
    Tabulka{"CSN 42 5541", "L 50x50x5", 4.80},           // EN 10056-1
    Tabulka{"CSN 42 5541", "L 80x80x8", 12.3},
    Tabulka{"CSN 42 5541", "L 100x100x10", 19.2},
    Tabulka{"CSN 42 5545", "L 100x65x10", 15.6},
    Tabulka{"CSN 42 5545", "L 200x100x10", 29.2},
    Tabulka{"CSN 42 5545", "L 150x100x12", 28.7},
    Tabulka{"CSN 42 5550", "I 100", 10.6},               // DIN 1025-1
    Tabulka{"CSN 42 5550", "I 300", 69.0},
    Tabulka{"CSN 42 5570", "U 100", 13.5},               // DIN 1026-1
    Tabulka{"CSN 42 5571", "UPE 100", 12.5},             // DIN 1026-2
    Tabulka{"CSN 42 5571", "UPE 400", 91.9},
    Tabulka{"CSN 42 5580", "T 30x30x4", 2.26}));         // EN 10055

TEST(ShippedData, CodePageAndLineEnds) {
    // Opened as binary, since text mode on Windows would turn CR LF into LF and hide the line ends
    // being checked.
    std::ifstream in(kData + "/Profily.txt", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(bytes.empty());
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n') {
            ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "bare LF at " << i;
        }
    }
    // "ř" of code page 1250, not the two bytes of UTF-8
    EXPECT_NE(bytes.find('\xF8'), std::string::npos);
    EXPECT_EQ(bytes.find("\xC5\x99"), std::string::npos);
}
