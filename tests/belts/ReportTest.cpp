// SPDX-License-Identifier: GPL-3.0-or-later
#include "ZpravaPrikladu.h"
#include "belts/core/Report.h"

#include "common/core/Cp1250.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace mervik;
using namespace mervik::belts;

namespace {

// Runs the belt calculation on chosen inputs, turns the outcome into the report's text lines and
// compares those lines with the expected wording. Vytiskni is the usual path: VypocetRemenu
// computes, ZapisZadani writes the inputs as texts, and TiskRem makes the lines from both. The
// tests then find a line by the label it starts with, through Radek or Index, and KonciNa compares
// the value and unit at its right end. Some lines are reached by their distance from a found
// heading, so the order of lines counts as well as their text.
struct Tisk {
    ZadaniRemenu zadani;
    ReportLines radky;
};

// A failed calculation is recorded with its message, but the report is still printed. ASSERT
// cannot be used here because the function returns a value.
Tisk Vytiskni(const ZadaniRemenu& zadani) {
    const VysledekVypoctu v = VypocetRemenu(zadani);
    EXPECT_TRUE(v.ok) << v.zprava;
    return {zadani, TiskRem(ZapisZadani(zadani), zadani, v.vysledky)};
}

// The line that starts with the label.
std::string Radek(const ReportLines& radky, const std::string& zacatek) {
    // rfind from position 0 can match only at the start, so this is a prefix test. The first
    // matching line wins, which matters for a label that stands among both the inputs and the
    // results.
    const auto it = std::find_if(radky.begin(), radky.end(), [&](const std::string& r) { return r.rfind(zacatek, 0) == 0; });
    return it == radky.end() ? std::string() : *it;
}

bool Obsahuje(const ReportLines& radky, const std::string& zacatek) { return !Radek(radky, zacatek).empty(); }

// A missing label gives radky.size(), which is not a valid index; hence the ASSERT_LT in the
// machine and load tests before they index with the answer.
size_t Index(const ReportLines& radky, const std::string& zacatek) {
    return std::find_if(radky.begin(), radky.end(), [&](const std::string& r) { return r.rfind(zacatek, 0) == 0; }) -
           radky.begin();
}

// The value and unit at the right end of a labelled line.
bool KonciNa(const std::string& radek, const std::string& hodnotaAJednotka) {
    // The length check has to come first: for a line shorter than the ending, the unsigned
    // subtraction would wrap and compare would throw.
    return radek.size() >= hodnotaAJednotka.size() &&
           radek.compare(radek.size() - hodnotaAJednotka.size(), hodnotaAJednotka.size(), hodnotaAJednotka) == 0;
}

} // namespace

TEST(TiskRem, DefaultDrive) {
    const ReportLines& ocekavane = kZpravaPrikladu;
    const ReportLines radky = Vytiskni(ZadaniRemenu{}).radky;
    ASSERT_EQ(radky.size(), ocekavane.size());
    for (size_t k = 0; k < radky.size(); ++k) EXPECT_EQ(radky[k], ocekavane[k]) << "line " << k + 1;
    // every labelled line ends its unit in column 78
    for (const std::string& r : radky) {
        // Units are padded to five characters, and five blanks stand for a value without a unit.
        // Lines with none of these endings are passed over.
        for (const char* jednotka : {"1/min", "mm   ", "kW   ", "°    ", "m/s  ", "%    ", "h/den", "     "}) {
            if (KonciNa(r, std::string(" ") + jednotka)) {
                EXPECT_EQ(DelkaZnaku(r), 78u) << r;
                break;
            }
        }
    }
}

TEST(TiskRem, DefaultDriveValueTexts) {
    const ReportLines radky = Vytiskni(ZadaniRemenu{}).radky;
    // the given inputs of combination 0 only
    EXPECT_TRUE(Obsahuje(radky, "Otáčky hnací řemenice:"));
    EXPECT_TRUE(KonciNa(Radek(radky, "Výpočtový průměr hnací řemenice:"), " 160.0   mm   "));
    // Combination 0 does not give the driven pulley's diameter, so its first occurrence must be in
    // the results, two lines after the outside diameter. If it were also listed among the inputs,
    // Index would find it earlier and this would fail.
    EXPECT_EQ(Index(radky, "Výpočtový průměr hnané řemenice:"), Index(radky, "Vnější průměr hnací řemenice:") + 2);
    // Needed before the next comparison: a missing label gives radky.size(), which would also be
    // greater than the heading's index.
    EXPECT_LT(Index(radky, "Převodový poměr:"), radky.size());
    EXPECT_GT(Index(radky, "Převodový poměr:"), Index(radky, "Vypočítané hodnoty:"));
    EXPECT_TRUE(KonciNa(radky[Index(radky, "Vypočítané hodnoty:") + 3], " 160.00  mm   "));
    EXPECT_TRUE(KonciNa(Radek(radky, "Obvodová rychlost řemene:"), " 12.15  m/s  "));
    // The arrow is part of the ending because VYHOVUJE alone would also match NEVYHOVUJE.
    EXPECT_TRUE(KonciNa(radky[Index(radky, "Požadovaný přenášený výkon <=") + 1], " => VYHOVUJE      "));
}

