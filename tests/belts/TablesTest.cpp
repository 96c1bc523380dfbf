// SPDX-License-Identifier: GPL-3.0-or-later
#include "belts/core/Tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace mervik::belts;

namespace {

// Checks the tables and standard series that the belt calculation reads, and the functions that
// look values up in them. Profiles are built from a category and a place within it, and the
// constants below give them their usual names. Parameterized tests send single rows through a
// lookup, mostly at limits, halfway points and values outside the table. The other tests check
// whole tables for size, order, coverage and the layout of their flat arrays.
constexpr ProfilRemenu Kl(int index) { return {KategorieRemenu::Klasicke, index}; }
constexpr ProfilRemenu Uz(int index) { return {KategorieRemenu::Uzke, index}; }
constexpr ProfilRemenu Z = Kl(0), A = Kl(1), B = Kl(2), C = Kl(3), D = Kl(4), E = Kl(5);
constexpr ProfilRemenu SPZ = Uz(0), SPA = Uz(1), SPB = Uz(2), SPC = Uz(3);
// The order matters: the minimum diameter test pairs this list with its own array by index. The
// classical profiles come first, as in PoradiProfilu, where SPZ is 6.
constexpr ProfilRemenu kVsechny[] = {Z, A, B, C, D, E, SPZ, SPA, SPB, SPC};

// Looks for a neighbouring pair whose left value is greater than or equal to the right one, so a
// repeated value fails too: 50, 56, 56 is not ascending. An empty or one-value series passes.
bool Vzestupna(std::span<const double> rada) {
    return std::adjacent_find(rada.begin(), rada.end(), std::greater_equal<>()) == rada.end();
}

} // namespace

TEST(Profily, CategoryAndPlaceNameTheProfile) {
    EXPECT_EQ(NazevProfilu(B), "B");
    EXPECT_EQ(NazevProfilu(SPB), "SPB");
    // The name is padded to five characters, so the bracket starts in the same column for E and
    // for SPZ.
    EXPECT_EQ(TextProfilu(E), "E    (dříve 38 x 23,5)");
    EXPECT_EQ(TextProfilu(SPZ), "SPZ  (dříve 9,5 x 8)");
    EXPECT_EQ(PoradiProfilu(SPZ), 6);
    EXPECT_EQ(PocetProfilu(KategorieRemenu::Klasicke), 6);
    EXPECT_EQ(PocetProfilu(KategorieRemenu::Uzke), 4);
    EXPECT_FALSE(PlatnyProfil(Uz(4)));
    EXPECT_FALSE(PlatnyProfil(Kl(-1)));
    // a place outside the list reads its nearest end rather than beyond the tables
    EXPECT_EQ(NazevProfilu(Uz(9)), "SPC");
}

TEST(Profily, MinimumDiameterIsTheSmallestTabulatedOne) {
    const double minima[] = {50, 90, 125, 200, 355, 500, 63, 90, 140, 224};
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(MinimalniPrumer(kVsechny[k]), minima[k]) << NazevProfilu(kVsechny[k]);
        // The minimum must also be the first diameter of the profile's P1 tables, so a change to
        // one of them without the other fails here.
        EXPECT_EQ(TabulkyP1(kVsechny[k]).tabulky.front().prumer, minima[k]) << NazevProfilu(kVsechny[k]);
    }
}

TEST(Rady, SizesOrderAndNesting) {
    EXPECT_EQ(RadaPrumeruPrednostni().size(), 35u);
    EXPECT_EQ(RadaPrumeruUplna().size(), 77u);
    EXPECT_EQ(RadaDelek(KategorieRemenu::Klasicke).size(), 67u);
    EXPECT_EQ(RadaDelek(KategorieRemenu::Uzke).size(), 27u);
    for (auto rada : {RadaPrumeruPrednostni(), RadaPrumeruUplna(), RadaDelek(KategorieRemenu::Klasicke),
                      RadaDelek(KategorieRemenu::Uzke)})
        EXPECT_TRUE(Vzestupna(rada));
    const auto uplna = RadaPrumeruUplna();
    for (double d : RadaPrumeruPrednostni())
        EXPECT_NE(std::find(uplna.begin(), uplna.end(), d), uplna.end()) << d;
}

