// SPDX-License-Identifier: GPL-3.0-or-later
#include "chains/core/Calculation.h"

#include "chains/core/Tables.h"
#include "common/core/Numbers.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace mervik::chains {

// Completes a chain drive from the speeds, tooth counts or ratio given, then derives the pull,
// safety factors, number of links and exact shaft distance. UrciPrevod does the first part;
// Vypocet and UrciPopisky both start with it and pass its message on when it fails. Each of the
// three returns either a result, set as the last step, or a message saying what to correct. Zero
// checks stand just before the divisions they guard, so their order decides which message the user
// sees. Nothing is kept between calls.
const char* const ZpravaMimoRozsah = "Poměr (X-z1)/(z2-z1) je mimo rozsah daný normou";
const char* const ZpravaChybaZadani = "Chyba v zadaných hodnotách. Zkontroluj zadání !";
const char* const ZpravaMimoRozsahVypoctu = "Zadané hodnoty jsou mimo rozsah výpočtu. Zkontroluj zadání !";

// The bound itself is already too large, the sign does not matter, and NaN and infinity fail.
bool VysledekVejdeSe(double x) { return std::isfinite(x) && std::fabs(x) < NejvetsiVysledek; }

// Covers the numeric inputs only, not typ or oznaceni. Neither UrciPrevod nor Vypocet calls it, so
// a caller that wants these limits has to.
bool VRozsahu(const VstupRetezu& v) {
    for (double x : {v.n1, v.n2, static_cast<double>(v.z1), static_cast<double>(v.z2), v.i, v.a, v.P, v.q, v.t, v.S,
                     v.Ftp, v.ps, v.k1, v.k2, v.k3, v.k4, v.k5, v.k6, v.k7})
        if (!VejdeSe(x)) return false;
    return true;
}

namespace {

// Why a computation ends without a result. Each names what the user can fix.
const char* const ChybaTyp = "Neznámý typ zadání. Zvol typ zadání znovu !";
const char* const ChybaNulaZubu = "Počet zubů kola je nulový, převod nelze určit. Zkontroluj zadání !";
const char* const ChybaRozsahZubu = "Počet zubů kola vychází mimo možný rozsah. Zkontroluj zadání !";
const char* const ChybaNulaOtacek =
    "Otáčky nebo převodový poměr jsou nulové, převod nelze určit. Zkontroluj zadání !";
const char* const ChybaNulaCinitele = "Činitele k1 až k6 nesmí být nulové. Zkontroluj zadání !";
const char* const ChybaNulaRychlosti =
    "Rychlost řetězu vychází nulová, tah v řetězu nelze určit. Zkontroluj zadání !";
const char* const ChybaNulaTahu = "Tah v řetězu vychází nulový, bezpečnost proti přetržení nelze určit. "
                                  "Zkontroluj přenášený výkon a hmotnost řetězu !";
const char* const ChybaNulaRozteceOs =
    "Rozteč článků ani předběžná vzdálenost os nesmí být nulová. Zkontroluj zadání !";
const char* const ChybaNulaRozteceClanku = "Rozteč článků nesmí být nulová. Zkontroluj zadání !";
const char* const ChybaNulaPlochy = "Plocha kloubu řetězu nesmí být nulová. Zkontroluj zadání !";
const char* const ChybaStejneZuby = "Malé a velké kolo mají stejný počet zubů, poměr (X-z1)/(z2-z1) "
                                    "nelze určit. Zkontroluj zadání !";
const char* const ChybaOdmocnina = "Předběžná vzdálenost os je pro rozdíl počtů zubů příliš malá, "
                                   "přesnou vzdálenost os nelze určit. Zkontroluj zadání !";
const char* const ChybaPreteceni = "Výsledek výpočtu vychází mimo rozsah čísel. Zkontroluj zadání !";

const char* const KsVyhovuje = "Statická bezpečnost je větší nebo rovna 7 => VYHOVUJE";
const char* const KsNevyhovuje = "Statická bezpečnost je menší než 7 => NEVYHOVUJE";
const char* const KdVyhovuje = "Dynamická bezpečnost je větší nebo rovna 5 => VYHOVUJE";
const char* const KdNevyhovuje = "Dynamická bezpečnost je menší než 5 => NEVYHOVUJE";
const char* const PdVyhovuje = "Řetěz na otlačení VYHOVUJE";
const char* const PdNevyhovuje = "Řetěz na otlačení NEVYHOVUJE";
const char* const AosVyhovuje = "Osová vzdálenost je větší než součet poloměrů kol => VYHOVUJE";
const char* const AosNevyhovuje = "Osová vzdálenost je menší nebo rovna součtu poloměrů kol => NEVYHOVUJE";

bool Konecne(std::initializer_list<double> hodnoty) {
    for (double h : hodnoty)
        if (!std::isfinite(h)) return false;
    return true;
}

// A tooth count completed from the speeds: rounded, halves to even; it has to
// be a whole number the record can hold, and not 0.
bool DoplnZuby(double x, int& z, std::string& chyba) {
    double r = Round(x);
    // Tested before the cast below, since converting a double outside the int range is undefined
    // behaviour.
    if (!std::isfinite(r) || r < std::numeric_limits<int>::min() || r > std::numeric_limits<int>::max()) {
        chyba = ChybaRozsahZubu;
        return false;
    }
    if (r == 0) {
        chyba = ChybaNulaZubu;
        return false;
    }
    z = static_cast<int>(r);
    return true;
}

Verdikt Hodnoceni(bool vyhovuje, const char* ano, const char* ne) { return {vyhovuje ? ano : ne, vyhovuje}; }

} // namespace

