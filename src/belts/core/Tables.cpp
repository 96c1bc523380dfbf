// SPDX-License-Identifier: GPL-3.0-or-later
#include "belts/core/Tables.h"

#include "common/core/Aprox.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace mervik::belts {

namespace {

// One row of the profile list: the short name used for comparisons, the text shown to the user,
// and the smallest allowed datum diameter in mm.
struct Profil {
    std::string nazev;
    std::string text;
    double minimalniPrumer;
};

// Six classic profiles come first, then four narrow ones, as PoradiProfilu numbers them. kC3,
// kDrazky and kUhly are indexed by the same number, so a row added or moved here has to be added
// or moved in all of them.
const std::array<Profil, 10> kProfily = {{
    {"Z", "Z    (dříve 10 x 6)", 50},
    {"A", "A    (dříve 13 x 8)", 90},
    {"B", "B    (dříve 17 x 11)", 125},
    {"C", "C    (dříve 22 x 14)", 200},
    {"D", "D    (dříve 32 x 20)", 355},
    {"E", "E    (dříve 38 x 23,5)", 500},
    {"SPZ", "SPZ  (dříve 9,5 x 8)", 63},
    {"SPA", "SPA  (dříve 12,5 x 10)", 90},
    {"SPB", "SPB  (dříve 16 x 13)", 140},
    {"SPC", "SPC  (dříve 21 x 18)", 224},
}};

// Must stay ascending and begin with 50, because Normalizuj raises smaller diameters to 50 and
// then searches upwards from the first item. Its last value is also the limit above which a
// diameter is left unrounded.
constexpr double kPrednostni[] = {
    50, 56, 63, 71, 80, 90, 100, 112, 125, 140, 160, 180, 200, 224, 250, 280, 315, 355,
    400, 450, 500, 560, 630, 710, 800, 900, 1000, 1120, 1250, 1400, 1600, 1800, 2000, 2240,
    2500};

// Contains every value of the preferred series with finer steps between, and goes on to 4000. A
// diameter of 3000 is therefore a member here but lies beyond the end of the preferred series.
constexpr double kUplna[] = {
    50, 53, 56, 60, 63, 67, 71, 75, 80, 85, 90, 95, 100, 106, 112, 118, 125, 132, 140, 150,
    160, 170, 180, 190, 200, 212, 224, 236, 250, 265, 280, 300, 315, 335, 355, 375, 400, 425,
    450, 475, 500, 530, 560, 600, 630, 670, 710, 750, 800, 850, 900, 950, 1000, 1060, 1120,
    1180, 1250, 1320, 1400, 1500, 1600, 1700, 1800, 1900, 2000, 2120, 2240, 2360, 2500, 2650,
    2800, 3000, 3150, 3350, 3550, 3750, 4000};

// Ascending, as Nejblizsi requires. The series is common to all classic profiles, while the c3
// table of a single profile covers only part of it; VyberC3 deals with lengths outside that part.
constexpr double kDelkyKlasicke[] = {
    400, 425, 450, 475, 500, 530, 560, 600, 630, 670, 710, 750, 800, 850, 900, 950, 1000,
    1060, 1120, 1180, 1250, 1320, 1400, 1500, 1600, 1700, 1800, 1900, 2000, 2120, 2240, 2300,
    2500, 2650, 2800, 3000, 3150, 3350, 3550, 3750, 4000, 4250, 4500, 4750, 5000, 5300, 5600,
    6000, 6300, 6700, 7100, 7500, 8000, 8500, 9000, 9500, 10000, 10600, 11200, 11800, 12500,
    13200, 14000, 15000, 16000, 17000, 18000};

constexpr double kDelkyUzke[] = {
    630, 710, 800, 900, 1000, 1120, 1250, 1400, 1600, 1800, 2000, 2240, 2500, 2800, 3150,
    3550, 4000, 4500, 5000, 5600, 6300, 7100, 8000, 9000, 10000, 11200, 12500};

// c1 at 180, 170, ..., 70 degrees
constexpr double kC1[] = {1.00, 0.98, 0.95, 0.92, 0.89, 0.86, 0.82, 0.78, 0.73, 0.68, 0.62, 0.56};

// Four loads by three machine classes by three operating times. Each row is a load, each group of
// three in it a machine class, and the operating time moves fastest; SoucinitelC2 counts on this
// layout.
constexpr double kC2Klasicke[36] = {
    1.0, 1.1, 1.4, 1.1, 1.2, 1.5, 1.2, 1.4, 1.6,  // lehký
    1.1, 1.2, 1.5, 1.2, 1.4, 1.6, 1.3, 1.5, 1.7,  // střední
    1.2, 1.3, 1.6, 1.3, 1.6, 1.7, 1.4, 1.7, 1.9,  // těžký
    1.3, 1.5, 1.7, 1.4, 1.6, 1.8, 1.5, 1.7, 2.0,  // velmi těžký
};

// The same layout with two machine classes, so a load takes six values instead of nine.
constexpr double kC2Uzke[24] = {
    1.0, 1.1, 1.2, 1.1, 1.2, 1.3,  // lehký
    1.1, 1.2, 1.3, 1.2, 1.3, 1.4,  // střední
    1.2, 1.3, 1.4, 1.4, 1.5, 1.6,  // těžký
    1.3, 1.4, 1.5, 1.5, 1.6, 1.8,  // velmi těžký
};

// The c3 tables are sorted by length in mm, which the search in VyberC3 relies on.
constexpr DelkaC3 kC3Z[] = {
    {400, 0.87}, {425, 0.88}, {450, 0.89}, {475, 0.90}, {500, 0.91}, {530, 0.93},
    {560, 0.94}, {600, 0.95}, {630, 0.96}, {670, 0.97}, {710, 0.99}, {750, 0.99},
    {800, 1.00}, {850, 1.03}, {900, 1.05}, {950, 1.05}, {1000, 1.06}, {1060, 1.07},
    {1120, 1.08}, {1180, 1.10}, {1250, 1.11}, {1320, 1.13}, {1400, 1.14}, {1500, 1.15},
    {1600, 1.17}, {1700, 1.20}, {1800, 1.24}, {1900, 1.24}, {2000, 1.25}, {2120, 1.27},
    {2240, 1.28}, {2300, 1.28}, {2500, 1.29},
};
constexpr DelkaC3 kC3A[] = {
    {560, 0.79}, {600, 0.80}, {630, 0.81}, {670, 0.82}, {710, 0.83}, {750, 0.84},
    // 850 mm: 0.86 continues the series 0.85 ... 0.87; 0.96 would rate the short belt
    // above one of 1400 mm
    {800, 0.85}, {850, 0.86}, {900, 0.87}, {950, 0.88}, {1000, 0.89}, {1060, 0.90},
    {1120, 0.91}, {1180, 0.92}, {1250, 0.93}, {1320, 0.94}, {1400, 0.96}, {1500, 0.98},
    {1600, 0.99}, {1700, 1.00}, {1800, 1.01}, {1900, 1.02}, {2000, 1.03}, {2120, 1.05},
    {2240, 1.06}, {2300, 1.07}, {2500, 1.09}, {2650, 1.10}, {2800, 1.11}, {3000, 1.12},
    {3150, 1.13}, {3350, 1.14}, {3550, 1.15}, {3750, 1.16}, {4000, 1.17},
};
constexpr DelkaC3 kC3B[] = {
    {900, 0.82}, {950, 0.83}, {1000, 0.84}, {1060, 0.85}, {1120, 0.86}, {1180, 0.87},
    {1250, 0.88}, {1320, 0.89}, {1400, 0.90}, {1500, 0.92}, {1600, 0.93}, {1700, 0.94},
    {1800, 0.95}, {1900, 0.97}, {2000, 0.98}, {2120, 0.99}, {2240, 1.00}, {2300, 1.01},
    {2500, 1.03}, {2650, 1.04}, {2800, 1.05}, {3000, 1.06}, {3150, 1.07}, {3350, 1.08},
    {3550, 1.09}, {3750, 1.11}, {4000, 1.13}, {4250, 1.14}, {4500, 1.15}, {4750, 1.17},
    {5000, 1.18}, {5300, 1.19}, {5600, 1.20}, {6000, 1.22}, {6300, 1.23},
};
constexpr DelkaC3 kC3C[] = {
    {1800, 0.86}, {1900, 0.87}, {2000, 0.88}, {2120, 0.90}, {2240, 0.91}, {2300, 0.92},
    {2500, 0.93}, {2650, 0.94}, {2800, 0.95}, {3000, 0.96}, {3150, 0.97}, {3350, 0.98},
    {3550, 0.99}, {3750, 1.00}, {4000, 1.02}, {4250, 1.03}, {4500, 1.04}, {4750, 1.06},
    {5000, 1.07}, {5300, 1.08}, {5600, 1.09}, {6000, 1.11}, {6300, 1.12}, {6700, 1.14},
    {7100, 1.15}, {7500, 1.16}, {8000, 1.18}, {8500, 1.20}, {9000, 1.21}, {9500, 1.22},
    {10000, 1.23}, {10600, 1.24},
};
constexpr DelkaC3 kC3D[] = {
    {1800, 0.86}, {1900, 0.87}, {2000, 0.88}, {2120, 0.90}, {2240, 0.91}, {2300, 0.92},
    {2500, 0.93}, {2650, 0.95}, {2800, 0.96}, {3000, 0.97}, {3150, 0.98}, {3350, 1.00},
    {3550, 1.01}, {3750, 1.03}, {4000, 1.04}, {4250, 1.05}, {4500, 1.06}, {4750, 1.07},
    {5000, 1.09}, {5300, 1.10}, {5600, 1.11}, {6000, 1.12}, {6300, 1.14}, {6700, 1.16},
    {7100, 1.17}, {7500, 1.18}, {8000, 1.19}, {8500, 1.20},
};
constexpr DelkaC3 kC3E[] = {
    {2650, 0.91}, {2800, 0.92}, {3000, 0.94}, {3150, 0.95}, {3350, 0.96}, {3550, 0.97},
    {3750, 0.99}, {4000, 1.00}, {4250, 1.01}, {4500, 1.02}, {4750, 1.03}, {5000, 1.05},
    {5300, 1.06}, {5600, 1.07}, {6000, 1.09}, {6300, 1.10}, {6700, 1.12}, {7100, 1.13},
    {7500, 1.14}, {8000, 1.15}, {8500, 1.17}, {9000, 1.18}, {9500, 1.19}, {10000, 1.20},
};
constexpr DelkaC3 kC3SPZ[] = {
    {630, 0.82}, {710, 0.84}, {800, 0.86}, {900, 0.88}, {1000, 0.90}, {1120, 0.93},
    {1250, 0.95}, {1400, 0.96}, {1600, 1.00}, {1800, 1.01}, {2000, 1.02}, {2240, 1.05},
    {2500, 1.07}, {2800, 1.09}, {3150, 1.11}, {3550, 1.13},
};
constexpr DelkaC3 kC3SPA[] = {
    {800, 0.81}, {900, 0.83}, {1000, 0.85}, {1120, 0.87}, {1250, 0.89}, {1400, 0.91},
    {1600, 0.93}, {1800, 0.95}, {2000, 0.96}, {2240, 0.98}, {2500, 1.00}, {2800, 1.02},
    {3150, 1.04}, {3550, 1.06}, {4000, 1.08}, {4500, 1.09},
};
constexpr DelkaC3 kC3SPB[] = {
    {1250, 0.82}, {1400, 0.84}, {1600, 0.86}, {1800, 0.88}, {2000, 0.90}, {2240, 0.92},
    {2500, 0.94}, {2800, 0.96}, {3150, 0.98}, {3550, 1.00}, {4000, 1.02}, {4500, 1.04},
    {5000, 1.06}, {5600, 1.08}, {6300, 1.10}, {7100, 1.12}, {8000, 1.14},
};
constexpr DelkaC3 kC3SPC[] = {
    {2240, 0.83}, {2500, 0.86}, {2800, 0.88}, {3150, 0.90}, {3550, 0.92}, {4000, 0.94},
    {4500, 0.96}, {5000, 0.98}, {5600, 1.00}, {6300, 1.02}, {7100, 1.04}, {8000, 1.06},
    {9000, 1.08}, {10000, 1.10}, {11200, 1.12}, {12500, 1.14},
};

// In the order of kProfily. Spans are used because the tables differ in length; they only point to
// the constant arrays above.
constexpr std::span<const DelkaC3> kC3[10] = {kC3Z,   kC3A,   kC3B,   kC3C,   kC3D,
                                              kC3E,   kC3SPZ, kC3SPA, kC3SPB, kC3SPC};

// lp, b, h, e, +-e, f, +f, R1, R2
constexpr double kDrazky[90] = {
    8.5,  2.5,  7.0,  12.0, 0.3, 8.0,  1.0, 0.5, 1.0,  // Z
    11.0, 3.3,  8.7,  15.0, 0.3, 10.0, 2.0, 1.0, 1.0,  // A
    14.0, 4.2,  10.8, 19.0, 0.4, 12.5, 2.0, 1.0, 1.6,  // B
    19.0, 5.7,  14.3, 25.5, 0.5, 17.0, 2.0, 1.5, 2.0,  // C
    27.0, 8.1,  19.9, 37.0, 0.6, 24.0, 3.0, 2.0, 3.0,  // D
    32.0, 9.6,  23.4, 44.5, 0.7, 29.0, 4.0, 2.0, 4.0,  // E
    8.5,  2.0,  9.0,  12.0, 0.3, 8.0,  1.0, 0.5, 1.0,  // SPZ
    11.0, 2.75, 11.0, 15.0, 0.3, 10.0, 2.0, 1.0, 1.0,  // SPA
    14.0, 3.5,  14.0, 19.0, 0.4, 12.5, 2.0, 1.0, 1.6,  // SPB
    19.0, 4.8,  19.0, 25.5, 0.5, 17.0, 2.0, 1.6, 2.0,  // SPC
};

// Groove angle: the first interval whose upper bound holds d; the last angle has none.
struct UhelDrazky {
    // Number of angles in use; the bounds in use are one fewer. The zeros behind them are filler
    // that SetAlfa never reads.
    int pocet;
    double uhel[4];
    // Upper diameters in mm, ascending and inclusive.
    double doPrumeru[3];
};

constexpr UhelDrazky kUhly[10] = {
    {4, {34, 36, 38, 40}, {71, 100, 160}},    // Z
    {4, {34, 36, 38, 40}, {112, 160, 400}},   // A
    {4, {34, 36, 38, 40}, {160, 224, 500}},   // B
    {3, {36, 38, 40, 0}, {315, 630, 0}},      // C
    {3, {36, 38, 40, 0}, {450, 900, 0}},      // D
    {3, {36, 38, 40, 0}, {560, 1120, 0}},     // E
    {2, {34, 38, 0, 0}, {80, 0, 0}},          // SPZ
    {2, {34, 38, 0, 0}, {118, 0, 0}},         // SPA
    {2, {34, 38, 0, 0}, {190, 0, 0}},         // SPB
    {2, {34, 38, 0, 0}, {315, 0, 0}},         // SPC
};

// Nearest value of an ascending series; halfway takes the larger, outside the
// series its end.
template <class Prvek, class Klic>
size_t Nejblizsi(std::span<const Prvek> rada, Klic klic, double hodnota) {
    // Written as a negation so that a NaN also leaves here with index 0 instead of entering the
    // search. The series must not be empty, since front() is read without a test.
    if (!(hodnota > klic(rada.front()))) return 0;
    // Past this line the value lies strictly between the first and last item, so the loop below is
    // certain to stop inside the series and k - 1 always exists.
    if (!(hodnota < klic(rada.back()))) return rada.size() - 1;
    size_t k = 1;
    while (klic(rada[k]) < hodnota) ++k;
    // Equal distances fail the strict comparison and give the larger item: 875 among the classic
    // lengths is 25 from both 850 and 900 and becomes 900.
    return hodnota - klic(rada[k - 1]) < klic(rada[k]) - hodnota ? k - 1 : k;
}

size_t Nejblizsi(std::span<const double> rada, double hodnota) {
    return Nejblizsi(rada, [](double x) { return x; }, hodnota);
}

// Rounds to the nearest member of the series, halfway upwards. For 132.5 the preferred series has
// 125 and 140, both 7.5 away, and gives 140; the complete one gives 132.
double Normalizuj(std::span<const double> rada, double d) {
    // Both series start at 50, so from here on the first item is never above d and the search has
    // a valid lower neighbour.
    if (d < 50) d = 50;
    if (!(d <= rada.back())) return d;  // above the series: as computed
    size_t k = 0;
    while (k + 1 < rada.size() && rada[k + 1] <= d) ++k;  // largest value <= d
    const double dolni = rada[k];
    // An exact member is returned as it is. The second condition keeps the next line from reading
    // beyond the end of the series.
    if (dolni == d || k + 1 == rada.size()) return dolni;
    const double horni = rada[k + 1];
    return std::fabs(d - dolni) < std::fabs(d - horni) ? dolni : horni;
}

int Omez(int hodnota, int pocet) {
    return std::clamp(hodnota, 0, pocet - 1);
}

} // namespace