// Every standard length that can fall in a profile's range must have its own c3,
// and c3 never falls as the belt gets longer.
TEST(C3, EachTableCoversItsRangeAndGrowsWithLength) {
    for (ProfilRemenu p : kVsechny) {
        const auto tabulka = TabulkaC3(p);
        // Lengths must rise strictly, while neighbouring lengths may share the same c3.
        for (size_t k = 1; k < tabulka.size(); ++k) {
            EXPECT_LT(tabulka[k - 1].delka, tabulka[k].delka) << NazevProfilu(p);
            EXPECT_LE(tabulka[k - 1].c3, tabulka[k].c3) << NazevProfilu(p) << " " << tabulka[k].delka;
        }
        for (double L : RadaDelek(p.kategorie)) {
            // Standard lengths beyond a profile's own table need no entry, since VyberC3 answers
            // those with the nearest end of the table.
            if (L < tabulka.front().delka || L > tabulka.back().delka) continue;
            EXPECT_TRUE(std::any_of(tabulka.begin(), tabulka.end(), [&](const DelkaC3& x) { return x.delka == L; }))
                << NazevProfilu(p) << " " << L;
        }
    }
}

struct C3Case {
    ProfilRemenu profil;
    double Ln, c3;
};

class C3Test : public ::testing::TestWithParam<C3Case> {};

TEST_P(C3Test, Table) {
    const auto& c = GetParam();
    EXPECT_DOUBLE_EQ(VyberC3(c.profil, c.Ln), c.c3) << NazevProfilu(c.profil) << " " << c.Ln;
}

INSTANTIATE_TEST_SUITE_P(Cases, C3Test, ::testing::Values(
    C3Case{B, 1600, 0.93},
    C3Case{Z, 2300, 1.28},
    C3Case{A, 850, 0.86},
    C3Case{D, 2650, 0.95},
    C3Case{SPC, 12500, 1.14},
    C3Case{SPZ, 630, 0.82},
    // lengths outside the profile's own table take its nearest end
    C3Case{Z, 3000, 1.29},
    C3Case{Z, 18000, 1.29},
    C3Case{E, 400, 0.91},
    C3Case{SPB, 630, 0.82},
    C3Case{SPZ, 12500, 1.13}));

struct C1Case {
    double beta, c1;
};

class C1Test : public ::testing::TestWithParam<C1Case> {};

TEST_P(C1Test, Table) {
    EXPECT_NEAR(VyberC1(GetParam().beta), GetParam().c1, 1e-12) << GetParam().beta;
}

// Values between the tabulated angles are interpolated linearly, hence the small tolerance in the
// test. For 172.6 the line from 170 to 180 gives 0.98 + 0.26 * 0.02 = 0.9852. Below 70 the slope
// of 0.006 per degree continues: 0.56 - 50 * 0.006 = 0.26 at 20 degrees.
INSTANTIATE_TEST_SUITE_P(Cases, C1Test, ::testing::Values(
    C1Case{180, 1.00},
    C1Case{175, 0.99},
    C1Case{170, 0.98},
    C1Case{172.6, 0.9852},
    C1Case{125, 0.84},
    C1Case{85, 0.65},
    C1Case{80, 0.62},
    C1Case{70, 0.56},
    C1Case{60, 0.50},     // below the table: the line through 80 and 70 degrees
    C1Case{20, 0.26},
    C1Case{185, 1.01}));  // above 180: the line through 170 and 180 degrees

struct C2Case {
    KategorieRemenu kategorie;
    int zatizeni, stroj, provoz;
    double c2;
};

class C2Test : public ::testing::TestWithParam<C2Case> {};

TEST_P(C2Test, Table) {
    const auto& c = GetParam();
    EXPECT_DOUBLE_EQ(SoucinitelC2(c.kategorie, c.zatizeni, c.stroj, c.provoz), c.c2);
}

constexpr auto kKl = KategorieRemenu::Klasicke;
constexpr auto kUz = KategorieRemenu::Uzke;