// Leaves prevod empty and chyba filled on failure. The work is done on the local p, so a
// half-completed drive never gets out.
VysledekPrevodu UrciPrevod(const VstupRetezu& vstup) {
    VysledekPrevodu vysledek;
    const int typ = vstup.typ;
    // The switch below has no default, so an unknown type has to be stopped here.
    if (typ < 0 || typ >= PocetTypuZadani) {
        vysledek.chyba = ChybaTyp;
        return vysledek;
    }
    Prevod p;
    p.n1 = vstup.n1;
    p.n2 = vstup.n2;
    p.z1 = vstup.z1;
    p.z2 = vstup.z2;
    p.i = vstup.i;
    // An alias into the result: deleno and DoplnZuby write their message straight to what is
    // returned.
    std::string& chyba = vysledek.chyba;

    // The given tooth counts; a completed one is checked where it is made.
    const bool danoZ1 = typ == 0 || typ == 2 || typ == 3 || typ == 4 || typ == 7;
    const bool danoZ2 = typ == 1 || typ == 2 || typ == 3 || typ == 5 || typ == 6;
    // Only counts that are inputs of this type are tested. Type 0 computes z2, so a 0 left in that
    // field does no harm.
    if ((danoZ1 && p.z1 == 0) || (danoZ2 && p.z2 == 0)) {
        chyba = ChybaNulaZubu;
        return vysledek;
    }

    // Every divisor below is a speed or the ratio, except z1 in i = z2 / z1,
    // which is never 0 by then.
    auto deleno = [&](double citatel, double jmenovatel, double& vysl) {
        // On failure vysl keeps its old value. A NaN divisor passes here and is caught by Konecne
        // at the end.
        if (jmenovatel == 0) {
            chyba = ChybaNulaOtacek;
            return false;
        }
        vysl = citatel / jmenovatel;
        return true;
    };
    // The cast avoids integer division: 48 / 19 would give 2 instead of 2.526.
    auto pomer = [&] { p.i = static_cast<double>(p.z2) / p.z1; };
    double x = 0;
    bool ok = true;
    // Even types keep n1 and recompute n2; odd types keep n2 and recompute n1. Where a tooth count
    // is completed, rounding it shifts the ratio, so the ratio and the other speed are worked out
    // again from whole teeth.
    switch (typ) {
    case 0:
        // For n1 = 1000, z1 = 19 and n2 = 400, x is 47.5 and z2 becomes 48. The ratio is then
        // 2.526 and n2 changes from 400 to 395.8.
        ok = deleno(p.n1 * p.z1, p.n2, x) && DoplnZuby(x, p.z2, chyba);
        if (ok) { pomer(); ok = deleno(p.n1, p.i, p.n2); }
        break;
    case 1:
        ok = deleno(p.n2 * p.z2, p.n1, x) && DoplnZuby(x, p.z1, chyba);
        if (ok) { pomer(); p.n1 = p.n2 * p.i; }
        break;
    case 2:
        pomer();
        ok = deleno(p.n1, p.i, p.n2);
        break;
    case 3:
        pomer();
        p.n1 = p.n2 * p.i;
        break;
    case 4:
        // n2 from the given ratio is only a step towards z2. With n1 = 900, i = 2.3 and z1 = 17,
        // n2 is 391.3 and x 39.1, so z2 = 39, i = 2.294 and n2 ends as 392.3.
        ok = deleno(p.n1, p.i, p.n2) && deleno(p.n1 * p.z1, p.n2, x) && DoplnZuby(x, p.z2, chyba);
        if (ok) { pomer(); ok = deleno(p.n1, p.i, p.n2); }
        break;
    case 5:
        p.n1 = p.n2 * p.i;
        ok = deleno(p.n2 * p.z2, p.n1, x) && DoplnZuby(x, p.z1, chyba);
        if (ok) { pomer(); p.n1 = p.n2 * p.i; }
        break;
    case 6:
        ok = deleno(p.n1, p.i, p.n2) && deleno(p.n2 * p.z2, p.n1, x) && DoplnZuby(x, p.z1, chyba);
        if (ok) { pomer(); ok = deleno(p.n1, p.i, p.n2); }
        break;
    case 7:
        p.n1 = p.n2 * p.i;
        ok = deleno(p.n1 * p.z1, p.n2, x) && DoplnZuby(x, p.z2, chyba);
        if (ok) { pomer(); p.n1 = p.n2 * p.i; }
        break;
    }
    // The step that failed has already set chyba.
    if (!ok) return vysledek;

    const double t = vstup.t;
    // The pitch circle through z joints a distance t apart: t = 12.7 and 19 teeth give about 77.2.
    p.Dt1 = t / std::sin(std::numbers::pi / p.z1);
    p.Dt2 = t / std::sin(std::numbers::pi / p.z2);
    // One turn moves the chain by z1 pitches. With t in mm and n1 per minute, 60000 brings it to
    // m/s: 12.7 * 19 * 1000 / 60000 = 4.02.
    p.v = t * p.z1 * p.n1 / 60000;
    if (!Konecne({p.n1, p.n2, p.i, p.Dt1, p.Dt2, p.v})) {
        chyba = ChybaPreteceni;
        return vysledek;
    }
    vysledek.prevod = p;
    return vysledek;
}

