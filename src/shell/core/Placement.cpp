#include "Placement.h"

namespace mervik::shell {

Poloha UmisteniOkna(Poloha main, int outerHeight, int clientHeight, int panelHeight) {
    return {main.left, main.top + outerHeight + panelHeight - clientHeight};
}

Poloha PolohaHlavnihoOkna(Poloha calculator, int outerHeight, int clientHeight, int panelHeight) {
    return {calculator.left, clientHeight + calculator.top - outerHeight - panelHeight};
}

} // namespace mervik::shell
