// SPDX-License-Identifier: GPL-3.0-or-later
#include "belts/core/Calculation.h"

#include "common/core/Numbers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace mervik::belts {

namespace {

// Turns one set of drive inputs into pulley sizes, belt length, centre distance, power and forces,
// or into a message saying why it cannot. VypocetRemenu has PrevodHlidane derive the missing
// speeds, diameters or ratio, then computes the geometry, the power factors that depend on it and
// finally the verdicts. Risky divisions and products go through a Hlidac, whose flags are tested
// between stages. The window calls Kontrola before the calculation and VysledkyVRozsahu after it.
constexpr double kPi = std::numbers::pi;

// The index is the combination number, so the order must match the cases in VelicinyKombinace and
// PrevodHlidane.
const std::array<std::string, kPocetKombinaci> kKombinace = {
    "Otáčky n1,n2 a výpočtový průměr hnací řemenice dp",
    "Otáčky n1,n2 a výpočtový průměr hnané řemenice Dp",
    "Výpočtové průměry řemenic dp, Dp a otáčky n1",
    "Výpočtové průměry řemenic dp, Dp a otáčky n2",
    "Otáčky n1, výpočtový průměr hnací řemenice dp a převodový poměr i",
    "Otáčky n2, výpočtový průměr hnané řemenice Dp a převodový poměr i",
    "Otáčky n1, výpočtový průměr hnané řemenice Dp a převodový poměr i",
    "Otáčky n2, výpočtový průměr hnací řemenice dp a převodový poměr i",
};

// C++ goes on after a division by zero or an overflow; this keeps the record of
// it so that the calculation stops instead of showing an infinity or a NaN.
struct Hlidac {
    bool deleniNulou = false;
    bool preteceni = false;

    double Del(double a, double b) {
        if (b == 0) {
            deleniNulou = true;
            // The 0 is a placeholder that lets the remaining steps run; the flag stays set and
            // makes the caller discard them.
            return 0;
        }
        return Hlid(a / b);
    }
    double Hlid(double x) {
        if (!std::isfinite(x)) preteceni = true;
        return x;
    }
    bool Chyba() const { return deleniNulou || preteceni; }
    const std::string& Zprava() const { return deleniNulou ? kZpravaDeleniNulou : kZpravaZadani; }
};

bool JeN1Zadano(int kombinace) {
    return VelicinyKombinace(kombinace).n1;
}

// Completes the five quantities from the three given, rounds the diameters if asked, then
// recomputes the ratio and the speed that was not entered. With combination 2 and no rounding, dp
// 160, Dp 224 and n1 1450 give i = 1.4 and n2 = 1035.7. On false, p may hold partial values.
bool PrevodHlidane(const ZadaniRemenu& z, Prevod& p, Hlidac& h) {
    p = Prevod{z.dp, z.Dp, z.n1, z.n2, z.i, 0};
    // derived quantities of the combination
    switch (z.kombinace) {
    case 0:
        p.Dp = h.Del(p.dp * p.n1, p.n2);
        p.i = h.Del(p.n1, p.n2);
        break;
    case 1:
        p.dp = h.Del(p.Dp * p.n2, p.n1);
        p.i = h.Del(p.n1, p.n2);
        break;
    case 2:
        p.i = h.Del(p.Dp, p.dp);
        p.n2 = h.Del(p.n1, p.i);
        break;
    case 3:
        p.i = h.Del(p.Dp, p.dp);
        p.n1 = h.Hlid(p.n2 * p.i);
        break;
    case 4:
        p.n2 = h.Del(p.n1, p.i);
        p.Dp = h.Hlid(p.dp * p.i);
        break;
    case 5:
        p.n1 = h.Hlid(p.n2 * p.i);
        p.dp = h.Del(p.Dp, p.i);
        break;
    case 6:
        p.n2 = h.Del(p.n1, p.i);
        p.dp = h.Del(p.Dp, p.i);
        break;
    case 7:
        p.n1 = h.Hlid(p.n2 * p.i);
        p.Dp = h.Hlid(p.dp * p.i);
        break;
    default:
        // Serves as a general failure mark, so an unknown combination ends with kZpravaZadani.
        h.preteceni = true;
    }
    if (h.Chyba()) return false;

    if (z.normalizace == NormPrednostni) {
        p.dp = NormPred(p.dp);
        p.Dp = NormPred(p.Dp);
    } else if (z.normalizace == NormVsechny) {
        p.dp = Norm(p.dp);
        p.Dp = Norm(p.Dp);
    }

    // the rounded diameters fix the ratio; the entered speed stays
    p.i = h.Del(p.Dp, p.dp);
    if (JeN1Zadano(z.kombinace))
        p.n2 = h.Del(p.n1, p.i);
    else
        p.n1 = h.Hlid(p.n2 * p.i);
    // With dp = 160 mm and n1 = 1450 1/min this is 12.15 m/s.
    p.v = h.Hlid(p.dp * p.n1 / 19100);
    return !h.Chyba();
}

bool VsechnaKonecna(const VysledkyRemenu& r) {
    for (double x : {r.dp, r.Dp, r.n1, r.n2, r.i, r.v, r.Lp, r.Ln, r.a, r.beta, r.P1, r.c1, r.c2, r.c3,
                     r.cz, r.Pr, r.Pc, r.rez, r.x, r.y, r.fb, r.F, r.alfa1, r.alfa2, r.de1, r.de2,
                     r.amin, r.amax, r.Fmin, r.Fmax})
        if (!std::isfinite(x)) return false;
    return true;
}

VysledekVypoctu Chyba(const std::string& zprava) {
    VysledekVypoctu v;
    v.zprava = zprava;
    return v;
}

} // namespace

