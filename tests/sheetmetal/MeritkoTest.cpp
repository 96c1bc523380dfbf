// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheetmetal/core/Meritko.h"

#include <gtest/gtest.h>

using namespace mervik::sheetmetal;

TEST(Scale, Caption) {
    EXPECT_EQ(PopisMeritka(1, 1), "M 1:1");
    EXPECT_EQ(PopisMeritka(1, 5), "M 1:5");
    EXPECT_EQ(PopisMeritka(2.5, 1), "M 2.5:1");
    EXPECT_EQ(PopisMeritka(10, 1), "M 10:1");
    // the numbers as given, not cut to one decimal
    EXPECT_EQ(PopisMeritka(1, 2.25), "M 1:2.25");
}

TEST(Scale, TinyNumbersKeepTheirDigits) {
    const struct {
        double n;
        const char* text;
    } cases[] = {
        {0.01, "0.01"}, {0.05, "0.05"}, {0.001, "0.001"}, {1e-10, "0.0000000001"}, {0.3, "0.3"},
        {1.0 / 3, "0.333333333333"}, // 12 significant digits, not 17
        {100, "100.0"},  {1e10, "10000000000.0"}, {2.5, "2.5"}, {12.125, "12.125"},
    };
    for (const auto& c : cases) EXPECT_EQ(PisCisloMeritka(c.n), c.text) << c.n;
    EXPECT_EQ(PopisMeritka(0.01, 1), "M 0.01:1");
    EXPECT_EQ(PopisMeritka(1, 0.001), "M 1:0.001");
    EXPECT_EQ(PopisMeritka(1e-10, 1e10), "M 0.0000000001:10000000000");
}

TEST(Scale, Factor) {
    EXPECT_EQ(FaktorMeritka(1, 2), 0.5);
    EXPECT_EQ(FaktorMeritka(5, 2), 2.5);
}

TEST(Scale, OnlyNumbersInRangeWithAFiniteFactor) {
    EXPECT_TRUE(MeritkoPlati(1, 2));
    EXPECT_TRUE(MeritkoPlati(0.5, 100));
    EXPECT_FALSE(MeritkoPlati(0, 5));
    EXPECT_FALSE(MeritkoPlati(5, 0));
    EXPECT_FALSE(MeritkoPlati(-1, 2));
    EXPECT_FALSE(MeritkoPlati(1, -2));
    EXPECT_FALSE(MeritkoPlati(1, 1e-320)); // the factor would be infinite
    EXPECT_FALSE(MeritkoPlati(2e10, 1));   // its caption would not fit the window
}

TEST(Scale, ZeroGoesBackToOneToOneAndWhatCannotBeShownIsRefused) {
    const struct {
        double n1, n2;
        Posudek posudek;
    } cases[] = {
        {1, 1, Posudek::Plati},
        {1e-10, 1e-10, Posudek::Plati},
        {1e10, 1e10, Posudek::Plati},
        {1e-10, 1e10, Posudek::Plati}, // every result shows 0.000, and says so
        {1e10, 0.1, Posudek::Plati},   // k = 1e11: a tenth is just in range
        {1e10, 0.09, Posudek::MimoRozsah},
        {1e10, 1e-10, Posudek::MimoRozsah}, // every scaled result out of range
        {1, 1e-11, Posudek::MimoRozsah},
        {1e-11, 1, Posudek::MimoRozsah}, // its caption would need a row of zeros
        {4.9e-324, 1, Posudek::MimoRozsah},
        {1e300, 1, Posudek::MimoRozsah},
        {0, 5, Posudek::Nula},
        {5, -0.0, Posudek::Nula},
        {-1e300, 1e300, Posudek::Nula},
    };
    for (const auto& c : cases) EXPECT_EQ(PosudMeritko(c.n1, c.n2), c.posudek) << c.n1 << " : " << c.n2;
}
