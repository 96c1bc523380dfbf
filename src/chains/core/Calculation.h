// SPDX-License-Identifier: GPL-3.0-or-later
// The chain-drive calculation: input record in, result record and messages out.
#pragma once

#include "common/core/Numbers.h"

#include <optional>
#include <string>
#include <vector>

namespace mervik::chains {

inline constexpr int PocetTypuZadani = 8;

// Which of n1, n2, z1, z2 and i are given is decided by typ (0 ... 7); the
// others are completed by UrciPrevod.
struct VstupRetezu {
    int typ = 0;
    double n1 = 0;  // speed of the small sprocket [1/min]
    double n2 = 0;  // speed of the large sprocket [1/min]
    int z1 = 0;     // teeth of the small sprocket
    int z2 = 0;     // teeth of the large sprocket
    double i = 0;   // ratio z2/z1
    double a = 0;   // preliminary centre distance [mm]
    double P = 0;   // transmitted power [kW]
    std::string oznaceni; // chain designation, for captions only
    double q = 0;   // mass of 1 m of chain [kg]
    double t = 0;   // pitch [mm]
    double S = 0;   // joint area [mm2]
    double Ftp = 0; // breaking force [kN]
    double ps = 0;  // guide joint pressure [MPa]
    double k1 = 0, k2 = 0, k3 = 0, k4 = 0, k5 = 0, k6 = 0, k7 = 0;
};

// The speeds, tooth counts and ratio that fit together, and what follows from
// them alone.
struct Prevod {
    double n1 = 0, n2 = 0;
    int z1 = 0, z2 = 0;
    double i = 0;
    double Dt1 = 0, Dt2 = 0; // pitch-circle diameters [mm]
    double v = 0;            // chain speed [m/s]
};

struct Verdikt {
    std::string text;
    bool vyhovuje = false;
};

struct VysledekRetezu {
    Prevod prevod;
    double a = 0;        // the preliminary centre distance as entered
    double Pj = 0, Pc = 0;
    double F = 0;        // chain pull [N]
    double Ks = 0, Kd = 0;
    double X = 0;        // exact number of links
    double Xr = 0;       // links rounded up to an even whole number
    double pd = 0, p = 0;
    double ro = 0;       // (X - z1)/(z2 - z1)
    double k8 = 0;
    bool roMimoRozsah = false;
    double A = 0;        // exact centre distance [mm]
    Verdikt Aosvysledek, Ksvysledek, Kdvysledek, Pdvysledek;
};

// Without a result chyba says why; a half-computed record is never handed out.
struct VysledekPrevodu {
    std::optional<Prevod> prevod;
    std::string chyba;
};

struct VypocetRetezu {
    std::optional<VysledekRetezu> vysledek;
    std::vector<std::string> upozorneni; // shown in order; the calculation went on
    std::string chyba;                   // set exactly when there is no result
};

extern const char* const ZpravaMimoRozsah;
extern const char* const ZpravaChybaZadani;
extern const char* const ZpravaMimoRozsahVypoctu;

// A field shows what VejdeSe (common/core/Numbers.h) lets through. Results may grow further (a sprocket of one tooth has a pitch diameter of
// some 1e15 pitches), but not past the digits a double still holds exactly.
inline constexpr double NejvetsiVysledek = 1e16;
bool VysledekVejdeSe(double x);

// True when every number of the record is one the fields can show.
bool VRozsahu(const VstupRetezu& vstup);

// Completes n1, n2, z1, z2 and i by the input type, then Dt1, Dt2 and v.
VysledekPrevodu UrciPrevod(const VstupRetezu& vstup);

// The whole computation after the inputs have been read and checked.
VypocetRetezu Vypocet(const VstupRetezu& vstup);

// Captions on the reference pages, refreshed whenever the page changes.
struct PopiskyStranek {
    std::string Li123, Li567; // "i = 4.000"
    std::string Lat;          // "a = 52 t"
    std::string Lv, Lvt;      // "v = 0.635 m/s"
    std::string Lz, Lzt;      // "z1 = 20"
    std::string Ltyp;         // "Typ řetězu 12 B"
};

struct VysledekPopisku {
    std::optional<PopiskyStranek> popisky;
    std::string chyba;
};

VysledekPopisku UrciPopisky(const VstupRetezu& vstup);
std::string PopisekTypu(const std::string& oznaceni);

} // namespace mervik::chains
