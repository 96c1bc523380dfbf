// SPDX-License-Identifier: GPL-3.0-or-later
#include "springs/core/Compression.h"

#include "common/core/Aprox.h"
#include "common/core/Numbers.h"
#include "springs/core/Uloz.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mervik::springs {

using detail::ChybaVypoctu;
using detail::Uloz;

// The 17 entries reach a slenderness of 8.5 and the 15 of the next table reach 7.5, so adding or
// dropping an entry moves the point where UrciBezpVyb starts to return -1.
const std::array<double, 17> VzpernaMezObrobene = {72.5, 72, 71.5, 71, 70, 68.5, 66, 63, 60,
                                                   55,   50, 44.5, 39, 33, 27,   19, 12};
const std::array<double, 15> VzpernaMezNeobrobene = {55.5, 55, 54.5, 53.5, 52, 49.5, 46, 42,
                                                     37,   32, 24,   18,   12, 5.5,  0.5};

std::string ZpravaNeustalenehoPrumeru(int kol) {
    return "Průměr drátu se při návrhu neustálil ani po " + std::to_string(kol) +
           " krocích. Výsledky jsou z posledního kroku.";
}

namespace {

constexpr double pi = std::numbers::pi;

// D must be settled before the rest, because the other sizes and i are computed from it. With d =
// 2 and D1 = 22 given, D = 20, D2 = 18 and i = 10.
void urciRozmery(DataPruziny& w) {
    switch (w.ZadanyRozmer) {
    case Rozmer::D:
        Uloz(w.i, w.D / w.d, "i");
        Uloz(w.D1, w.D + w.d, "D1");
        Uloz(w.D2, w.D - w.d, "D2");
        break;
    case Rozmer::D1:
        Uloz(w.D, w.D1 - w.d, "D");
        Uloz(w.D2, w.D - w.d, "D2");
        Uloz(w.i, w.D / w.d, "i");
        break;
    case Rozmer::D2:
        Uloz(w.D, w.D2 + w.d, "D");
        Uloz(w.D1, w.D + w.d, "D1");
        Uloz(w.i, w.D / w.d, "i");
        break;
    case Rozmer::I:
        Uloz(w.D, w.i * w.d, "D");
        Uloz(w.D1, w.D + w.d, "D1");
        Uloz(w.D2, w.D - w.d, "D2");
        break;
    }
}

// Stress correction for the spring index i: it grows as i falls, and i = 1 makes the divisor zero.
// For i = 10 it gives 10.2 / 9 = 17/15, the starting guess in VypNavrh.
double kOpravy(double i) { return (i + 0.2) / (i - 1); }

} // namespace

// The sizes are worked out on a copy, since an error halfway through would otherwise leave data
// with some of them new and some old.
VysledekVypoctu UrciRozmery(DataPruziny& data) {
    DataPruziny w = data;
    try {
        urciRozmery(w);
    } catch (const ChybaVypoctu& e) {
        return {false, detail::ZpravaChyby(e), {}, 0};
    }
    data = w;
    return {true, {}, {}, 0};
}

