#include "shell/core/Placement.h"

#include <gtest/gtest.h>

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
