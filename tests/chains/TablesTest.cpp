// SPDX-License-Identifier: GPL-3.0-or-later
#include "chains/core/Tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <regex>

using namespace mervik::chains;

// Checks the k8 node table, the lookup that interpolates in it, and the grids shown on the
// reference pages. The lookup tests rest on the node tests: rho falls strictly along the table, so
// a value either hits a node, lies between two neighbours or takes an end value. The grid tests
// read tables through small helpers that turn a list of merged cells into lookups by position or
// by row label. Many expected figures are literals, so a changed table cell needs its literal here
// changed too.
TEST(TabulkaK8, SeventyTwoNodesFallingFrom12To1052) {
    EXPECT_EQ(RoK8.front(), 12.0);
    EXPECT_EQ(RoK8.back(), 1.052);
    for (int k = 1; k < PocetUzluK8; ++k) {
        // Strict, because two equal nodes would leave an interval of zero width to interpolate
        // over.
        EXPECT_LT(RoK8[k], RoK8[k - 1]) << "node " << k;
        // Equal values are allowed here: the nodes on either side of 11.5 both give 0.8106.
        EXPECT_GE(HodnotyK8[k], HodnotyK8[k - 1]) << "node " << k; // k8 rises as rho falls
    }
}

TEST(TabulkaK8, NodeAt125LiesBetweenItsNeighbours) {
    // The exact comparison in the search works because 1.25 has an exact binary form.
    int k = 0;
    while (RoK8[k] != 1.25) ++k;
    EXPECT_EQ(RoK8[k - 1], 1.26);
    EXPECT_EQ(RoK8[k + 1], 1.24);
    // Both bounds are strict, so a node that merely copied either bound would fail.
    EXPECT_GT(HodnotyK8[k], 0.8264);
    EXPECT_LT(HodnotyK8[k], 0.8276);
}

TEST(Urcik8, EveryNodeGivesItsOwnValue) {
    // Compared without tolerance: a node must return its stored value, not one rebuilt by
    // interpolation with a rounding error.
    for (int k = 0; k < PocetUzluK8; ++k) EXPECT_EQ(Urcik8(RoK8[k]), HodnotyK8[k]) << "rho " << RoK8[k];
}

struct PripadK8 {
    double ro;
    double k8;
};

class Urcik8Pripady : public ::testing::TestWithParam<PripadK8> {};

TEST_P(Urcik8Pripady, Interpolates) {
    // The tolerance absorbs floating-point rounding but is far finer than the table's own
    // decimals.
    EXPECT_NEAR(Urcik8(GetParam().ro), GetParam().k8, 1e-12) << "rho " << GetParam().ro;
}

// At 1.45 the expected value is the mean of two nodes: 0.8185 at 1.5 and 0.8207 at 1.4 give
// 0.8196.
INSTANTIATE_TEST_SUITE_P(Tabulka, Urcik8Pripady,
                         ::testing::Values(PripadK8{1.5, 0.8185},     // a node
                                           PripadK8{1.45, 0.8196},    // halfway 1.5 .. 1.4
                                           PripadK8{12, 0.8106},      // first node
                                           PripadK8{1.052, 0.8567},   // last node
                                           PripadK8{11.5, 0.8106},    // equal neighbours
                                           PripadK8{3.1, 0.81145},    // 3.2 .. 3.0, a wide step
                                           PripadK8{1.055, 0.8555},   // between the close end nodes
                                           PripadK8{1.245, 0.8273},   // around the chosen 1.25 node
                                           PripadK8{2.25, 0.81285})); // 2.3 .. 2.2

TEST(Urcik8, OutsideTheTableGivesTheEndValues) {
    // The table starts at its largest rho, so too large an input takes the first value and too
    // small a one the last.
    EXPECT_EQ(Urcik8(25), 0.8106);
    EXPECT_EQ(Urcik8(1.0), 0.8567);
    EXPECT_EQ(Urcik8(-3), 0.8567);
    // NaN makes every ordered comparison false, so rewriting a range check from "not less" to
    // "greater or equal" can change this result.
    EXPECT_EQ(Urcik8(std::numeric_limits<double>::quiet_NaN()), 0.8106);
}

