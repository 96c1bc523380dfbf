// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/core/Numbers.h"
#include "weight/core/Mass.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace mervik;
using namespace mervik::weight;

namespace {
const double kOcel = PracovniHustota(7860);
}

TEST(Mass, SteelSheetTenByTenByTen) {
    const double m = HmotnostPlechu(10, 10, 10, kOcel);
    EXPECT_NEAR(m, 0.00786, 1e-15);
    EXPECT_EQ(PisCislo(m, 3, 6), " 0.008");
}

TEST(Mass, SteelBarTenByHundred) {
    const double m = HmotnostKulatiny(10, 100, kOcel);
    EXPECT_NEAR(m, 3.141592653589793 * 25 * 100 * 7.86e-6, 1e-15);
    EXPECT_EQ(PisCislo(m, 3, 6), " 0.062");
    EXPECT_EQ(PisCislo(m, 4), "0.0617");
}

TEST(Mass, SteelTubeTenOneHundred) {
    const double m = HmotnostTrubky(10, 1, 100, kOcel);
    EXPECT_NEAR(m, 3.141592653589793 / 4 * (100 - 64) * 100 * 7.86e-6, 1e-15);
    EXPECT_EQ(PisCislo(m, 4), "0.0222");
}

TEST(Mass, PiInFullPrecision) {
    // a bar of 1000 mm diameter and 1000 mm length at 1000 kg/m3 weighs
    // pi/4 * 1000 kg; a shortened pi shows in the third decimal
    EXPECT_EQ(PisCislo(HmotnostKulatiny(1000, 1000, PracovniHustota(1000)), 3), "785.398");
}

TEST(Mass, WallOverHalfTheDiameterComputesFromTheSquare) {
    // D - 2s = -2 gives the same bore term as +2
    EXPECT_DOUBLE_EQ(HmotnostTrubky(10, 6, 100, kOcel), HmotnostTrubky(10, 4, 100, kOcel));
}

TEST(Mass, Profile) {
    // I 100 of 1060 mm2, one metre of steel
    EXPECT_EQ(PisCislo(HmotnostProfilu(1000, 1060, kOcel), 3), "8.332");
}

TEST(Mass, LargeMassIsShownInFull) {
    EXPECT_EQ(PisCislo(HmotnostPlechu(123456789, 1000, 1, PracovniHustota(1000)), 3, 6), "123456.789");
}

TEST(Mass, OverflowIsNoResult) {
    EXPECT_FALSE(JeVysledek(HmotnostPlechu(1e300, 1e300, 1, kOcel)));
    EXPECT_FALSE(JeVysledek(HmotnostTrubky(1e200, 1, 1e200, kOcel)));
    EXPECT_FALSE(JeVysledek(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_TRUE(JeVysledek(HmotnostPlechu(-10, 10, 10, kOcel)));
}
