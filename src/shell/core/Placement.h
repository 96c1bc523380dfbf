// SPDX-License-Identifier: GPL-3.0-or-later
// Where the calculator windows open: left-aligned with the main window, the
// top edge on the lower edge of its picture band.
#pragma once

#include <vector>

namespace mervik::shell {

struct Poloha {
    int left = 0;
    int top = 0;
    bool operator==(const Poloha&) const = default;
};

// A rectangle of the desktop, as a screen's available area.
struct Plocha {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// outerHeight - clientHeight is the main window's caption, menu and frame.
// Positions come from the settings file and may be anything: the sums are
// taken in 64 bits and end at the limits of int.
Poloha UmisteniOkna(Poloha main, int outerHeight, int clientHeight, int panelHeight);

// The inverse: the main window's position from a stored calculator position.
Poloha PolohaHlavnihoOkna(Poloha calculator, int outerHeight, int clientHeight, int panelHeight);

// A frame of the given size at p, moved onto the screen it overlaps most
// (none: the nearest one) so that the whole frame is visible; a frame larger
// than the screen shows its top-left corner. Without screens p stays.
Poloha NaObrazovku(Poloha p, int width, int height, const std::vector<Plocha>& screens);

} // namespace mervik::shell
