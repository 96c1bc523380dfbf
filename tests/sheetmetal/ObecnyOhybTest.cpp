// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/core/Numbers.h"
#include "sheetmetal/core/ObecnyOhyb.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace mervik;
using namespace mervik::sheetmetal;

namespace {
ZadaniOhybu known(double alfa, ZnamePary pair, double first, double second, double t = 1, double R = 1) {
    ZadaniOhybu z;
    z.t = t;
    z.R = R;
    z.alfa = alfa;
    z.zname = pair;
    if (pair == ZnamePary::AB) {
        z.A = first;
        z.B = second;
        z.a = z.b = -999; // the pair not chosen is not used
    } else {
        z.a = first;
        z.b = second;
        z.A = z.B = -999;
    }
    return z;
}
} // namespace

struct BendCase {
    bool tupy;
    ZadaniOhybu z;
    double o, L, X1, a, b, A, B;
};

class GeneralBend : public ::testing::TestWithParam<BendCase> {};

TEST_P(GeneralBend, WorkedExamples) {
    const auto& c = GetParam();
    auto v = c.tupy ? VysledkyTupy(c.z) : VysledkyOstry(c.z);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->o, c.o);
    EXPECT_EQ(v->L, c.L);
    EXPECT_EQ(v->X1, c.X1);
    EXPECT_EQ(v->a, c.a);
    EXPECT_EQ(v->b, c.b);
    EXPECT_EQ(v->A, c.A);
    EXPECT_EQ(v->B, c.B);
}

INSTANTIATE_TEST_SUITE_P(Cases, GeneralBend, ::testing::Values(
    // acute, defaults: o = 135 x 4/3 x 0.01745 = 3.141; L from the uncut arc
    BendCase{false, known(45, ZnamePary::AB, 100, 100), 3.1, 199.1, 99.5, 98.0, 98.0, 100, 100},
    BendCase{false, known(45, ZnamePary::ab, 100, 100), 3.1, 203.1, 101.5, 100, 100, 102.0, 102.0},
    // obtuse 135: o = 1.047, r = 2 sin 22.5 deg = 0.765
    BendCase{true, known(135, ZnamePary::AB, 100, 100), 1.0, 199.4, 99.7, 99.2, 99.2, 100, 100},
    BendCase{true, known(135, ZnamePary::ab, 100, 100), 1.0, 201.0, 100.5, 100, 100, 100.7, 100.7},
    // the arms differ: X1 follows b
    BendCase{false, known(60, ZnamePary::AB, 50, 80, 2, 3), 7.6, 127.6, 78.8, 45.0, 75.0, 50, 80},
    // at 90 deg the two cases do not meet: a + R + t against a + 0.707 (R + t)
    BendCase{false, known(90, ZnamePary::ab, 100, 100), 2.0, 202.0, 101.0, 100, 100, 102.0, 102.0},
    BendCase{true, known(90.01, ZnamePary::ab, 100, 100), 2.0, 202.0, 101.0, 100, 100, 101.4, 101.4},
    // an acute angle through the obtuse formulas: used as given
    BendCase{false, known(120, ZnamePary::AB, 100, 100), 1.3, 197.3, 98.6, 98.0, 98.0, 100, 100}));

TEST(GeneralBend, ArcOnTheNeutralLayer) {
    EXPECT_NEAR(UrciOblouk(1, 1, 45), 135 * (4.0 / 3) * 0.01745, 1e-12);
    EXPECT_NEAR(UrciOblouk(3, 0, 0), 180 * 0.01745, 1e-12);
}

TEST(GeneralBend, ObtuseAddsTheSineOfHalfTheBend) {
    auto v = VysledkyTupy(known(135, ZnamePary::AB, 100, 100));
    ASSERT_TRUE(v);
    EXPECT_NEAR(v->r, 2 * std::sin(45 * 3.14159 / 180 * 0.5), 1e-12);
    EXPECT_EQ(PisCislo(v->r, 3), "0.765");
}

TEST(GeneralBend, AngleTheDialogOpensWith) {
    const struct {
        double in, ostry, tupy;
    } cases[] = {{45, 45, 135}, {120, 45, 120}, {90, 90, 135}, {180, 45, 180}, {0, 45, 135},
                 {-5, 45, 135}, {200, 45, 135}, {90.5, 45, 90.5}};
    for (const auto& c : cases) {
        EXPECT_EQ(UhelProOstry(c.in), c.ostry) << c.in;
        EXPECT_EQ(UhelProTupy(c.in), c.tupy) << c.in;
    }
}

TEST(GeneralBend, ScaledValues) {
    auto v = VysledkyOstry(known(45, ZnamePary::AB, 100, 100));
    ASSERT_TRUE(v);
    auto m = VMeritku(*v, 0.5);
    ASSERT_TRUE(m);
    EXPECT_EQ(PisCislo(m->L, 3, 6), "99.550");
    EXPECT_EQ(PisCislo(m->o, 3, 6), " 1.550");
    EXPECT_EQ(PisCislo(m->X1, 3, 6), "49.750");
    EXPECT_EQ(PisCislo(m->a, 3, 6), "49.000");
}

TEST(GeneralBend, OutOfRangeGivesNoResult) {
    EXPECT_FALSE(VysledkyOstry(known(45, ZnamePary::AB, 1.7e308, 1.7e308)));
    EXPECT_FALSE(VysledkyTupy(known(1e300, ZnamePary::ab, 1, 1)));
    EXPECT_FALSE(VysledkyTupy(known(135, ZnamePary::ab, 2e10, 1)));
}