// These counts have to match the two groups of kProfily; PoradiProfilu uses the same 6 and 4.
int PocetProfilu(KategorieRemenu kategorie) {
    return kategorie == KategorieRemenu::Uzke ? 4 : 6;
}

// The category is tested as well as the index, because an enum converted from a number may hold
// neither of the two values. The lookups below do not call this; they clamp the index instead.
bool PlatnyProfil(ProfilRemenu profil) {
    return (profil.kategorie == KategorieRemenu::Klasicke || profil.kategorie == KategorieRemenu::Uzke) &&
           profil.index >= 0 && profil.index < PocetProfilu(profil.kategorie);
}

// The index is clamped within its own category before the narrow ones are shifted by six, so a
// wrong index cannot slip into the other group. Narrow 1 gives 7, which is SPA; classic 9 gives 5,
// which is E.
int PoradiProfilu(ProfilRemenu profil) {
    const bool uzke = profil.kategorie == KategorieRemenu::Uzke;
    return Omez(profil.index, uzke ? 4 : 6) + (uzke ? 6 : 0);
}

const std::string& NazevProfilu(ProfilRemenu profil) {
    return kProfily[PoradiProfilu(profil)].nazev;
}

const std::string& TextProfilu(ProfilRemenu profil) {
    return kProfily[PoradiProfilu(profil)].text;
}