INSTANTIATE_TEST_SUITE_P(Cases, C2Test, ::testing::Values(
    C2Case{kKl, 0, 0, 0, 1.0},
    C2Case{kKl, 0, 0, 2, 1.4},
    C2Case{kKl, 1, 0, 0, 1.1},   // the window's defaults
    C2Case{kKl, 2, 1, 1, 1.6},
    C2Case{kKl, 2, 2, 2, 1.9},
    C2Case{kKl, 3, 2, 2, 2.0},
    C2Case{kUz, 0, 0, 0, 1.0},
    C2Case{kUz, 1, 0, 1, 1.2},
    C2Case{kUz, 2, 1, 0, 1.4},
    C2Case{kUz, 3, 1, 2, 1.8},
    C2Case{kUz, 3, 2, 2, 1.8}));  // class C does not exist for narrow belts: its nearest, B

TEST(C2, FlatTablesHoldEveryCell) {
    EXPECT_EQ(TabulkaC2(kKl).size(), 36u);
    EXPECT_EQ(TabulkaC2(kUz).size(), 24u);
    // The index is load * 9 + machine * 3 + operating time, here 27 + 6 + 2 = 35, the last of 36
    // cells. Narrow belts have two machine classes, so a load takes 6 cells and the last index is
    // 18 + 3 + 2 = 23.
    EXPECT_DOUBLE_EQ(TabulkaC2(kKl)[3 * 9 + 2 * 3 + 2], 2.0);
    EXPECT_DOUBLE_EQ(TabulkaC2(kUz)[3 * 6 + 1 * 3 + 2], 1.8);
}

struct CzCase {
    KategorieRemenu kategorie;
    long long z;
    double cz;
};

class CzTest : public ::testing::TestWithParam<CzCase> {};

TEST_P(CzTest, Table) {
    EXPECT_DOUBLE_EQ(SoucinitelCz(GetParam().kategorie, GetParam().z), GetParam().cz) << GetParam().z;
}

// The factor falls in steps: two and three belts share 0.95, four and six give 0.90, and seven
// gives 0.85. Zero and negative counts land on 0.85 as well. Narrow belts get 1.00 for one belt
// and for seven.
INSTANTIATE_TEST_SUITE_P(Cases, CzTest, ::testing::Values(
    CzCase{kKl, 1, 1.00}, CzCase{kKl, 2, 0.95}, CzCase{kKl, 3, 0.95}, CzCase{kKl, 4, 0.90},
    CzCase{kKl, 6, 0.90}, CzCase{kKl, 7, 0.85}, CzCase{kKl, 0, 0.85}, CzCase{kKl, -2, 0.85},
    CzCase{kUz, 1, 1.00}, CzCase{kUz, 7, 1.00}));

TEST(Drazky, RecordsFollowTheFlatLayout) {
    // Ten profiles with nine values each.
    ASSERT_EQ(TabulkaDrazek().size(), 90u);
    const RozmeryDrazky spb = Drazka(SPB);
    EXPECT_DOUBLE_EQ(spb.lp, 14.0);
    EXPECT_DOUBLE_EQ(spb.b, 3.5);
    EXPECT_DOUBLE_EQ(spb.h, 14.0);
    EXPECT_DOUBLE_EQ(spb.e, 19.0);
    EXPECT_DOUBLE_EQ(spb.toleranceE, 0.4);
    EXPECT_DOUBLE_EQ(spb.f, 12.5);
    EXPECT_DOUBLE_EQ(spb.toleranceF, 2.0);
    EXPECT_DOUBLE_EQ(spb.R1, 1.0);
    EXPECT_DOUBLE_EQ(spb.R2, 1.6);
    // SPB is the third narrow profile after six classical ones, so its record starts at 8 * 9 =
    // 72, and offset 1 is b, the same 3.5 as read through Drazka.
    EXPECT_DOUBLE_EQ(TabulkaDrazek()[(2 + 6) * 9 + 1], 3.5);
    EXPECT_DOUBLE_EQ(Drazka(E).e, 44.5);
    EXPECT_DOUBLE_EQ(Drazka(SPA).b, 2.75);
    EXPECT_DOUBLE_EQ(Drazka(SPC).R1, 1.6);
    EXPECT_DOUBLE_EQ(Drazka(Z).h, 7.0);
}

struct AlfaCase {
    ProfilRemenu profil;
    double d, alfa;
};

class AlfaTest : public ::testing::TestWithParam<AlfaCase> {};

