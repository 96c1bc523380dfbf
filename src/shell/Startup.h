// Creating every window of the suite once, in a fixed order.
#pragma once

namespace mervik {

// Creates the main window first, then every calculator and dialog, and
// joins the calculators to the main window's buttons and menu.
void VytvorOkna();

} // namespace mervik