// The wire diameter depends on k, k on i, and i on the diameter, so the loop repeats the three
// until k stops changing. The forces, lengths and coils are then computed once from the settled
// diameter.
VysledekVypoctu VypNavrh(DataPruziny& data, const TabulkaPevnosti& PevnostDratu, DruhPruziny druh, int maxKol) {
    DataPruziny w = data;
    VysledekVypoctu v{true, {}, {}, 0};
    try {
        // Both come from the Rm in effect at the start; a new Rm from the
        // rounding reaches them only at the next computation.
        Uloz(w.TauDm, w.Rm * w.PomerTauDm, "TauDm");
        Uloz(w.Tau8odh, w.TauDm * w.PomerTau8, "Tau8odh");
        // Starting guess: the coefficient of i = 10.
        Uloz(w.k, 17.0 / 15.0, "k");
        double kold = 0;
        bool dal = true;
        while (dal) {
            ++v.kol;
            // In the first round D is the value of the D field whatever is given.
            Uloz(w.dv, 2 * TretiOdmocnina(w.F8 * w.D * w.k / (pi * w.Tau8odh)), "dv");
            w.d = w.dv;
            // When no series diameter is found, the computed dv stays as d and Rm is unchanged.
            NormovanyPrumer md = UrciMd(PevnostDratu, w.dv);
            if (md.nalezen) {
                w.d = md.d;
                w.Rm = md.Rm;
            }
            urciRozmery(w);
            kold = w.k;
            Uloz(w.k, kOpravy(w.i), "k");
            // Exact comparison works here because the same series diameter picked twice gives the
            // same D, i and k bit for bit. An index outside 2 to 30 also ends the loop, without a
            // warning.
            dal = w.k != kold && 2 <= w.i && w.i <= 30;
            // Rounding can make the diameter jump between neighbouring sizes for ever; this limit
            // ends that. The result still counts as ok and carries the warning.
            if (dal && v.kol >= maxKol) {
                v.varovani = ZpravaNeustalenehoPrumeru(v.kol);
                dal = false;
            }
        }
        const double d3 = w.d * w.d * w.d;
        Uloz(w.Tau0, 8 * w.F0 * w.D * w.k / (pi * d3), "Tau0");
        Uloz(w.Tau8vyp, w.Tau0 + 8 * w.F8 * w.D * w.k / (pi * d3), "Tau8vyp");
        Uloz(w.c, (w.F8 - w.F1) / w.h, "c");
        // L0 is the length where the load line meets zero force, or F0 with preload. For F0 = 10,
        // F1 = 20, F8 = 60, L1 = 50 and L8 = 90, the preload case gives (50 * 50 - 10 * 90) / 40 =
        // 40.
        switch (druh) {
        case DruhPruziny::Tlacna: Uloz(w.L0, w.L1 + w.F1 / w.c, "L0"); break;
        case DruhPruziny::Tazna: Uloz(w.L0, w.L1 - w.F1 / w.c, "L0"); break;
        case DruhPruziny::TaznaPredpeti:
            Uloz(w.L0, ((w.F8 - w.F0) * w.L1 - (w.F1 - w.F0) * w.L8) / (w.F8 - w.F1), "L0");
            break;
        }
        Uloz(w.Nc, w.G * w.h * w.d * w.d * w.d * w.d / (8 * w.D * w.D * w.D * (w.F8 - w.F1 - w.F0)), "Nc");
    } catch (const ChybaVypoctu& e) {
        return {false, detail::ZpravaChyby(e), {}, v.kol};
    }
    data = w;
    return v;
}

VysledekVypoctu VypKontr(DataPruziny& data) {
    DataPruziny w = data;
    try {
        urciRozmery(w);
        Uloz(w.TauDm, w.Rm * w.PomerTauDm, "TauDm");
        Uloz(w.Tau8odh, w.TauDm * w.PomerTau8, "Tau8odh");
        Uloz(w.k, kOpravy(w.i), "k");
        // The absolute value lets one formula serve springs that shorten under load and springs
        // that lengthen.
        const double zdvih = std::fabs(w.L0 - w.L8);
        const double d3 = w.d * w.d * w.d;
        Uloz(w.F8, w.G * zdvih * d3 * w.d / (8 * w.D * w.D * w.D * w.Nc), "F8");
        Uloz(w.Tau8vyp, 8 * w.F8 * w.D * w.k / (pi * d3), "Tau8vyp");
        Uloz(w.Tau0, 8 * w.F0 * w.D * w.k / (pi * d3), "Tau0");
        Uloz(w.c, w.F8 / zdvih, "c");
        Uloz(w.F1, std::fabs(w.L0 - w.L1) * w.c, "F1");
    } catch (const ChybaVypoctu& e) {
        return {false, detail::ZpravaChyby(e), {}, 0};
    }
    data = w;
    return {true, {}, {}, 0};
}

// Takes the first entry whose upper bound is not below stpo: 2.3 falls under 2.5, the fifth entry,
// giving 70 for machined ends and 52 for the others.
double UrciBezpVyb(double stpo, OpernePlochy plochy) {
    const double* tab = plochy == OpernePlochy::Obrobene ? VzpernaMezObrobene.data() : VzpernaMezNeobrobene.data();
    const size_t n = plochy == OpernePlochy::Obrobene ? VzpernaMezObrobene.size() : VzpernaMezNeobrobene.size();
    for (size_t j = 1; j <= n; ++j)
        if (0.5 * static_cast<double>(j) >= stpo) return tab[j - 1];
    return -1;
}

