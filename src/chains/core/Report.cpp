// SPDX-License-Identifier: GPL-3.0-or-later
#include "chains/core/Report.h"

namespace mervik::chains {

namespace {

// Five blanks, as wide as "1/min" and the padded "mm   ", so every unit passed with a number has
// the same length.
const char* const Cislo = "     "; // the unit of a pure number
// Whole numbers and one-decimal values get blanks so that their decimal point
// would fall where the three-decimal values have theirs.
const char* const ZaCelym = "    ";
// Two blanks stand for the two missing decimals, as the four of ZaCelym stand for ".000": "1000.0"
// becomes as long as "1000.000", and "20" as long as "20.000".
const char* const ZaJednim = "  ";

// Formats one line through SetLine and appends it to the caller's list. It holds only a reference,
// which is why the const call operator can still add lines and why the list must outlive it.
struct Ti {
    ReportLines& radky;
    void operator()(const std::string& popis, const std::string& hodnota, const std::string& jednotka) const {
        radky.push_back(SetLine(popis, hodnota, jednotka));
    }
};

} // namespace

// Works on finished texts only and calculates nothing, so the paper repeats what the fields and
// labels hold. Lines appear in the order of the calls below.
ReportLines Tiskni(const PoleRetezu& pole, const TextyVysledku& l) {
    ReportLines radky;
    Ti ti{radky};
    // Headings, rules and blank lines go in as they are, without the columns of SetLine.
    auto radek = [&](const std::string& text) { radky.push_back(text); };

    radek("Výpočet řetězového převodu dle ČSN 01 4809");
    radek("Výpočet je proveden programem MERVIK V-2.0");
    radek("");
    radek("Zadané hodnoty pro výpočet:");
    radek("---------------------------");
    radek("");
    // Only the given quantities are listed as inputs. For type 0 these are n1, n2 and z1; z2 and
    // the ratio then appear just among the results, from l.Z2 and l.Ipres.
    const ViditelnaPole vid = ViditZadani(pole.Rtz);
    if (vid.Om) ti("Otáčky malého kola", pole.Om, "1/min");
    if (vid.Ov) ti("Otáčky velkého kola", pole.Ov, "1/min");
    if (vid.Zm) ti("Počet zubů malého kola", pole.Zm + ZaCelym, Cislo);
    if (vid.Zv) ti("Počet zubů velkého kola", pole.Zv + ZaCelym, Cislo);
    if (vid.I) ti("Převodový poměr", pole.I, Cislo);
    ti("Předběžná vzdálenost os", pole.Ap, "mm   ");
    ti("Přenášený výkon", pole.Pp, "kW   ");
    radek("");
    // The designation is text, so it gets neither decimal padding nor a real unit.
    ti("Označení řetězu", pole.Ozret, Cislo);
    ti("Hmotnost 1m řetězu", pole.Hm1m, "kg   ");
    ti("Rozteč článků řetězu", pole.Rozcl, "mm   ");
    ti("Plocha kloubu řetězu", pole.Sklou, "mm2  ");
    ti("Síla při přetržení", pole.Fpret, "kN   ");
    ti("Směrný tlak v kloubu řetězu", pole.Psmer, "MPa  ");
    radek("");
    ti("Činitel výkonu", pole.K1, Cislo);
    ti("Činitel rázů", pole.K2, Cislo);
    ti("Součinitel rázů", pole.K3, Cislo);
    ti("Činitel mazání", pole.K4, Cislo);
    ti("Činitel provedení řetězu", pole.K5, Cislo);
    ti("Činitel vzdálenosti os", pole.K6, Cislo);
    ti("Činitel tření", pole.K7, Cislo);
    radek("");
    radek("Vypočítané hodnoty:");
    radek("-------------------");
    radek("");
    ti("Jmenovitý výkon", l.Pj, "kW   ");
    ti("Korigovaný jmenovitý výkon", l.Pc, "kW   ");
    // The results list both tooth counts and both speeds for every input type, so given values are
    // repeated here beside the completed ones.
    ti("Počet zubů malého kola", l.Z1 + ZaCelym, Cislo);
    ti("Počet zubů velkého kola", l.Z2 + ZaCelym, Cislo);
    ti("Otáčky malého kola", l.O1, "1/min");
    ti("Otáčky velkého kola", l.O2, "1/min");
    ti("Průměr roztečné kružnice malého kola", l.Dt1, "mm   ");
    ti("Průměr roztečné kružnice velkého kola", l.Dt2, "mm   ");
    ti("Přesný převodový poměr", l.Ipres, Cislo);
    ti("Počet článků řetězu", l.Npres, Cislo);
    ti("Počet článků řetězu - zaokrouhleno na sudé číslo", l.Nzaok + ZaCelym, Cislo);
    // Both centre distances come from ZobrazVysledky with one decimal, hence the shorter padding.
    ti("Předběžná osová vzdálenost", l.Aoso + ZaJednim, "mm   ");
    ti("Přesná osová vzdálenost", l.Aos + ZaJednim, "mm   ");
    ti("Výpočtový tlak v kloubu řetězu", l.Pvp, "MPa  ");
    ti("Maximální dovolený tlak v kloubu řetězu", l.Pdv, "MPa  ");
    ti("Bezpečnost proti přetržení při statickém zatížení", l.Ks, Cislo);
    ti("Bezpečnost proti přetržení při dynamickém zatížení", l.Kd, Cislo);
    radek("");
    // A verdict is a whole sentence, so it takes the description column, and single blanks fill
    // the value and the unit. Only the text is printed; the vyhovuje flag does not reach the
    // report.
    ti(l.Aosvysledek.text, " ", " ");
    ti(l.Ksvysledek.text, " ", " ");
    ti(l.Kdvysledek.text, " ", " ");
    ti(l.Pdvysledek.text, " ", " ");
    return radky;
}

} // namespace mervik::chains
