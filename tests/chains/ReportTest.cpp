// SPDX-License-Identifier: GPL-3.0-or-later
#include "chains/core/Report.h"

#include "common/core/Cp1250.h"

#include <gtest/gtest.h>

using namespace mervik;
using namespace mervik::chains;

namespace {

// The window after one "Výpočet" with the given fields.
struct Okno {
    PoleRetezu pole;
    TextyVysledku vysledky;
    // Leaves the fields as the calculation does: rewritten, with tested zeros replaced, and read
    // once more. The order matters, because Kontrola looks for zeros in their rewritten form and
    // its "1" reaches Vypocet through the second read.
    explicit Okno(PoleRetezu p) : pole(std::move(p)) {
        DosadHodnoty(pole);
        Kontrola(pole);
        VypocetRetezu v = Vypocet(DosadHodnoty(pole));
        // EXPECT records a failure and goes on, as ASSERT cannot be used in a constructor; the
        // condition on the next line therefore keeps an empty result from being dereferenced.
        EXPECT_TRUE(v.vysledek) << v.chyba;
        if (v.vysledek) vysledky = ZobrazVysledky(*v.vysledek);
    }
};

// Character column (from 0) where needle starts in line.
size_t Sloupec(const std::string& line, const std::string& needle) {
    // find() counts bytes, and a Czech letter with a diacritic takes two of them in UTF-8. "Počet
    // článků řetězu" is 25 bytes but 19 characters, so the part before the match is measured with
    // DelkaZnaku.
    size_t byte = line.find(needle);
    return byte == std::string::npos ? std::string::npos : DelkaZnaku(line.substr(0, byte));
}

// Blank unit of five characters, as wide as "1/min" and "mm   ", so that a line without a unit
// keeps the columns.
const std::string Nic = "     ";

} // namespace

TEST(Tiskni, ReportOfTheDefaults) {
    Okno o(VychoziPole());
    // Values are padded on the right for the decimals they lack: "20    " has four blanks for the
    // point and three digits, "1000.0  " two for two digits. That keeps the decimal points under
    // each other. The texts of the input block come from the fields and those of the second block
    // from the results.
    const ReportLines ocekavano = {
        "Výpočet řetězového převodu dle ČSN 01 4809",
        "Výpočet je proveden programem MERVIK V-2.0",
        "",
        "Zadané hodnoty pro výpočet:",
        "---------------------------",
        "",
        SetLine("Otáčky malého kola", "100.000", "1/min"),
        SetLine("Otáčky velkého kola", "25.000", "1/min"),
        SetLine("Počet zubů malého kola", "20    ", Nic),
        SetLine("Předběžná vzdálenost os", "1000.000", "mm   "),
        SetLine("Přenášený výkon", "1.000", "kW   "),
        "",
        SetLine("Označení řetězu", "12 B", Nic),
        SetLine("Hmotnost 1m řetězu", "1.250", "kg   "),
        SetLine("Rozteč článků řetězu", "19.050", "mm   "),
        SetLine("Plocha kloubu řetězu", "89.000", "mm2  "),
        SetLine("Síla při přetržení", "30.000", "kN   "),
        SetLine("Směrný tlak v kloubu řetězu", "28.300", "MPa  "),
        "",
        SetLine("Činitel výkonu", "1.108", Nic),
        SetLine("Činitel rázů", "2.000", Nic),
        SetLine("Součinitel rázů", "0.730", Nic),
        SetLine("Činitel mazání", "1.000", Nic),
        SetLine("Činitel provedení řetězu", "1.000", Nic),
        SetLine("Činitel vzdálenosti os", "1.042", Nic),
        SetLine("Činitel tření", "1.101", Nic),
        "",
        "Vypočítané hodnoty:",
        "-------------------",
        "",
        SetLine("Jmenovitý výkon", "1.236", "kW   "),
        SetLine("Korigovaný jmenovitý výkon", "1.187", "kW   "),
        SetLine("Počet zubů malého kola", "20    ", Nic),
        SetLine("Počet zubů velkého kola", "80    ", Nic),
        SetLine("Otáčky malého kola", "100.000", "1/min"),
        SetLine("Otáčky velkého kola", "25.000", "1/min"),
        SetLine("Průměr roztečné kružnice malého kola", "121.776", "mm   "),
        SetLine("Průměr roztečné kružnice velkého kola", "485.229", "mm   "),
        SetLine("Přesný převodový poměr", "4.000", Nic),
        SetLine("Počet článků řetězu", "156.724", Nic),
        SetLine("Počet článků řetězu - zaokrouhleno na sudé číslo", "158    ", Nic),
        SetLine("Předběžná osová vzdálenost", "1000.0  ", "mm   "),
        SetLine("Přesná osová vzdálenost", "1012.3  ", "mm   "),
        SetLine("Výpočtový tlak v kloubu řetězu", "17.700", "MPa  "),
        SetLine("Maximální dovolený tlak v kloubu řetězu", "22.746", "MPa  "),
        SetLine("Bezpečnost proti přetržení při statickém zatížení", "19.044", Nic),
        SetLine("Bezpečnost proti přetržení při dynamickém zatížení", "9.522", Nic),
        "",
        SetLine("Osová vzdálenost je větší než součet poloměrů kol => VYHOVUJE", " ", " "),
        SetLine("Statická bezpečnost je větší nebo rovna 7 => VYHOVUJE", " ", " "),
        SetLine("Dynamická bezpečnost je větší nebo rovna 5 => VYHOVUJE", " ", " "),
        SetLine("Řetěz na otlačení VYHOVUJE", " ", " "),
    };
    EXPECT_EQ(Tiskni(o.pole, o.vysledky), ocekavano);
}

