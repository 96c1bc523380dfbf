// SPDX-License-Identifier: GPL-3.0-or-later
#include "springs/core/Kontrola.h"

#include <cmath>
#include <initializer_list>

namespace mervik::springs {

namespace {

// Each warning becomes one string with its own heading, so an entry of the list is a complete
// message.
std::string pozor(const char* zprava) { return std::string(Pozor) + "\r\n" + zprava; }

// Stops at the first value that Zobrazitelne refuses.
bool vse(std::initializer_list<double> hodnoty) {
    for (double x : hodnoty)
        if (!Zobrazitelne(x)) return false;
    return true;
}

} // namespace

// The tests are independent of each other, so one set of inputs can collect several warnings, in
// the order of the tests. The data is only read; a limited diameter goes back in the result.
VysledekKontroly JeVseOK(const DataPruziny& w, DruhPruziny druh) {
    VysledekKontroly v;
    auto varuj = [&](const char* zprava) { v.varovani.push_back(pozor(zprava)); };
    const bool tlacna = druh == DruhPruziny::Tlacna;
    // A compression spring gets shorter under load and a tension spring longer, so the two
    // comparisons are mirrored. Equal lengths, a zero stroke, warn for both.
    if (tlacna && w.L1 <= w.L8)
        varuj("Délka pružiny v předpruženém stavu je menší nebo rovna délce v plně zatíženém stavu");
    if (!tlacna && w.L1 >= w.L8)
        varuj("Délka pružiny v předpruženém stavu je větší nebo rovna délce v plně zatíženém stavu");
    if (w.i < 4 || w.i > 16) varuj("Poměr vinutí i=D/d je mimo rozsah který doporučuje norma (4 až 16)");
    if (w.F1 >= w.F8) varuj("Síla v předpruženém stavu je větší nebo rovna síle v plně zatíženém stavu");
    // The limits lie 0.001 outside the range in the message, so a ratio a rounding error away from
    // 0.45 or 0.60 passes: 0.4495 is accepted, 0.448 warns.
    if (w.PomerTauDm < 0.449 || w.PomerTauDm > 0.601) varuj("Poměr Rm a TauDm by měl být v rozsahu 0,45 až 0,60");
    // UrciRm gives -1 (NedefinovanaRm) where the strength table has no value for the diameter.
    if (w.Rm < 0) varuj("Pro daný průměr drátu není definovaná mez pevnosti Rm");
    if (!tlacna && (w.PomerTau8 < 0.899 || w.PomerTau8 > 0.951))
        varuj("Poměr TauDm a Tau8 by měl být v rozsahu 0,90 až 0,95 pro tažné pružiny");
    if (tlacna && (w.PomerTau8 < 0.75 || w.PomerTau8 > 0.95))
        varuj("Poměr TauDm a Tau8 by měl být v rozsahu 0,75 až 0,95 pro tlačné pružiny");
    // A preloaded spring starts to extend only once the force exceeds F0, so F1 must lie above it.
    if (druh == DruhPruziny::TaznaPredpeti && w.F1 <= w.F0)
        varuj("Předpětí pružiny je větší nebo rovno síle v předpruženém stavu");
    if (w.d < 0.2 || w.d > 40) {
        varuj("Program řeší pružiny pouze pro průměr drátů v rozsahu 0,2 až 40 mm");
        // Set only in this branch and left empty otherwise: 0.15 gives 0.2 and 45 gives 40.
        v.omezenyPrumer = w.d < 0.2 ? 0.2 : 40.0;
    }
    return v;
}

// NaN and infinity fail the first test. The bound is strict and ignores the sign, so 1e9 and -1e9
// are both refused.
bool Zobrazitelne(double x) { return std::isfinite(x) && std::fabs(x) < MaxZobrazitelne; }

bool MaSmysl(const DataPruziny& w, DruhPruziny druh) {
    // Every term is a comparison that must hold, so a NaN in one of these quantities also gives
    // false. F0 and F1 may be zero, F8 may not; an undefined Rm of -1 fails here.
    const bool spolecne = w.d > 0 && w.D > 0 && w.D2 > 0 && w.Nc > 0 && w.c > 0 && w.L0 > 0 && w.L1 > 0 &&
                          w.L8 > 0 && w.F8 > 0 && w.F1 >= 0 && w.F0 >= 0 && w.G > 0 && w.ro > 0 && w.Rm > 0 &&
                          w.PomerTauDm > 0 && w.PomerTau8 > 0 && w.TauDm > 0 && w.Tau8odh > 0;
    if (!spolecne) return false;
    switch (druh) {
    // The number of closed end coils and the ground length may be zero, but the solid length must
    // be positive.
    case DruhPruziny::Tlacna: return w.Nz >= 0 && w.Zo >= 0 && w.Ldosed > 0;
    // Ko is an input for this kind; with preload VypocetTazna2 derives it from L0 and Lz.
    case DruhPruziny::Tazna: return w.Ko >= 0;
    case DruhPruziny::TaznaPredpeti: return true;
    }
    return false;
}

bool VysledkyZobrazitelne(const DataPruziny& w, DruhPruziny druh) {
    if (!vse({w.F1, w.F8, w.F9, w.Tau8vyp, w.Tau8odh, w.TauDm, w.c, w.L1, w.L8, w.L9, w.L0, w.Ldrt, w.Nc, w.D,
              w.D1, w.D2, w.dv, w.d, w.t, w.i}))
        return false;
    switch (druh) {
    case DruhPruziny::Tlacna: return vse({w.Fdosed, w.stpo, w.N, w.Ldosed, w.Lminf, w.vk, w.fvl, w.postl});
    case DruhPruziny::Tazna: return vse({w.Lz, w.o});
    // The last value is the upper end of the Tau0 range that Zhodnoceni3 writes, so that text has
    // to fit as well.
    case DruhPruziny::TaznaPredpeti: return vse({w.Lz, w.o, w.Tau0, w.Ko, 300 / w.i + 60});
    }
    return false;
}

std::string PrehledSymbolu(DruhPruziny druh) {
    // entries end in LF CR, the last one in nothing
    const char* konec = "\n\r";
    std::string t;
    auto radek = [&](const char* s) { t += std::string(s) + konec; };
    radek("Geometrické rozměry a síly - viz příslušný obrázek");
    radek("");
    radek("L - délka drátu pružiny");
    radek("i - poměr vinutí");
    radek("c - tuhost pružiny");
    radek("G - modul pružnosti ve smyku");
    radek("ro - hustota materiálu pružiny");
    radek("Rm - mez pevnosti v tahu");
    radek("TauDm - dovolené napětí v krutu (bývá 0,45 až 0,60 Rm)");
    radek("Tau8odh - odhadnutá hodnota určená na základě zvoleného poměru Tau8 a TauDm");
    // no-break spaces keep "v" and "z" on the line of the next word
    radek("Tau8vyp - vypočítaná hodnota určená v\u00A0průběhu výpočtu pružiny z\u00A0hodnot sil stlačení a "
          "materiálových charakteristik");
    radek("");
    switch (druh) {
    case DruhPruziny::Tlacna:
        radek("Tau8 - napětí v krutu v plně zatíženém stavu (bývá 0,75 až 0,95 TauDm)");
        radek("Lminf - mezní zkušební délka (při podkročení výrazně roste tuhost)");
        radek("vk - kritická rychlost - dochází k vzájemným nárazům závitů vlivem setrvačnosti");
        radek("Zo - délka obrobených ploch vyjádřená počtem závitů");
        radek("Nc - počet činných závitů pružiny");
        radek("Nz - počet závěrných závitů");
        // Appended directly instead of through radek, because the last entry must not end in LF
        // CR. The tension branch closes the same way.
        t += "N - celkový počet závitů pružiny";
        break;
    case DruhPruziny::Tazna:
    case DruhPruziny::TaznaPredpeti:
        radek("Tau8 - napětí v krutu v plně zatíženém stavu (bývá 0,90 až 0,95 TauDm)");
        // Only the preloaded kind has this stress; the range in the text is the one Zhodnoceni3
        // tests.
        if (druh == DruhPruziny::TaznaPredpeti)
            radek("Tau0 - napětí v krutu vyvolané předpětím pružiny (volí se 300/i až 60+300/i)");
        radek("Nc - počet činných závitů pružiny");
        radek("Ko - koeficient výšky oka");
        t += "o - výška závěsného oka";
        break;
    }
    return t;
}

} // namespace mervik::springs
