// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fixtures.h"

#include "common/core/TextFile.h"
#include "springs/core/Materials.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

using namespace mervik;
using namespace mervik::springs;
using springs_test::TempDir;

namespace {

size_t Index(double prumer) {
    auto it = std::find(PrumeryDratu.begin(), PrumeryDratu.end(), prumer);
    EXPECT_NE(it, PrumeryDratu.end()) << prumer;
    return static_cast<size_t>(it - PrumeryDratu.begin());
}

// Two materials: A with pairs 0.3 -> 2000 and 1.0 -> 1800, B with one pair.
const std::vector<std::string> SouborAB = {
    "Poznámka před prvním oddělovačem",
    "*****", "A", "0.5", "80000", "7800", "0.3", "2000", "1.0", "1800",
    "*****", "B", "0.45", "41500", "8800", "40.1", "900",
    "*****", "Konec souboru",
};

} // namespace

TEST(SkupinyMaterialu, RowsInOrderWithTheirValues) {
    ASSERT_EQ(SkupinyMaterialu.size(), 8u);
    EXPECT_STREQ(SkupinyMaterialu[0].nazev, "Drát z uhlíkové oceli patentovaný zpevněný tažením");
    EXPECT_STREQ(SkupinyMaterialu[2].nazev,
                 "Drát žíhaný ze slitinové oceli (průměr do 11,8 mm) na zušlechťované pružiny");
    EXPECT_STREQ(SkupinyMaterialu[7].nazev, "Ostatní dráty - (dosaď materiálové charakteristiky)");
    const double ocekavane[7][4] = {{1420, 0.50, 80500, 7850}, {1860, 0.60, 78500, 7850}, {1470, 0.60, 78500, 7850},
                                    {1370, 0.56, 78500, 7850}, {1570, 0.50, 68500, 7850}, {110, 0.45, 41500, 8800},
                                    {75, 0.45, 34500, 8430}};
    for (size_t r = 0; r < 7; ++r) {
        SCOPED_TRACE(r);
        EXPECT_TRUE(SkupinyMaterialu[r].maHodnoty);
        EXPECT_EQ(SkupinyMaterialu[r].Rm, ocekavane[r][0]);
        EXPECT_EQ(SkupinyMaterialu[r].PomerTauDm, ocekavane[r][1]);
        EXPECT_EQ(SkupinyMaterialu[r].G, ocekavane[r][2]);
        EXPECT_EQ(SkupinyMaterialu[r].ro, ocekavane[r][3]);
    }
    EXPECT_FALSE(SkupinyMaterialu[7].maHodnoty);
}

TEST(SkupinyMaterialu, GroupFillsEveryEntryAndTheLastRowLoadsNothing) {
    TabulkaPevnosti p = PrazdnaPevnost();
    ASSERT_TRUE(VyberSkupinu(0, p));
    for (double r : p) EXPECT_EQ(r, 1420);
    EXPECT_FALSE(VyberSkupinu(7, p));
    EXPECT_FALSE(VyberSkupinu(-1, p));
    EXPECT_FALSE(VyberSkupinu(8, p));
    for (double r : p) EXPECT_EQ(r, 1420);
}

TEST(PrumeryDratu, SeventyAscendingEndingIn40_1) {
    ASSERT_EQ(PrumeryDratu.size(), 70u);
    EXPECT_EQ(PrumeryDratu.front(), 0.2);
    EXPECT_EQ(PrumeryDratu[46], 6.0);
    EXPECT_EQ(PrumeryDratu[58], 11.8);
    EXPECT_EQ(PrumeryDratu.back(), 40.1);
    EXPECT_TRUE(std::is_sorted(PrumeryDratu.begin(), PrumeryDratu.end()));
    EXPECT_EQ(std::adjacent_find(PrumeryDratu.begin(), PrumeryDratu.end()), PrumeryDratu.end());
}