VypocetRetezu Vypocet(const VstupRetezu& vstup) {
    VypocetRetezu vypocet;
    // Ends the computation with a message and no vysledek. Warnings already gathered stay in the
    // returned value.
    auto bezVysledku = [&](const char* proc) {
        vypocet.chyba = proc;
        return vypocet;
    };

    VysledekPrevodu prevod = UrciPrevod(vstup);
    if (!prevod.prevod) {
        vypocet.chyba = prevod.chyba;
        return vypocet;
    }
    VysledekRetezu r;
    r.prevod = *prevod.prevod;
    r.a = vstup.a;
    const Prevod& pr = r.prevod;
    const double t = vstup.t;
    const double a = vstup.a;
    // In double: z1 + z2 and z2 - z1 may not fit an int.
    const double z1 = pr.z1;
    const double z2 = pr.z2;

    // k1 and k3 are tested through their product, as that is the actual divisor.
    const double k13 = vstup.k1 * vstup.k3;
    if (k13 == 0 || vstup.k2 == 0 || vstup.k4 == 0 || vstup.k5 == 0 || vstup.k6 == 0)
        return bezVysledku(ChybaNulaCinitele);
    r.Pj = vstup.P / k13 / vstup.k4 / vstup.k5;
    r.Pc = r.Pj / vstup.k6;

    if (pr.v == 0) return bezVysledku(ChybaNulaRychlosti);
    // The pull from the transmitted power plus the centrifugal part, which grows with the square
    // of the speed. P = 5, v = 4 and q = 0.7 give 1250 + 11.2 = 1261.2.
    r.F = vstup.P * 1000 / pr.v + vstup.q * pr.v * pr.v;
    if (r.F == 0) return bezVysledku(ChybaNulaTahu);

    r.Ks = vstup.Ftp * 1000 / r.F;
    r.Kd = vstup.Ftp * 1000 / r.F / vstup.k2;

    if (t == 0 || a == 0) return bezVysledku(ChybaNulaRozteceOs);
    const double polovinaRozdilu = (z2 - z1) * 0.5 * (1 / std::numbers::pi);
    // The chain length in links, not yet whole. For a = 500, t = 12.7, z1 = 19 and z2 = 48 it is
    // 78.74 + 33.5 + 0.54 = 112.78.
    r.X = 2 * a / t + (z1 + z2) * 0.5 + polovinaRozdilu * polovinaRozdilu * t / a;
    if (!std::isfinite(r.X)) return bezVysledku(ChybaPreteceni);

    // Up to the next even number; a whole X still goes up.
    r.Xr = Trunc(r.X) + 1;
    // Half of an odd number is not whole, so one more link is added: 112.78 gives 113 above and
    // 114 here.
    if (Trunc(r.Xr * 0.5) != r.Xr * 0.5) r.Xr = r.Xr + 1;

    r.pd = vstup.k7 * vstup.k3 * vstup.ps;
    if (vstup.S == 0) return bezVysledku(ChybaNulaPlochy);
    r.p = r.F / vstup.S;

    if (z1 == z2) return bezVysledku(ChybaStejneZuby);
    r.ro = (r.X - z1) / (z2 - z1);
    // A ratio outside the table takes the value at the nearer end and adds a warning, but the
    // computation goes on. HodnotyK8 therefore has to run from the highest ratio to the lowest.
    if (r.ro > RoK8Max) {
        r.k8 = HodnotyK8.front();
        r.roMimoRozsah = true;
    } else if (r.ro < RoK8Min) {
        r.k8 = HodnotyK8.back();
        r.roMimoRozsah = true;
    } else {
        r.k8 = Urcik8(r.ro);
    }
    if (r.roMimoRozsah) vypocet.upozorneni.push_back(ZpravaMimoRozsah);

    // Turns the whole number of links back into a shaft distance. With 114 links, 19 and 48 teeth,
    // B is 161; if k8 were 0.81, A would be about 507.8, more than the given 500 because the links
    // were rounded up.
    const double B = 2 * r.Xr - z1 - z2;
    const double podOdmocninou = B * B - r.k8 * (z2 - z1) * (z2 - z1);
    // A negative value would make the square root NaN. This way the user learns that the given
    // distance is too small.
    if (podOdmocninou < 0) return bezVysledku(ChybaOdmocnina);
    r.A = t * (B + std::sqrt(podOdmocninou)) * 0.125;

    // The intermediate values are listed too, so an overflow on the way is caught even if the
    // final figures look finite.
    if (!Konecne({r.Pj, r.Pc, r.F, r.Ks, r.Kd, r.X, r.Xr, r.pd, r.p, r.ro, r.k8, B, podOdmocninou, r.A}))
        return bezVysledku(ChybaPreteceni);
    // what the labels show has to fit them as a number, not as dozens of digits
    for (double x : {pr.n1, pr.n2, pr.Dt1, pr.Dt2, pr.i, pr.v, r.a, r.Pj, r.Pc, r.Ks, r.Kd, r.X, r.Xr, r.p, r.pd, r.A})
        if (!VysledekVejdeSe(x)) return bezVysledku(ChybaPreteceni);

    // The limits 7 and 5 themselves pass, as does a pressure equal to the permitted one. They are
    // repeated in the verdict texts, so change both together.
    r.Ksvysledek = Hodnoceni(r.Ks >= 7, KsVyhovuje, KsNevyhovuje);
    r.Kdvysledek = Hodnoceni(r.Kd >= 5, KdVyhovuje, KdNevyhovuje);
    r.Pdvysledek = Hodnoceni(r.p <= r.pd, PdVyhovuje, PdNevyhovuje);
    // Both full diameters and one pitch: stricter than the radii the text names.
    r.Aosvysledek = Hodnoceni(r.A > pr.Dt1 + pr.Dt2 + t, AosVyhovuje, AosNevyhovuje);
    vypocet.vysledek = r;
    return vypocet;
}

