// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/core/Numbers.h"
#include "ropes/core/Calculation.h"
#include "ropes/core/Tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace mervik;
using namespace mervik::ropes;

namespace {

// Checks the rope calculation without a window: inputs go through SpoctiLano, and the outcome
// carries either vysledky or an error text in chyba. The table of RopeCase entries compares
// results as PisCislo displays them, so the expected figures are strings with three decimals. The
// separate tests look at unrounded intermediates, the limit between adequate and inadequate,
// inputs that have no result, and KontrolaZad, which corrects counts given as text.
struct RopeCase {
    const char* name;
    ZadaniLana z;
    const char* etac;
    const char* F;
    const char* kc;
    const char* kp;
    bool vyhovuje;
};

// Starts from the default inputs and lets the lambda change them, so a case spells out only what
// differs; a changed default of ZadaniLana can move the expected figures of these cases too.
ZadaniLana with(auto change) {
    ZadaniLana z;
    change(z);
    return z;
}

class RopeTest : public ::testing::TestWithParam<RopeCase> {};

TEST_P(RopeTest, ResultsAsDisplayed) {
    const auto& c = GetParam();
    const auto r = SpoctiLano(c.z);
    // Stops the case on an error, because the lines below dereference vysledky; the failure then
    // prints chyba.
    ASSERT_TRUE(r.vysledky) << r.chyba;
    EXPECT_EQ(PisCislo(r.vysledky->etac, 3), c.etac);
    EXPECT_EQ(PisCislo(r.vysledky->F, 3), c.F);
    EXPECT_EQ(PisCislo(r.vysledky->kc, 3), c.kc);
    EXPECT_EQ(PisCislo(r.vysledky->kp, 3), c.kp);
    EXPECT_EQ(r.vysledky->vyhovuje, c.vyhovuje);
    EXPECT_TRUE(r.chyba.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Lano, RopeTest,
    ::testing::Values(
        RopeCase{"Defaults", ZadaniLana{}, "0.942", "26.395", "3.789", "3.500", true},
        RopeCase{"DrumIsTheFirstPulley", with([](ZadaniLana& z) { z.obrazek2 = true; }), "0.904", "25.339", "3.946",
                 "3.500", true},
        RopeCase{"OneSectionLosesNothing", with([](ZadaniLana& z) { z.n = 1; }), "1.000", "112.130", "0.892",
                 "3.500", false},
        RopeCase{"OneSectionOverTheDrumLosesOnePulley",
                 with([](ZadaniLana& z) {
                     z.n = 1;
                     z.obrazek2 = true;
                 }),
                 "0.960", "107.645", "0.929", "3.500", false},
        RopeCase{"RollerBearings", with([](ZadaniLana& z) { z.eta = 0.98; }), "0.970", "27.203", "3.676", "3.500",
                 true},
        RopeCase{"OtherDutyWithBendingAndOverloadProtection",
                 with([](ZadaniLana& z) {
                     // Required factor: (5.6 + 0.7) * 0.84 = 5.292, above the achieved 3.789, so
                     // the rope fails.
                     z.k = 5.6;
                     z.deltaK = 0.7;
                     z.f = 0.84;
                 }),
                 "0.942", "26.395", "3.789", "5.292", false},
        RopeCase{"TwoBranchesSixSections",
                 with([](ZadaniLana& z) {
                     // 0.98^6 = 0.885842, then (1 - 0.885842) / (6 * 0.02) = 0.9513, and the drum
                     // costs one more 0.98: 0.932.
                     z.eta = 0.98;
                     z.n = 6;
                     z.i = 2;
                     z.Q = 5000;
                     z.G = 250;
                     z.Fp = 80;
                     z.obrazek2 = true;
                     z.k = 4.1;
                     z.deltaK = 0.7;
                     z.f = 0.84;
                 }),
                 "0.932", "41.578", "1.924", "4.032", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Lano, IntermediatesOfTheDefaults) {
    const auto r = SpoctiLano({});
    ASSERT_TRUE(r.vysledky);
    // 1 - 0.96 is not exact in binary
    EXPECT_NEAR(r.vysledky->p, 0.84934656, 1e-12);
    EXPECT_NEAR(r.vysledky->jednaMinusP, 0.15065344, 1e-12);
    // The denominator is 4 * (1 - 0.96); 0.15065344 / 0.16 gives the 0.941584 below.
    EXPECT_NEAR(r.vysledky->jmenovatel, 0.16, 1e-12);
    EXPECT_NEAR(r.vysledky->etac, 0.941584, 1e-12);
    EXPECT_NEAR(r.vysledky->F, 26.3950662589, 1e-9);
    EXPECT_EQ(r.vysledky->kp, 3.5);
}

TEST(Lano, AchievedEqualToRequiredIsAdequate) {
    const double kc = SpoctiLano({}).vysledky->kc;
    ZadaniLana z;
    z.k = kc; // kp = (kc + 0) * 1 exactly
    auto r = SpoctiLano(z);
    ASSERT_TRUE(r.vysledky);
    EXPECT_EQ(r.vysledky->kp, r.vysledky->kc);
    EXPECT_TRUE(r.vysledky->vyhovuje);
    // The next double above kc is the smallest step there is: equality passes, one step more
    // fails.
    z.k = std::nextafter(kc, 10.0);
    EXPECT_FALSE(SpoctiLano(z).vysledky->vyhovuje);
    EXPECT_STREQ(Hodnoceni(3.5, 3.5), kVyhovuje);
    EXPECT_STREQ(Hodnoceni(3.4999, 3.5), kNevyhovuje);
}

TEST(Lano, NoMassGivesAnErrorAndNoResults) {
    // The sum of the masses decides: 100 and -100 cancel out and give the same error as two zeros.
    for (auto [Q, G] : {std::pair{0.0, 0.0}, std::pair{100.0, -100.0}}) {
        ZadaniLana z;
        z.Q = Q;
        z.G = G;
        const auto r = SpoctiLano(z);
        EXPECT_FALSE(r.vysledky);
        EXPECT_EQ(r.chyba, kNulovaHmotnost);
    }
}

TEST(Lano, ResultsBeyondTheRealRangeGiveAnError) {
    ZadaniLana huge;
    // Each value is finite, but their sum overflows to infinity.
    huge.Q = huge.G = std::numeric_limits<double>::max();
    ZadaniLana noSection;
    // With no section the efficiency becomes (1 - 0.96^0) / (0 * 0.04), that is 0 / 0, which is
    // not a number.
    noSection.n = 0;
    for (const auto& z : {huge, noSection}) {
        const auto r = SpoctiLano(z);
        EXPECT_FALSE(r.vysledky);
        EXPECT_EQ(r.chyba, kMimoRozsah);
    }
}

TEST(Lano, CountsBelowOneBecomeOne) {
    const struct {
        const char *vet, *pru, *vetAfter, *pruAfter;
        bool replaced;
    } cases[] = {
        {"1", "4", "1", "4", false}, {"0", "4", "1", "4", true}, {"2", "0", "2", "1", true},
        {"0", "0", "1", "1", true},  {"-1", "10", "1", "10", true}, {"4", "-3", "4", "1", true},
    };
    for (const auto& c : cases) {
        // KontrolaZad writes the correction into its arguments, so each case gets its own strings.
        std::string vet = c.vet, pru = c.pru;
        EXPECT_EQ(KontrolaZad(vet, pru), c.replaced) << c.vet << " " << c.pru;
        EXPECT_EQ(vet, c.vetAfter);
        EXPECT_EQ(pru, c.pruAfter);
    }
}

} // namespace
