// SPDX-License-Identifier: GPL-3.0-or-later
// Cutting a length to a tenth of a millimetre, the way every stored result
// of the sheet-metal calculators is kept.
#pragma once

namespace mervik::sheetmetal {

// Towards zero to 0.1 (12.38 -> 12.3, -0.35 -> -0.3). A value that is a
// tenth in decimal but lands a hair below it in binary (198.1 x 10 =
// 1980.9999...) counts as that tenth: the value x 10 is first taken to the
// 12 significant digits the reals carry. Infinity and NaN pass unchanged.
double OrizniNaDesetinu(double x);

// Largest magnitude [mm] a result may have: beyond it a tenth no longer
// fits in the 12 digits, and the number would not fit a label either.
inline constexpr double kMezDelky = 1e10;

// True when the value is finite and within kMezDelky.
bool VRozsahu(double x);

inline const char* kMimoRozsah = "Zadané hodnoty jsou mimo rozsah výpočtu.";

} // namespace mervik::sheetmetal