// Each entry holds its own index, so the lookup shows which entry it took.
TEST(UrciRm, TakesTheFirstDiameterStrictlyGreater) {
    TabulkaPevnosti p;
    for (size_t k = 0; k < p.size(); ++k) p[k] = static_cast<double>(k);
    struct Pripad {
        double d;
        double prumer; // the entry expected
    };
    const Pripad pripady[] = {{0.2, 0.224}, {0.1, 0.2},  {0.25, 0.28}, {0.3, 0.315}, {1.0, 1.06},
                              {1.01, 1.06}, {11.8, 12.5}, {36, 40.1},  {39.9, 40.1}, {40, 40.1}};
    for (const auto& c : pripady) EXPECT_EQ(UrciRm(p, c.d), static_cast<double>(Index(c.prumer))) << c.d;
    EXPECT_EQ(UrciRm(p, 40.1), -1);
    EXPECT_EQ(UrciRm(p, 55), -1);
}

TEST(UrciMd, RoundsUpToGreaterOrEqualWithItsOwnRm) {
    TabulkaPevnosti p;
    for (size_t k = 0; k < p.size(); ++k) p[k] = 1000 + static_cast<double>(k);
    struct Pripad {
        double dv, d;
    };
    const Pripad pripady[] = {{6.0, 6.0}, {5.939, 6.0}, {5.61, 6.0}, {0.1, 0.2}, {-3, 0.2}, {36.01, 40.1}, {40.1, 40.1}};
    for (const auto& c : pripady) {
        NormovanyPrumer md = UrciMd(p, c.dv);
        ASSERT_TRUE(md.nalezen) << c.dv;
        EXPECT_EQ(md.d, c.d) << c.dv;
        EXPECT_EQ(md.Rm, 1000 + static_cast<double>(Index(c.d))) << c.dv;
    }
    EXPECT_FALSE(UrciMd(p, 40.2).nalezen);
}

TEST(Konkretni, ListsTheNamesWithoutTheEndMarker) {
    TempDir t;
    const std::string f = t.soubor("Prudraty.txt");
    ASSERT_TRUE(PisRadky(f, {"komentář", "*****", "Ocel ž", "0.5", "1", "1", "1", "1", "*****", "Druhý", "0.5", "1", "1",
                             "*****", "Třetí", "0.5", "1", "1", "*****", "Konec souboru"})
                    .ok);
    std::vector<std::string> nazvy;
    ASSERT_TRUE(Konkretni(f, nazvy).ok);
    EXPECT_EQ(nazvy, (std::vector<std::string>{"Ocel ž", "Druhý", "Třetí"}));
}

TEST(Konkretni, StopsAtTheEndMarkerAndAtABareSeparator) {
    TempDir t;
    const std::string f = t.soubor("a.txt");
    ASSERT_TRUE(PisRadky(f, {"*****", "A", "*****", "Konec souboru", "*****", "Za koncem"}).ok);
    std::vector<std::string> nazvy;
    ASSERT_TRUE(Konkretni(f, nazvy).ok);
    EXPECT_EQ(nazvy, std::vector<std::string>{"A"});

    ASSERT_TRUE(PisRadky(f, {"*****", "A", "0.5", "*****"}).ok);
    nazvy.clear();
    ASSERT_TRUE(Konkretni(f, nazvy).ok);
    EXPECT_EQ(nazvy, std::vector<std::string>{"A"});
}

TEST(Konkretni, MissingFileGivesTheMessage) {
    TempDir t;
    std::vector<std::string> nazvy;
    VysledekCteni r = Konkretni(t.soubor("Prudraty.txt"), nazvy);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.chyba, "Chybí soubor Prudraty.txt");
}