double MinimalniPrumer(ProfilRemenu profil) {
    return kProfily[PoradiProfilu(profil)].minimalniPrumer;
}

std::span<const double> RadaPrumeruPrednostni() { return kPrednostni; }
std::span<const double> RadaPrumeruUplna() { return kUplna; }

std::span<const double> RadaDelek(KategorieRemenu kategorie) {
    if (kategorie == KategorieRemenu::Uzke) return kDelkyUzke;
    return kDelkyKlasicke;
}

// Walks down in steps of ten until r lies below beta, then interpolates between r + 10 and r. For
// 163 degrees r stops at 160 and the values are 0.98 at 170 and 0.95 at 160. The walk ends at 70
// at the lowest, so 65 degrees uses the segment from 80 to 70.
double VyberC1(double beta) {
    double r = 180;
    while (r >= beta && r >= 80) r -= 10;
    // above 180 degrees the last segment goes on, as the first one does below 70
    if (r > 170) r = 170;
    // Turns an angle into a position: 180 gives 0, 170 gives 1 and 70 gives 11, the last item. It
    // holds only for multiples of ten from 70 to 180, which r and r + 10 are once r is limited to
    // 170.
    const auto c1 = [](double uhel) { return kC1[static_cast<int>((180 - uhel) / 10)]; };
    return Aprox1D(r + 10, r, beta, c1(r + 10), c1(r));
}

