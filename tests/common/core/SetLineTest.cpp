// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/core/SetLine.h"

#include "common/core/Cp1250.h"

#include <gtest/gtest.h>

using namespace mervik;

// Checks that SetLine puts blanks between the label and the value to fill a line of 78 characters.
TEST(SetLine, FitsTo78Characters) {
    std::string l = SetLine("Zatížení lana:", "12.345", "kN   ");
    EXPECT_EQ(DelkaZnaku(l), 78u);
    EXPECT_EQ(l, "Zatížení lana:" + std::string(52, ' ') + "12.345 kN   ");
}

TEST(SetLine, NothingIsCutWhenTooLong) {
    // a 70-character label and a 10-character value leave no room for blanks
    std::string label(70, 'a');
    std::string l = SetLine(label, "1234567890", "mm   ");
    EXPECT_EQ(l, label + "1234567890 mm   ");
    std::string czech = "Č" + std::string(69, 'a');
    // 70 for the label, 10 for the value, one blank and 5 for the unit make 86; counted in bytes
    // it would be 87, as Č takes two.
    EXPECT_EQ(DelkaZnaku(SetLine(czech, "1234567890", "mm   ")), 86u);
}

TEST(SetLine, EmptyValueAndUnit) {
    std::string l = SetLine("Popis", "", "");
    EXPECT_EQ(l, "Popis" + std::string(72, ' ') + " ");
    EXPECT_EQ(l.size(), 78u);
}
