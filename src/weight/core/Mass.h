// SPDX-License-Identifier: GPL-3.0-or-later
// Masses of the pieces of the weight calculator: lengths in mm, densities
// in kg/mm3, masses in kg. No input is checked; a result that is not a
// finite number is the caller's to refuse.
#pragma once

namespace mervik::weight {

// The weight calculator's one refusal.
inline constexpr const char* kChybaZadani = "Chyba v zadaných hodnotách. Zkontroluj zadání !";

// kg/m3 of the material table to kg/mm3 for computing.
double PracovniHustota(long long hustotaKgM3);

double HmotnostPlechu(double sirka, double vyska, double tloustka, double hustota);
double HmotnostKulatiny(double prumer, double delka, double hustota);
double HmotnostTrubky(double prumer, double stena, double delka, double hustota);
double HmotnostProfilu(double delka, double plocha, double hustota);

// What an infinity or a not-a-number makes of a result.
bool JeVysledek(double hmotnost);

} // namespace mervik::weight
