// SPDX-License-Identifier: GPL-3.0-or-later
#include "belts/core/Calculation.h"

#include <gtest/gtest.h>

#include <functional>

using namespace mervik::belts;

namespace {

struct Pripad {
    const char* nazev;
    std::function<void(ZadaniRemenu&)> zmena;
    bool smysl;
};

class KontrolaTest : public ::testing::TestWithParam<Pripad> {};

} // namespace

TEST_P(KontrolaTest, OnlyADriveThatCanExistIsComputed) {
    ZadaniRemenu z;
    GetParam().zmena(z);
    const std::string zprava = Kontrola(z);
    EXPECT_EQ(zprava.empty(), GetParam().smysl) << zprava;
    if (!zprava.empty()) EXPECT_EQ(zprava, kZpravaZadani);
}

INSTANTIATE_TEST_SUITE_P(
    Pripady, KontrolaTest,
    ::testing::Values(
        Pripad{"Defaults", [](ZadaniRemenu&) {}, true},
        Pripad{"NegativeGivenSpeed", [](ZadaniRemenu& z) { z.n1 = -3; }, false},
        // combination 0 derives Dp: whatever its field holds is not an input
        Pripad{"NegativeDerivedDiameter", [](ZadaniRemenu& z) { z.Dp = -3; }, true},
        Pripad{"NegativeGivenDrivenDiameter", [](ZadaniRemenu& z) { z.kombinace = 1; z.Dp = -224; }, false},
        Pripad{"NegativeGivenRatio", [](ZadaniRemenu& z) { z.kombinace = 4; z.i = -1.4; }, false},
        Pripad{"NegativeRatioNotGiven", [](ZadaniRemenu& z) { z.i = -1.4; }, true},
        Pripad{"NegativeCentreDistance", [](ZadaniRemenu& z) { z.ap = -1; }, false},
        Pripad{"NegativePower", [](ZadaniRemenu& z) { z.P = -0.001; }, false},
        Pripad{"NegativeServiceFactor", [](ZadaniRemenu& z) { z.c2 = -1.1; }, false},
        Pripad{"NoBelt", [](ZadaniRemenu& z) { z.z = 0; }, false},
        Pripad{"NegativeBelts", [](ZadaniRemenu& z) { z.z = -2; }, false},
        // zeros are refused by the calculation with its own message
        Pripad{"ZeroSpeedLeftToTheCalculation", [](ZadaniRemenu& z) { z.n2 = 0; }, true}),
    [](const auto& info) { return std::string(info.param.nazev); });

TEST(VysledkyVRozsahu, TheWorkedExampleFitsACreepingSpeedDoesNot) {
    const VysledekVypoctu priklad = VypocetRemenu(ZadaniRemenu{});
    ASSERT_TRUE(priklad.ok);
    EXPECT_TRUE(VysledkyVRozsahu(priklad.vysledky));

    ZadaniRemenu z;
    z.kombinace = 2;
    z.n1 = 1e-200;
    const VysledekVypoctu plazivy = VypocetRemenu(z);
    ASSERT_TRUE(plazivy.ok) << plazivy.zprava;
    EXPECT_GT(plazivy.vysledky.F, kMezVysledku);
    EXPECT_FALSE(VysledkyVRozsahu(plazivy.vysledky));
}