struct VstupyCase {
    int kombinace;
    std::vector<std::string> zadane;
};

class VstupyTest : public ::testing::TestWithParam<VstupyCase> {};

TEST_P(VstupyTest, ListsTheGivenQuantitiesOfTheCombination) {
    ZadaniRemenu z;
    const VysledekVypoctu v = VypocetRemenu(z);
    ASSERT_TRUE(v.ok);
    z.kombinace = GetParam().kombinace;  // chosen after the calculation: the report shows the current choice
    const ReportLines radky = TiskRem(ZapisZadani(z), z, v.vysledky);
    // The quantities start three lines below their heading and run up to the preliminary centre
    // distance, so ap - od is their count. With the heading missing, the unsigned difference wraps
    // to a huge number and the assertion stops the test before any indexing.
    const size_t od = Index(radky, "Zadané hodnoty pro výpočet:") + 3;
    const size_t ap = Index(radky, "Předběžná vzdálenost os:");
    ASSERT_EQ(ap - od, GetParam().zadane.size());
    for (size_t k = 0; k < GetParam().zadane.size(); ++k)
        EXPECT_EQ(radky[od + k].rfind(GetParam().zadane[k], 0), 0u) << radky[od + k];
}

INSTANTIATE_TEST_SUITE_P(Cases, VstupyTest, ::testing::Values(
    VstupyCase{0, {"Otáčky hnací", "Otáčky hnané", "Výpočtový průměr hnací"}},
    VstupyCase{3, {"Otáčky hnané", "Výpočtový průměr hnací", "Výpočtový průměr hnané"}},
    VstupyCase{5, {"Otáčky hnané", "Výpočtový průměr hnané", "Převodový poměr"}},
    VstupyCase{7, {"Otáčky hnané", "Výpočtový průměr hnací", "Převodový poměr"}}));

TEST(TiskRem, InputTextsAsTheFieldsShowThem) {
    ZadaniRemenu z;
    z.kombinace = 4;
    z.i = 1.45;
    z.P = 5.5;
    z.z = 3;
    const ReportLines radky = Vytiskni(z).radky;
    EXPECT_TRUE(KonciNa(Radek(radky, "Převodový poměr:"), " 1.450        "));  // the entered ratio
    EXPECT_TRUE(KonciNa(Radek(radky, "Požadovaný přenášený výkon:"), " 5.500 kW   "));
    EXPECT_TRUE(KonciNa(Radek(radky, "Počet řemenů v převodu:"), " 3          "));
    // The ratio stands in the report twice, as the entered 1.450 and as the calculated 1.400.
    // Radek would return the first, so this search starts at the results heading.
    const size_t vypocitane = Index(radky, "Vypočítané hodnoty:");
    const auto pomer = std::find_if(radky.begin() + vypocitane, radky.end(),
                                    [](const std::string& r) { return r.rfind("Převodový poměr:", 0) == 0; });
    ASSERT_NE(pomer, radky.end());
    EXPECT_TRUE(KonciNa(*pomer, " 1.400      "));  // the ratio of the rounded diameters
}

TEST(TiskRem, GroovePitchOnlyForMoreThanOneBelt) {
    ZadaniRemenu z;
    z.z = 1;
    EXPECT_FALSE(Obsahuje(Vytiskni(z).radky, "Rozteč os sousedních drážek:"));
    z.z = 2;
    EXPECT_TRUE(KonciNa(Radek(Vytiskni(z).radky, "Rozteč os sousedních drážek:"), " 19.00  mm   "));
}

struct StrojCase {
    KategorieRemenu kategorie;
    int stroj;
    std::string nadpis;
    size_t prikladu;
};

class StrojTest : public ::testing::TestWithParam<StrojCase> {};

TEST_P(StrojTest, MachineClassAndItsExamples) {
    const auto& c = GetParam();
    ZadaniRemenu z;
    // Place 2 exists in both categories, B among the classical profiles and SPB among the narrow
    // ones, so one index serves all cases.
    z.profil = {c.kategorie, 2};
    z.stroj = c.stroj;
    const ReportLines radky = Vytiskni(z).radky;
    const size_t typ = Index(radky, "Typ hnacího stroje: ");
    ASSERT_LT(typ, radky.size());
    EXPECT_EQ(radky[typ].rfind("Typ hnacího stroje: " + std::string(c.stroj == 0 ? "A" : c.stroj == 1 ? "B" : "C"), 0), 0u);
    const bool uzke = c.kategorie == KategorieRemenu::Uzke;
    size_t k = typ + 1;
    if (uzke) {
        EXPECT_EQ(radky[k++], "");  // narrow belts only
    }
    EXPECT_EQ(radky[k++], "   Příklady hnacích strojů " + c.nadpis);
    // An empty line does not start with three blanks, so a missing example fails here, and an
    // extra one fails at the empty-line check below.
    for (size_t n = 0; n < c.prikladu; ++n, ++k) EXPECT_EQ(radky[k].rfind("   ", 0), 0u) << radky[k];
    EXPECT_EQ(radky[k], "");
    EXPECT_EQ(radky[k + 1], "Koeficienty použité pro výpočet:");
}