TEST(Tiskni, RoundedLinkCountLinesUpWithTheThreeDecimalValues) {
    Okno o(VychoziPole());
    ReportLines r = Tiskni(o.pole, o.vysledky);
    const std::string zaokrouhleno = "Počet článků řetězu - zaokrouhleno na sudé číslo";
    // Returns the first line that starts with the label and has a blank after it. "Počet článků
    // řetězu" also begins the label of the rounded count, so this relies on the exact count being
    // listed first. The length test keeps the index behind the label within the line.
    auto radek = [&](const std::string& zacatek) {
        for (const std::string& l : r)
            if (l.rfind(zacatek, 0) == 0 && DelkaZnaku(l) > DelkaZnaku(zacatek) && l[zacatek.size()] == ' ') return l;
        return std::string();
    };
    std::string l39 = radek(zaokrouhleno);
    // 48 characters of label, 17 blanks, the number, four blanks for the missing decimals, one
    // separating blank and the five of the unit make 78.
    EXPECT_EQ(l39, zaokrouhleno + std::string(17, ' ') + "158" + std::string(4, ' ') + " " + std::string(5, ' '));
    EXPECT_EQ(DelkaZnaku(l39), 78u);
    std::string presne = radek("Počet článků řetězu");
    // Sloupec gives npos for a missing text, and two missing texts would compare as equal further
    // down; this check rules that out for the exact count.
    ASSERT_NE(presne.find("156.724"), std::string::npos);
    EXPECT_EQ(Sloupec(l39, "158"), Sloupec(presne, "156.724"));
    // and the one-decimal centre distance has its point where the others do
    EXPECT_EQ(Sloupec(radek("Přesná osová vzdálenost"), "."), Sloupec(presne, "."));
}

TEST(Tiskni, LabelledLinesAre78Wide) {
    Okno o(VychoziPole());
    for (const std::string& l : Tiskni(o.pole, o.vysledky)) {
        size_t n = DelkaZnaku(l);
        // Two blanks in a row mark a line set in columns or padded, which must be 78 wide.
        // Headings, rules under them and empty lines have none and pass on the second condition.
        EXPECT_TRUE(n == 78 || l.find("  ") == std::string::npos) << l;
        EXPECT_LE(n, 80u) << l;
    }
}

TEST(Tiskni, InputTypeDecidesTheFirstBlock) {
    PoleRetezu p = VychoziPole();
    p.Rtz = 4; // n1, z1 and i
    Okno o(p);
    ReportLines r = Tiskni(o.pole, o.vysledky);
    ASSERT_GE(r.size(), 10u);
    EXPECT_EQ(r[6], SetLine("Otáčky malého kola", "100.000", "1/min"));
    EXPECT_EQ(r[7], SetLine("Počet zubů malého kola", "20    ", Nic));
    EXPECT_EQ(r[8], SetLine("Převodový poměr", "4.000", Nic));
    EXPECT_EQ(r[9], SetLine("Předběžná vzdálenost os", "1000.000", "mm   "));
    // The search stops at the end of the input block, because the results further down list the
    // same two labels for every input type.
    for (size_t k = 0; k < 12; ++k) {
        EXPECT_EQ(r[k].find("Otáčky velkého kola"), std::string::npos);
        EXPECT_EQ(r[k].find("Počet zubů velkého kola"), std::string::npos);
    }
}

TEST(Tiskni, FieldEditedAfterTheCalculationIsReportedAsItReads) {
    Okno o(VychoziPole());
    o.pole.Pp = "5"; // typed, not yet computed
    ReportLines r = Tiskni(o.pole, o.vysledky);
    // The input line repeats the text "5" without decimals, as no read has rewritten it, while the
    // result below still belongs to the power of 1 kW.
    EXPECT_EQ(r[10], SetLine("Přenášený výkon", "5", "kW   "));
    EXPECT_EQ(r[30], SetLine("Jmenovitý výkon", "1.236", "kW   "));
}

TEST(Tiskni, FailingVerdictsPadTo78) {
    PoleRetezu p = VychoziPole();
    // Ten times the power raises the joint pressure from 17.7 to about 177 MPa against 22.746
    // allowed, and 200 mm is less than the 303.5 mm of both radii together, so the first and the
    // last verdict fail.
    p.Pp = "10";
    p.Ap = "200";
    Okno o(p);
    ReportLines r = Tiskni(o.pole, o.vysledky);
    const std::string text = "Osová vzdálenost je menší nebo rovna součtu poloměrů kol => NEVYHOVUJE";
    // The padding is counted in characters; size() would count the accented letters twice and give
    // too few blanks.
    EXPECT_EQ(r[r.size() - 4], text + std::string(78 - DelkaZnaku(text), ' '));
    EXPECT_EQ(r.back(), "Řetěz na otlačení NEVYHOVUJE" + std::string(78 - 28, ' '));
}
