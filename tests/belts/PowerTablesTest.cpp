// SPDX-License-Identifier: GPL-3.0-or-later
#include "belts/core/Tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

using namespace mervik::belts;

namespace {

// The index counts within a category, so Kl(2) is B while Uz(2) is SPB; a profile is identified by
// both values together.
constexpr ProfilRemenu Kl(int index) { return {KategorieRemenu::Klasicke, index}; }
constexpr ProfilRemenu Uz(int index) { return {KategorieRemenu::Uzke, index}; }
constexpr ProfilRemenu Z = Kl(0), B = Kl(2), C = Kl(3), SPB = Uz(2);
// Six classic profiles, then four narrow ones. The flags in the last test are matched to this
// order by position.
constexpr ProfilRemenu kVsechny[] = {Kl(0), Kl(1), Kl(2), Kl(3), Kl(4), Kl(5), Uz(0), Uz(1), Uz(2), Uz(3)};

// The values lie row after row in one flat array. With 18 speeds, row 2 column 3 is element 2 * 18
// + 3 = 39. Nothing checks the indices, so the caller must keep them in range.
double Bunka(ProfilRemenu p, int tabulka, int radek, int sloupec) {
    const auto& t = TabulkyP1(p);
    return t.tabulky[tabulka].hodnoty[radek * t.otacky.size() + sloupec];
}

// Finds the table by exact comparison, which works because the diameters asked for are whole
// numbers. A missing diameter records a failure but does not stop the test: the caller goes on
// with table 0.
int Tabulka(ProfilRemenu p, double d) {
    const auto tabulky = TabulkyP1(p).tabulky;
    for (size_t k = 0; k < tabulky.size(); ++k)
        if (tabulky[k].prumer == d) return static_cast<int>(k);
    ADD_FAILURE() << NazevProfilu(p) << " has no table of " << d;
    return 0;
}

// A speed that is not tabulated gives the number of columns, one past the last valid index.
// Callers that cannot be sure of the speed must compare the result with that count before reading
// a cell.
int Sloupec(ProfilRemenu p, double n) {
    const auto ot = TabulkyP1(p).otacky;
    return static_cast<int>(std::find(ot.begin(), ot.end(), n) - ot.begin());
}

// Exact comparison is right here, because -1 is a stored marker and not a computed value.
bool Povolena(double x) { return x != -1; }

// The tabulated diameters of each profile with the first speed whose column is -1
// (0: none).
struct Rozvrh {
    ProfilRemenu profil;
    size_t sloupcu;
    std::vector<std::pair<double, double>> prumery;
};

// The tables are compared by position, so the diameters must stand in the order in which TabulkyP1
// lists them. For example {112, 6000} under Kl(0) says that the 112 mm table is -1 from 6000 1/min
// upwards.
const std::vector<Rozvrh> kRozvrh = {
    {Kl(0), 18, {{50, 0}, {56, 0}, {63, 0}, {71, 0}, {80, 0}, {90, 0}, {100, 0}, {112, 6000}}},
    {Kl(1), 18, {{90, 0}, {100, 0}, {112, 0}, {125, 0}, {140, 0}, {160, 4000}, {180, 3600}}},
    {Kl(2), 18, {{125, 0}, {140, 0}, {160, 0}, {180, 0}, {200, 0}, {224, 2900}, {250, 2600}, {280, 2400}}},
    {Kl(3), 18, {{200, 0}, {224, 0}, {250, 0}, {280, 0}, {315, 0}, {355, 2000}, {400, 1600}, {450, 1450}}},
    {Kl(4), 18, {{355, 0}, {400, 0}, {450, 0}, {500, 0}, {560, 1200}, {630, 1000}, {710, 1000}, {800, 950}}},
    {Kl(5), 18, {{500, 0}, {560, 0}, {630, 0}, {710, 950}, {800, 800}, {900, 700}, {1000, 650}}},
    {Uz(0), 18, {{63, 0}, {71, 0}, {80, 0}, {90, 0}, {100, 0}, {112, 0}, {125, 0}, {140, 5500}, {160, 5000},
                 {180, 4500}}},
    {Uz(1), 18, {{90, 0}, {100, 0}, {112, 0}, {125, 0}, {140, 5500}, {160, 5000}, {180, 4500}, {200, 4000},
                 {224, 3600}, {250, 3200}}},
    {Uz(2), 17, {{140, 0}, {160, 0}, {180, 4500}, {200, 4000}, {224, 3600}, {250, 3200}, {280, 2800},
                 {315, 2800}, {355, 2200}, {400, 2000}}},
    {Uz(3), 17, {{224, 0}, {250, 3200}, {280, 2800}, {315, 2800}, {355, 2200}, {400, 2000}, {450, 1800},
                 {500, 1600}, {560, 1450}, {630, 1450}}},
};

} // namespace

