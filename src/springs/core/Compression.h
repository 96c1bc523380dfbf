// SPDX-License-Identifier: GPL-3.0-or-later
// The design and check core shared by all three spring kinds, and the whole
// compression spring computation with its evaluations.
#pragma once

#include "springs/core/DataPruziny.h"
#include "springs/core/Materials.h"

#include <array>
#include <string>

namespace mervik::springs {

// Permissible compression ratio [%] against buckling; entry j holds for a
// slenderness L0/D up to 0.5 * (j + 1).
extern const std::array<double, 17> VzpernaMezObrobene;
extern const std::array<double, 15> VzpernaMezNeobrobene;

// The design loop stops after this many rounds with a warning.
inline constexpr int MaxKolNavrhu = 100;
std::string ZpravaNeustalenehoPrumeru(int kol);

// Completes D, D1, D2 and i from the given one and d.
VysledekVypoctu UrciRozmery(DataPruziny& data);

// Design core: wire diameter rounded up to the series, the rate, L0 and Nc.
// data.Rm takes the Rm of the chosen diameter (the window shows it in the Rm
// field); TauDm and Tau8odh stay those of the Rm the computation started with.
// On a refusal data is left as it was.
VysledekVypoctu VypNavrh(DataPruziny& data, const TabulkaPevnosti& PevnostDratu, DruhPruziny druh,
                         int maxKol = MaxKolNavrhu);

// Check core: the forces of a given spring. On a refusal data is left as it was.
VysledekVypoctu VypKontr(DataPruziny& data);

// -1 when the slenderness lies beyond the table.
double UrciBezpVyb(double stpo, OpernePlochy plochy);

// The whole compression computation on data as read from the tab; F0 is set to 0.
// On a refusal data is left as it was.
VysledekVypoctu VypocetTlacna(DataPruziny& data, const TabulkaPevnosti& PevnostDratu, TypVypoctu typ,
                              OpernePlochy plochy);

enum class Barva { Normalni, Zelena, Cervena, Zluta };

struct Verdikt {
    std::string text;
    Barva barva = Barva::Normalni;
};

inline constexpr const char* Vyhovuje = "VYHOVUJE";
inline constexpr const char* Nevyhovuje = "NEVYHOVUJE";

// The five evaluation rows of the compression tab (label names in brackets).
struct Hodnoceni1 {
    std::string MinZavitu; // Label45: "2" or "3"
    Verdikt Zavity;        // Label46
    std::string ZnakZkusebni; // Label49
    Verdikt Zkusebni;         // Label50
    std::string Roztec;    // Label52
    Verdikt RoztecVerdikt; // Label53
    Verdikt Vzper;         // Label56
    std::string ZnakMezni; // Label144
    Verdikt Mezni;         // Label146
};

Hodnoceni1 Zhodnoceni1(const DataPruziny& data);

} // namespace mervik::springs
