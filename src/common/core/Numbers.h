// SPDX-License-Identifier: GPL-3.0-or-later
// Reading typed numbers and writing them back, the same way in every window.
#pragma once

#include <string>
#include <string_view>

namespace mervik {

// Reads the leading number of a typed text: blanks, optional sign, digits,
// optional "." with digits, optional exponent. The point is the only decimal
// separator; anything else (a comma too) ends the number. A text without a
// leading number, or one outside the range of a double, reads as 0.
double CtiCislo(std::string_view text);

// True when the text starts with a number CtiCislo would take (after blanks).
bool ZacinaCislem(std::string_view text);

// The whole-number variant for counts and tooth numbers: the leading digits
// after blanks and an optional sign; 0 when there are none or when the value
// does not fit a long long.
long long CtiCele(std::string_view text);

// Fixed point with the given decimals, "." as separator, no grouping.
// Exact binary halves round away from zero (0.125 -> "0.13"); a result
// that shows only zeros carries no minus sign. With width > 0 the text is
// right-aligned with blanks to at least that width, never cut.
// Infinity and NaN have no place on screen: they write as "0".
std::string PisCislo(double value, int decimals, int width = 0);

// The largest magnitude a field or a result shows: beyond the 11 to 12
// significant digits the calculations carry, a number is out of range
// rather than a row of dozens of digits.
inline constexpr double kNejvetsiHodnota = 1e12;
bool VejdeSe(double value);

// Round to the nearest whole number, halves to the even neighbour.
double Round(double x);
// Whole part, towards zero.
double Trunc(double x);

// Parses a whole text as a whole number in decimal (optional minus sign);
// false when anything else is in it or it does not fit.
bool CtiCeleStriktne(std::string_view text, long long& out);

} // namespace mervik
