// SPDX-License-Identifier: GPL-3.0-or-later
// The one set of spring quantities the window keeps for all three kinds:
// the active tab's fields are read into it, a computation fills the results.
#pragma once

#include <string>

namespace mervik::springs {

enum class DruhPruziny { Tlacna, Tazna, TaznaPredpeti };

enum class TypVypoctu { Navrh, Kontrola };

// Which coil dimension is given (the lock buttons): 0 D, 1 D1, 2 D2, 3 i.
enum class Rozmer { D = 0, D1 = 1, D2 = 2, I = 3 };

// End faces of a compression spring (RGoprpl): 0 ground, 1 unground.
enum class OpernePlochy { Obrobene = 0, Neobrobene = 1 };

struct DataPruziny {
    // Inputs [N], [mm], [MPa], [kg/m3]
    double F0 = 0, F1 = 0, F8 = 0;
    double L0 = 0, L1 = 0, L8 = 0, h = 0;
    double D = 0, D1 = 0, D2 = 0, i = 0;
    Rozmer ZadanyRozmer = Rozmer::D;
    double d = 0;
    double Nz = 0, Zo = 0, Nc = 0;
    double Rm = 0, PomerTauDm = 0, G = 0, ro = 0, PomerTau8 = 0;
    double Ko = 0;

    // Results
    double dv = 0, k = 0;
    double TauDm = 0, Tau8odh = 0, Tau8vyp = 0, Tau0 = 0;
    double c = 0, N = 0;
    double F9 = 0, L9 = 0;
    double Ldosed = 0, Fdosed = 0, LminZaklad = 0, Lminf = 0;
    double t = 0, vk = 0, stpo = 0, postl = 0, BezpVyb = 0, fvl = 0, Ldrt = 0;
    double o = 0, Lz = 0;
};

// What a computation hands back besides the filled DataPruziny.
struct VysledekVypoctu {
    bool ok = false;
    std::string chyba;    // Czech message when the computation was refused; then no result
    std::string varovani; // Czech warning that still leaves a result (the design loop bound)
    int kol = 0;          // rounds of the design loop; 0 in the check mode
};

} // namespace mervik::springs
