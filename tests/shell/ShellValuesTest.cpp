// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/core/ShellValues.h"
#include "shell/core/ZkusebniStranka.h"

#include <gtest/gtest.h>

using namespace mervik;
using namespace mervik::shell;

struct DateCase {
    int year, month, day;
    long long flag;
    bool shown;
};

class ReminderTest : public ::testing::TestWithParam<DateCase> {};

TEST_P(ReminderTest, LaterThanTheFirstOfAugust2001AndNotSuppressed) {
    const auto& c = GetParam();
    HodnotyShellu v;
    v.Nezobrazovat = c.flag;
    EXPECT_EQ(UkazUpozorneni(v, c.year, c.month, c.day), c.shown)
        << c.year << "-" << c.month << "-" << c.day << " flag " << c.flag;
}

INSTANTIATE_TEST_SUITE_P(Shell, ReminderTest,
                         ::testing::Values(DateCase{2001, 7, 31, 0, false}, DateCase{2001, 8, 1, 0, false},
                                           DateCase{2001, 8, 2, 0, true}, DateCase{2001, 12, 1, 0, true},
                                           DateCase{2002, 1, 1, 0, true}, DateCase{2000, 12, 31, 0, false},
                                           DateCase{2026, 5, 4, 0, true}, DateCase{2026, 5, 4, 1, false},
                                           // any other value than 0 suppresses it too
                                           DateCase{2026, 5, 4, 5, false}));

TEST(TestPage, SeventyLinesWithTheRulerAndTheNumberedTail) {
    const ReportLines l = ZkusebniStranka();
    ASSERT_EQ(l.size(), 70u);
    EXPECT_EQ(l[0], "Zkušební stránka výstupu na tiskárnu z programu Mervik");
    EXPECT_EQ(l[1], "");
    EXPECT_EQ(l[7], "NEPROPORCIONÁLNÍ font, např. Courier");
    EXPECT_EQ(l[9], "Pokud se tato stránka nevytiskne celá, nebo chybně formátovaná,");
    EXPECT_EQ(l[10], "je nutné upravit velikost fontu, nebo zvolit jiný font");
    EXPECT_EQ(l[12], "         11111111112222222222333333333344444444445555555555666666666677777777778");
    EXPECT_EQ(l[13], "12345678901234567890123456789012345678901234567890123456789012345678901234567890");
    EXPECT_EQ(l[14], "");
    EXPECT_EQ(l[15], "Toto je řádek číslo 16");
    for (int n = 17; n <= 69; ++n) EXPECT_EQ(l[static_cast<size_t>(n - 1)], std::to_string(n));
    EXPECT_EQ(l[69], "Toto je řádek číslo 70");
    // the ruler's two lines: column c shows c's tens digit above its units digit
    for (size_t c = 9; c < 80; ++c) EXPECT_EQ((l[12][c] - '0') * 10 + (l[13][c] - '0'), static_cast<int>(c + 1) % 100);
}