VysledekVypoctu VypocetTlacna(DataPruziny& data, const TabulkaPevnosti& PevnostDratu, TypVypoctu typ,
                              OpernePlochy plochy) {
    DataPruziny w = data;
    // The shared cores use F0 in their formulas, so a value left from another spring kind would
    // distort the results.
    w.F0 = 0;
    VysledekVypoctu v = typ == TypVypoctu::Navrh ? VypNavrh(w, PevnostDratu, DruhPruziny::Tlacna) : VypKontr(w);
    if (!v.ok) return v;
    try {
        Uloz(w.N, w.Nz + w.Nc, "N");
        const double d3 = w.d * w.d * w.d;
        // The stress formula turned round: the force at which the corrected stress reaches TauDm.
        Uloz(w.F9, w.TauDm * pi * d3 / (8 * w.D * w.k), "F9");
        // Zo counts for unground ends too: its field is only hidden then.
        Uloz(w.Ldosed, w.d * (w.N + 1 - w.Zo), "Ldosed");
        Uloz(w.Fdosed, w.G * (w.L0 - w.Ldosed) * d3 * w.d / (8 * w.D * w.D * w.D * w.Nc), "Fdosed");
        Uloz(w.L9, w.L0 - w.F9 / w.c, "L9");
        if (plochy == OpernePlochy::Neobrobene)
            Uloz(w.LminZaklad, 1.03 * w.Ldosed, "LminZaklad");
        else if (w.N <= 10.5)
            Uloz(w.LminZaklad, w.d * w.N, "LminZaklad");
        else
            Uloz(w.LminZaklad, 1.05 * w.Ldosed, "LminZaklad");
        // The clearance added to the base length treats d below 1 as 1 and i below 5 as 5. With Nc
        // = 6, d = 0.5 and i = 4 it is 0.02 * 6 * 1 * 5 = 0.6.
        Uloz(w.Lminf, w.LminZaklad + 0.02 * w.Nc * std::max(w.d, 1.0) * std::max(w.i, 5.0), "Lminf");
        // Touching coils lie d apart, and the travel down to Ldosed is shared among the Nc coils.
        // For d = 2, L0 = 45, Ldosed = 15 and Nc = 6 the pitch is 7.
        Uloz(w.t, w.d + (w.L0 - w.Ldosed) / w.Nc, "t");
        Uloz(w.vk, (1 - w.F8 / w.F9) * (w.F9 * w.Tau8vyp / w.F8) * 1000 / std::sqrt(2 * w.G * w.ro), "vk");
        Uloz(w.stpo, w.L0 / w.D, "stpo");
        Uloz(w.postl, (w.L0 - w.L8) / w.L0 * 100, "postl");
        Uloz(w.fvl, (w.d * 0.5 / pi / w.Nc / w.D / w.D * 1e6) * std::sqrt(0.5 * w.G / w.ro), "fvl");
        // The factor 3.2 is a little above pi, which leaves nearly 2 % over the bare coil
        // circumferences.
        Uloz(w.Ldrt, 3.2 * w.D * w.N, "Ldrt");
        w.BezpVyb = UrciBezpVyb(w.stpo, plochy);
    } catch (const ChybaVypoctu& e) {
        return {false, detail::ZpravaChyby(e), {}, v.kol};
    }
    data = w;
    return v;
}

namespace {
Verdikt verdikt(bool vyhovuje) {
    return vyhovuje ? Verdikt{Vyhovuje, Barva::Zelena} : Verdikt{Nevyhovuje, Barva::Cervena};
}
} // namespace

// Needs data already completed by VypocetTlacna, as it compares results and computes none of them
// again.
Hodnoceni1 Zhodnoceni1(const DataPruziny& w) {
    Hodnoceni1 h;
    const bool tenky = w.d <= 11.8;

    const double minZavitu = tenky ? 2 : 3;
    h.MinZavitu = tenky ? "2" : "3";
    h.Zavity = verdikt(w.Nc >= minZavitu);

    const bool zkusebni = w.Lminf <= w.L8;
    h.ZnakZkusebni = zkusebni ? "<=" : ">";
    h.Zkusebni = verdikt(zkusebni);

    // With d = 2 and D = 20 the pitch may run from 3 to 11 mm; with d = 12 and D = 80, from 24.2
    // to 48 mm.
    const double tmin = tenky ? 1.5 * w.d : 0.3 * w.D + 0.2;
    const double tmax = tenky ? 0.55 * w.D : 0.6 * w.D;
    h.Roztec = PisCislo(tmin, 3) + " až " + PisCislo(tmax, 3) + " mm";
    h.RoztecVerdikt = verdikt(tmin <= w.t && w.t <= tmax);

    // The slenderness limit is 8 for both end types.
    if (w.stpo <= 8 && w.postl <= w.BezpVyb)
        h.Vzper = {"VYHOVUJE Z HLEDISKA VZPĚRNÉ STABILITY", Barva::Zelena};
    else
        h.Vzper = {"NUTNO ZABEZPEČIT VZPĚRNOU STABILITU VEDENÍM", Barva::Cervena};

    // L9 is a calculated length and may be shorter than the closed spring. The coils then touch
    // before F9 is reached, hence the green verdict; equal lengths count as reachable.
    if (w.L9 < w.Ldosed) {
        h.ZnakMezni = "<";
        h.Mezni = {"DOSEDNUTÍ ZÁVITŮ ZABRÁNÍ DOSAŽENÍ MEZNÍHO STAVU", Barva::Zelena};
    } else {
        h.ZnakMezni = ">=";
        h.Mezni = {"JE MOŽNÉ DOSAŽENÍ MEZNÍHO STAVU STLAČENÍ", Barva::Cervena};
    }
    return h;
}

} // namespace mervik::springs