TEST(TabulkaP1, LayoutAndForbiddenColumns) {
    size_t celkem = 0;
    for (const Rozvrh& r : kRozvrh) {
        const auto& t = TabulkyP1(r.profil);
        const std::string jmeno = NazevProfilu(r.profil);
        // These two sizes stop the test when wrong, because the loops below index both lists with
        // the same counters.
        ASSERT_EQ(t.otacky.size(), r.sloupcu) << jmeno;
        ASSERT_EQ(t.tabulky.size(), r.prumery.size()) << jmeno;
        EXPECT_TRUE(std::is_sorted(t.otacky.begin(), t.otacky.end())) << jmeno;
        celkem += t.tabulky.size();
        for (size_t k = 0; k < t.tabulky.size(); ++k) {
            const auto [d, zakazane] = r.prumery[k];
            EXPECT_EQ(t.tabulky[k].prumer, d) << jmeno;
            // Five ratio rows per table: 90 values for 18 speeds, 85 for 17.
            ASSERT_EQ(t.tabulky[k].hodnoty.size(), 5 * r.sloupcu) << jmeno << " " << d;
            for (size_t s = 0; s < r.sloupcu; ++s) {
                // A limit of 0 means no forbidden column. Otherwise every column from that speed
                // on must be -1: with {160, 4000} the column 3600 still holds a rating and 4000
                // does not.
                const bool maBytZakazany = zakazane != 0 && t.otacky[s] >= zakazane;
                // Comparing two truth values catches both mistakes, a rating in a forbidden column
                // and a -1 in a permitted one, in all five rows.
                for (int radek = 0; radek < 5; ++radek)
                    EXPECT_EQ(Bunka(r.profil, static_cast<int>(k), radek, static_cast<int>(s)) == -1, maBytZakazany)
                        << jmeno << " " << d << " n=" << t.otacky[s] << " row " << radek;
            }
        }
    }
    // 46 classic and 40 narrow tables. This also guards kRozvrh itself against a dropped diameter.
    EXPECT_EQ(celkem, 86u);
}