TEST_P(AlfaTest, Table) {
    const auto& c = GetParam();
    EXPECT_EQ(SetAlfa(c.profil, c.d), c.alfa) << NazevProfilu(c.profil) << " " << c.d;
}

// Each limit belongs to the smaller angle: Z takes 34 up to 71 and 36 from just above it, and 160
// still gives 38 while 160.5 gives 40. C starts at 36 even for 100, which is below its minimum
// diameter. The narrow profiles go from 34 straight to 38.
INSTANTIATE_TEST_SUITE_P(Cases, AlfaTest, ::testing::Values(
    AlfaCase{Z, 71, 34}, AlfaCase{Z, 71.5, 36}, AlfaCase{Z, 100, 36}, AlfaCase{Z, 160, 38},
    AlfaCase{Z, 160.5, 40}, AlfaCase{A, 400, 38}, AlfaCase{B, 160, 34}, AlfaCase{B, 224, 36},
    AlfaCase{B, 501, 40}, AlfaCase{C, 100, 36}, AlfaCase{C, 315, 36}, AlfaCase{C, 316, 38},
    AlfaCase{C, 631, 40}, AlfaCase{D, 900, 38}, AlfaCase{E, 1121, 40}, AlfaCase{SPZ, 80, 34},
    AlfaCase{SPZ, 81, 38}, AlfaCase{SPA, 118, 34}, AlfaCase{SPA, 125, 38}, AlfaCase{SPC, 315, 34},
    AlfaCase{SPC, 2000, 38}));

struct NormaCase {
    double L;
    KategorieRemenu kategorie;
    double Ln;
};

class HledejNormuTest : public ::testing::TestWithParam<NormaCase> {};

TEST_P(HledejNormuTest, Table) {
    EXPECT_EQ(HledejNormu(GetParam().L, GetParam().kategorie), GetParam().Ln) << GetParam().L;
}

// The nearest standard length wins, within the series of the category. A length outside the series
// takes its nearest end, so a negative one gives 400 for classical belts and 50000 gives 12500 for
// narrow ones.
INSTANTIATE_TEST_SUITE_P(Cases, HledejNormuTest, ::testing::Values(
    NormaCase{1000, kKl, 1000},
    NormaCase{1030, kKl, 1060},     // halfway takes the longer
    NormaCase{1029.9, kKl, 1000},
    NormaCase{1605.2, kKl, 1600},
    NormaCase{2270, kKl, 2300},     // 2300 stands between 2240 and 2500
    NormaCase{2269, kKl, 2240},
    NormaCase{100, kKl, 400},
    NormaCase{-50, kKl, 400},
    NormaCase{20000, kKl, 18000},
    NormaCase{600, kUz, 630},
    NormaCase{2120, kUz, 2240},     // narrow series: 2000, 2240
    NormaCase{50000, kUz, 12500}));

struct PrumerCase {
    double d, pred, uplna;
};

class NormPrumeruTest : public ::testing::TestWithParam<PrumerCase> {};

TEST_P(NormPrumeruTest, Table) {
    EXPECT_EQ(NormPred(GetParam().d), GetParam().pred) << GetParam().d;
    EXPECT_EQ(Norm(GetParam().d), GetParam().uplna) << GetParam().d;
}

// The same diameter is rounded in both series. 232 lies below 237, the midpoint of 224 and 250, so
// the preferred series gives 224, while the full series has 236 close by. Below the series the
// smallest diameter is used, but above it the value is returned unchanged and not cut to the
// largest.
INSTANTIATE_TEST_SUITE_P(Cases, NormPrumeruTest, ::testing::Values(
    PrumerCase{45, 50, 50},
    PrumerCase{0, 50, 50},
    PrumerCase{-10, 50, 50},
    PrumerCase{59.5, 63, 60},       // preferred: halfway between 56 and 63 takes 63
    PrumerCase{224, 224, 224},
    PrumerCase{224.15, 224, 224},
    PrumerCase{232, 224, 236},
    PrumerCase{237, 250, 236},
    PrumerCase{2500, 2500, 2500},
    PrumerCase{3000, 3000, 3000},   // above the preferred series: as computed
    PrumerCase{4000, 4000, 4000},
    PrumerCase{4100, 4100, 4100})); // above both series
