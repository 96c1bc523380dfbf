// SPDX-License-Identifier: GPL-3.0-or-later
// The result label texts and the printed reports of the three spring kinds.
// Reports are built from the texts the window shows: the input fields as
// rewritten after reading, the result labels and the evaluation labels.
#pragma once

#include "common/core/SetLine.h"
#include "springs/core/Compression.h"
#include "springs/core/DataPruziny.h"
#include "springs/core/Tension.h"

#include <string>

namespace mervik::springs {

// The texts of the result labels (L1..., L2..., L3...), with the decimals of
// the window; mdv is empty in the check mode.
struct TextyVysledku {
    std::string f1, f8, f9, fdos;
    std::string tau8v, tau8, tau0;
    std::string c, stpo, cz, pz;
    std::string l0, l1, l8, l9, ldos, lmf, lz, ldrt;
    std::string vd, vd1, vd2, mdv, mdn, i, t, vk, fvl, postl, o, ko;
};

TextyVysledku UrciTextyVysledku(const DataPruziny& data, TypVypoctu typ);

// The input side of a report: the mode and choices that decide which fields
// are shown, and the field texts of the active tab (E1pf1 -> pf1, ...).
struct VstupyReportu {
    TypVypoctu typ = TypVypoctu::Navrh;
    Rozmer zadanyRozmer = Rozmer::D;
    OpernePlochy plochy = OpernePlochy::Obrobene; // compression only
    int typOka = 0;                               // tension kinds only
    std::string pf0, pf1, pf8, pl0, pl1, pl8, ph;
    std::string pvd, pvd1, pvd2, pmd, ppv;
    std::string nz, zo, pcz;
    std::string rm, g, ro, ko; // ko: the E2ko field (tension without preload)
    std::string material;      // the entry selected in the tab's material list
};

// TauDm: the value of the last computation.
ReportLines TiskniTlacna(const VstupyReportu& vstupy, const TextyVysledku& vysledky, const Hodnoceni1& hodnoceni,
                         double TauDm);
ReportLines TiskniTazna1(const VstupyReportu& vstupy, const TextyVysledku& vysledky,
                         const HodnoceniTazne& hodnoceni, double TauDm);
ReportLines TiskniTazna2(const VstupyReportu& vstupy, const TextyVysledku& vysledky,
                         const HodnoceniTazne& hodnoceni, double TauDm);

} // namespace mervik::springs