namespace {

// The text of the cell covering (r, c), or "?" when none does.
std::string Text(const Tabulka& t, int r, int c) {
    // Spans are half-open: a cell at row 2 with height 4 covers rows 2 to 5.
    for (const Bunka& b : t.bunky)
        if (r >= b.radek && r < b.radek + b.vyska && c >= b.sloupec && c < b.sloupec + b.sirka) return b.text;
    // Differs from an empty string, so a blank cell can be told from a position that no cell
    // covers.
    return "?";
}

// Returns the first match in list order, or null; the pointer refers into the table's own cell
// list.
const Bunka* NajdiBunku(const Tabulka& t, const std::string& text) {
    for (const Bunka& b : t.bunky)
        if (b.text == text) return &b;
    return nullptr;
}

// Body row whose first cell reads label.
int Radek(const Tabulka& t, const std::string& label) {
    // The label must match exactly, leading spaces included, and header rows are skipped.
    for (const Bunka& b : t.bunky)
        if (b.sloupec == 0 && b.radek >= t.radkuZahlavi && b.text == label) return b.radek;
    return -1;
}

} // namespace

TEST(ReferencniStranky, PagesInOrder) {
    const auto& s = ReferencniStranky();
    // Stops the test here on a wrong count, before the indexing below could run past the end.
    ASSERT_EQ(s.size(), 6u);
    EXPECT_EQ(s[0].titulek, "Koeficienty k1, k2, k3");
    EXPECT_EQ(s[1].titulek, "Koeficient k2 (upřesnění)");
    EXPECT_EQ(s[2].titulek, "Koeficient k4");
    EXPECT_EQ(s[3].titulek, "Koeficienty k5, k6, k7");
    EXPECT_EQ(s[4].titulek, "Řetěz");
    EXPECT_EQ(s[5].titulek, "Směrný tlak");
    // Compares addresses, so each table function must hand out the same object on every call.
    EXPECT_EQ(s[0].tabulky, (std::vector<const Tabulka*>{&TabulkaK1(), &TabulkaK2K3()}));
    EXPECT_EQ(s[3].tabulky, (std::vector<const Tabulka*>{&TabulkaK5(), &TabulkaK6(), &TabulkaK7()}));
}

// A grid the window can lay out: every position covered once, nothing outside,
// and numbers written with a decimal comma.
TEST(ReferencniStranky, EveryGridIsComplete) {
    // Only a dot between two digits counts, so a full stop after a word or number passes.
    const std::regex teckaVCisle("[0-9]\\.[0-9]");
    for (const auto& stranka : ReferencniStranky()) {
        for (const Tabulka* t : stranka.tabulky) {
            SCOPED_TRACE(stranka.titulek);
            ASSERT_GT(t->radku, t->radkuZahlavi);
            // One counter per position, row by row: with 11 columns, row 2 column 3 is index 25.
            std::vector<int> pokryti(static_cast<size_t>(t->radku * t->sloupcu), 0);
            for (const Bunka& b : t->bunky) {
                // These four checks must come before the counting loops, since they keep the index
                // inside the vector.
                ASSERT_GE(b.radek, 0);
                ASSERT_GE(b.sloupec, 0);
                ASSERT_LE(b.radek + b.vyska, t->radku) << b.text;
                ASSERT_LE(b.sloupec + b.sirka, t->sloupcu) << b.text;
                for (int r = b.radek; r < b.radek + b.vyska; ++r)
                    for (int c = b.sloupec; c < b.sloupec + b.sirka; ++c) ++pokryti[static_cast<size_t>(r * t->sloupcu + c)];
                EXPECT_FALSE(std::regex_search(b.text, teckaVCisle)) << b.text;
            }
            // A count of 0 is a hole and 2 an overlap; division and remainder turn index 25 back
            // into row 2, column 3.
            for (int k = 0; k < t->radku * t->sloupcu; ++k)
                EXPECT_EQ(pokryti[static_cast<size_t>(k)], 1) << "row " << k / t->sloupcu << " column " << k % t->sloupcu;
        }
    }
}

TEST(ReferencniStranky, ChainDataWithTheCompletedCells) {
    const Tabulka& t = TabulkaRetezu();
    EXPECT_EQ(t.sloupcu, 11);
    EXPECT_EQ(t.radku - t.radkuZahlavi, 16);
    EXPECT_EQ(Text(t, Radek(t, "16 B"), 10), "25,400");
    EXPECT_EQ(Text(t, Radek(t, "28 B"), 10), "44,450");
    EXPECT_EQ(Text(t, Radek(t, "28 B"), 2), "1481");
    EXPECT_EQ(Text(t, Radek(t, "05 B"), 2), "---");
    EXPECT_EQ(Text(t, Radek(t, "12 B"), 7), "1,250");
    EXPECT_GE(Radek(t, "10B"), 0);
    EXPECT_EQ(Text(t, 0, 1), "Plocha kloubu S [mm2]");
    EXPECT_EQ(Text(t, 1, 4), "1 - řadý");
    // The rows are counted from the top of the grid, header included, as Radek returns them.
    EXPECT_EQ(t.mezeraZa, (std::vector<int>{Radek(t, "06 C"), Radek(t, "086"), Radek(t, "101")}));
}