// The cells are compared without a tolerance, so a table value that was rounded or recalculated
// fails. The rows belong to the ratios 1, 1.05, 1.2, 1.5 and 3.
TEST(TabulkaP1, PrintedTablesAreKeptDigitForDigit) {
    const double z50[5][18] = {
        {0.062, 0.11, 0.16, 0.18, 0.21, 0.25, 0.28, 0.30, 0.35, 0.40, 0.44, 0.47, 0.50, 0.53, 0.55, 0.57, 0.57, 0.57},
        {0.064, 0.11, 0.17, 0.19, 0.21, 0.25, 0.29, 0.31, 0.36, 0.41, 0.45, 0.49, 0.52, 0.54, 0.57, 0.59, 0.59, 0.59},
        {0.066, 0.11, 0.18, 0.19, 0.22, 0.26, 0.30, 0.32, 0.38, 0.42, 0.47, 0.50, 0.54, 0.56, 0.59, 0.61, 0.61, 0.61},
        {0.068, 0.12, 0.18, 0.20, 0.23, 0.27, 0.31, 0.33, 0.39, 0.44, 0.48, 0.52, 0.55, 0.58, 0.61, 0.63, 0.63, 0.63},
        {0.07, 0.12, 0.19, 0.21, 0.24, 0.28, 0.32, 0.34, 0.40, 0.45, 0.50, 0.54, 0.57, 0.60, 0.63, 0.65, 0.65, 0.65}};
    // The last column, 6000 1/min, is forbidden for this diameter and holds -1 in all rows.
    const double z112[5][18] = {
        {0.21, 0.39, 0.63, 0.71, 0.82, 1.00, 1.17, 1.26, 1.51, 1.72, 1.91, 2.06, 2.19, 2.27, 2.32, 2.30, 2.21, -1},
        {0.22, 0.40, 0.65, 0.73, 0.85, 1.03, 1.21, 1.31, 1.56, 1.78, 1.97, 2.14, 2.26, 2.35, 2.40, 2.38, 2.29, -1},
        {0.23, 0.42, 0.68, 0.76, 0.88, 1.07, 1.25, 1.35, 1.61, 1.84, 2.04, 2.21, 2.34, 2.43, 2.48, 2.46, 2.36, -1},
        {0.23, 0.43, 0.70, 0.78, 0.91, 1.10, 1.29, 1.40, 1.66, 1.90, 2.11, 2.28, 2.42, 2.51, 2.57, 2.54, 2.44, -1},
        {0.24, 0.44, 0.72, 0.81, 0.94, 1.14, 1.33, 1.44, 1.72, 1.96, 2.17, 2.35, 2.49, 2.59, 2.65, 2.63, 2.62, -1}};
    const double spb140[5][17] = {
        {1.08, 1.92, 3.02, 3.35, 3.83, 4.55, 5.19, 5.54, 5.95, 6.31, 6.62, 6.86, 7.15, 7.17, 6.89, 6.28, 5.00},
        {1.12, 2.02, 3.19, 3.55, 4.06, 4.84, 5.55, 5.93, 6.39, 6.80, 7.15, 7.44, 7.84, 7.95, 7.77, 7.25, 6.10},
        {1.17, 2.12, 3.36, 3.74, 4.29, 5.14, 5.90, 6.32, 6.83, 7.29, 7.69, 8.03, 8.52, 8.73, 8.65, 8.23, 7.20},
        {1.22, 2.21, 3.53, 3.94, 4.52, 5.43, 6.25, 6.71, 7.27, 7.78, 8.23, 8.61, 9.20, 9.51, 9.52, 9.20, 8.30},
        {1.27, 2.31, 3.70, 4.13, 4.76, 5.72, 6.61, 7.10, 7.71, 8.26, 8.76, 9.20, 9.89, 10.29, 10.40, 10.18, 9.39}};
    for (int r = 0; r < 5; ++r) {
        // Z has 18 speeds and SPB 17, so they need separate loops; a shared one would read past
        // the SPB rows.
        for (int s = 0; s < 18; ++s) {
            EXPECT_EQ(Bunka(Z, Tabulka(Z, 50), r, s), z50[r][s]) << "Z 50 row " << r << " col " << s;
            EXPECT_EQ(Bunka(Z, Tabulka(Z, 112), r, s), z112[r][s]) << "Z 112 row " << r << " col " << s;
        }
        for (int s = 0; s < 17; ++s)
            EXPECT_EQ(Bunka(SPB, Tabulka(SPB, 140), r, s), spb140[r][s]) << "SPB 140 row " << r << " col " << s;
    }
}

// The reference drive (B 160/224 at 1450 1/min, i = 1.4) reads between the rows 1.2
// and 1.5 of the 160 mm table; its P1 must give Pr = 3.296 and Pc = 6.262.
TEST(TabulkaP1, ReferenceDriveCellPair) {
    // The ratio 1.4 lies two thirds of the way from 1.2 to 1.5, since (1.4 - 1.2) / 0.3 = 2/3. Row
    // 2 therefore counts once and row 3 twice, divided by three.
    const int t = Tabulka(B, 160), s = Sloupec(B, 1450);
    const double p = (Bunka(B, t, 2, s) + 2 * Bunka(B, t, 3, s)) / 3;
    EXPECT_GE(p, 3.9565);
    EXPECT_LE(p, 3.9569);
    // 1450 is itself a column, so only the ratio is interpolated. The tolerance just absorbs
    // rounding from a different order of arithmetic.
    EXPECT_NEAR(VyberP1t(B, 160, 1.4, 1450), p, 1e-12);
}