std::span<const double> TabulkaC2(KategorieRemenu kategorie) {
    if (kategorie == KategorieRemenu::Uzke) return kC2Uzke;
    return kC2Klasicke;
}

// All three choices are clamped, so any index yields a value from the table. Classic load 1 with
// machine 0 and time 0 is item 9, which is 1.1; narrow load 2 with machine 1 and time 2 is item 12
// + 3 + 2 = 17, which is 1.6.
double SoucinitelC2(KategorieRemenu kategorie, int zatizeni, int stroj, int provoz) {
    zatizeni = Omez(zatizeni, 4);
    provoz = Omez(provoz, 3);
    // The narrow table has no class C; a stroj of 2 is read as class B.
    if (kategorie == KategorieRemenu::Uzke) return kC2Uzke[zatizeni * 6 + Omez(stroj, 2) * 3 + provoz];
    return kC2Klasicke[zatizeni * 9 + Omez(stroj, 3) * 3 + provoz];
}

std::span<const DelkaC3> TabulkaC3(ProfilRemenu profil) {
    return kC3[PoradiProfilu(profil)];
}

// Takes the row with the nearest length and does not interpolate. A length the profile's table
// does not reach gets the value at its end: profile Z with 3150 mm uses the row of 2500 mm, 1.29.
double VyberC3(ProfilRemenu profil, double Ln) {
    const auto tabulka = TabulkaC3(profil);
    return tabulka[Nejblizsi(tabulka, [](const DelkaC3& x) { return x.delka; }, Ln)].c3;
}

