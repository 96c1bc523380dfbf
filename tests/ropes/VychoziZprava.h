// SPDX-License-Identifier: GPL-3.0-or-later
// The wire-rope report of the default inputs, as the user gets it.
#pragma once

#include "common/core/SetLine.h"

inline const mervik::ReportLines kZpravaVychozi{
    "Výpočet ocelových lan pro jeřáby a zdvihadla dle ČSN 27 0100",
    "Výpočet je proveden programem MERVIK V-2.0",
    "",
    "Zadané hodnoty pro výpočet:",
    "---------------------------",
    "",
    "Uspořádání lan:",
    "Počet kladek je roven počtu nosných průřezů lana.",
    "Např. jeřáb s ramenem - buben je dole a lano je vedeno přes kladku na rameni.",
    "",
    "Typ ložisek:                                                    Kluzná ložiska",
    "Střídavý ohyb lana:                                                         Ne",
    "Zařízení proti přetížení:                                                   Ne",
    "Typ zatížení:                            Nosná lana lanových jeřábů stabilních",
    "",
    "Hmotnost normového břemena:                                      1000.00 kg   ",
    "Vlastní hmotnost částí zvedaných a břemenem (hák, lano ...):      100.00 kg   ",
    "Jmenovitá pevnost lana:                                           100.00 kN   ",
    "Počet větví lanového převodu:                                       1         ",
    "Počet nosných průřezů v jedné větvi:                                4         ",
    "Základní součinitel bezpečnosti:                                    3.50      ",
    "",
    "Vypočítané hodnoty:",
    "-------------------",
    "",
    "Zatížení lana:                                                    26.395 kN   ",
    "Dovolené zatížení lana:                                          100.000 kN   ",
    "Celková účinnost převodu:                                          0.942      ",
    "Celková bezpečnost:                                                3.789      ",
    "Celková požadovaná bezpečnost:                                     3.500      ",
    "",
    "Dosažený souč. bezp. je větší nebo roven požadovanému => VYHOVUJE",
};