// Power grows with the diameter and with the ratio, rises along the speeds to one
// maximum, and narrow belts carry more than classic belts of the same width.
TEST(TabulkaP1, AllTablesKeepTheRulesOfPowerRatings) {
    for (ProfilRemenu p : kVsechny) {
        const auto& t = TabulkyP1(p);
        const int sloupcu = static_cast<int>(t.otacky.size());
        const std::string jmeno = NazevProfilu(p);
        for (int k = 0; k < static_cast<int>(t.tabulky.size()); ++k) {
            const std::string tab = jmeno + " " + std::to_string(static_cast<int>(t.tabulky[k].prumer));
            for (int s = 0; s < sloupcu; ++s) {
                // Row 0 speaks for the whole column, because the layout test requires -1 in all
                // five rows or in none.
                if (!Povolena(Bunka(p, k, 0, s))) continue;
                for (int r = 0; r < 5; ++r) {
                    EXPECT_GT(Bunka(p, k, r, s), 0) << tab;
                    if (r > 0) {
                        // Equality is allowed, since the printed figures are rounded: the second
                        // column of the Z 50 table reads 0.11 in its first three rows.
                        EXPECT_GE(Bunka(p, k, r, s), Bunka(p, k, r - 1, s)) << tab << " n=" << t.otacky[s];
                    }
                    // The first table has no smaller neighbour, and a -1 there would make the
                    // comparison meaningless. Between diameters the growth must be strict.
                    if (k > 0 && Povolena(Bunka(p, k - 1, r, s))) {
                        EXPECT_GT(Bunka(p, k, r, s), Bunka(p, k - 1, r, s)) << tab << " n=" << t.otacky[s] << " row " << r;
                    }
                }
            }
            for (int r = 0; r < 5; ++r) {
                // Starts at 1 because each step looks back at s - 1. The first loop climbs to the
                // maximum and the second descends from it. Both accept equal neighbours, so a flat
                // end such as 0.57, 0.57, 0.57 passes.
                int s = 1;
                while (s < sloupcu && Povolena(Bunka(p, k, r, s)) && Bunka(p, k, r, s) >= Bunka(p, k, r, s - 1)) ++s;
                while (s < sloupcu && Povolena(Bunka(p, k, r, s)) && Bunka(p, k, r, s) <= Bunka(p, k, r, s - 1)) ++s;
                // The row has a single maximum if the walk reached the last speed or a forbidden
                // column. The column count is tested first, so no cell past the row is read.
                const bool konec = s == sloupcu || !Povolena(Bunka(p, k, r, s));
                // The speed in the message is evaluated on failure only, and then s is still a
                // valid column.
                EXPECT_TRUE(konec) << tab << " row " << r << " rises again at n=" << t.otacky[s];
            }
        }
    }
    // Classic and narrow profiles with the same index are compared. Classic indices 4 and 5 have
    // no narrow counterpart.
    for (int index = 0; index < 4; ++index) {
        const ProfilRemenu klasicky = Kl(index), uzky = Uz(index);
        const auto& tk = TabulkyP1(klasicky);
        const auto& tu = TabulkyP1(uzky);
        int porovnani = 0;
        for (int k = 0; k < static_cast<int>(tk.tabulky.size()); ++k)
            for (int u = 0; u < static_cast<int>(tu.tabulky.size()); ++u) {
                if (tk.tabulky[k].prumer != tu.tabulky[u].prumer) continue;
                for (int s = 0; s < static_cast<int>(tk.otacky.size()); ++s) {
                    // The two profiles may have different speed lists, so the column is looked up
                    // by its speed. A speed the narrow table lacks is skipped.
                    const int su = Sloupec(uzky, tk.otacky[s]);
                    if (su == static_cast<int>(tu.otacky.size())) continue;
                    for (int r = 0; r < 5; ++r) {
                        const double x = Bunka(klasicky, k, r, s), y = Bunka(uzky, u, r, su);
                        if (!Povolena(x) || !Povolena(y)) continue;
                        ++porovnani;
                        EXPECT_GT(y, x) << NazevProfilu(uzky) << " vs " << NazevProfilu(klasicky) << " "
                                        << tk.tabulky[k].prumer << " n=" << tk.otacky[s] << " row " << r;
                    }
                }
            }
        // Without this count the test would also pass if the two profiles shared no diameter and
        // speed at all.
        EXPECT_GT(porovnani, 0) << NazevProfilu(uzky);
    }
}

