// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/core/Aprox.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace mervik;

struct Aprox1Case {
    double x1, x2, x, y1, y2, result;
    bool chyba;
};

class Aprox1DTest : public ::testing::TestWithParam<Aprox1Case> {};

TEST_P(Aprox1DTest, Table) {
    const auto& c = GetParam();
    EXPECT_DOUBLE_EQ(Aprox1D(c.x1, c.x2, c.x, c.y1, c.y2), c.result);
    EXPECT_EQ(AproxChyba, c.chyba);
}

INSTANTIATE_TEST_SUITE_P(Cases, Aprox1DTest, ::testing::Values(
    Aprox1Case{0, 10, 5, 100, 200, 150, false},
    Aprox1Case{0, 10, 15, 100, 200, 250, false},   // extrapolates without complaint
    Aprox1Case{0, 10, -5, 100, 200, 50, false},
    Aprox1Case{10, 0, 5, 200, 100, 150, false},    // reversed interval
    Aprox1Case{3, 3, 7, 5, 5, 5, false},           // zero width, equal values
    Aprox1Case{3, 3, 7, 5, 6, 5, true}));          // zero width, different values: y1 and the flag

TEST(Aprox2D, BilinearInOneCell) {
    EXPECT_DOUBLE_EQ(Aprox2D(0, 10, 5, 0, 10, 0, 20, 10, 20, 30), 15.0);
    EXPECT_FALSE(AproxChyba);
}

TEST(Aprox2D, DegenerateCells) {
    // zero-width x with differing values in the second row
    Aprox2D(1, 1, 5, 2, 2, 0, 10, 5, 3, 4);
    EXPECT_TRUE(AproxChyba);
    // zero-width y with different row values: result is r1
    EXPECT_DOUBLE_EQ(Aprox2D(0, 10, 5, 0, 10, 4, 4, 7, 20, 30), 5.0);
    EXPECT_TRUE(AproxChyba);
    // all degenerate but equal values yield that value
    EXPECT_DOUBLE_EQ(Aprox2D(1, 1, 9, 7, 7, 2, 2, 9, 7, 7), 7.0);
    EXPECT_FALSE(AproxChyba);
}

TEST(Aprox, SuccessfulCallClearsFlag) {
    Aprox1D(3, 3, 7, 5, 6);
    ASSERT_TRUE(AproxChyba);
    Aprox1D(0, 10, 5, 100, 200);
    EXPECT_FALSE(AproxChyba);
    Aprox1D(3, 3, 7, 5, 6);
    Aprox2D(0, 10, 5, 0, 10, 0, 20, 10, 20, 30);
    EXPECT_FALSE(AproxChyba);
}

TEST(Znamenko, Signs) {
    EXPECT_EQ(Znamenko(2.5), 1);
    EXPECT_EQ(Znamenko(-1e-300), -1);
    EXPECT_EQ(Znamenko(0.0), 0);
    EXPECT_EQ(Znamenko(-0.0), 0);
}

TEST(TretiOdmocnina, SignedCubeRoot) {
    EXPECT_NEAR(TretiOdmocnina(-27), -3.0, 1e-12);
    EXPECT_NEAR(TretiOdmocnina(8), 2.0, 1e-12);
    EXPECT_EQ(TretiOdmocnina(0), 0.0);
    EXPECT_NEAR(TretiOdmocnina(1e-9), 1e-3, 1e-15);
}
