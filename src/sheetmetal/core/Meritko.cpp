#include "Meritko.h"

#include "common/core/Numbers.h"
#include "sheetmetal/core/Desetina.h"

#include <cmath>

namespace mervik::sheetmetal {

namespace {
std::string cislo(double n) {
    std::string s = PisCislo(n, 1);
    if (!s.empty() && s.back() == '0') s.resize(s.size() - 2);
    return s;
}
} // namespace

bool MeritkoPlati(double n1, double n2) {
    // a number beyond the longest length would not fit the caption either
    return n1 > 0 && n2 > 0 && n1 <= kMezDelky && n2 <= kMezDelky && std::isfinite(n1 / n2);
}

std::string PopisMeritka(double n1, double n2) { return "M " + cislo(n1) + ":" + cislo(n2); }

double FaktorMeritka(double n1, double n2) { return n1 / n2; }

} // namespace mervik::sheetmetal