// Basic ratings (ratio 1) of the manufacturer's catalogue the generated tables take their
// shape from: Z and B of its classic series I (pages 28, 36), SPB of its narrow series
// (page 64), at diameters and speeds both tables hold. Against them a table may differ in
// level but not drift with the diameter.
namespace {

struct KatalogovyPrumer {
    ProfilRemenu profil;
    double d;
    std::vector<std::pair<double, double>> otackyAVykon;  // n [1/min], Pb [kW]
};

// Every speed must be a column of our table and permitted at that diameter; the test stops at a
// pair that is not. The lists may differ in length.
const KatalogovyPrumer kKatalog[] = {
    {Z, 56, {{700, 0.22}, {3600, 0.77}, {4000, 0.82}, {5000, 0.92}}},
    {Z, 71, {{700, 0.34}, {3600, 1.28}, {4000, 1.37}, {5000, 1.54}}},
    {Z, 80, {{700, 0.42}, {3600, 1.57}, {4000, 1.68}, {5000, 1.86}}},
    {Z, 90, {{700, 0.50}, {3600, 1.88}, {4000, 1.99}, {5000, 2.19}}},
    {Z, 100, {{700, 0.58}, {3600, 2.16}, {4000, 2.28}, {5000, 2.46}}},
    {B, 140, {{500, 1.61}, {700, 2.09}, {1000, 2.74}, {1800, 4.06}}},
    {B, 160, {{500, 2.05}, {700, 2.69}, {1000, 3.55}, {1800, 5.33}}},
    {B, 180, {{500, 2.49}, {700, 3.28}, {1000, 4.34}, {1800, 6.54}}},
    {B, 200, {{500, 2.92}, {700, 3.86}, {1000, 5.12}, {1800, 7.68}}},
    {B, 224, {{500, 3.44}, {700, 4.54}, {1000, 6.03}, {1800, 8.96}}},
    {B, 250, {{500, 3.98}, {700, 5.27}, {1000, 6.98}, {1800, 10.22}}},
    {B, 280, {{500, 4.61}, {700, 6.09}, {1000, 8.04}, {1800, 11.53}}},
    {SPB, 160, {{200, 1.22}, {700, 3.57}, {1800, 7.48}, {2000, 8.03}}},
    {SPB, 180, {{200, 1.50}, {700, 4.46}, {1800, 9.43}, {2000, 10.12}}},
    {SPB, 200, {{200, 1.78}, {700, 5.34}, {1800, 11.31}, {2000, 12.12}}},
    {SPB, 250, {{200, 2.46}, {700, 7.49}, {1800, 15.67}, {2000, 16.67}}},
    {SPB, 280, {{200, 2.87}, {700, 8.75}, {1800, 18.03}, {2000, 19.07}}},
    {SPB, 315, {{200, 3.34}, {700, 10.20}, {1800, 20.53}, {2000, 21.52}}},
    {SPB, 355, {{200, 3.88}, {700, 11.82}, {1800, 22.99}}},
    {SPB, 400, {{200, 4.47}, {700, 13.59}}},
};

// Takes a copy because it sorts. An even count averages the middle two: 4, 1, 3, 2 gives (2 + 3) /
// 2 = 2.5. The list must not be empty.
double Median(std::vector<double> x) {
    std::sort(x.begin(), x.end());
    const size_t m = x.size() / 2;
    return x.size() % 2 ? x[m] : (x[m - 1] + x[m]) / 2;
}

} // namespace