TEST(NactiPevnost, BlockAFillsItsPairsAndLeavesTheRestUndefined) {
    TempDir t;
    const std::string f = t.soubor("Prudraty.txt");
    ASSERT_TRUE(PisRadky(f, SouborAB).ok);
    TabulkaPevnosti p;
    NastavPevnost(p, 5555);
    DataPruziny d;
    d.d = 0.3;
    ASSERT_TRUE(NactiPevnost(f, 1, p, d).ok);
    for (size_t k = 0; k < p.size(); ++k) {
        const double ocekavana = k < 5 ? 2000 : k < 16 ? 1800 : -1;
        EXPECT_EQ(p[k], ocekavana) << "entry " << k + 1 << " (" << PrumeryDratu[k] << ")";
    }
    EXPECT_EQ(d.PomerTauDm, 0.5);
    EXPECT_EQ(d.G, 80000);
    EXPECT_EQ(d.ro, 7800);
    EXPECT_EQ(d.Rm, 1800); // UrciRm(0.3) takes the entry of 0.315
    EXPECT_EQ(UrciRm(p, 0.25), 2000);
    EXPECT_EQ(UrciRm(p, 1.0), -1);
}

TEST(NactiPevnost, SecondBlockAndItsValues) {
    TempDir t;
    const std::string f = t.soubor("Prudraty.txt");
    ASSERT_TRUE(PisRadky(f, SouborAB).ok);
    TabulkaPevnosti p;
    DataPruziny d;
    d.d = 36;
    ASSERT_TRUE(NactiPevnost(f, 2, p, d).ok);
    for (double r : p) EXPECT_EQ(r, 900);
    EXPECT_EQ(d.PomerTauDm, 0.45);
    EXPECT_EQ(d.G, 41500);
    EXPECT_EQ(d.ro, 8800);
    EXPECT_EQ(d.Rm, 900);
}

// k runs on: a pair whose dmax lies below the point reached covers nothing.
TEST(NactiPevnost, TheIndexIsNeverReset) {
    TempDir t;
    const std::string f = t.soubor("Prudraty.txt");
    ASSERT_TRUE(PisRadky(f, {"*****", "C", "0.5", "1", "1", "1.0", "1500", "0.5", "2500", "2.0", "1400", "*****",
                             "Konec souboru"})
                    .ok);
    TabulkaPevnosti p;
    DataPruziny d;
    ASSERT_TRUE(NactiPevnost(f, 1, p, d).ok);
    EXPECT_EQ(p[Index(0.2)], 1500);
    EXPECT_EQ(p[Index(1.0)], 1500);
    EXPECT_EQ(p[Index(1.06)], 1400);
    EXPECT_EQ(p[Index(2.0)], 1400);
    EXPECT_EQ(p[Index(2.12)], -1);
    EXPECT_EQ(std::count(p.begin(), p.end(), 2500), 0);
}

