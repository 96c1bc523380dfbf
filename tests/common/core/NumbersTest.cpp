#include "common/core/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace mervik;

struct ReadCase {
    const char* text;
    double value;
};

class CtiCisloTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(CtiCisloTest, ReadsLeadingNumber) {
    const auto& c = GetParam();
    EXPECT_DOUBLE_EQ(CtiCislo(c.text), c.value) << '"' << c.text << '"';
}

INSTANTIATE_TEST_SUITE_P(Table, CtiCisloTest, ::testing::Values(
    ReadCase{" -1.5e2x", -150.0}, ReadCase{"4,4", 4.0}, ReadCase{"abc", 0.0}, ReadCase{"", 0.0},
    ReadCase{"1e", 1.0}, ReadCase{"12.", 12.0}, ReadCase{"+3", 3.0}, ReadCase{"1e400", 0.0},
    ReadCase{"-1e400", 0.0}, ReadCase{"1e-400", 0.0}, ReadCase{"  100.04", 100.04},
    ReadCase{"2.5E-1", 0.25}, ReadCase{"1e+2", 100.0}, ReadCase{"-", 0.0}, ReadCase{".", 0.0},
    ReadCase{".5", 0.5}, ReadCase{"1.2.3", 1.2}, ReadCase{"7 mm", 7.0}, ReadCase{"\t8", 8.0},
    ReadCase{"--1", 0.0}, ReadCase{"0x10", 0.0}, ReadCase{"inf", 0.0}, ReadCase{"nan", 0.0}));

TEST(CtiCele, ReadsLeadingWholeNumber) {
    EXPECT_EQ(CtiCele(" 25"), 25);
    EXPECT_EQ(CtiCele("-4x"), -4);
    EXPECT_EQ(CtiCele("12.7"), 12);
    EXPECT_EQ(CtiCele("abc"), 0);
    EXPECT_EQ(CtiCele("99999999999999999999999"), 0);
}

TEST(CtiCeleStriktne, AcceptsOnlyWholeText) {
    long long v = 0;
    EXPECT_TRUE(CtiCeleStriktne("-12", v));
    EXPECT_EQ(v, -12);
    EXPECT_FALSE(CtiCeleStriktne("", v));
    EXPECT_FALSE(CtiCeleStriktne(" 1", v));
    EXPECT_FALSE(CtiCeleStriktne("1x", v));
    EXPECT_FALSE(CtiCeleStriktne("1.0", v));
    EXPECT_FALSE(CtiCeleStriktne("+1", v));
}

struct WriteCase {
    double value;
    int decimals;
    int width;
    const char* text;
};

class PisCisloTest : public ::testing::TestWithParam<WriteCase> {};

TEST_P(PisCisloTest, Writes) {
    const auto& c = GetParam();
    EXPECT_EQ(PisCislo(c.value, c.decimals, c.width), c.text);
}

INSTANTIATE_TEST_SUITE_P(Table, PisCisloTest, ::testing::Values(
    WriteCase{100.0, 1, 0, "100.0"}, WriteCase{98.5, 2, 0, "98.50"},
    WriteCase{0.125, 2, 0, "0.13"}, WriteCase{-0.125, 2, 0, "-0.13"},
    WriteCase{2.5, 0, 0, "3"}, WriteCase{0.5, 0, 0, "1"}, WriteCase{17.9375, 2, 0, "17.94"},
    WriteCase{0.1 + 0.2, 1, 0, "0.3"}, WriteCase{1.005, 2, 0, "1.00"},  // 1.005 lies below the half in binary
    WriteCase{-0.0, 2, 0, "0.00"}, WriteCase{-0.001, 2, 0, "0.00"}, WriteCase{-1.5, 1, 0, "-1.5"},
    WriteCase{3.14159, 3, 10, "     3.142"}, WriteCase{123456.789, 3, 6, "123456.789"},
    WriteCase{1e20, 2, 0, "100000000000000000000.00"}, WriteCase{9.999, 2, 0, "10.00"},
    WriteCase{0.0, 0, 3, "  0"}, WriteCase{std::numeric_limits<double>::infinity(), 2, 0, "0"},
    WriteCase{std::nan(""), 1, 4, "   0"}));

TEST(Rounding, RoundHalvesToEven) {
    EXPECT_EQ(Round(52.5), 52.0);
    EXPECT_EQ(Round(53.5), 54.0);
    EXPECT_EQ(Round(-2.5), -2.0);
    EXPECT_EQ(Round(2.6), 3.0);
    EXPECT_EQ(Trunc(-2.7), -2.0);
    EXPECT_EQ(Trunc(2.7), 2.0);
}
