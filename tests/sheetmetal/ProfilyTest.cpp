// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/core/Numbers.h"
#include "sheetmetal/core/Profily.h"

#include <gtest/gtest.h>

using namespace mervik;
using namespace mervik::sheetmetal;

namespace {
// As the window shows a stored result: one decimal, at least 6 wide.
std::string shown(double v) { return PisCislo(v, 1, 6); }
} // namespace

struct DeductionCase {
    double t, R, v;
};

class BendDeduction : public ::testing::TestWithParam<DeductionCase> {};

TEST_P(BendDeduction, CutToATenth) {
    EXPECT_EQ(UrciOdecet(GetParam().t, GetParam().R), GetParam().v);
}

INSTANTIATE_TEST_SUITE_P(Cases, BendDeduction, ::testing::Values(
    DeductionCase{1, 1, 1.9},    // 1.905
    DeductionCase{2, 3, 4.2},    // 4.239
    DeductionCase{1, 0, 1.4},    // 1.476
    DeductionCase{1.25, 1, 2.2}, // 2.274
    DeductionCase{4.5, 2, 7.5},  // 7.5 exactly, a hair below in binary
    DeductionCase{0, 0, 0}, DeductionCase{-1, 0, -1.4}));

struct LCase {
    ZadaniL z;
    double v1, L, X1;
    const char *Lshown, *X1shown;
};

class LProfile : public ::testing::TestWithParam<LCase> {};

TEST_P(LProfile, DevelopedLengthAndBendLine) {
    const auto& c = GetParam();
    auto r = VysledekL(c.z);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->v1, c.v1);
    EXPECT_EQ(r->L, c.L);
    EXPECT_EQ(r->X1, c.X1);
    EXPECT_EQ(shown(r->L), c.Lshown);
    EXPECT_EQ(shown(r->X1), c.X1shown);
    EXPECT_EQ(r->X2, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, LProfile, ::testing::Values(
    LCase{{100, 100, 1, 1}, 1.9, 198.1, 99.0, " 198.1", "  99.0"}, // the defaults
    LCase{{100, 100, 1, 0}, 1.4, 198.6, 99.3, " 198.6", "  99.3"}, // the cut deduction is used, not 1.476
    LCase{{0.1, 100, 0, 0.5}, 0.2, 99.9, 99.9, "  99.9", "  99.9"},
    LCase{{10, 0.5, 1, 1}, 1.9, 8.6, -0.4, "   8.6", "  -0.4"},     // a short leg gives a negative line
    LCase{{0, 0, 0, 0}, 0, 0, 0, "   0.0", "   0.0"}));

TEST(UZProfile, WorkedExample) {
    auto r = VysledekUZ({50, 100, 50, 2, 3, 3});
    ASSERT_TRUE(r);
    EXPECT_EQ(r->v1, 4.2);
    EXPECT_EQ(r->v2, 4.2);
    EXPECT_EQ(r->L, 191.6);
    EXPECT_EQ(r->X1, 47.9);
    EXPECT_EQ(r->X2, 47.9);
}

TEST(UZProfile, EachBendLineFromItsOwnEnd) {
    // bend 1 (R1 = 0) near A, bend 2 (R2 = 4) near C
    auto r = VysledekUZ({30, 100, 60, 1, 0, 4});
    ASSERT_TRUE(r);
    EXPECT_EQ(r->v1, 1.4);   // 1.476
    EXPECT_EQ(r->v2, 3.1);   // 3.192
    EXPECT_EQ(r->L, 185.5);  // 190 - 1.4 - 3.1
    EXPECT_EQ(r->X1, 29.3);  // 30 - 0.7
    EXPECT_EQ(r->X2, 58.4);  // 60 - 1.55 = 58.45
}

TEST(CProfile, FourBendsEachWithItsRadius) {
    auto r = VysledekC({10, 100, 100, 100, 10, 1, 1, 2, 3, 4});
    ASSERT_TRUE(r);
    EXPECT_EQ(r->v1, 1.9);   // 1.905
    EXPECT_EQ(r->v2, 2.3);   // 2.334
    EXPECT_EQ(r->v3, 2.7);   // 2.763
    EXPECT_EQ(r->v4, 3.1);   // 3.192
    EXPECT_EQ(r->L, 310.0);  // 320 - 10.0
    EXPECT_EQ(r->X1, 9.0);   // 10 - 0.95
    EXPECT_EQ(r->X2, 106.9); // 110 - 1.9 - 1.15
    EXPECT_EQ(r->X3, 8.4);   // 10 - 1.55
    EXPECT_EQ(r->X4, 105.5); // 110 - 3.1 - 1.35
}

TEST(CProfile, Defaults) {
    auto r = VysledekC({10, 100, 100, 100, 10, 1, 1, 1, 1, 1});
    ASSERT_TRUE(r);
    EXPECT_EQ(shown(r->L), " 312.4");
    EXPECT_EQ(shown(r->X1), "   9.0");
    EXPECT_EQ(shown(r->X2), " 107.1");
    EXPECT_EQ(shown(r->X3), "   9.0");
    EXPECT_EQ(shown(r->X4), " 107.1");
}

TEST(Profiles, ScaledValues) {
    auto r = VysledekL({100, 100, 1, 1});
    ASSERT_TRUE(r);
    auto half = VMeritku(*r, 0.5);
    ASSERT_TRUE(half);
    EXPECT_EQ(PisCislo(half->L, 3, 6), "99.050");
    EXPECT_EQ(PisCislo(half->X1, 3, 6), "49.500");
    auto same = VMeritku(*r, 1);
    ASSERT_TRUE(same);
    EXPECT_EQ(PisCislo(same->L, 3, 6), "198.100");
    EXPECT_EQ(PisCislo(same->X1, 3, 6), "99.000");
}

TEST(Profiles, OutOfRangeGivesNoResult) {
    EXPECT_FALSE(VysledekL({1.7e308, 1.7e308, 1, 1}));     // the sum overflows
    EXPECT_FALSE(VysledekL({100, 100, 1e308, 1}));         // the deduction overflows
    EXPECT_FALSE(VysledekUZ({2e10, 100, 100, 1, 1, 1}));   // too long to hold a tenth
    EXPECT_FALSE(VysledekC({10, 100, 100, 100, 10, 1, 1, 1, 1, -1e300}));
    EXPECT_TRUE(VysledekL({1e9, 1e9, 1, 1}));
    auto r = VysledekL({1e9, 1e9, 1, 1});
    EXPECT_FALSE(VMeritku(*r, 1e300));
}