// Steps by the number of belts: 3 gives 0.95, 4 gives 0.90, 7 and more give 0.85. Narrow belts are
// not reduced at all. A count below one is expected to have been refused by Kontrola.
double SoucinitelCz(KategorieRemenu kategorie, long long z) {
    if (kategorie == KategorieRemenu::Uzke) return 1.00;
    if (z == 1) return 1.00;
    if (z == 2 || z == 3) return 0.95;
    if (z >= 4 && z <= 6) return 0.90;
    return 0.85;
}

std::span<const double> TabulkaDrazek() { return kDrazky; }

RozmeryDrazky Drazka(ProfilRemenu profil) {
    // Nine values per profile, so B with number 2 starts at item 18. The members of the result are
    // filled by position in the column order given above the table.
    const double* r = kDrazky + PoradiProfilu(profil) * 9;
    return {r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8]};
}

// Bounds belong to the smaller angle: profile B has 34 degrees up to and including 160 mm, 36 just
// above it, and 40 over 500 mm.
double SetAlfa(ProfilRemenu profil, double d) {
    const UhelDrazky& u = kUhly[PoradiProfilu(profil)];
    // Stops one short of the number of angles, because the last angle has no bound and the filler
    // zeros must not be compared.
    for (int k = 0; k + 1 < u.pocet; ++k)
        if (d <= u.doPrumeru[k]) return u.uhel[k];
    return u.uhel[u.pocet - 1];
}

