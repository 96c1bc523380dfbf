// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/core/Numbers.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

using namespace mervik;

// Pins down how numbers are read from text and written to it. Tables of cases drive CtiCislo and
// PisCislo, and small tests cover whole numbers and rounding. PisCislo is also compared with
// PisPresne, a slow reference that rounds the exact decimal expansion digit by digit, over random
// values and the extremes of double. Written numbers round halves away from zero, whereas Round
// sends them to the even neighbour, so one cannot replace the other.
struct ReadCase {
    const char* text;
    double value;
};

class CtiCisloTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(CtiCisloTest, ReadsLeadingNumber) {
    const auto& c = GetParam();
    EXPECT_DOUBLE_EQ(CtiCislo(c.text), c.value) << '"' << c.text << '"';
}

// Reading stops at the first character that cannot continue the number, so "1e" gives 1 and "4,4"
// gives 4. Text without a leading number gives 0, and so do values too large or too small for a
// double.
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

// Unlike CtiCele, a leading blank, a plus sign or trailing text makes the call fail. The result
// comes back through v, which is checked only after a success.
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

// A half goes away from zero: 0.125 with two decimals gives 0.13. A result that rounds to zero
// loses its minus sign, infinity and NaN are written as 0, and the width pads on the left but does
// not cut a longer number.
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

// Exact halves with a carry, the smallest and largest magnitudes.
INSTANTIATE_TEST_SUITE_P(Halves, PisCisloTest, ::testing::Values(
    WriteCase{9.5, 0, 0, "10"}, WriteCase{-99.5, 0, 0, "-100"}, WriteCase{0.0625, 3, 0, "0.063"},
    WriteCase{-0.5, 0, 0, "-1"}, WriteCase{999.5, 0, 5, " 1000"}, WriteCase{-0.375, 2, 0, "-0.38"},
    WriteCase{0.4999999999999999, 0, 0, "0"}, WriteCase{-4.9e-324, 2, 0, "0.00"},
    WriteCase{0x1p-31, 30, 0, "0.000000000465661287307739257813"},
    WriteCase{0x1p-32, 30, 0, "0.000000000232830643653869628906"},
    WriteCase{1.5, -3, 0, "2"}, WriteCase{0.1, 45, 0, "0.100000000000000005551115123126"}));

namespace {

// The written value the slow, plain way: the whole exact expansion, rounded
// by hand.
std::string PisPresne(double value, int decimals, int width) {
    std::vector<char> buf(1500);
    const double mag = std::fabs(value);
    // The smallest double, 2^-1074, needs 1074 decimals, so 1100 write any finite value exactly.
    // With at most 309 digits before the point the text still fits the 1500 characters.
    auto res = std::to_chars(buf.data(), buf.data() + buf.size(), mag, std::chars_format::fixed, 1100);
    const std::string exact(buf.data(), res.ptr);
    const size_t point = exact.find('.');
    const std::string frac = exact.substr(point + 1);
    std::string kept = exact.substr(0, point) + frac.substr(0, static_cast<size_t>(decimals));
    // As the expansion is exact, the first dropped digit decides alone. For 9.999 with two
    // decimals kept is "999"; rounding up turns it into "000", k runs below 0 and a 1 goes in
    // front, giving "1000", which is split below into 10 and 00.
    if (frac[static_cast<size_t>(decimals)] >= '5') {
        int k = static_cast<int>(kept.size()) - 1;
        while (k >= 0 && kept[static_cast<size_t>(k)] == '9') kept[static_cast<size_t>(k--)] = '0';
        if (k >= 0) ++kept[static_cast<size_t>(k)];
        else kept.insert(kept.begin(), '1');
    }
    const size_t intLen = kept.size() - static_cast<size_t>(decimals);
    std::string ip = kept.substr(0, intLen);
    const size_t nz = ip.find_first_not_of('0');
    std::string text = nz == std::string::npos ? "0" : ip.substr(nz);
    if (decimals > 0) text += "." + kept.substr(intLen);
    // The sign is written only when some kept digit is not zero, so -0.001 with two decimals stays
    // "0.00".
    if (std::signbit(value) && kept.find_first_not_of('0') != std::string::npos) text.insert(text.begin(), '-');
    if (width > 0 && static_cast<int>(text.size()) < width) text.insert(0, static_cast<size_t>(width) - text.size(), ' ');
    return text;
}

} // namespace

// Values of every magnitude, halves and near-halves among them, against the
// plain way of writing them.
TEST(PisCislo, AgreesWithTheExactExpansion) {
    std::mt19937_64 rng(20);
    std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
    std::uniform_int_distribution<int> exponent(-40, 60), decimals(0, 12);
    for (int n = 0; n < 20000; ++n) {
        double v = std::ldexp(mantissa(rng), exponent(rng));
        const int d = decimals(rng);
        if (n % 3 == 0) v = std::round(v * std::pow(10.0, d) * 2) / 2 / std::pow(10.0, d); // near a half
        // An odd multiple of 2^-(d+1) ends in a 5 at decimal d+1, exactly on the half: 0.75 for d
        // = 1.
        if (n % 3 == 1) v = std::ldexp(std::round(std::ldexp(v, d + 1)), -(d + 1));       // an exact binary half
        ASSERT_EQ(PisCislo(v, d, n % 5), PisPresne(v, d, n % 5)) << std::hexfloat << v << " " << d;
    }
    for (double v : {1e300, -1.7976931348623157e308, 4.9e-324, 2.2250738585072014e-308})
        for (int d : {0, 2, 30}) EXPECT_EQ(PisCislo(v, d), PisPresne(v, d, 0)) << v << " " << d;
}
