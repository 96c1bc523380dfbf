// SPDX-License-Identifier: GPL-3.0-or-later
#include "springs/core/Tension.h"

#include "common/core/Numbers.h"
#include "springs/core/Uloz.h"

#include <numbers>

namespace mervik::springs {

using detail::ChybaVypoctu;
using detail::Uloz;

// The row index is the eye type, and PridavekOka switches on the same numbers, so reordering the
// rows means changing its cases too.
const std::array<TypOka, PocetTypuOka> TypyOka = {{
    {"Půloko", "0.63", true, false, 0.55, 0.70},
    {"Obyčejné oko", "1.07", true, false, 1.00, 1.15},
    {"Obyčejné oko dvojité", "1.00", true, true, 0.98, 1.02},
    {"Obyčejné oko nevstředěné", "1.00", true, false, 0.98, 1.02},
    {"Obyčejné oko nevstředěné dvojité", "1.00", true, false, 0.98, 1.02},
    {"Vmáčknuté oko", "1.12", true, false, 1.05, 1.20},
    {"Bez závěsného oka", "0", false, false, 0, 0},
}};

// Any number outside the table, such as -1, counts as no eye. The test comes before the cast,
// which would turn a negative number into a huge index.
const TypOka& VyberTypOka(int typ) {
    if (typ < 0 || typ >= PocetTypuOka) typ = BezOka;
    return TypyOka[static_cast<size_t>(typ)];
}

std::string ReferenceKo(int typ) { return VyberTypOka(typ).vztazenoKD ? "D" : "D2"; }

std::string ReferenceKoKrat(int typ) {
    const TypOka& t = VyberTypOka(typ);
    if (!t.maOko) return {};
    return t.vztazenoKD ? "(D krát)" : "(D2 krát)";
}

namespace {
constexpr double pi = std::numbers::pi;
}

// Wire length that the eyes add to the coils. With d = 2 and o = 10, type 0 adds about 37.7 mm,
// type 1 about 58.6 and type 2 about 134.0; the double eyes add one more 2 * pi * (d + o) than the
// single ones. Types without an eye add 0.
double PridavekOka(int typ, double d, double o) {
    switch (typ) {
    case 0: return pi * (d + o);
    case 1:
    case 3:
    case 5: return 2 * pi * (d + o) * 0.777;
    case 2:
    case 4: return 2 * pi * (d + o) * 1.777;
    default: return 0;
    }
}

VysledekVypoctu VypocetTazna1(DataPruziny& data, const TabulkaPevnosti& PevnostDratu, TypVypoctu typ,
                              int typOka) {
    // All steps work on a copy, written back only at the end, so a refused computation leaves the
    // caller's data unchanged.
    DataPruziny w = data;
    // The structure is shared by all three kinds and may still hold a preload from another tab.
    w.F0 = 0;
    VysledekVypoctu v = typ == TypVypoctu::Navrh ? VypNavrh(w, PevnostDratu, DruhPruziny::Tazna) : VypKontr(w);
    if (!v.ok) return v;
    try {
        const double d3 = w.d * w.d * w.d;
        // The force at which the corrected torsional stress reaches TauDm. The order matters from
        // here on: L9 needs F9, Lz needs o, and Ldrt needs o.
        Uloz(w.F9, w.TauDm * pi * d3 / (8 * w.D * w.k), "F9");
        Uloz(w.L9, w.L0 + w.F9 / w.c, "L9");
        Uloz(w.o, w.Ko * (VyberTypOka(typOka).vztazenoKD ? w.D : w.D2), "o");
        Uloz(w.Lz, w.L0 - 2 * w.o, "Lz");
        Uloz(w.t, w.d + w.Lz / w.Nc, "t");
        Uloz(w.Ldrt, 3.2 * w.D * w.Nc + PridavekOka(typOka, w.d, w.o), "Ldrt");
    } catch (const ChybaVypoctu& e) {
        // The rounds of the design loop are kept even when a later step fails.
        return {false, detail::ZpravaChyby(e), {}, v.kol};
    }
    data = w;
    return v;
}

VysledekVypoctu VypocetTazna2(DataPruziny& data, const TabulkaPevnosti& PevnostDratu, TypVypoctu typ,
                              int typOka) {
    DataPruziny w = data;
    VysledekVypoctu v =
        typ == TypVypoctu::Navrh ? VypNavrh(w, PevnostDratu, DruhPruziny::TaznaPredpeti) : VypKontr(w);
    if (!v.ok) return v;
    try {
        const double d3 = w.d * w.d * w.d;
        Uloz(w.F9, w.TauDm * pi * d3 / (8 * w.D * w.k), "F9");
        // The spring extends only by the force above the preload, so F0 is subtracted before
        // dividing by the rate.
        Uloz(w.L9, w.L0 + (w.F9 - w.F0) / w.c, "L9");
        // The coil length follows from the wire and the number of coils: d = 2 with Nc = 20 gives
        // 43.26 mm, d = 12 with Nc = 10 gives 162 mm.
        if (w.d <= 11.8)
            Uloz(w.Lz, 1.03 * w.d * (w.Nc + 1), "Lz");
        else
            Uloz(w.Lz, w.d * (1.25 * w.Nc + 1), "Lz");
        w.t = w.d; // close-wound coils
        // The reverse of VypocetTazna1: the eyes share what the coils leave of L0, and Ko follows
        // from their height. L0 = 63.26 and Lz = 43.26 give o = 10.
        Uloz(w.o, (w.L0 - w.Lz) / 2, "o");
        Uloz(w.Ko, w.o / (VyberTypOka(typOka).vztazenoKD ? w.D : w.D2), "Ko");
        Uloz(w.Ldrt, 3.2 * w.D * w.Nc + PridavekOka(typOka, w.d, w.o), "Ldrt");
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

// Rows 1, 2 and 4, the same on both tension tabs.
HodnoceniTazne spolecne(const DataPruziny& w, int typOka) {
    // Rozsah and its verdict are left for the caller to fill.
    HodnoceniTazne h;
    h.MaxDelka = PisCislo(w.L9, 1);
    // Strict: equal lengths give "<=" and the failing verdict.
    const bool delka = w.L9 > w.L8;
    h.Znak = delka ? ">" : "<=";
    h.Delka = verdikt(delka);
    const TypOka& oko = VyberTypOka(typOka);
    if (!oko.maOko) {
        h.RozsahKo.clear();
        h.KoVerdikt = {TextBezOka, Barva::Zluta};
    } else {
        h.RozsahKo = PisCislo(oko.koMin, 2) + " až " + PisCislo(oko.koMax, 2) + " x " + ReferenceKo(typOka);
        h.KoVerdikt = verdikt(oko.koMin <= w.Ko && w.Ko <= oko.koMax);
    }
    return h;
}

} // namespace

// Judges the pitch, both ends included: D = 20 allows 6 to 8 mm.
HodnoceniTazne Zhodnoceni2(const DataPruziny& w, int typOka) {
    HodnoceniTazne h = spolecne(w, typOka);
    const double tmin = 0.3 * w.D;
    const double tmax = 0.4 * w.D;
    h.Rozsah = PisCislo(tmin, 3) + " až " + PisCislo(tmax, 3) + " mm";
    h.RozsahVerdikt = verdikt(tmin <= w.t && w.t <= tmax);
    return h;
}

HodnoceniTazne Zhodnoceni3(const DataPruziny& w, int typOka) {
    HodnoceniTazne h = spolecne(w, typOka);
    // i is not 0 after a computation that went through: D = 0 divides in F9.
    const double tau0min = 300 / w.i;
    // With i = 6 the range is 50 to 110 MPa. The test uses the unrounded limits, not the printed
    // ones.
    const double tau0max = 300 / w.i + 60;
    h.Rozsah = PisCislo(tau0min, 3) + " až " + PisCislo(tau0max, 3) + " MPa";
    h.RozsahVerdikt = verdikt(tau0min <= w.Tau0 && w.Tau0 <= tau0max);
    return h;
}

} // namespace mervik::springs