// Nearest standard length in either direction, so the result may be shorter than L: 1620 gives
// 1600 for classic belts. Beyond the series its end is returned, 18000 for 20000.
double HledejNormu(double L, KategorieRemenu kategorie) {
    const auto rada = RadaDelek(kategorie);
    return rada[Nejblizsi(rada, L)];
}

// The two roundings differ only in the series: 170 lies halfway between 160 and 180 here and
// becomes 180, while Norm keeps it as a member of its own series.
double NormPred(double d) { return Normalizuj(kPrednostni, d); }
double Norm(double d) { return Normalizuj(kUplna, d); }

// Finds the power table with the nearest pulley diameter, the larger one when halfway. It needs at
// least one table and the tables in ascending order of diameter.
int IndexTabulkyP1(ProfilRemenu profil, double d) {
    const auto tabulky = TabulkyP1(profil).tabulky;
    const int posledni = static_cast<int>(tabulky.size()) - 1;
    // A diameter above the largest table is treated as the largest, so both distances below are
    // measured from a value within the range.
    if (d > tabulky[posledni].prumer) d = tabulky[posledni].prumer;
    int k = 0;
    while (k < posledni && tabulky[k].prumer < d) ++k;  // first diameter >= d
    // There is no smaller neighbour to compare with, and k - 1 would be out of range.
    if (k == 0) return 0;
    return std::fabs(d - tabulky[k - 1].prumer) < std::fabs(d - tabulky[k].prumer) ? k - 1 : k;
}

