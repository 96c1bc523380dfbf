#include "sheetmetal/core/Meritko.h"

#include <gtest/gtest.h>

using namespace mervik::sheetmetal;

TEST(Scale, Caption) {
    EXPECT_EQ(PopisMeritka(1, 1), "M 1:1");
    EXPECT_EQ(PopisMeritka(1, 5), "M 1:5");
    EXPECT_EQ(PopisMeritka(2.5, 1), "M 2.5:1");
    EXPECT_EQ(PopisMeritka(10, 1), "M 10:1");
    EXPECT_EQ(PopisMeritka(1, 2.25), "M 1:2.3");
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
    EXPECT_TRUE(MeritkoPlati(1e10, 1e-10));
    EXPECT_FALSE(MeritkoPlati(2e10, 1));   // its caption would not fit the window
}
