// SPDX-License-Identifier: GPL-3.0-or-later
// Creating every window of the suite once, in a fixed order.
#pragma once

namespace mervik {

class TFmrvbase;

// Creates the main window and joins every calculator and dialog to it; they
// are built when first needed. The caller owns the main window.
TFmrvbase* VytvorOkna();

} // namespace mervik