// Catches tables that run ever lower against the catalogue as the pulley grows.
TEST(TabulkaP1, ShapeOverTheDiameterFollowsTheCatalogue) {
    for (ProfilRemenu p : {Z, B, SPB}) {
        // Starting values beyond any real quotient, so the first diameter replaces both.
        double nejmensi = 1e9, nejvetsi = 0;
        for (const KatalogovyPrumer& k : kKatalog) {
            // Both parts must match: index 2 alone would mix B with SPB.
            if (k.profil.kategorie != p.kategorie || k.profil.index != p.index) continue;
            std::vector<double> podily;
            for (const auto& [n, pb] : k.otackyAVykon) {
                const int s = Sloupec(p, n);
                // Sloupec reports a missing speed as the column count, which must not be used to
                // read a cell.
                ASSERT_LT(s, static_cast<int>(TabulkyP1(p).otacky.size())) << NazevProfilu(p) << " n=" << n;
                const double p1 = Bunka(p, Tabulka(p, k.d), 0, s);
                // A -1 would turn into a negative quotient and distort the median unnoticed.
                ASSERT_TRUE(Povolena(p1)) << NazevProfilu(p) << " " << k.d << " n=" << n;
                // Row 0 is the ratio 1, the same basis as the catalogue figures.
                podily.push_back(p1 / pb);
            }
            // One quotient per diameter; the median keeps a single odd cell from deciding it.
            const double q = Median(podily);
            nejmensi = std::min(nejmensi, q);
            nejvetsi = std::max(nejvetsi, q);
        }
        // Only the spread counts, not the level. Quotients of 0.90 at every diameter give 1 and
        // pass; a run from 0.90 to 0.93 gives 1.033 and fails.
        EXPECT_LE(nejvetsi / nejmensi, 1.03) << NazevProfilu(p) << ": table / catalogue runs from "
                                              << nejmensi << " to " << nejvetsi << " over the diameters";
    }
}

// The expected p1 has two special values: -1 for a speed above the last column, and 0 for a speed
// within the table whose upper neighbour is a forbidden column.
struct P1Case {
    ProfilRemenu profil;
    double d, i, n, p1;
};

class VyberP1tTest : public ::testing::TestWithParam<P1Case> {};

TEST_P(VyberP1tTest, Table) {
    const auto& c = GetParam();
    EXPECT_NEAR(VyberP1t(c.profil, c.d, c.i, c.n), c.p1, 1e-12)
        << NazevProfilu(c.profil) << " d=" << c.d << " i=" << c.i << " n=" << c.n;
}

// The middle of a cell: 1.025 is halfway between the ratios 1 and 1.05, and 300 halfway between
// 200 and 400 1/min, so the four corners average to 0.346 / 4 = 0.0865. At 2.25 and 200 only the
// ratio is interpolated: (0.068 + 0.07) / 2 = 0.069.
INSTANTIATE_TEST_SUITE_P(Cases, VyberP1tTest, ::testing::Values(
    P1Case{Z, 50, 1.0, 200, 0.062},
    P1Case{Z, 50, 1.0, 100, 0.062},     // below the first speed: the first speed
    P1Case{Z, 50, 1.0, 6000, 0.57},
    P1Case{Z, 50, 1.0, 6001, -1},       // above the last speed
    P1Case{Z, 112, 1.0, 5500, 2.21},
    P1Case{Z, 112, 1.0, 5600, 0},       // the bracket reaches the -1 column at 6000
    P1Case{Z, 112, 3.0, 4500, 2.65},
    P1Case{Z, 50, 1.025, 300, (0.062 + 0.064 + 0.11 + 0.11) / 4},  // middle of a cell
    P1Case{Z, 50, 2.25, 200, 0.069},    // halfway between the rows 1.5 and 3.0
    P1Case{Z, 52.9, 1.0, 200, 0.062},   // nearest table: 50
    P1Case{Z, 10, 1.0, 200, 0.062},     // below the smallest diameter
    P1Case{SPB, 140, 1.5, 3600, 9.52},
    P1Case{SPB, 140, 1.0, 4500, 5.00},
    P1Case{SPB, 140, 1.0, 4600, -1}));

