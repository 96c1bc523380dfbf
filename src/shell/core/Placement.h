// Where the calculator windows open: left-aligned with the main window, the
// top edge on the lower edge of its picture band.
#pragma once

namespace mervik::shell {

struct Poloha {
    int left = 0;
    int top = 0;
    bool operator==(const Poloha&) const = default;
};

// outerHeight - clientHeight is the main window's caption, menu and frame.
Poloha UmisteniOkna(Poloha main, int outerHeight, int clientHeight, int panelHeight);

// The inverse: the main window's position from a stored calculator position.
Poloha PolohaHlavnihoOkna(Poloha calculator, int outerHeight, int clientHeight, int panelHeight);

} // namespace mervik::shell
