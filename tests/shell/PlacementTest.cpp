// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/core/Placement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <vector>

using namespace mervik::shell;

TEST(Placement, CalculatorTopIsOnTheLowerEdgeOfThePictureBand) {
    // frame 30 px above the client area: caption, menu and border
    auto p = UmisteniOkna({120, 80}, 205, 175, 92);
    EXPECT_EQ(p, (Poloha{120, 80 + 30 + 92}));
}

TEST(Placement, InverseGivesTheMainWindowBack) {
    for (Poloha main : {Poloha{0, 0}, Poloha{120, 80}, Poloha{-40, 900}}) {
        auto calc = UmisteniOkna(main, 213, 175, 92);
        EXPECT_EQ(PolohaHlavnihoOkna(calc, 213, 175, 92), main);
    }
}

TEST(Placement, PositionsNearTheLimitsOfIntDoNotOverflow) {
    const long long cases[] = {INT_MAX, INT_MAX - 100, INT_MIN, INT_MIN + 100, 0};
    auto expected = [](long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); };
    for (long long top : cases) {
        const Poloha p{static_cast<int>(top), static_cast<int>(top)};
        EXPECT_EQ(UmisteniOkna(p, 213, 175, 92).top, expected(top + 213 + 92 - 175)) << top;
        EXPECT_EQ(PolohaHlavnihoOkna(p, 213, 175, 92).top, expected(175 + top - 213 - 92)) << top;
        EXPECT_EQ(PolohaHlavnihoOkna(p, 213, 175, 92).left, p.left);
    }
}

TEST(Placement, FrameIsPutOnTheScreen) {
    const std::vector<Plocha> one{{0, 0, 1280, 1024}};
    // a second screen right of the first, a little lower
    const std::vector<Plocha> two{{0, 0, 1280, 1024}, {1280, 100, 1920, 1080}};
    const struct {
        Poloha p;
        int w, h;
        const std::vector<Plocha>* screens;
        Poloha expected;
    } cases[] = {
        {{40, 160}, 341, 213, &one, {40, 160}},             // on screen: unchanged
        {{30000, 30000}, 341, 213, &one, {939, 811}},       // far off: bottom-right corner
        {{-30000, -5}, 341, 213, &one, {0, 0}},
        {{1200, 900}, 341, 213, &one, {939, 811}},          // partly off
        {{INT_MAX, INT_MIN}, 341, 213, &one, {939, 0}},
        {{10, 10}, 2000, 2000, &one, {0, 0}},               // larger than the screen
        {{1300, 50}, 341, 213, &two, {1300, 100}},          // mostly on the second one
        {{1200, 500}, 341, 213, &two, {1280, 500}},         // overlaps the second one more
        {{1100, 500}, 341, 213, &two, {939, 500}},          // overlaps the first one more
        {{5000, 600}, 341, 213, &two, {2859, 600}},
        {{30000, 30000}, 341, 213, &two, {2859, 967}},      // nearest: the second one
        {{-500, 2000}, 341, 213, &two, {0, 811}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NaObrazovku(c.p, c.w, c.h, *c.screens), c.expected) << c.p.left << "," << c.p.top;
    EXPECT_EQ(NaObrazovku({30000, 30000}, 341, 213, {}), (Poloha{30000, 30000}));
}