// Power of one belt, interpolated by ratio and speed in the table of the nearest diameter; the
// diameter itself is not interpolated. Two results are not powers: -1 when the speed is above the
// last column, 0 when the table has no value at that place.
double VyberP1t(ProfilRemenu profil, double d, double i, double n) {
    const TabulkyP1Profilu& t = TabulkyP1(profil);

    // A drive to a higher speed is looked up by its inverse ratio, so 0.5 is read as 2.
    if (i < 1) i = 1 / i;
    if (i > 3) i = 3;
    int rh = 0;
    while (rh < 4 && kPomeryP1[rh] < i) ++rh;
    // A ratio at or below the first row would leave no lower neighbour, so the first two rows are
    // used.
    if (rh == 0) rh = 1;
    const int rl = rh - 1;

    const int sloupcu = static_cast<int>(t.otacky.size());
    // Speeds below the first column use its values, but speeds above the last one are refused in
    // the next line and never extrapolated.
    if (n < t.otacky.front()) n = t.otacky.front();
    if (n > t.otacky.back()) return -1;
    int sh = 0;
    while (sh < sloupcu - 1 && t.otacky[sh] < n) ++sh;
    // The same correction for the first speed column, which keeps sl at 0 or more.
    if (sh == 0) sh = 1;
    const int sl = sh - 1;

    const auto z = t.tabulky[IndexTabulkyP1(profil, d)].hodnoty;
    // Rows are ratios and columns are speeds, stored row by row.
    const auto hodnota = [&](int radek, int sloupec) { return z[radek * sloupcu + sloupec]; };
    // The order of the corners matters: both ratios at the lower speed, then the speeds, then both
    // ratios at the higher speed.
    const double p = Aprox2D(kPomeryP1[rl], kPomeryP1[rh], i, hodnota(rl, sl), hodnota(rh, sl),
                             t.otacky[sl], t.otacky[sh], n, hodnota(rl, sh), hodnota(rh, sh));
    // A -1 in the corner of the higher ratio and speed marks a place without a value. The
    // interpolation above has mixed it in as if it were a power, so p is dropped and 0 returned.
    if (hodnota(rh, sh) == -1) return 0;
    return p;
}

// True for all profiles but three. The comparison is by name, so renaming one of these in kProfily
// would change the answer.
bool JeP1Odhad(ProfilRemenu profil) {
    const std::string& n = NazevProfilu(profil);
    return n != "Z" && n != "B" && n != "SPB";
}

} // namespace mervik::belts
