// The drawing scale n1 : n2 shared by both sheet-metal calculators: every
// scaled result is the full-size value times k = n1 / n2.
#pragma once

#include <string>

namespace mervik::sheetmetal {

struct Meritko {
    double n1 = 1, n2 = 1;
    double k = 1;
};

// Both numbers above zero and no larger than the longest length a result
// may have (kMezDelky), with a factor that is a number; anything else is
// refused and the scale goes back to 1 : 1.
bool MeritkoPlati(double n1, double n2);

// "M 1:5", "M 2.5:1": each number with one decimal, a trailing ".0" dropped.
std::string PopisMeritka(double n1, double n2);

// n1 / n2.
double FaktorMeritka(double n1, double n2);

} // namespace mervik::sheetmetal