// A block that ends early gives the message and nothing of itself.
TEST(NactiPevnost, BlockThatEndsEarlyGivesTheMessage) {
    TempDir t;
    const std::string f = t.soubor("Prudraty.txt");
    const struct {
        const char* popis;
        std::vector<std::string> radky;
    } cases[] = {
        {"the last pair lacks its Rm line, no separator", {"*****", "A", "0.5", "80000", "7800", "0.4", "2100", "3.0"}},
        {"no separator after the pairs", {"*****", "A", "0.5", "80000", "7800", "0.4", "2100"}},
        {"the file ends in the head", {"*****", "A", "0.55"}},
        {"the file ends after the name", {"*****", "A"}},
        {"the file ends at the separator", {"*****"}},
        {"a separator in the head", {"*****", "A", "0.5", "80000", "*****", "B", "0.5", "1", "1", "*****"}},
        {"a dmax without its Rm before the separator",
         {"*****", "A", "0.5", "80000", "7800", "0.4", "2100", "3.0", "*****", "Konec souboru"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.popis);
        ASSERT_TRUE(PisRadky(f, c.radky).ok);
        TabulkaPevnosti p;
        NastavPevnost(p, 1420);
        DataPruziny d;
        d.d = 0.3;
        d.PomerTauDm = 0.3;
        d.G = 1;
        d.ro = 2;
        d.Rm = 1420;
        VysledekCteni r = NactiPevnost(f, 1, p, d);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.chyba, "Chybí soubor Prudraty.txt");
        for (double x : p) EXPECT_EQ(x, -1);
        EXPECT_EQ(d.PomerTauDm, 0.3);
        EXPECT_EQ(d.G, 1);
        EXPECT_EQ(d.ro, 2);
        EXPECT_EQ(d.Rm, 1420);
    }

    // a block closed by the last line of the file is whole
    ASSERT_TRUE(PisRadky(f, {"*****", "A", "0.5", "80000", "7800", "0.4", "2100", "*****"}).ok);
    TabulkaPevnosti p;
    DataPruziny d;
    d.d = 0.3;
    ASSERT_TRUE(NactiPevnost(f, 1, p, d).ok);
    EXPECT_EQ(p[Index(0.4)], 2100);
    EXPECT_EQ(d.Rm, 2100);

    // No such material: nothing but the cleared table.
    d.PomerTauDm = 0.3;
    ASSERT_TRUE(NactiPevnost(f, 5, p, d).ok);
    EXPECT_EQ(d.PomerTauDm, 0.3);
    for (double r : p) EXPECT_EQ(r, -1);
}

TEST(Konkretni, NameOnTheLastLineIsNotListed) {
    TempDir t;
    const std::string f = t.soubor("Prudraty.txt");
    // the end marker cut by a failed copy
    ASSERT_TRUE(PisRadky(f, {"*****", "A", "0.5", "1", "1", "*****", "Konec sou"}).ok);
    std::vector<std::string> nazvy;
    VysledekCteni r = Konkretni(f, nazvy);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.chyba, "Chybí soubor Prudraty.txt");
    EXPECT_EQ(nazvy, std::vector<std::string>{"A"});
}

TEST(Konkretni, FileWithAByteOrderMarkReadsAsUtf8) {
    TempDir t;
    const std::string f = t.soubor("Prudraty.txt");
    std::ofstream(f, std::ios::binary | std::ios::trunc)
        << "\xEF\xBB\xBF*****\r\nDr\xC3\xA1t \xC5\xBElut\xC3\xBD\r\n0.5\r\n1\r\n1\r\n*****\r\nKonec souboru\r\n";
    std::vector<std::string> nazvy;
    ASSERT_TRUE(Konkretni(f, nazvy).ok);
    EXPECT_EQ(nazvy, std::vector<std::string>{"Drát žlutý"});
}

TEST(NactiPevnost, UnreadableFileLeavesTheTableUndefined) {
    TempDir t;
    TabulkaPevnosti p;
    NastavPevnost(p, 1420);
    DataPruziny d;
    VysledekCteni r = NactiPevnost(t.soubor("Prudraty.txt"), 1, p, d);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.chyba.empty());
    for (double x : p) EXPECT_EQ(x, -1);
}

