// SPDX-License-Identifier: GPL-3.0-or-later
// Linear and bilinear interpolation between table values, sign and cube root.
#pragma once

namespace mervik {

// Set by Aprox1D / Aprox2D when an interval of zero width has two different
// values; cleared on every entry. Read it right after the call.
extern bool AproxChyba;

// The value at x of the line through (x1, y1) and (x2, y2); extrapolates
// outside the interval.
double Aprox1D(double x1, double x2, double x, double y1, double y2);

// Bilinear value at (x, y): z11 at (x1, y1), z21 at (x2, y1), z12 at (x1, y2),
// z22 at (x2, y2).
double Aprox2D(double x1, double x2, double x, double z11, double z21,
               double y1, double y2, double y, double z12, double z22);

int Znamenko(double x);

// Signed real cube root through exp and ln; 0 for 0.
double TretiOdmocnina(double x);

} // namespace mervik
