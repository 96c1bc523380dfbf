// SPDX-License-Identifier: GPL-3.0-or-later
// Choices of the wire-rope calculator and what each sets, after ČSN 27 0100.
#pragma once

#include <algorithm>
#include <array>

namespace mervik::ropes {

struct Volba {
    const char* text;
    double hodnota;
};

// Uspořádání lan: picture 1 or picture 2 of the reeving.
inline const std::array<const char*, 2> kUsporadani{"Obrázek 1", "Obrázek 2"};
// Typ ložisek: efficiency of one pulley.
inline const std::array<Volba, 2> kLoziska{{{"Kluzná ložiska", 0.96}, {"Valivá ložiska", 0.98}}};
// Střídavý ohyb: addition to the safety factor.
inline const std::array<Volba, 2> kOhyb{{{"Ne", 0.0}, {"Ano", 0.7}}};
// Zařízení proti přetížení: factor of the safety factor.
inline const std::array<Volba, 2> kPretizeni{{{"Ne", 1.0}, {"Ano", 0.84}}};

struct DruhZatizeni {
    const char* text;
    const char* k; // basic safety factor as it goes into the field
};

// Typ zatížení; the last one takes its factor from the reference table.
inline const std::array<DruhZatizeni, 8> kZatizeni{{
    {"Nosná lana lanových jeřábů přenosných (stavebních)", "3.0"},
    {"Nosná lana lanových jeřábů stabilních", "3.5"},
    {"Kotevní lana", "3.7"},
    {"Lana ručních jeřábů a zdvihadel", "4.1"},
    {"Lana kladkostrojů s motorickým pohonem", "4.1"},
    {"Lana kyvných a stavitelných výložníků", "4.1"},
    {"Drapáková lana, Tažné lano kočky", "5.0"},
    {"Ostatní - dasaď dle tabulky", "5.6"},
}};
inline constexpr int kOstatni = 7;

// Reference table of safety factors: relative load (rows) by working
// cycles a year (columns), as displayed.
struct Rozsah {
    const char* pres; // over
    const char* po;   // up to
};
inline const std::array<Rozsah, 3> kPomerneZatizeni{{{"---", "30"}, {"30", "60"}, {"60", "---"}}};
inline const std::array<Rozsah, 4> kPocetCyklu{
    {{"---", "20 000"}, {"20 000", "50 000"}, {"50 000", "180 000"}, {"180 000", "---"}}};
inline const std::array<std::array<const char*, 4>, 3> kTabulkaK{{
    {"4,4", "5,0", "5,6", "6,2"},
    {"5,0", "5,6", "6,2", "6,8"},
    {"5,6", "6,2", "6,8", "7,4"},
}};

template <class T, size_t N>
const T& Polozka(const std::array<T, N>& table, int index) {
    return table[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(N) - 1))];
}

// Help texts of the four "?" buttons.
inline const char* kNapovedaOhyb = "Střídavý ohyb lana - ohyb lana přes další kladku, která se otáčí "
                                   "v opačném smyslu než předcházející kladka nebo buben";
inline const char* kNapovedaCyklus = "Pracovní cyklus lana - období od počátku jednoho zdvihu do počátku "
                                     "následujícího zdvihu.";
inline const char* kNapovedaZatizeni = "Poměrné zatížení lana - poměr zatížení od průměrného břemena k "
                                       "zatížení od normovaného břemena vyjádřený v procentech.\r\n"
                                       "Zatížení od průměrného břemena - "
                                       "aritmetický průměr většího počtu případů zatížení od různých břemen.";
inline const char* kNapovedaBremeno = "Zatížení od normového břemena - zatížení břemenem rovným nosnosti "
                                      "jeřábu nebo příslušného zdvihacího zařízení.";

} // namespace mervik::ropes