std::string PopisekTypu(const std::string& oznaceni) { return "Typ řetězu " + oznaceni; }

// Uses none of the factors k1 to k7, so the captions can be made before those are chosen. Unlike
// in Vypocet, a zero chain speed is no error here.
VysledekPopisku UrciPopisky(const VstupRetezu& vstup) {
    VysledekPopisku vysledek;
    VysledekPrevodu prevod = UrciPrevod(vstup);
    if (!prevod.prevod) {
        vysledek.chyba = prevod.chyba;
        return vysledek;
    }
    // UrciPrevod accepts a zero t, so it has to be tested before the division below.
    if (vstup.t == 0) {
        vysledek.chyba = ChybaNulaRozteceClanku;
        return vysledek;
    }
    // The distance in whole pitches: 500 / 12.7 = 39.37 is shown as "a = 39 t".
    const double roztece = Round(vstup.a / vstup.t);
    if (!std::isfinite(roztece)) {
        vysledek.chyba = ChybaPreteceni;
        return vysledek;
    }
    const Prevod& p = *prevod.prevod;
    if (!VysledekVejdeSe(p.i) || !VysledekVejdeSe(p.v) || !VysledekVejdeSe(roztece)) {
        vysledek.chyba = ChybaPreteceni;
        return vysledek;
    }
    PopiskyStranek s;
    s.Li123 = s.Li567 = "i = " + PisCislo(p.i, 3);
    s.Lat = "a = " + PisCislo(roztece, 0) + " t";
    s.Lv = s.Lvt = "v = " + PisCislo(p.v, 3) + " m/s";
    s.Lz = s.Lzt = "z1 = " + PisCislo(p.z1, 0);
    s.Ltyp = PopisekTypu(vstup.oznaceni);
    vysledek.popisky = s;
    return vysledek;
}

} // namespace mervik::chains
