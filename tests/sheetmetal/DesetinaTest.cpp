// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/core/Numbers.h"
#include "sheetmetal/core/Desetina.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <limits>

using namespace mervik;
using namespace mervik::sheetmetal;

struct CutCase {
    double x;
    double expected;
};

void PrintTo(const CutCase& c, std::ostream* os) { *os << std::setprecision(17) << c.x; }

class CutToATenth : public ::testing::TestWithParam<CutCase> {};

TEST_P(CutToATenth, TowardsZero) {
    EXPECT_EQ(OrizniNaDesetinu(GetParam().x), GetParam().expected) << GetParam().x;
}

INSTANTIATE_TEST_SUITE_P(Cases, CutToATenth, ::testing::Values(
    CutCase{12.38, 12.3}, CutCase{-0.35, -0.3}, CutCase{99.05, 99.0}, CutCase{1.905, 1.9},
    CutCase{0.2999999, 0.2}, CutCase{12.34999999, 12.3}, CutCase{1.99999999999, 1.9},
    // a tenth that binary puts a hair below
    CutCase{0.7 - 0.4, 0.3},                       // 0.29999999999999993
    CutCase{(0.1 + 100.0) - 0.2, 99.9},             // 99.89999999999999
    CutCase{1.476 * 4.5 + 0.429 * 2.0, 7.5},        // 7.499999999999999
    CutCase{(0.1 + 0.5) - 0.7, -0.1},               // -0.09999999999999998
    CutCase{1.9999999999999, 2.0}));                // beyond the digits a real carries

TEST(CutToATenth, EveryTenthStaysItself) {
    // reached by division and by the multiplication the formulas use
    for (int n = -200000; n <= 200000; ++n) {
        const double tenth = n / 10.0;
        ASSERT_EQ(OrizniNaDesetinu(tenth), tenth) << n;
        ASSERT_EQ(OrizniNaDesetinu(n * 0.1), tenth) << n;
        ASSERT_EQ(OrizniNaDesetinu((tenth + 0.3) - 0.3), tenth) << n;
    }
}

TEST(CutToATenth, NothingLeftShowsWithoutSign) {
    EXPECT_EQ(PisCislo(OrizniNaDesetinu(-0.04), 1), "0.0");
}

TEST(CutToATenth, InfinityStaysAndIsOutOfRange) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(OrizniNaDesetinu(inf), inf);
    EXPECT_TRUE(std::isnan(OrizniNaDesetinu(std::nan(""))));
    EXPECT_EQ(OrizniNaDesetinu(1e308), std::numeric_limits<double>::infinity()); // x 10 overflows
    EXPECT_FALSE(VRozsahu(inf));
    EXPECT_FALSE(VRozsahu(std::nan("")));
    EXPECT_FALSE(VRozsahu(-2e10));
    EXPECT_TRUE(VRozsahu(-1e9));
}
