// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the chain window: input fields in, result labels out. The
// window copies its edits into PoleRetezu, lets these functions read and
// rewrite them, and copies the texts back.
#pragma once

#include "chains/core/Calculation.h"

#include <array>
#include <string>
#include <string_view>

namespace mervik::chains {

// The radio-group items, by input type.
extern const std::array<const char*, PocetTypuZadani> TypyZadani;

// The texts of the input edits, named as the edits; Rtz is the input type.
struct PoleRetezu {
    int Rtz = 0;
    std::string Om, Ov, Zm, Zv, I, Ap, Pp, Ozret, Hm1m, Rozcl, Sklou, Fpret, Psmer;
    std::string K1, K2, K3, K4, K5, K6, K7;
};

// The fields as a fresh start (or "Reset INI") fills them.
PoleRetezu VychoziPole();

// Which of Om, Ov, Zm, Zv and I the input type shows; the others are completed.
struct ViditelnaPole {
    bool Om = false, Ov = false, Zm = false, Zv = false, I = false;
};
ViditelnaPole ViditZadani(int typ);

// A whole-number field: the leading digits; what does not fit 32 bits reads 0.
int CtiZuby(std::string_view text);

// Reads every field except Ozret into the record and rewrites it: reals with
// three decimals, tooth counts as whole numbers. The record holds the values
// as read; reading the rewritten fields again gives the values as shown. A
// real out of range (VejdeSe) is left as typed.
VstupRetezu DosadHodnoty(PoleRetezu& pole);

// The zero test on a rewritten text: true when it has to become "1".
bool NulovyText(std::string_view text, bool celeCislo);

// Puts "1" into each zero field the test covers (Om, Ov, I, Ap, Rozcl,
// Sklou, K1 ... K7, Zm, Zv; hidden ones too). True when any was changed:
// the window then beeps and shows ZpravaChybaZadani.
bool Kontrola(PoleRetezu& pole);

// The texts of the result labels, named as the labels.
struct TextyVysledku {
    std::string Pj, Pc, Z1, Z2, O1, O2, Dt1, Dt2, Ipres, Npres, Nzaok, Rychl, Aoso, Aos, Ks, Kd, Pvp, Pdv;
    Verdikt Aosvysledek, Ksvysledek, Kdvysledek, Pdvysledek;
};

TextyVysledku ZobrazVysledky(const VysledekRetezu& r);

} // namespace mervik::chains
