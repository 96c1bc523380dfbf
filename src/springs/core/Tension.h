// SPDX-License-Identifier: GPL-3.0-or-later
// Tension springs, without and with preload: the eye types, the computations
// that follow the shared design and check core, and the evaluations.
#pragma once

#include "springs/core/Compression.h"
#include "springs/core/DataPruziny.h"
#include "springs/core/Materials.h"

#include <array>
#include <string>

namespace mervik::springs {

struct TypOka {
    const char* nazev;       // item of RG2typoka / RG3typoka
    const char* predvolbaKo; // Ko preset on the tension tab
    bool maOko;              // false for "Bez závěsného oka"
    bool vztazenoKD;         // eye height refers to D instead of D2
    double koMin, koMax;     // recommended Ko
};

inline constexpr int PocetTypuOka = 7;
inline constexpr int BezOka = 6;
extern const std::array<TypOka, PocetTypuOka> TypyOka;

// Out-of-range indices are treated as the spring without eye.
const TypOka& VyberTypOka(int typ);

// The reference label after the Ko field of the tension tab (Label78).
std::string ReferenceKo(int typ);
// The label after the computed Ko of the preload tab (Label116).
std::string ReferenceKoKrat(int typ);

// The wire used by the eyes, added to the coiled length.
double PridavekOka(int typ, double d, double o);

// On a refusal data is left as it was.
VysledekVypoctu VypocetTazna1(DataPruziny& data, const TabulkaPevnosti& PevnostDratu, TypVypoctu typ,
                              int typOka);
VysledekVypoctu VypocetTazna2(DataPruziny& data, const TabulkaPevnosti& PevnostDratu, TypVypoctu typ,
                              int typOka);

inline constexpr const char* TextBezOka = "Pružina bez závěsného oka";

// The evaluation rows of a tension tab; label names as tension / with preload.
struct HodnoceniTazne {
    std::string MaxDelka;      // Label72 / Label188: the text shown for L9
    std::string Znak;          // Label128 / Label179
    Verdikt Delka;             // Label129 / Label180
    std::string Rozsah;        // Label131 (pitch) / Label182 (preload stress)
    Verdikt RozsahVerdikt;     // Label132 / Label183
    std::string RozsahKo;      // Label124 / Label137
    Verdikt KoVerdikt;         // Label133 / Label151
};

HodnoceniTazne Zhodnoceni2(const DataPruziny& data, int typOka);
HodnoceniTazne Zhodnoceni3(const DataPruziny& data, int typOka);

} // namespace mervik::springs
