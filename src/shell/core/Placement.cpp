// SPDX-License-Identifier: GPL-3.0-or-later
#include "Placement.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace mervik::shell {

namespace {

// Calculates window positions from plain numbers, with no shared state. One pair of functions
// converts between the main window's position and a calculator's; NaObrazovku picks the best
// screen for a frame and moves the frame onto it. Results pass through naInt, so an extreme
// position ends at a limit of int instead of wrapping.
int naInt(std::int64_t v) { return static_cast<int>(std::clamp<std::int64_t>(v, INT_MIN, INT_MAX)); }

// How far apart two ranges are along one axis; negative: how much they overlap.
std::int64_t odstup(std::int64_t a, std::int64_t aLen, std::int64_t b, std::int64_t bLen) {
    // Ranges 0 to 100 and 80 to 180 give 80 - 100 = -20, an overlap of 20.
    return std::max(a, b) - std::min(a + aLen, b + bLen);
}

} // namespace

Poloha UmisteniOkna(Poloha main, int outerHeight, int clientHeight, int panelHeight) {
    return {main.left, naInt(std::int64_t{main.top} + outerHeight + panelHeight - clientHeight)};
}

Poloha PolohaHlavnihoOkna(Poloha calculator, int outerHeight, int clientHeight, int panelHeight) {
    return {calculator.left, naInt(std::int64_t{clientHeight} + calculator.top - outerHeight - panelHeight)};
}

Poloha NaObrazovku(Poloha p, int width, int height, const std::vector<Plocha>& screens) {
    if (screens.empty()) return p;
    const std::int64_t w = std::max(width, 0), h = std::max(height, 0);
    // the most overlap first, then the shortest distance
    auto mira = [&](const Plocha& s) {
        const std::int64_t dx = odstup(p.left, w, s.left, s.width);
        const std::int64_t dy = odstup(p.top, h, s.top, s.height);
        // Both factors are negative, so the overlap area is negated to make a larger one score
        // lower: -20 and -50 give -1000. Screens without overlap score 0 or more and lose to it.
        if (dx < 0 && dy < 0) return -(dx * dy);
        return std::max<std::int64_t>(dx, 0) + std::max<std::int64_t>(dy, 0);
    };
    const Plocha& s = *std::min_element(screens.begin(), screens.end(),
                                        [&](const Plocha& a, const Plocha& b) { return mira(a) < mira(b); });
    auto osa = [](std::int64_t pos, std::int64_t len, std::int64_t start, std::int64_t size) {
        // The outer max wins when the frame is longer than the screen, which keeps its start
        // visible. With start 0, size 1000 and length 300, position 900 becomes 700.
        return naInt(std::max(start, std::min(pos, start + size - len)));
    };
    return {osa(p.left, w, s.left, s.width), osa(p.top, h, s.top, s.height)};
}

} // namespace mervik::shell
