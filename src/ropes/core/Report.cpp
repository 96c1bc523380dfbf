// SPDX-License-Identifier: GPL-3.0-or-later
#include "Report.h"

#include "Tables.h"

namespace mervik::ropes {

// Builds the wire-rope report as a list of text lines in reading order. Tisk takes values the
// caller has already formatted as strings and calculates nothing; the choice indices are what it
// turns into text, through the tables. Labelled lines go through Prn to SetLine, while headings,
// underlines and blank lines are pushed directly.
void Prn(ReportLines& out, const std::string& label, const std::string& value, const std::string& unit) {
    out.push_back(SetLine(label, value, unit));
}

ReportLines Tisk(const ZpravaLana& z) {
    // Each unit is padded to five characters and none is five blanks, so the unit text has the
    // same width on every line that uses them.
    const std::string kg = "kg   ", kN = "kN   ", none = "     ";
    ReportLines out;
    out.push_back("Výpočet ocelových lan pro jeřáby a zdvihadla dle ČSN 27 0100");
    out.push_back("Výpočet je proveden programem MERVIK V-2.0");
    out.push_back("");
    out.push_back("Zadané hodnoty pro výpočet:");
    out.push_back("---------------------------");
    out.push_back("");
    out.push_back("Uspořádání lan:");
    if (z.Robr == 0) {
        out.push_back("Počet kladek je roven počtu nosných průřezů lana.");
        out.push_back("Např. jeřáb s ramenem - buben je dole a lano je vedeno přes kladku na rameni.");
    } else {
        out.push_back("Počet kladek je o jednu menší než počet nosných průřezů lana.");
        out.push_back("Např. portálový jeřáb s \"kočkou\" - buben tvoří zároveň první kladku.");
    }
    out.push_back("");
    // The chosen text travels in the unit argument, with an empty value. Polozka clamps the index,
    // so -1 prints the first entry and an index past the end prints the last.
    Prn(out, "Typ ložisek:", "", Polozka(kLoziska, z.Rkladky).text);
    Prn(out, "Střídavý ohyb lana:", "", Polozka(kOhyb, z.Rohyb).text);
    Prn(out, "Zařízení proti přetížení:", "", Polozka(kPretizeni, z.Rpretiz).text);
    // Entry 7 of the table is worded as an instruction to the user, so the report puts its own
    // sentence in its place.
    Prn(out, "Typ zatížení:", "",
        z.Rzatiz == kOstatni ? "Ostatní - součinitel bezpečnosti určen dle zatížení z tabulky"
                             : Polozka(kZatizeni, z.Rzatiz).text);
    out.push_back("");
    Prn(out, "Hmotnost normového břemena:", z.Hmnor, kg);
    Prn(out, "Vlastní hmotnost částí zvedaných a břemenem (hák, lano ...):", z.Hmhak, kg);
    Prn(out, "Jmenovitá pevnost lana:", z.Pevla, kN);
    Prn(out, "Počet větví lanového převodu:", z.Pocvet + "   ", none);
    Prn(out, "Počet nosných průřezů v jedné větvi:", z.Pocpru + "   ", none);
    Prn(out, "Základní součinitel bezpečnosti:", z.Kzakl, none);
    out.push_back("");
    out.push_back("Vypočítané hodnoty:");
    out.push_back("-------------------");
    out.push_back("");
    Prn(out, "Zatížení lana:", z.Zatiz, kN);
    Prn(out, "Dovolené zatížení lana:", z.Zatizd, kN);
    Prn(out, "Celková účinnost převodu:", z.Etacelk, none);
    Prn(out, "Celková bezpečnost:", z.Kcelko, none);
    Prn(out, "Celková požadovaná bezpečnost:", z.Kpozad, none);
    out.push_back("");
    out.push_back(z.Kvysle);
    return out;
}

} // namespace mervik::ropes