struct PrumerCase {
    ProfilRemenu profil;
    double d, tabulka;
};

class TabulkaPrumeruTest : public ::testing::TestWithParam<PrumerCase> {};

TEST_P(TabulkaPrumeruTest, NearestTabulatedDiameter) {
    const auto& c = GetParam();
    const auto tabulky = TabulkyP1(c.profil).tabulky;
    // The lookup returns a position in the list of tables, not a diameter, hence the indexing.
    EXPECT_EQ(tabulky[IndexTabulkyP1(c.profil, c.d)].prumer, c.tabulka) << NazevProfilu(c.profil) << " " << c.d;
    // the lookup reads that table unchanged, without blending in a neighbour
    const double n = TabulkyP1(c.profil).otacky[3];
    // The ratio 1.2 and a tabulated speed hit a cell directly, so the two results must be
    // identical and no tolerance is needed.
    EXPECT_EQ(VyberP1t(c.profil, c.d, 1.2, n), VyberP1t(c.profil, c.tabulka, 1.2, n));
}

// For Z, 53 is 3 mm from both 50 and 56 and goes to 56. For C the border between 315 and 355 is
// 335, so 334.9 still takes 315.
INSTANTIATE_TEST_SUITE_P(Cases, TabulkaPrumeruTest, ::testing::Values(
    PrumerCase{Z, 52.9, 50},
    PrumerCase{Z, 53, 56},      // halfway takes the larger
    PrumerCase{Z, 59.5, 63},
    PrumerCase{Z, 112, 112},
    PrumerCase{Z, 200, 112},    // above the largest
    PrumerCase{Z, 20, 50},
    PrumerCase{C, 334.9, 315},
    PrumerCase{C, 335, 355},
    PrumerCase{C, 355, 355},
    PrumerCase{C, 375, 355},
    PrumerCase{C, 377.5, 400},
    PrumerCase{SPB, 335, 355},
    PrumerCase{SPB, 375, 355}));

TEST(VyberP1t, RatioBelowOneIsInvertedAndAboveThreeIsThree) {
    for (ProfilRemenu p : kVsechny) {
        const auto& t = TabulkyP1(p);
        // The smallest diameter of every profile has no forbidden column, so none of the compared
        // values is a refusal.
        const double d = t.tabulky.front().prumer;
        // Two tabulated speeds and one just above a column, so the interpolation between speeds is
        // covered as well.
        for (double n : {t.otacky[0], t.otacky[5], t.otacky[8] + 1}) {
            EXPECT_EQ(VyberP1t(p, d, 0.5, n), VyberP1t(p, d, 2.0, n)) << NazevProfilu(p) << " n=" << n;
            EXPECT_EQ(VyberP1t(p, d, 5, n), VyberP1t(p, d, 3, n)) << NazevProfilu(p) << " n=" << n;
            // Shows that the ratio has an effect; the equalities above would also hold if it were
            // ignored.
            EXPECT_GT(VyberP1t(p, d, 2.0, n), VyberP1t(p, d, 1.0, n)) << NazevProfilu(p) << " n=" << n;
        }
    }
}

// Only Z, B and SPB have ratings fixed by printed tables or a pinned figure;
// the results page marks every other profile's rating as an estimate.
TEST(TabulkaP1, EstimatedProfilesAreAllButZBAndSpb) {
    // In the order of kVsechny: the false entries at 0, 2 and 8 are Z, B and SPB.
    const bool odhad[] = {false, true, false, true, true, true, true, true, false, true};
    for (int k = 0; k < 10; ++k) EXPECT_EQ(JeP1Odhad(kVsechny[k]), odhad[k]) << NazevProfilu(kVsechny[k]);
}
