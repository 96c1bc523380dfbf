// SPDX-License-Identifier: GPL-3.0-or-later
// Data of classic and narrow V-belts and the lookups that read it: profiles,
// pulley and belt series, the factors c1, c2, c3 and cz, grooves, groove
// angles and the power per belt P1. Every lookup is a pure function.
#pragma once

#include <span>
#include <string>

namespace mervik::belts {

enum class KategorieRemenu { Klasicke = 0, Uzke = 1 };

// A profile is its category and its 0-based place in the category's list
// (Z A B C D E, or SPZ SPA SPB SPC); the place indexes every per-profile table.
struct ProfilRemenu {
    KategorieRemenu kategorie = KategorieRemenu::Klasicke;
    int index = 2;
};

int PocetProfilu(KategorieRemenu kategorie);
bool PlatnyProfil(ProfilRemenu profil);
// 0..9, classic profiles first; an index outside the list is taken as its nearest end.
int PoradiProfilu(ProfilRemenu profil);
const std::string& NazevProfilu(ProfilRemenu profil);  // "B", "SPZ"
const std::string& TextProfilu(ProfilRemenu profil);   // the text of the profile list
double MinimalniPrumer(ProfilRemenu profil);           // of both pulleys [mm]

// Standard datum diameters [mm], ascending.
std::span<const double> RadaPrumeruPrednostni();  // 35 values
std::span<const double> RadaPrumeruUplna();       // 77 values
// Standard datum lengths of the category [mm], ascending.
std::span<const double> RadaDelek(KategorieRemenu kategorie);

// Wrap-angle factor of the small pulley, beta in degrees; interpolated between
// the 10-degree steps, extrapolated on the end segments.
double VyberC1(double beta);

// Service factor tables, flat: classic load*9 + machine*3 + time (36 values),
// narrow load*6 + machine*3 + time (24 values).
std::span<const double> TabulkaC2(KategorieRemenu kategorie);
// Selectors are the 0-based radio indices; one outside its group is taken as its nearest end.
double SoucinitelC2(KategorieRemenu kategorie, int zatizeni, int stroj, int provoz);

// Length factor of a standard length. A length outside the profile's own table
// takes the factor of the table's nearest end.
double VyberC3(ProfilRemenu profil, double Ln);
struct DelkaC3 {
    double delka;
    double c3;
};
std::span<const DelkaC3> TabulkaC3(ProfilRemenu profil);

// Number-of-belts factor.
double SoucinitelCz(KategorieRemenu kategorie, long long z);

// Groove of a pulley [mm]; the lower tolerance of f is always -1.0.
struct RozmeryDrazky {
    double lp = 0;          // datum width
    double b = 0;           // height above the datum diameter
    double h = 0;           // depth below the datum diameter
    double e = 0;           // pitch of adjacent grooves
    double toleranceE = 0;  // +-
    double f = 0;           // outer groove axis to the pulley edge
    double toleranceF = 0;  // +
    double R1 = 0;          // radius at the top
    double R2 = 0;          // radius at the foot
};
// The 90 values of the ten records, classic first, nine per profile.
std::span<const double> TabulkaDrazek();
RozmeryDrazky Drazka(ProfilRemenu profil);

// Groove angle [degrees] of a pulley of datum diameter d.
double SetAlfa(ProfilRemenu profil, double d);

// The standard length nearest to L (halfway takes the longer), clamped to the series.
double HledejNormu(double L, KategorieRemenu kategorie);
// d rounded to the preferred / complete diameter series (halfway takes the larger);
// below 50 gives 50, above the last value d is left as it is.
double NormPred(double d);
double Norm(double d);

// Power per belt P1 [kW]. Each profile has a table per tabulated small-pulley
// diameter: five rows for the ratios below, one column per speed, row by row.
// -1 marks a speed the belt on that diameter must not run at.
inline constexpr double kPomeryP1[5] = {1.0, 1.05, 1.2, 1.5, 3.0};
struct TabulkaP1 {
    double prumer;
    std::span<const double> hodnoty;  // 5 x otacky.size()
};
struct TabulkyP1Profilu {
    std::span<const double> otacky;
    std::span<const TabulkaP1> tabulky;
};
const TabulkyP1Profilu& TabulkyP1(ProfilRemenu profil);

// Index of the table VyberP1t reads for diameter d: the nearest tabulated
// diameter, halfway takes the larger, clamped to the tabulated range.
int IndexTabulkyP1(ProfilRemenu profil, double d);

// P1 for the smaller pulley's diameter d [mm], ratio i and speed n [1/min]:
// a ratio below 1 is inverted and one above 3 taken as 3, a speed below the
// first column as the first. Returns -1 above the last speed column and 0 when
// the speed reaches the diameter's forbidden zone.
double VyberP1t(ProfilRemenu profil, double d, double i, double n);

// True where the profile's P1 tables are estimated rather than printed or
// pinned by a standard's figure (all but Z, B and SPB).
bool JeP1Odhad(ProfilRemenu profil);

} // namespace mervik::belts
