// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/core/Numbers.h"
#include "tubes/core/TubeLimits.h"

#include <gtest/gtest.h>

using namespace mervik;
using namespace mervik::tubes;

// Checks the computed tube limits against a table of diameters and wall thicknesses, comparing
// them as text with two decimals, the way they are shown. A null inner diameter string means that
// limit is not compared for the row. A separate test covers input whose limits no longer fit a
// double, where the function returns an empty result.
struct TubeCase {
    double D, s;
    const char *Dmin, *Dmax, *smin, *smax, *dmin, *dmax;
};

class TubeLimitsTest : public ::testing::TestWithParam<TubeCase> {};

TEST_P(TubeLimitsTest, LimitsAsShown) {
    const auto& c = GetParam();
    auto r = UrciMezniRozmery(c.D, c.s);
    ASSERT_TRUE(r);
    EXPECT_EQ(PisCislo(r->Dmin, 2), c.Dmin);
    EXPECT_EQ(PisCislo(r->Dmax, 2), c.Dmax);
    EXPECT_EQ(PisCislo(r->smin, 2), c.smin);
    EXPECT_EQ(PisCislo(r->smax, 2), c.smax);
    if (c.dmin) EXPECT_EQ(PisCislo(r->dmin, 2), c.dmin);
    if (c.dmax) EXPECT_EQ(PisCislo(r->dmax, 2), c.dmax);
}

// Rows sit on both sides of each switch. 194 gets -1 % and +1.5 % (192.06, 196.91), while 200 gets
// 1.5 % both ways. For 40, 1 % is 0.4 and is raised to 0.5, but 1.5 % is 0.6 and stands. A wall of
// 20 loses 15 % (17.00), one of 20.5 only 12.5 % (17.94).
INSTANTIATE_TEST_SUITE_P(Cases, TubeLimitsTest, ::testing::Values(
    TubeCase{100, 10, "99.00", "101.50", "8.50", "11.25", "76.50", "84.50"},   // the defaults
    TubeCase{194, 10, "192.06", "196.91", "8.50", "11.25", nullptr, nullptr},  // 194 takes the lower branch
    TubeCase{200, 10, "197.00", "203.00", "8.50", "11.25", nullptr, nullptr},
    TubeCase{30, 10, "29.50", "30.50", "8.50", "11.25", nullptr, nullptr},      // both at least 0.5 mm
    TubeCase{40, 10, "39.50", "40.60", "8.50", "11.25", nullptr, nullptr},
    TubeCase{100, 20, "99.00", "101.50", "17.00", "22.50", nullptr, nullptr},   // 20 takes the lower branch
    TubeCase{100, 20.5, "99.00", "101.50", "17.94", "23.06", nullptr, nullptr},
    TubeCase{0, 0, "-0.50", "0.50", "0.00", "0.00", "-0.50", "0.50"},
    TubeCase{-10, -1, "-10.50", "-9.50", "-0.85", "-1.13", nullptr, nullptr}));

TEST(TubeLimits, OverflowGivesNoResult) {
    // 1.79e308 is itself finite, but adding 1.5 % passes the largest double, about 1.797e308.
    EXPECT_FALSE(UrciMezniRozmery(1.79e308, 10));
    EXPECT_FALSE(UrciMezniRozmery(100, 1.79e308));
    EXPECT_TRUE(UrciMezniRozmery(1e300, 1e300));
}
