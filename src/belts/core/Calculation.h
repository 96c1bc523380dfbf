// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation of a two-pulley V-belt drive: input record in, result record
// or one Czech message out.
#pragma once

#include "belts/core/Tables.h"

#include <string>

namespace mervik::belts {

// Which three dimensional quantities the combination takes as inputs; the other
// two are derived.
struct ZadaneVeliciny {
    bool n1 = false, n2 = false, dp = false, Dp = false, i = false;
};
inline constexpr int kPocetKombinaci = 8;
ZadaneVeliciny VelicinyKombinace(int kombinace);
const std::string& TextKombinace(int kombinace);

// Diameter rounding: preferred series, complete series, none.
enum Normalizace { NormPrednostni = 0, NormVsechny = 1, NormNe = 2 };

struct ZadaniRemenu {
    int kombinace = 0;    // 0..7
    double n1 = 1450;     // speed of the driving pulley [1/min]
    double n2 = 1035;     // speed of the driven pulley [1/min]
    double dp = 160;      // datum diameter of the driving pulley [mm]
    double Dp = 224;      // datum diameter of the driven pulley [mm]
    double i = 1.4;       // ratio n1/n2
    double ap = 500;      // preliminary centre distance [mm]
    double P = 6;         // power to transmit [kW]
    double c2 = 1.1;      // service factor
    long long z = 2;      // number of belts
    ProfilRemenu profil;  // classic B
    int normalizace = NormPrednostni;
    // for the c2 proposal and the report only; stroj belongs to the profile's category
    int zatizeni = 1, stroj = 0, provoz = 0;
};

struct VysledkyRemenu {
    double dp = 0, Dp = 0;           // after derivation and rounding [mm]
    double n1 = 0, n2 = 0, i = 0;    // [1/min], [1/min], -
    double v = 0;                    // belt speed [m/s]
    double Lp = 0, Ln = 0;           // preliminary and standard datum length [mm]
    double a = 0;                    // exact centre distance [mm]
    double beta = 0;                 // wrap angle of the small pulley [deg]
    double P1 = 0;                   // power per belt from the table [kW]
    double c1 = 0, c2 = 0, c3 = 0, cz = 0;
    long long z = 0;                 // number of belts the drive was computed with
    double Pr = 0;                   // power of one belt in the given conditions [kW]
    double Pc = 0;                   // power the drive transmits [kW]
    double rez = 0;                  // reserve over the required power [%]
    double x = 0, y = 0;             // least pulley travel for tensioning, fitting [mm]
    double fb = 0;                   // bending frequency [1/s]
    double F = 0;                    // circumferential force [N]
    double alfa1 = 0, alfa2 = 0;     // groove angles [deg]
    RozmeryDrazky drazka;
    double de1 = 0, de2 = 0;         // outer diameters [mm]

    bool vykonVyhovuje = false;
    std::string relaceVykonu;        // "<=" or ">"
    std::string hodnoceniVykonu;     // "VYHOVUJE" or "NEVYHOVUJE"
    double amin = 0, amax = 0;
    bool osyVyhovuji = false;
    std::string rozsahOs;            // "268.8 až 768.0 mm"
    std::string hodnoceniOs;
    double Fmin = 0, Fmax = 0;
    std::string rozsahPredpeti;      // "741.4 až 988.5 N"
};

inline const std::string kZpravaMinPrumer =
    "Výpočtový průměr řemenice je menší, než minimální dovolený průměr pro daný typ řemenu";
inline const std::string kZpravaRychlost =
    "Obvodová rychlost řemenu přesahuje normou dovolenou hodnotu pro daný typ řemenu";
inline const std::string kZpravaDeleniNulou =
    "Chyba v zadaných hodnotách: výpočet vede na dělení nulou. Zkontroluj zadání !";
inline const std::string kZpravaKratkaDelka =
    "Normalizovaná délka řemenu je pro zadané řemenice příliš krátká. Zkontroluj zadání !";
inline const std::string kZpravaZadani = "Chyba v zadaných hodnotách. Zkontroluj zadání !";

struct VysledekVypoctu {
    bool ok = false;
    std::string zprava;         // the message when !ok
    VysledkyRemenu vysledky;    // only when ok
};

// Diameters, speeds and ratio of the drive after derivation and rounding, and the belt speed.
struct Prevod {
    double dp = 0, Dp = 0, n1 = 0, n2 = 0, i = 0, v = 0;
};
// False on a zero divisor or an overflow.
bool UrciPrev(const ZadaniRemenu& zadani, Prevod& prevod);

// Least travel of the pulley: x for tensioning, y for fitting the belt [mm].
struct Posuny {
    double x = 0, y = 0;
};
Posuny UrciPosuny(KategorieRemenu kategorie, double Ln);

VysledekVypoctu VypocetRemenu(const ZadaniRemenu& zadani);

// A typed value beyond this magnitude does not fit its field: the window takes it as
// out of range. Results beyond kMezVysledku are refused the same way.
inline constexpr double kMezZadani = 1e9;
inline constexpr double kMezVysledku = 1e12;
inline const std::string kZpravaMimoRozsah = "Zadané hodnoty jsou mimo rozsah výpočtu. Zkontroluj zadání !";

// The inputs describe no drive: a negative speed, diameter, ratio (of those the
// combination takes), centre distance, power or service factor, or less than one belt.
// Empty when they do; otherwise the message to show. Zeros are left to the
// calculation, which refuses them on their own.
std::string Kontrola(const ZadaniRemenu& zadani);

// Every result the window and the report show is within kMezVysledku.
bool VysledkyVRozsahu(const VysledkyRemenu& vysledky);

} // namespace mervik::belts