ZadaneVeliciny VelicinyKombinace(int kombinace) {
    switch (kombinace) {
    case 0: return {true, true, true, false, false};
    case 1: return {true, true, false, true, false};
    case 2: return {true, false, true, true, false};
    case 3: return {false, true, true, true, false};
    case 4: return {true, false, true, false, true};
    case 5: return {false, true, false, true, true};
    case 6: return {true, false, false, true, true};
    case 7: return {false, true, true, false, true};
    default: return {};
    }
}

const std::string& TextKombinace(int kombinace) {
    return kKombinace[std::clamp(kombinace, 0, kPocetKombinaci - 1)];
}

bool UrciPrev(const ZadaniRemenu& zadani, Prevod& prevod) {
    Hlidac h;
    return PrevodHlidane(zadani, prevod, h);
}

// For classic belts the second travel drops once Ln passes 2000: a length of 2000 gives 110 and
// 40, one of 2500 gives 137.5 and 25.
Posuny UrciPosuny(KategorieRemenu kategorie, double Ln) {
    if (kategorie == KategorieRemenu::Uzke) return {0.03 * Ln, 0.015 * Ln};
    return {0.055 * Ln, Ln > 2000 ? 0.01 * Ln : 0.02 * Ln};
}

VysledekVypoctu VypocetRemenu(const ZadaniRemenu& z) {
    for (double x : {z.n1, z.n2, z.dp, z.Dp, z.i, z.ap, z.P, z.c2})
        if (!std::isfinite(x)) return Chyba(kZpravaZadani);
    if (z.kombinace < 0 || z.kombinace >= kPocetKombinaci || z.normalizace < NormPrednostni ||
        z.normalizace > NormNe || !PlatnyProfil(z.profil))
        return Chyba(kZpravaZadani);

    Hlidac h;
    Prevod p;
    if (!PrevodHlidane(z, p, h)) return Chyba(h.Zprava());

    VysledekVypoctu vysledek;
    VysledkyRemenu& r = vysledek.vysledky;
    r.dp = p.dp;
    r.Dp = p.Dp;
    r.n1 = p.n1;
    r.n2 = p.n2;
    r.i = p.i;
    r.v = p.v;

    // Tested after rounding and on both pulleys, since either may be the smaller one.
    const double minimum = MinimalniPrumer(z.profil);
    if (r.dp < minimum || r.Dp < minimum) return Chyba(kZpravaMinPrumer);

    // preliminary length; the signed difference makes a speed-up drive give the same length
    const double beta0 = 180 - h.Del(57 * (r.Dp - r.dp), z.ap);
    // Diameters 160 and 224 at ap = 500 give beta0 = 180 - 57 * 64 / 500 = 172.7, gama0 = 3.65 and
    // Lp of about 1605.2. Swapping them flips the sign of both gama0 and the difference, so their
    // product stays the same.
    const double gama0 = 90 - beta0 / 2;
    r.Lp = h.Hlid(2 * z.ap * std::sin(beta0 / 2 * kPi / 180) + kPi * (r.dp + r.Dp) / 2 +
                  gama0 * kPi / 180 * (r.Dp - r.dp));
    if (h.Chyba()) return Chyba(h.Zprava());

    const KategorieRemenu kategorie = z.profil.kategorie;
    r.Ln = HledejNormu(r.Lp, kategorie);

    // exact centre distance; a belt too short for the pulleys has no real root, or is
    // not even as long as the two half circumferences
    const double ds = std::min(r.dp, r.Dp);
    const double dl = std::max(r.dp, r.Dp);
    const double w = kPi * (ds + dl) / 2;
    const double hd = (dl - ds) / 2;
    const double pod = h.Hlid((r.Ln - w) * (r.Ln - w) - 8 * hd * hd);
    if (h.Chyba()) return Chyba(h.Zprava());
    // Both tests are needed, as squaring hides the sign of Ln - w. With diameters 160 and 224, w
    // is 603.2, and a length of 400 would give a positive pod but a negative centre distance.
    if (pod < 0 || !(r.Ln > w)) return Chyba(kZpravaKratkaDelka);
    r.a = ((r.Ln - w) + std::sqrt(pod)) / 4;
    if (!(r.a > 0)) return Chyba(kZpravaKratkaDelka);

    // wrap angle of the small pulley; a centre distance below the radius difference
    // leaves the pulleys overlapping
    const double s = hd / r.a;
    if (!(1 - s * s > 0)) return Chyba(kZpravaKratkaDelka);
    // This is the arcsine of s; the check above keeps the root positive. For hd = 32 and a =
    // 497.4, beta is about 172.6 degrees.
    const double gama = std::atan(s / std::sqrt(1 - s * s));
    r.beta = 2 * (kPi / 2 - gama) * 180 / kPi;

    r.P1 = VyberP1t(z.profil, ds, r.i, r.n1);
    r.c1 = VyberC1(r.beta);
    r.c3 = VyberC3(z.profil, r.Ln);
    r.c2 = z.c2;
    // Kontrola lets zeros through, so a zero c2 is caught by Del here, and a zero v or P in the
    // divisions below.
    r.Pr = h.Del(r.P1 * r.c1 * r.c3, z.c2);
    r.z = z.z;
    r.cz = SoucinitelCz(kategorie, z.z);
    r.Pc = h.Hlid(r.cz * static_cast<double>(z.z) * r.Pr);

    const Posuny posuny = UrciPosuny(kategorie, r.Ln);
    r.x = posuny.x;
    r.y = posuny.y;
    r.fb = 2000 * r.v / r.Ln;
    r.F = h.Del(102 * 9.81 * z.P, r.v);
    // Relative to the required power: P = 6 with Pc = 7.5 gives 25 %, with Pc = 5.4 it gives -10
    // %.
    r.rez = h.Del(r.Pc - z.P, z.P) * 100;
    r.alfa1 = SetAlfa(z.profil, r.dp);
    r.alfa2 = SetAlfa(z.profil, r.Dp);
    r.drazka = Drazka(z.profil);
    r.de1 = r.dp + 2 * r.drazka.b;
    r.de2 = r.Dp + 2 * r.drazka.b;
    if (h.Chyba()) return Chyba(h.Zprava());

    if (r.P1 <= 0) return Chyba(kZpravaRychlost);

    // evaluation
    r.vykonVyhovuje = z.P <= r.Pc;
    // Equal powers pass. An unfavourable verdict is a result and not an error, so ok still becomes
    // true.
    r.relaceVykonu = r.vykonVyhovuje ? "<=" : ">";
    r.hodnoceniVykonu = r.vykonVyhovuje ? "VYHOVUJE" : "NEVYHOVUJE";
    r.amin = 0.7 * (r.dp + r.Dp);
    r.amax = 2 * (r.dp + r.Dp);
    r.osyVyhovuji = r.amin <= r.a && r.a <= r.amax;
    r.hodnoceniOs = r.osyVyhovuji ? "VYHOVUJE" : "NEVYHOVUJE";
    r.rozsahOs = PisCislo(r.amin, 1) + " až " + PisCislo(r.amax, 1) + " mm";
    r.Fmin = 1.5 * r.F;
    r.Fmax = 2 * r.F;
    r.rozsahPredpeti = PisCislo(r.Fmin, 1) + " až " + PisCislo(r.Fmax, 1) + " N";

    // Catches overflow in values computed without Hlid, such as the ranges just above.
    if (!VsechnaKonecna(r)) return Chyba(kZpravaZadani);
    vysledek.ok = true;
    return vysledek;
}

