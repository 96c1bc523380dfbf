// SPDX-License-Identifier: GPL-3.0-or-later
// Check of a steel wire rope of a crane or hoist: rope load, efficiency of
// the reeving, achieved and required safety factor.
#pragma once

#include <optional>
#include <string>

namespace mervik::ropes {

struct ZadaniLana {
    bool obrazek2 = false; // the drum is the first pulley
    double eta = 0.96;     // efficiency of one pulley
    double deltaK = 0.0;   // addition for alternating bending
    double f = 1.0;        // factor for an overload protection
    double k = 3.5;        // basic safety factor
    double Q = 1000.0;     // mass of the rated load [kg]
    double G = 100.0;      // own mass of the parts lifted with it [kg]
    double Fp = 100.0;     // nominal strength of the rope [kN]
    long long i = 1;       // branches of the reeving
    long long n = 4;       // load-bearing sections in one branch
};

// Every step as it was stored.
struct VysledkyLana {
    double kp = 0;          // required safety factor
    double p = 0;           // eta^n
    double jednaMinusP = 0; // 1 - p
    double jmenovatel = 0;  // (1 - eta) * n
    double etac = 0;        // total efficiency of the reeving
    double F = 0;           // rope load [kN]
    double kc = 0;          // achieved safety factor
    bool vyhovuje = false;
};

struct VypocetLana {
    std::optional<VysledkyLana> vysledky;
    std::string chyba; // Czech, when there are no results
};

VypocetLana SpoctiLano(const ZadaniLana& z);

// Adequate when the achieved factor is at least the required one.
bool Vyhovuje(double kc, double kp);
const char* Hodnoceni(double kc, double kp);

// A count whose field reads "0" becomes "1". True when one was replaced.
bool KontrolaZad(std::string& pocvet, std::string& pocpru);

inline const char* kChybaZadani = "Chyba v zadaných hodnotách. Zkontroluj zadání !";
inline const char* kNulovaHmotnost =
    "Součet hmotností břemena a zvedaných částí je nulový, bezpečnost lana nelze určit. Zkontroluj zadání !";
inline const char* kMimoRozsah = "Zadané hodnoty jsou mimo rozsah výpočtu. Zkontroluj zadání !";
inline const char* kVyhovuje = "Dosažený souč. bezp. je větší nebo roven požadovanému => VYHOVUJE";
inline const char* kNevyhovuje = "Dosažený souč. bezpečnosti je menší než požadovaný => NEVYHOVUJE";

} // namespace mervik::ropes
