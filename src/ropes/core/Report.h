// SPDX-License-Identifier: GPL-3.0-or-later
// The wire-rope report: 31 items, the reeving described in two lines.
#pragma once

#include "common/core/SetLine.h"

#include <string>

namespace mervik::ropes {

// Everything the report shows, as it stands in the window.
struct ZpravaLana {
    int Robr = 0, Rkladky = 0, Rohyb = 0, Rpretiz = 0, Rzatiz = 1;
    std::string Hmnor, Hmhak, Pevla, Pocvet, Pocpru, Kzakl;
    std::string Zatiz, Zatizd, Etacelk, Kcelko, Kpozad, Kvysle;
};

// The one-line routine: a labelled line laid out by SetLine.
void Prn(ReportLines& out, const std::string& label, const std::string& value, const std::string& unit);

ReportLines Tisk(const ZpravaLana& z);

inline const char* kSouborZpravy = "Lana.txt";
inline const char* kTitulUlozeni = "Ulož výpočet lan jako ...";

} // namespace mervik::ropes