INSTANTIATE_TEST_SUITE_P(Cases, StrojTest, ::testing::Values(
    StrojCase{KategorieRemenu::Klasicke, 0, "typu A pro řemeny klasického průřezu :", 2},
    StrojCase{KategorieRemenu::Klasicke, 1, "typu B pro řemeny klasického průřezu :", 2},
    StrojCase{KategorieRemenu::Klasicke, 2, "typu C pro řemeny klasického průřezu :", 3},
    StrojCase{KategorieRemenu::Uzke, 0, "typu A pro úzké řemeny :", 6},
    StrojCase{KategorieRemenu::Uzke, 1, "typu B pro úzké řemeny :", 4}));

struct ZatizeniCase {
    int zatizeni;
    std::vector<std::string> popis;
};

class ZatizeniTest : public ::testing::TestWithParam<ZatizeniCase> {};

TEST_P(ZatizeniTest, LoadTypeAndItsDescription) {
    ZadaniRemenu z;
    z.zatizeni = GetParam().zatizeni;
    const ReportLines radky = Vytiskni(z).radky;
    const size_t typ = Index(radky, "Typ zatížení:");
    ASSERT_LT(typ, radky.size());
    EXPECT_TRUE(KonciNa(radky[typ], " " + TextZatizeni(z.zatizeni) + "      "));
    for (size_t k = 0; k < GetParam().popis.size(); ++k) EXPECT_EQ(radky[typ + 1 + k], "   " + GetParam().popis[k]);
    // The machine line must follow at once, which shows that the description has no further lines.
    EXPECT_EQ(radky[typ + 1 + GetParam().popis.size()].rfind("Typ hnacího stroje:", 0), 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, ZatizeniTest, ::testing::Values(
    ZatizeniCase{0, {"Lehký - maximální krátkodobé zatížení do 120% od jmenovitého"}},
    ZatizeniCase{1, {"Střední - mírné výkyvy zatížení,", "maximální krátkodobé zatížení do 150% od jmenovitého"}},
    ZatizeniCase{2, {"Těžký - značné výkyvy zatížení,", "maximální krátkodobé zatížení do 200% od jmenovitého"}},
    ZatizeniCase{3, {"Velmi těžký - nárazové a silně nerovnoměrné zatížení,",
                     "maximální krátkodobé zatížení do 300% od jmenovitého"}}));

TEST(TiskRem, SelectionsShowTheirItems) {
    ZadaniRemenu z;
    z.normalizace = NormNe;
    z.provoz = 2;
    z.profil = {KategorieRemenu::Uzke, 2};
    const ReportLines radky = Vytiskni(z).radky;
    EXPECT_TRUE(KonciNa(Radek(radky, "Normalizované průměry řemenic:"), " Ne      "));
    EXPECT_TRUE(KonciNa(Radek(radky, "Provozní doba:"), " nad 16 h/den"));
    EXPECT_TRUE(KonciNa(Radek(radky, "Typ řemenu:"), " SPB  (dříve 16 x 13)      "));
}

// Too little power is a verdict and not an error: the calculation still reports ok, and the
// relation in the label changes from <= to >.
TEST(TiskRem, FailedPowerShowsTheOtherRelation) {
    ZadaniRemenu z;
    z.z = 1;
    const ReportLines radky = Vytiskni(z).radky;
    const size_t k = Index(radky, "Požadovaný přenášený výkon > výkon přenesený převodem");
    ASSERT_LT(k, radky.size());
    EXPECT_TRUE(KonciNa(radky[k + 1], " => NEVYHOVUJE      "));
}

// Formatting needs no calculation, so ZapisZadani is called directly; n2, P and ap show their
// defaults. The value 1.25 lies exactly between two one-decimal numbers and goes up to 1.3, where
// rounding half to even would give 1.2.
TEST(ZapisZadani, FieldFormats) {
    ZadaniRemenu z;
    z.n1 = 1450.06;
    z.i = 1.4;
    z.c2 = 1.25;
    z.z = 2;
    const TextyZadani t = ZapisZadani(z);
    EXPECT_EQ(t.n1, "1450.1");
    EXPECT_EQ(t.n2, "1035.0");
    EXPECT_EQ(t.i, "1.400");
    EXPECT_EQ(t.P, "6.000");
    EXPECT_EQ(t.ap, "500.0");
    EXPECT_EQ(t.c2, "1.3");
    EXPECT_EQ(t.z, "2");
}
