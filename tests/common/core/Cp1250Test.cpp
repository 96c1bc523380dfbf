// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/core/Cp1250.h"

#include <gtest/gtest.h>

using namespace mervik;

// Checks that text keeps its content on the way between UTF-8 and code page 1250 in both
// directions, and that lengths are counted in characters, not bytes.
TEST(Cp1250, EveryCzechLetterRoundTrips) {
    const std::string czech = "ÁáČčĎďÉéĚěÍíŇňÓóŘřŠšŤťÚúŮůÝýŽž";
    const std::string bytes = Utf8ToCp1250(czech);
    ASSERT_EQ(bytes.size(), DelkaZnaku(czech));
    EXPECT_EQ(Cp1250ToUtf8(bytes), czech);
    // a few fixed byte values of the code page
    EXPECT_EQ(static_cast<unsigned char>(Utf8ToCp1250("ř")[0]), 0xF8);
    EXPECT_EQ(static_cast<unsigned char>(Utf8ToCp1250("Š")[0]), 0x8A);
    EXPECT_EQ(static_cast<unsigned char>(Utf8ToCp1250("ů")[0]), 0xF9);
}

TEST(Cp1250, AllMappedBytesRoundTrip) {
    for (int b = 0; b < 256; ++b) {
        std::string one(1, static_cast<char>(b));
        std::string utf8 = Cp1250ToUtf8(one);
        if (utf8 == "\xEF\xBF\xBD") continue; // unused byte
        EXPECT_EQ(Utf8ToCp1250(utf8), one) << b;
    }
}

TEST(Cp1250, UnmappableBecomesQuestionMark) {
    // The euro sign has its own byte here, 0x80, so only a letter outside the code page turns into
    // a question mark. The literal is split because b is a hex digit and would join the escape.
    EXPECT_EQ(Utf8ToCp1250("a€b"), std::string("a\x80" "b"));
    EXPECT_EQ(Utf8ToCp1250("π"), "?");
}

TEST(Cp1250, LengthCountsCharacters) {
    EXPECT_EQ(DelkaZnaku("Zatížení"), 8u);
    EXPECT_EQ(DelkaZnaku(""), 0u);
    EXPECT_EQ(DelkaZnaku("\xC3"), 1u); // cut sequence counts as one replacement
}
