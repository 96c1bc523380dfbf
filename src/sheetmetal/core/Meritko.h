// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing scale n1 : n2 shared by both sheet-metal calculators: every
// scaled result is the full-size value times k = n1 / n2.
#pragma once

#include "sheetmetal/core/Desetina.h"

#include <string>

namespace mervik::sheetmetal {

struct Meritko {
    double n1 = 1, n2 = 1;
    double k = 1;
};

// The numbers of a scale lie between these: a smaller one could not be
// written out in its caption, a larger one not shown in it either.
inline constexpr double kNejmensiCisloMeritka = 1e-10;
inline constexpr double kNejvetsiCisloMeritka = kMezDelky;
// Beyond this factor even a tenth of a millimetre, the least length a
// result can have, would be out of range once scaled.
inline constexpr double kNejvetsiFaktor = kMezDelky / 0.1;

enum class Posudek {
    Plati,
    // a number zero or below: the scale goes back to 1 : 1
    Nula,
    // a number or the factor out of range: the scale is refused
    MimoRozsah,
};
Posudek PosudMeritko(double n1, double n2);

// A scale that can be used as it is.
bool MeritkoPlati(double n1, double n2);

// A number of the scale as it was given: one decimal, more where the number
// has them (0.01 stays 0.01), up to the 12 significant digits it carries.
std::string PisCisloMeritka(double n);

// "M 1:5", "M 2.5:1", "M 0.01:1": each number as PisCisloMeritka writes it,
// a trailing ".0" dropped.
std::string PopisMeritka(double n1, double n2);

// n1 / n2.
double FaktorMeritka(double n1, double n2);

} // namespace mervik::sheetmetal
