// SPDX-License-Identifier: GPL-3.0-or-later
#include "belts/core/Report.h"

#include "common/core/Numbers.h"

#include <algorithm>
#include <array>

namespace mervik::belts {

namespace {

// The positions are the values of Normalizace: 0 preferred, 1 complete, 2 none. Reordering the
// items would print a choice other than the one calculated with.
const std::array<std::string, 3> kNormalizace = {"Ano (přednostní)", "Ano (všechny)", "Ne"};
// The same index selects the column within a machine class in the c2 tables, so the order of the
// three ranges is fixed by them.
const std::array<std::string, 3> kProvoz = {"do 10", "10 až 16", "nad 16"};
const std::array<std::string, 4> kZatizeni = {"Lehký", "Střední", "Těžký", "Velmi těžký"};
// C exists only for the classic section; TiskRem limits the index to the profile's category before
// it asks for the letter.
const std::array<std::string, 3> kStroje = {"A", "B", "C"};

// Five blanks, as wide as the units padded to five characters such as "mm   " or "1/min", so that
// lines without a unit keep the same width.
const std::string kBez = "     ";  // unit of a pure number

// N comes from the array, so the upper limit follows the number of items: with three items index 7
// gives the third and -1 the first. The returned reference points into the constant arrays above
// and stays valid as long as the program runs.
template <size_t N>
const std::string& Polozka(const std::array<std::string, N>& polozky, int index) {
    return polozky[std::clamp(index, 0, static_cast<int>(N) - 1)];
}

// Output of the computed section: one decimal and "0 " lines up with two decimals and " ".
std::string Jedno0(double x) { return PisCislo(x, 1) + "0 "; }
// Two blanks stand where Jedno0 has a zero and a blank, so both give the same width: 12.3 becomes
// "12.3  " here and "12.30 " there.
std::string Jedno(double x) { return PisCislo(x, 1) + "  "; }

} // namespace

// The members are filled by position, in the order n1, n2, dp, Dp, i, ap, P, c2, z of TextyZadani.
// All of them are strings, so a swapped pair would still compile and print under the wrong label.
TextyZadani ZapisZadani(const ZadaniRemenu& z) {
    return {PisCislo(z.n1, 1), PisCislo(z.n2, 1), PisCislo(z.dp, 1), PisCislo(z.Dp, 1), PisCislo(z.i, 3),
            PisCislo(z.ap, 1), PisCislo(z.P, 3),  PisCislo(z.c2, 1), std::to_string(z.z)};
}

const std::string& TextNormalizace(int normalizace) { return Polozka(kNormalizace, normalizace); }
const std::string& TextProvozu(int provoz) { return Polozka(kProvoz, provoz); }
const std::string& TextZatizeni(int zatizeni) { return Polozka(kZatizeni, zatizeni); }
const std::string& TextStroje(int stroj) { return Polozka(kStroje, stroj); }

// Returns the description already split for the width of the report and without indentation;
// TiskRem puts three blanks before each line. Only the light load fits on one line, the others
// take two.
std::vector<std::string> PopisZatizeni(int zatizeni) {
    switch (std::clamp(zatizeni, 0, 3)) {
    case 0:
        return {"Lehký - maximální krátkodobé zatížení do 120% od jmenovitého"};
    case 1:
        return {"Střední - mírné výkyvy zatížení,", "maximální krátkodobé zatížení do 150% od jmenovitého"};
    case 2:
        return {"Těžký - značné výkyvy zatížení,", "maximální krátkodobé zatížení do 200% od jmenovitého"};
    default:
        return {"Velmi těžký - nárazové a silně nerovnoměrné zatížení,",
                "maximální krátkodobé zatížení do 300% od jmenovitého"};
    }
}

// The heading starts at "typu", because TiskRem writes the words before it. The class is clamped
// to the category here as well, so the function can be called with any index.
PrikladyStroju PrikladyHnacichStroju(KategorieRemenu kategorie, int stroj) {
    if (kategorie == KategorieRemenu::Uzke) {
        if (std::clamp(stroj, 0, 1) == 0)
            return {"typu A pro úzké řemeny :",
                    {"Elektromotory s normálním rozběhem (do dvojnásobného jmenovitého momentu)",
                     "Synchronní a jednofázové motory se spouštěním pomocnou fází",
                     "Stejnosměrné elektromotory se spouštěním při plném napětí,",
                     "při spouštění hvězda-trojúhelník nebo s odporovým spouštěním",
                     "Stejnosměrné elektromotory s paralelním buzením",
                     "Spalovací motory a turbíny s otáčkami nad 600 ot/min"}};
        return {"typu B pro úzké řemeny :",
                {"Elektromotory s větším zátěžným momentem (nad dvojnásobný jmenovitý moment)",
                 "Jednofázové motory s vysokým zátěžným momentem",
                 "Stejnosměrné elektromotory se sériovým nebo smíšeným buzením",
                 "Spalovací motory a turbíny s otáčkami do 600 ot/min"}};
    }
    // Clamped to the three classic classes, which leaves default to class C.
    switch (std::clamp(stroj, 0, 2)) {
    case 0:
        return {"typu A pro řemeny klasického průřezu :",
                {"Střídavý elektromotor pro průmyslové použití", "Stejnosměrný elektromotor derivační turbíny"}};
    case 1:
        return {"typu B pro řemeny klasického průřezu :",
                {"Stejnosměrný elektromotor kompaundní", "Spalovací motor s frekvencí otáček nad 600 ot/min"}};
    default:
        return {"typu C pro řemeny klasického průřezu :",
                {"Střídavý elektromotor se zvýšeným zátěžným momentem",
                 "Stejnosměrný elektromotor se sériovým buzením",
                 "Spalovací motor s frekvencí otáček do 600 ot/min"}};
    }
}

// Builds the report strictly from top to bottom: inputs, coefficients, computed values, verdicts.
// Nothing is calculated here, so texty, volby and the result have to belong to the same drive; a
// result of an earlier input would be printed beside the new one without notice.
ReportLines TiskRem(const TextyZadani& t, const ZadaniRemenu& volby, const VysledkyRemenu& r) {
    ReportLines radky;
    // P sends a line through SetLine, which lays out description, value and unit; Radek below adds
    // its text as it is. Both append to radky by reference, so the order of the calls is the order
    // of the lines.
    const auto P = [&](const std::string& popis, const std::string& hodnota, const std::string& jednotka) {
        radky.push_back(SetLine(popis, hodnota, jednotka));
    };
    const auto Radek = [&](const std::string& text) { radky.push_back(text); };
    const bool uzke = volby.profil.kategorie == KategorieRemenu::Uzke;

    Radek("Výpočet řemenových převodů dle ČSN 02 3111 a ČSN 02 3114");
    Radek("Výpočet je proveden programem MERVIK V-2.0");
    Radek("");
    Radek("Zadané hodnoty pro výpočet:");
    Radek("---------------------------");
    Radek("");
    // Only the quantities the combination takes are listed as inputs. The derived ones appear
    // further down among the computed values, where all five are printed.
    const ZadaneVeliciny zadane = VelicinyKombinace(volby.kombinace);
    // One decimal and two blanks fill the three places that the power takes with its three
    // decimals, which keeps the values of this section in line.
    if (zadane.n1) P("Otáčky hnací řemenice:", t.n1 + "  ", "1/min");
    if (zadane.n2) P("Otáčky hnané řemenice:", t.n2 + "  ", "1/min");
    if (zadane.dp) P("Výpočtový průměr hnací řemenice:", t.dp + "  ", "mm   ");
    if (zadane.Dp) P("Výpočtový průměr hnané řemenice:", t.Dp + "  ", "mm   ");
    if (zadane.i) P("Převodový poměr:", t.i + "  ", kBez);
    P("Předběžná vzdálenost os:", t.ap + "  ", "mm   ");
    P("Požadovaný přenášený výkon:", t.P, "kW   ");
    // Four blanks replace the decimal separator and three decimals, because the number of belts is
    // whole.
    P("Počet řemenů v převodu:", t.z + "    ", kBez);
    P("Normalizované průměry řemenic:", TextNormalizace(volby.normalizace), kBez);
    P("Provozní doba:", TextProvozu(volby.provoz), "h/den");
    P("Typ řemenu:", TextProfilu(volby.profil), kBez);
    P("Typ zatížení:", TextZatizeni(volby.zatizeni), kBez);
    for (const std::string& popis : PopisZatizeni(volby.zatizeni)) Radek("   " + popis);
    // TextStroje accepts indexes up to 2 for both categories, so without this limit a narrow belt
    // with stroj 2 would be printed as type C above the examples of type B. With it, both use
    // index 1.
    const int stroj = std::clamp(volby.stroj, 0, uzke ? 1 : 2);
    // The letter is part of the description and the value stays empty.
    P("Typ hnacího stroje: " + TextStroje(stroj), "", kBez);
    if (uzke) Radek("");
    const PrikladyStroju priklady = PrikladyHnacichStroju(volby.profil.kategorie, stroj);
    Radek("   Příklady hnacích strojů " + priklady.nadpis);
    for (const std::string& priklad : priklady.priklady) Radek("   " + priklad);
    Radek("");

    Radek("Koeficienty použité pro výpočet:");
    Radek("--------------------------------");
    Radek("");
    // The coefficients come from the result and not from the fields: r.c2 is the value the drive
    // was computed with, and t.c2 is not printed at all.
    P("Součinitel úhlu opásání:", PisCislo(r.c1, 2), kBez);
    P("Součinitel provozního zatížení:", PisCislo(r.c2, 2), kBez);
    P("Součinitel délky klínového řemene:", PisCislo(r.c3, 2), kBez);
    P("Součinitel počtu řemenů:", PisCislo(r.cz, 2), kBez);
    Radek("");

    Radek("Vypočítané hodnoty:");
    Radek("-------------------");
    Radek("");
    P("Výpočtový průměr hnací řemenice:", Jedno0(r.dp), "mm   ");
    P("Vnější průměr hnací řemenice:", Jedno0(r.de1), "mm   ");
    P("Úhel drážky hnací řemenice:", Jedno0(r.alfa1), "°    ");
    P("Výpočtový průměr hnané řemenice:", Jedno0(r.Dp), "mm   ");
    P("Vnější průměr hnané řemenice:", Jedno0(r.de2), "mm   ");
    P("Úhel drážky hnané řemenice:", Jedno0(r.alfa2), "°    ");
    P("Vzdálenost osy drážky od kraje řemenice:", Jedno0(r.drazka.f), "mm   ");
    // A spacing of grooves has a meaning only from two belts up. The count is that of the computed
    // drive, not the text of the input field.
    if (r.z > 1) P("Rozteč os sousedních drážek:", Jedno0(r.drazka.e), "mm   ");
    // Two decimals, since the groove table holds values such as 2.75 for SPA that one decimal
    // would round. The single blank brings it to the width of Jedno0.
    P("Výška drážky nad výpočtovým průměrem:", PisCislo(r.drazka.b, 2) + " ", "mm   ");
    P("Hloubka drážky pod výpočtovým průměrem:", Jedno0(r.drazka.h), "mm   ");
    P("Poloměr zaoblení na vrcholu drážky:", Jedno0(r.drazka.R1), "mm   ");
    P("Poloměr zaoblení u paty drážky:", Jedno0(r.drazka.R2), "mm   ");
    P("Otáčky hnací řemenice:", Jedno(r.n1), "1/min");
    P("Otáčky hnané řemenice:", Jedno(r.n2), "1/min");
    P("Převodový poměr:", PisCislo(r.i, 3), kBez);
    P("Úhel opásání malé řemenice:", Jedno(r.beta), "°    ");
    P("Přesná vzdálenost os:", Jedno(r.a), "mm   ");
    P("Obvodová rychlost řemene:", PisCislo(r.v, 2) + " ", "m/s  ");
    P("Minimální posun řemenice pro napínání:", Jedno(r.x), "mm   ");
    P("Minimální posun řemenice pro nasazování:", Jedno(r.y), "mm   ");
    P("Výpočtová délka řemene předběžná:", Jedno(r.Lp), "mm   ");
    P("Výpočtová délka řemene normalizovaná:", Jedno(r.Ln), "mm   ");
    P("Výkon přenesený převodem:", PisCislo(r.Pc, 3), "kW   ");
    P("Rezerva pro přenesení požadovaného výkonu:", Jedno(r.rez), "%    ");
    Radek("");

    // The relation sign and the verdicts were decided by the calculation and are only copied, so
    // the report cannot disagree with the result it was given.
    Radek("Požadovaný přenášený výkon " + r.relaceVykonu + " výkon přenesený převodem");
    // The blank description moves the verdict into the value column, under the sentence it belongs
    // to.
    P(" ", " => " + r.hodnoceniVykonu, kBez);
    Radek("Vzdálenost os by měla být " + r.rozsahOs);
    P(" ", " => " + r.hodnoceniOs, kBez);
    Radek("Pracovní předpětí (napínací síla) by měla být " + r.rozsahPredpeti);
    return radky;
}

} // namespace mervik::belts
