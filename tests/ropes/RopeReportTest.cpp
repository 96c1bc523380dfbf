// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/core/Cp1250.h"
#include "ropes/core/Report.h"
#include "VychoziZprava.h"

#include <gtest/gtest.h>

using namespace mervik;
using namespace mervik::ropes;

namespace {

// What the window holds after "Vypočet" with the defaults.
ZpravaLana defaults() {
    ZpravaLana z;
    z.Hmnor = "1000.00";
    z.Hmhak = "100.00";
    z.Pevla = "100.00";
    z.Pocvet = "1";
    z.Pocpru = "4";
    z.Kzakl = "3.50";
    z.Zatiz = "26.395";
    z.Zatizd = "100.000";
    z.Etacelk = "0.942";
    z.Kcelko = "3.789";
    z.Kpozad = "3.500";
    z.Kvysle = "Dosažený souč. bezp. je větší nebo roven požadovanému => VYHOVUJE";
    return z;
}

} // namespace

TEST(LanoZprava, DefaultsLineByLine) {
    const ReportLines lines = Tisk(defaults());
    ASSERT_EQ(lines.size(), 32u);
    for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], kZpravaVychozi[i]) << "line " << i + 1;
}

TEST(LanoZprava, OtherChoicesChangeTheirLines) {
    ZpravaLana z = defaults();
    z.Robr = 1;
    z.Rkladky = 1;
    z.Rohyb = 1;
    z.Rpretiz = 1;
    z.Rzatiz = 7;
    const ReportLines lines = Tisk(z);
    ASSERT_EQ(lines.size(), 32u);
    EXPECT_EQ(lines[7], "Počet kladek je o jednu menší než počet nosných průřezů lana.");
    EXPECT_EQ(lines[8], "Např. portálový jeřáb s \"kočkou\" - buben tvoří zároveň první kladku.");
    EXPECT_EQ(lines[10], "Typ ložisek:                                                    Valivá ložiska");
    EXPECT_EQ(lines[11], "Střídavý ohyb lana:                                                        Ano");
    EXPECT_EQ(lines[12], "Zařízení proti přetížení:                                                  Ano");
    EXPECT_EQ(lines[13], "Typ zatížení:    Ostatní - součinitel bezpečnosti určen dle zatížení z tabulky");
    for (size_t i = 14; i < lines.size(); ++i) EXPECT_EQ(lines[i], kZpravaVychozi[i]) << "line " << i + 1;
}

TEST(LanoZprava, EachDutyNamesItselfInFullWidth) {
    const char* duties[] = {"Nosná lana lanových jeřábů přenosných (stavebních)", "Kotevní lana",
                            "Drapáková lana, Tažné lano kočky"};
    const int index[] = {0, 2, 6};
    for (int k = 0; k < 3; ++k) {
        ZpravaLana z = defaults();
        z.Rzatiz = index[k];
        const std::string line = Tisk(z)[13];
        EXPECT_EQ(DelkaZnaku(line), 78u);
        EXPECT_TRUE(line.starts_with("Typ zatížení: "));
        EXPECT_TRUE(line.ends_with(std::string(" ") + duties[k]));
    }
}

TEST(LanoZprava, LongValuesAreNotCut) {
    ZpravaLana z = defaults();
    z.Hmhak = "123456789012.00";
    const std::string line = Tisk(z)[16];
    EXPECT_EQ(line, "Vlastní hmotnost částí zvedaných a břemenem (hák, lano ...):123456789012.00 kg   ");
}