// Two- and three-row chains carry about twice and three times the one-row
// area; the pitches never fall down the table.
TEST(ReferencniStranky, ChainDataIsConsistent) {
    const Tabulka& t = TabulkaRetezu();
    // Works on its own copy of the text. std::stod throws when no number can be read, so dashes
    // must not reach it.
    auto cislo = [](std::string s) {
        for (char& c : s)
            if (c == ',') c = '.';
        return std::stod(s);
    };
    double roztec = 0;
    for (int r = t.radkuZahlavi; r < t.radku; ++r) {
        SCOPED_TRACE(Text(t, r, 0));
        double p = cislo(Text(t, r, 10));
        EXPECT_GE(p, roztec);
        roztec = p;
        // Rows without multi-row areas leave here, after their pitch has been checked.
        if (Text(t, r, 2) == "---") continue;
        double s1 = cislo(Text(t, r, 1));
        // The tolerance applies to the ratio: a one-row area of 100 allows 195 to 205 for two
        // rows.
        EXPECT_NEAR(cislo(Text(t, r, 2)) / s1, 2.0, 0.05);
        EXPECT_NEAR(cislo(Text(t, r, 3)) / s1, 3.0, 0.05);
    }
}

TEST(ReferencniStranky, MergedAndSpecialCells) {
    const Bunka* dobre = NajdiBunku(TabulkaK4(), "1,00");
    ASSERT_NE(dobre, nullptr);
    EXPECT_EQ(dobre->vyska, 4);
    const Tabulka& k4 = TabulkaK4();
    EXPECT_EQ(Text(k4, Radek(k4, "do 7"), 6), "Nepřípustné");
    int r12 = Radek(k4, "do 12");
    // Text looks at coverage, so this holds whether the six positions are one merged cell or
    // several.
    for (int r : {r12, r12 + 1})
        for (int c : {4, 5, 6}) EXPECT_EQ(Text(k4, r, c), "Nepřípustné") << r << " " << c;
    EXPECT_EQ(Text(k4, r12 + 1, 3), "1,00");
    EXPECT_EQ(Text(k4, Radek(k4, "do 7"), 1), "Ponorné\nmazání máče-\nním v olejové\nlázni");

    const Tabulka& p = TabulkaTlaku();
    EXPECT_EQ(Text(p, Radek(p, "3,0"), 1), "(13,64)");
    // Expects a blank cell that exists; an uncovered position would read "?".
    EXPECT_EQ(Text(p, Radek(p, "6,0"), 1), "");
    EXPECT_EQ(Text(p, Radek(p, "15,0"), 8), "12,95");
    EXPECT_EQ(Text(p, 1, 8), "25 a více");
    EXPECT_EQ(p.poznamka, "Provozní podmínky odpovídající údajům v závorkách se nedoporučují");

    const Tabulka& k7 = TabulkaK7();
    EXPECT_EQ(Text(k7, Radek(k7, "160 t"), 10), "(1,26)");
    EXPECT_EQ(Text(k7, 0, 10), "i = 7");

    const Tabulka& k2 = TabulkaK2Podrobne();
    int lisy = Radek(k2, "Lisy");
    // The group heading has a blank value cell; its figures stand in the indented rows below,
    // found by labels with two leading spaces.
    EXPECT_EQ(Text(k2, lisy, 1), "");
    EXPECT_EQ(Text(k2, lisy + 1, 0), "  hydraulické");
    EXPECT_EQ(Text(k2, lisy + 1, 4), "2,8");
    EXPECT_EQ(Text(k2, Radek(k2, "  malé"), 9), "1,5");
    EXPECT_EQ(Text(k2, 3, 6), "6 a více");

    EXPECT_EQ(TabulkaK2K3().nadpisy,
              (std::vector<std::string>{"Koeficient k2 (činitel rázů) ", "Koeficient k3 (součinitel rázů)"}));
    EXPECT_EQ(Text(TabulkaK1(), 6, 0), "více než 24");
    EXPECT_EQ(Text(TabulkaK6(), 1, 4), "1,30");
    EXPECT_EQ(Text(TabulkaK5(), 1, 0), "  02 3311 provedení A,B a 02 3321 typ 06 C");
}