// The file that ships with the program.
TEST(ShippedPrudraty, LoadsEveryMaterial) {
    const std::string f = std::string(MERVIK_DATA_DIR) + "/Prudraty.txt";
    std::vector<std::string> nazvy;
    ASSERT_TRUE(Konkretni(f, nazvy).ok);
    const std::vector<std::string> ocekavane = {
        "Patentovaný drát tažený za studena EN 10270-1, třída SM",
        "Patentovaný drát tažený za studena EN 10270-1, třída SH",
        "Patentovaný drát tažený za studena EN 10270-1, třída DH",
        "Ventilový drát SiCr olejem kalený a popuštěný EN 10270-2, VDSiCr",
        "Drát CrV olejem kalený a popuštěný ASTM A231",
        "Korozivzdorný drát CrNi EN 10270-3, X10CrNi18-8 (1.4310) NS",
        "Bronzový drát CuSn6 EN 12166, stav 3/4 tvrdý",
    };
    EXPECT_EQ(nazvy, ocekavane);

    for (size_t m = 0; m < nazvy.size(); ++m) {
        SCOPED_TRACE(nazvy[m]);
        TabulkaPevnosti p;
        DataPruziny d;
        d.d = 2.0;
        ASSERT_TRUE(NactiPevnost(f, static_cast<int>(m) + 1, p, d).ok);
        EXPECT_GE(d.PomerTauDm, 0.45);
        EXPECT_LE(d.PomerTauDm, 0.60);
        EXPECT_GE(d.G, 40000);
        EXPECT_LE(d.G, 81000);
        EXPECT_GE(d.ro, 7800);
        EXPECT_LE(d.ro, 8900);
        EXPECT_GT(d.Rm, 0); // every material covers a 2 mm wire
        // Defined entries form one run whose strength falls as the wire thickens.
        std::vector<double> definovane;
        size_t prvni = p.size(), posledni = 0;
        for (size_t k = 0; k < p.size(); ++k)
            if (p[k] != -1) {
                prvni = std::min(prvni, k);
                posledni = k;
                definovane.push_back(p[k]);
            }
        ASSERT_FALSE(definovane.empty());
        EXPECT_EQ(definovane.size(), posledni - prvni + 1);
        EXPECT_TRUE(std::is_sorted(definovane.rbegin(), definovane.rend()));
        for (double r : definovane) {
            EXPECT_GE(r, 600);
            EXPECT_LE(r, 2900);
        }
    }

    // Spot values of the tables by standard diameter.
    TabulkaPevnosti p;
    DataPruziny d;
    ASSERT_TRUE(NactiPevnost(f, 1, p, d).ok); // SM
    EXPECT_EQ(p[Index(0.28)], -1);
    EXPECT_EQ(p[Index(0.3)], 2370);
    EXPECT_EQ(p[Index(1.0)], 1980);
    EXPECT_EQ(p[Index(6.0)], 1400);
    EXPECT_EQ(p[Index(20.0)], 1020);
    EXPECT_EQ(p[Index(22.0)], -1);
    ASSERT_TRUE(NactiPevnost(f, 6, p, d).ok); // CrNi
    EXPECT_EQ(p[Index(0.2)], 2200);
    EXPECT_EQ(p[Index(10.0)], 1250);
    EXPECT_EQ(p[Index(10.6)], -1);
    EXPECT_EQ(d.ro, 7900);
}

TEST(ShippedPrudraty, Cp1250WithCrLfAndCommentsBeforeTheFirstSeparator) {
    const std::string f = std::string(MERVIK_DATA_DIR) + "/Prudraty.txt";
    std::ifstream in(f, std::ios::binary);
    ASSERT_TRUE(in);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    for (size_t j = 0; j < bytes.size(); ++j) {
        if (bytes[j] == '\n') {
            ASSERT_TRUE(j > 0 && bytes[j - 1] == '\r') << "byte " << j;
        }
        if (bytes[j] == '\r') {
            ASSERT_TRUE(j + 1 < bytes.size() && bytes[j + 1] == '\n') << "byte " << j;
        }
    }
    // "á" of "drát" is E1 in code page 1250; UTF-8 would be C3 A1.
    EXPECT_NE(bytes.find("dr\xE1t"), std::string::npos);
    EXPECT_EQ(bytes.find("\xC3\xA1"), std::string::npos);

    std::vector<std::string> radky;
    ASSERT_TRUE(CtiRadky(f, radky).ok);
    auto oddelovac = std::find(radky.begin(), radky.end(), "*****");
    ASSERT_NE(oddelovac, radky.end());
    EXPECT_GE(oddelovac - radky.begin(), 5);
    EXPECT_EQ(radky.back(), "Konec souboru");
    EXPECT_EQ(radky[radky.size() - 2], "*****");
}