// Tests the signs of quantities the combination uses, so a negative number left in a hidden field
// does not matter. Zero passes, and so does NaN, which VypocetRemenu refuses. An empty string
// means the input was accepted.
std::string Kontrola(const ZadaniRemenu& z) {
    const ZadaneVeliciny dane = VelicinyKombinace(z.kombinace);
    const std::pair<bool, double> vstupy[] = {{dane.n1, z.n1}, {dane.n2, z.n2}, {dane.dp, z.dp}, {dane.Dp, z.Dp},
                                              {dane.i, z.i},   {true, z.ap},    {true, z.P},     {true, z.c2}};
    for (const auto& [dano, x] : vstupy)
        if (dano && x < 0) return kZpravaZadani;
    if (z.z < 1) return kZpravaZadani;
    return {};
}

// The negated comparison refuses NaN too. P1, the factors and the groove angles are not among the
// tested values.
bool VysledkyVRozsahu(const VysledkyRemenu& r) {
    for (double x : {r.dp, r.Dp, r.n1, r.n2, r.i, r.v, r.Lp, r.Ln, r.a, r.beta, r.Pr, r.Pc, r.rez, r.x, r.y, r.fb,
                     r.F, r.de1, r.de2, r.amin, r.amax, r.Fmin, r.Fmax})
        if (!(std::fabs(x) <= kMezVysledku)) return false;
    return true;
}

} // namespace mervik::belts
