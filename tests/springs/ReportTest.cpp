// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fixtures.h"

#include "common/core/Cp1250.h"
#include "common/core/Numbers.h"
#include "common/core/SetLine.h"
#include "springs/core/Report.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace mervik;
using namespace mervik::springs;
using namespace springs_test;

namespace {

// The field texts after reading, in each field's format.
VstupyReportu PoleTlacne(const DataPruziny& d, TypVypoctu typ) {
    // The decimals chosen here fix the digits of the input lines in the expected reports: three
    // for forces, diameters and the winding ratio, one for lengths and Rm, two for the turn counts
    // and Ko, none for G and ro. F8 of 600 thus reads "600.000" and G "80500". The end faces and
    // the eye type are not set here; the callers add them.
    VstupyReportu v;
    v.typ = typ;
    v.zadanyRozmer = d.ZadanyRozmer;
    v.pf1 = PisCislo(d.F1, 3);
    v.pf8 = PisCislo(d.F8, 3);
    v.pl0 = PisCislo(d.L0, 1);
    v.pl1 = PisCislo(d.L1, 1);
    v.pl8 = PisCislo(d.L8, 1);
    v.ph = PisCislo(d.h, 1);
    v.pvd = PisCislo(d.D, 3);
    v.pvd1 = PisCislo(d.D1, 3);
    v.pvd2 = PisCislo(d.D2, 3);
    v.pmd = PisCislo(d.d, 3);
    v.ppv = PisCislo(d.i, 3);
    v.nz = PisCislo(d.Nz, 2);
    v.zo = PisCislo(d.Zo, 2);
    v.pcz = PisCislo(d.Nc, 2);
    v.rm = PisCislo(d.Rm, 1);
    v.g = PisCislo(d.G, 0);
    v.ro = PisCislo(d.ro, 0);
    v.ko = PisCislo(d.Ko, 2);
    v.pf0 = PisCislo(d.F0, 3);
    // Group 0 is the material of the compression reports. ZpravaTazne reuses this helper and puts
    // group 2 in its place afterwards.
    v.material = SkupinyMaterialu[0].nazev;
    return v;
}

// Takes one compression spring from its inputs to the printed lines: default data, the given
// dimension, the input texts, the computation, and then the result texts and verdicts made from
// the computed data. The report gets the input texts and the result texts as separate arguments,
// so a test can tell a wrong input line from a wrong result line.
ReportLines ZpravaTlacne(TypVypoctu typ, OpernePlochy plochy, Rozmer dany = Rozmer::D) {
    TabulkaPevnosti p;
    DataPruziny d = VychoziTlacna(p);
    d.ZadanyRozmer = dany;
    // The four dimensions describe one spring: with D 70 and a wire of 6, D1 is 70 + 6 = 76, D2 is
    // 70 - 6 = 64 and i is 70 / 6. Whichever of them is the given one, the computation starts from
    // the same geometry.
    d.D1 = 76;
    d.D2 = 64;
    d.i = 70.0 / 6;
    if (typ == TypVypoctu::Kontrola) {
        // A check needs the wire, the turns and the free length as inputs. These are the rounded
        // results of the design report below (6.000, 14.65 and 351.2), so both kinds of report
        // describe nearly the same spring.
        d.d = 6;
        d.Nc = 14.65;
        d.L0 = 351.2;
    }
    VstupyReportu v = PoleTlacne(d, typ); // the fields as read, before the computation
    v.plochy = plochy;
    // EXPECT and not ASSERT, because a fatal gtest assertion returns without a value and does not
    // compile in a function that returns one. After a refusal the report is still built, and the
    // caller's comparisons run on it.
    EXPECT_TRUE(VypocetTlacna(d, p, typ, plochy).ok);
    return TiskniTlacna(v, UrciTextyVysledku(d, typ), Zhodnoceni1(d), d.TauDm);
}

// Searching backwards from position 0 can match just at the start of the line, so this is a prefix
// test. A whole line from SetLine works as a prefix too and then checks value and unit as well. An
// empty report gives false.
bool MaRadek(const ReportLines& r, const std::string& zacatek) {
    return std::any_of(r.begin(), r.end(), [&](const std::string& l) { return l.rfind(zacatek, 0) == 0; });
}

} // namespace

// Compares the whole report, so a line that is missing, added, moved or spaced differently fails
// here. The other compression tests look at single lines and lean on the order fixed by this one.
TEST(TiskniTlacna, DesignReportLineByLine) {
    const ReportLines r = ZpravaTlacne(TypVypoctu::Navrh, OpernePlochy::Obrobene);
    // The figures can be followed by hand. The rate is (600 - 3) / 230 = 2.596 N/mm, the free
    // length 350 + 3 / 2.596 = 351.2 mm, the limit length 351.2 - 773.346 / 2.596 = 53.2 mm, and
    // the compression ratio (351.2 - 53.2) would be the limit state, while the printed 65.8 %
    // equals (351.2 - 120) / 351.2. The spaces after some values belong to the value text and
    // shift it left in its column, so they must be kept.
    const ReportLines ocekavane = {
        "Výpočet tlačné pružiny dle ČSN 02 6001 - NÁVRH PRUŽINY",
        "Výpočet je proveden programem MERVIK V-2.0",
        "",
        "Zadané hodnoty pro výpočet:",
        "---------------------------",
        "",
        SetLine("Síla v předpruženém stavu", "3.000", "N    "),
        SetLine("Síla v plně zatíženém stavu", "600.000", "N    "),
        SetLine("Délka pružiny v předpruženém stavu", "350.0  ", "mm   "),
        SetLine("Délka pružiny v plně zatíženém stavu", "120.0  ", "mm   "),
        SetLine("Pracovní zdvih pružiny", "230.0  ", "mm   "),
        SetLine("Střední průměr pružiny", "70.000", "mm   "),
        SetLine("Počet závěrných závitů", "2.00 ", "     "),
        "Opěrné plochy tlačné pružiny obrobené",
        SetLine("Délka obrobených ploch vyjádřená počtem závitů", "2.00 ", "     "),
        "",
        "Materiálové charakteristiky pružiny (při teplotě 20°C)",
        "",
        "Drát z uhlíkové oceli patentovaný zpevněný tažením",
        SetLine("Mez pevnosti v tahu Rm", "1420.0  ", "Mpa  "),
        SetLine("Dovolené napětí v krutu TAUDm", "710.0  ", "MPa  "),
        SetLine("Modul pružnosti ve smyku G", "80500    ", "Mpa  "),
        SetLine("Hustota materiálu ro", "7850    ", "kg/m3"),
        "",
        "Vypočítané hodnoty:",
        "-------------------",
        "",
        SetLine("Síla vyvinutá pružinou v předpruženém stavu", "3.000", "N    "),
        SetLine("Síla vyvinutá pružinou v plně zatíženém stavu", "600.000", "N    "),
        SetLine("Síla vyvinutá pružinou v mezním stavu", "773.346", "N    "),
        SetLine("Síla vyvinutá pružinou při dosednutí závitů", "667.782", "N    "),
        SetLine("Délka pružiny ve volném stavu", "351.2  ", "mm   "),
        SetLine("Délka pružiny v předpruženém stavu", "350.0  ", "mm   "),
        SetLine("Délka pružiny v plně zatíženém stavu", "120.0  ", "mm   "),
        SetLine("Délka pružiny v mezním stavu", "53.2  ", "mm   "),
        SetLine("Délka pružiny při dosednutí závitů", "93.9  ", "mm   "),
        SetLine("Mezní zkušební délka (při podkročení výrazně roste tuhost)", "119.1  ", "mm   "),
        SetLine("Střední průměr pružiny", "70.000", "mm   "),
        SetLine("Vnější průměr pružiny", "76.000", "mm   "),
        SetLine("Vnitřní průměr pružiny", "64.000", "mm   "),
        SetLine("Průměr drátu vypočítaný", "5.939", "mm   "),
        SetLine("Průměr drátu normalizovaný", "6.000", "mm   "),
        SetLine("Poměr vinutí pružiny", "11.667", "     "),
        SetLine("Štíhlostní poměr pružiny", "5.0", "     "),
        SetLine("Rozteč činných závitů ve volném stavu", "23.564", "mm   "),
        SetLine("Napětí v krutu ve stavu plně zatíženém", "550.9", "MPa  "),
        SetLine("Tuhost pružiny", "2.596", "N/mm "),
        SetLine("Kritická rychlost stlačování", "4.5", "m/s  "),
        SetLine("Vlastní kmitočet pružiny", "30.1", "Hz   "),
        SetLine("Počet činných závitů", "14.65", "     "),
        SetLine("Celkový počet závitů", "16.65", "     "),
        SetLine("Délka drátu pružiny", "3729.1", "mm   "),
        "",
        "Minimální počet činných závitů 2",
        SetLine(" ", " => VYHOVUJE", "     "),
        "",
        "Mezní zkušební délka tlačné pružiny <= délka v plně zatíženém stavu",
        SetLine(" ", " => VYHOVUJE", "     "),
        "",
        "Rozteč činných závitů ve stavu volném by měla být 9.000 až 38.500 mm",
        SetLine(" ", " => VYHOVUJE", "     "),
        "",
        SetLine("Poměr stlačení v mezním stavu k volnému stavu   (s8/L0*100)  [%]", "65.8", "     "),
        SetLine(" ", " => NUTNO ZABEZPEČIT VZPĚRNOU STABILITU VEDENÍM", "     "),
        "Délka tlačné pružiny v mezním stavu < délka při dosednutí",
        SetLine(" ", " => DOSEDNUTÍ ZÁVITŮ ZABRÁNÍ DOSAŽENÍ MEZNÍHO STAVU", "     "),
    };
    EXPECT_EQ(r, ocekavane);
}

// Fixes the column layout with literal strings. The line-by-line tests build their expected lines
// with SetLine itself, so a change of its padding would pass there unnoticed.
TEST(TiskniTlacna, LinesAreSeventyEightWideAndVerdictsEndInTheSameColumn) {
    const ReportLines r = ZpravaTlacne(TypVypoctu::Navrh, OpernePlochy::Obrobene);
    // One character of label, 59 of padding, 12 of verdict, one space and 5 of unit make 78. The
    // value therefore ends in column 72 and the unit starts in column 74.
    const std::string verdikt = std::string(1, ' ') + std::string(59, ' ') + " => VYHOVUJE" + " " + "     ";
    EXPECT_EQ(DelkaZnaku(verdikt), 78u);
    // Three verdicts of the design report pass with this text: the number of turns, the test
    // length and the pitch. The buckling and the limit state lines carry texts of their own and
    // are not counted.
    EXPECT_EQ(std::count(r.begin(), r.end(), verdikt), 3);
    // The length has to be counted in characters. In UTF-8 the accented letters take two bytes, so
    // a line of 78 characters with five of them has 83 bytes and would break this limit if bytes
    // were counted.
    for (const auto& l : r) EXPECT_LE(DelkaZnaku(l), 80u) << l;
    // Every labelled value line puts its unit at column 74.
    EXPECT_EQ(r[21], "Modul pružnosti ve smyku G" + std::string(37, ' ') + "80500     Mpa  ");
}

// In a check the wire, the turns and the free length move to the inputs and the forces leave them,
// since the computation finds them.
TEST(TiskniTlacna, CheckReportHasTheCheckInputsAndNoComputedDiameter) {
    const ReportLines r = ZpravaTlacne(TypVypoctu::Kontrola, OpernePlochy::Obrobene);
    EXPECT_EQ(r[0], "Výpočet tlačné pružiny dle ČSN 02 6001 - KONTROLA PRUŽINY");
    EXPECT_EQ(r[6], SetLine("Délka pružiny ve volném stavu", "351.2", "mm   "));
    // Searching the whole report works here because the result lines begin with "Síla vyvinutá
    // pružinou", which does not match this prefix. The same holds for the next line.
    EXPECT_FALSE(MaRadek(r, "Síla v předpruženém stavu"));
    EXPECT_FALSE(MaRadek(r, "Síla v plně zatíženém stavu"));
    EXPECT_TRUE(MaRadek(r, SetLine("Průměr drátu pružiny", "6.000", "mm   ")));
    EXPECT_TRUE(MaRadek(r, SetLine("Počet činných závitů pružiny", "14.65", "     ")));
    // The text of the computed diameter is empty in a check, as the test of UrciTextyVysledku
    // below shows, and its line is left out. The normalised diameter is still printed.
    EXPECT_FALSE(MaRadek(r, "Průměr drátu vypočítaný"));
    EXPECT_TRUE(MaRadek(r, "Průměr drátu normalizovaný"));
    // The Nc line follows the end faces.
    auto zo = std::find(r.begin(), r.end(), SetLine("Délka obrobených ploch vyjádřená počtem závitů", "2.00 ", "     "));
    // Fatal, because the next line dereferences the iterator after this one. That step also relies
    // on the report going on after the ground length.
    ASSERT_NE(zo, r.end());
    EXPECT_EQ(*(zo + 1), SetLine("Počet činných závitů pružiny", "14.65", "     "));
}

// The counterpart of the check report: none of the check inputs, nor a dimension that was not
// given, may appear among the inputs of a design.
TEST(TiskniTlacna, DesignReportHasNoCheckInputs) {
    const ReportLines r = ZpravaTlacne(TypVypoctu::Navrh, OpernePlochy::Obrobene);
    // The first 16 lines, indices 0 to 15, are the heading and the input block with its closing
    // blank line. The search has to stop there, because the results further down print the free
    // length, both other diameters and the winding ratio in a design as well.
    const ReportLines vstupy(r.begin(), r.begin() + 16);
    for (const char* l : {"Délka pružiny ve volném stavu", "Průměr drátu pružiny", "Počet činných závitů pružiny",
                          "Vnější průměr pružiny", "Vnitřní průměr pružiny", "Poměr vinutí pružiny"})
        EXPECT_FALSE(MaRadek(vstupy, l)) << l;
}

// With unground ends the line of the ground length is dropped and not printed as zero. The two end
// face texts differ inside the line, "neobrobené" against "obrobené", so neither is a prefix of
// the other and both searches mean what they say.
TEST(TiskniTlacna, UngroundEndsHaveNoGroundLength) {
    const ReportLines r = ZpravaTlacne(TypVypoctu::Navrh, OpernePlochy::Neobrobene);
    EXPECT_TRUE(MaRadek(r, "Opěrné plochy tlačné pružiny neobrobené"));
    EXPECT_FALSE(MaRadek(r, "Opěrné plochy tlačné pružiny obrobené"));
    EXPECT_FALSE(MaRadek(r, "Délka obrobených ploch"));
    // The end faces keep index 13, and the blank line that closes the inputs moves up from 15 to
    // 14.
    EXPECT_EQ(r[13], "Opěrné plochy tlačné pružiny neobrobené");
    EXPECT_EQ(r[14], "");
}

// Exactly one dimension is printed among the inputs, the one marked as given, and whichever it is
// takes the same place in the report.
TEST(TiskniTlacna, TheGivenDimensionChoosesTheInputLine) {
    struct Pripad {
        Rozmer dany;
        std::string radek;
    };
    // The values come from the single geometry set in ZpravaTlacne. The ratio 70 / 6 shows as
    // 11.667 and has a blank unit.
    const Pripad pripady[] = {{Rozmer::D, SetLine("Střední průměr pružiny", "70.000", "mm   ")},
                              {Rozmer::D1, SetLine("Vnější průměr pružiny", "76.000", "mm   ")},
                              {Rozmer::D2, SetLine("Vnitřní průměr pružiny", "64.000", "mm   ")},
                              {Rozmer::I, SetLine("Poměr vinutí pružiny", "11.667", "     ")}};
    for (const auto& c : pripady) {
        const ReportLines r = ZpravaTlacne(TypVypoctu::Navrh, OpernePlochy::Obrobene, c.dany);
        // The enum class has no stream output, so the failure message shows its number.
        EXPECT_EQ(r[11], c.radek) << static_cast<int>(c.dany);
        // The turns follow at once, which proves that no second dimension line was printed.
        EXPECT_EQ(r[12], SetLine("Počet závěrných závitů", "2.00 ", "     "));
    }
}

namespace {

// The extension spring counterpart of ZpravaTlacne. The flag picks the default data, the
// computation, the verdicts and the printing routine together; they have to match, since the
// preloaded spring has its own version of each of them.
ReportLines ZpravaTazne(bool predpeti, TypVypoctu typ, int typOka) {
    TabulkaPevnosti p;
    DataPruziny d = predpeti ? VychoziPredpeti(p) : VychoziTazna(p);
    // Must come before the input texts are read, so that the report shows the coefficient as
    // "0.00".
    if (typOka == BezOka) d.Ko = 0;
    if (typ == TypVypoctu::Kontrola) {
        // The rounded results of the two designs, as the tests in TensionTest.cpp expect them:
        // 15.55 turns at 320 mm without preload, 16.96 turns at 160 mm with it.
        d.d = 3.55;
        d.Nc = predpeti ? 16.96 : 15.55;
        d.L0 = predpeti ? 160 : 320;
    }
    // The field formats are the same for both kinds of spring, so the compression helper is
    // reused. The texts have to be taken before the computation overwrites the data.
    VstupyReportu v = PoleTlacne(d, typ);
    v.typOka = typOka;
    v.material = SkupinyMaterialu[2].nazev;
    if (predpeti) {
        EXPECT_TRUE(VypocetTazna2(d, p, typ, typOka).ok);
        return TiskniTazna2(v, UrciTextyVysledku(d, typ), Zhodnoceni3(d, typOka), d.TauDm);
    }
    EXPECT_TRUE(VypocetTazna1(d, p, typ, typOka).ok);
    return TiskniTazna1(v, UrciTextyVysledku(d, typ), Zhodnoceni2(d, typOka), d.TauDm);
}

} // namespace

TEST(TiskniTazna1, DesignReportLineByLine) {
    const ReportLines r = ZpravaTazne(false, TypVypoctu::Navrh, 1);
    // By hand: the rate is (250 - 10) / 240 = 1.000 N/mm, the free length 330 - 10 / 1.000 = 320.0
    // mm and the limit length 320 + 303.467 = 623.5 mm. The eye is 1.07 x 42.9 = 45.9 mm high, and
    // two of them leave 320 - 2 x 45.9 = 228.2 mm for the coils.
    const ReportLines ocekavane = {
        "Výpočet tažné pružiny dle ČSN 02 6001 - NÁVRH PRUŽINY",
        "Výpočet je proveden programem MERVIK V-2.0",
        "",
        "Zadané hodnoty pro výpočet:",
        "---------------------------",
        "",
        SetLine("Síla v předpruženém stavu", "10.000", "N    "),
        SetLine("Síla v plně zatíženém stavu", "250.000", "N    "),
        SetLine("Délka pružiny v předpruženém stavu", "330.0  ", "mm   "),
        SetLine("Délka pružiny v plně zatíženém stavu", "570.0  ", "mm   "),
        SetLine("Pracovní zdvih pružiny", "240.0  ", "mm   "),
        SetLine("Střední průměr pružiny", "46.450", "mm   "),
        SetLine("Typ závěsného oka", "", "Obyčejné oko   "),
        SetLine("Koeficient výšky oka", "1.07 ", "     "),
        "",
        "Materiálové charakteristiky pružiny (při teplotě 20°C)",
        "",
        "Drát žíhaný ze slitinové oceli (průměr do 11,8 mm) na zušlechťované pružiny",
        SetLine("Mez pevnosti v tahu Rm", "1470.0  ", "Mpa  "),
        SetLine("Dovolené napětí v krutu TAUDm", "882.0  ", "MPa  "),
        SetLine("Modul pružnosti ve smyku G", "78500    ", "Mpa  "),
        SetLine("Hustota materiálu ro", "7850    ", "kg/m3"),
        "",
        "Vypočítané hodnoty:",
        "-------------------",
        "",
        SetLine("Síla vyvinutá pružinou v předpruženém stavu", "10.000", "N    "),
        SetLine("Síla vyvinutá pružinou v plně zatíženém stavu", "250.000", "N    "),
        SetLine("Síla vyvinutá pružinou v mezním stavu", "303.467", "N    "),
        SetLine("Délka pružiny ve volném stavu", "320.0  ", "mm   "),
        SetLine("Délka pružiny v předpruženém stavu", "330.0  ", "mm   "),
        SetLine("Délka pružiny v plně zatíženém stavu", "570.0  ", "mm   "),
        SetLine("Délka pružiny v mezním stavu", "623.5  ", "mm   "),
        SetLine("Délka části pružiny tvořené závity ve stavu volném", "228.2  ", "mm   "),
        SetLine("Výška závěsného oka", "45.9  ", "mm   "),
        SetLine("Střední průměr pružiny", "46.450", "mm   "),
        SetLine("Vnější průměr pružiny", "50.000", "mm   "),
        SetLine("Vnitřní průměr pružiny", "42.900", "mm   "),
        SetLine("Průměr drátu vypočítaný", "3.422", "mm   "),
        SetLine("Průměr drátu normalizovaný", "3.550", "mm   "),
        SetLine("Poměr vinutí pružiny", "13.085", "     "),
        SetLine("Rozteč závitů ve volném stavu", "18.225", "mm   "),
        SetLine("Napětí v krutu ve stavu plně zatíženém", "726.6  ", "MPa  "),
        SetLine("Tuhost pružiny", "1.000", "N/mm "),
        SetLine("Počet činných závitů", "15.55 ", "     "),
        SetLine("Délka drátu pružiny", "2552.8  ", "mm   "),
        "",
        "Maximální délka na kterou smí být pružina roztažena 623.5",
        "",
        "Maximální délka > délka v plně zatíženém stavu",
        SetLine(" ", " => VYHOVUJE", "     "),
        "",
        "Rozteč činných závitů ve stavu volném by měla být 13.935 až 18.580 mm",
        SetLine(" ", " => VYHOVUJE", "     "),
        "Koeficient výšky závěsného oka by měl být  1.00 až 1.15 x D2",
        SetLine(" ", " => VYHOVUJE", "     "),
    };
    EXPECT_EQ(r, ocekavane);
    // The eye type stands at the right end of its line.
    EXPECT_EQ(r[12], "Typ závěsného oka" + std::string(45, ' ') + " Obyčejné oko   ");
}

// Without an eye there is nothing to judge, so the last line holds a note in place of a verdict
// and has no " => " before it.
TEST(TiskniTazna1, WithoutEyeTheLastLineHasNoArrow) {
    const ReportLines r = ZpravaTazne(false, TypVypoctu::Navrh, BezOka);
    EXPECT_EQ(r.back(), SetLine(" ", "Pružina bez závěsného oka", "     "));
    // The range text is empty here, so the label ends with its own two spaces. Trimming them would
    // break the comparison.
    EXPECT_EQ(r[r.size() - 2], "Koeficient výšky závěsného oka by měl být  ");
    EXPECT_TRUE(MaRadek(r, SetLine("Typ závěsného oka", "", "Bez závěsného oka   ")));
    EXPECT_TRUE(MaRadek(r, SetLine("Koeficient výšky oka", "0.00 ", "     ")));
}

// Two force lines leave the inputs and three lines come in (free length, wire and turns), so the
// eye type moves from index 12 in the design to 13.
TEST(TiskniTazna1, CheckReportHasTheCheckInputs) {
    const ReportLines r = ZpravaTazne(false, TypVypoctu::Kontrola, 1);
    EXPECT_EQ(r[0], "Výpočet tažné pružiny dle ČSN 02 6001 - KONTROLA PRUŽINY");
    EXPECT_EQ(r[6], SetLine("Délka pružiny ve volném stavu", "320.0", "mm   "));
    EXPECT_EQ(r[10], SetLine("Střední průměr pružiny", "46.450", "mm   "));
    EXPECT_EQ(r[11], SetLine("Průměr drátu pružiny", "3.550", "mm   "));
    EXPECT_EQ(r[12], SetLine("Počet činných závitů pružiny", "15.55", "     "));
    EXPECT_EQ(r[13], SetLine("Typ závěsného oka", "", "Obyčejné oko   "));
    EXPECT_FALSE(MaRadek(r, "Průměr drátu vypočítaný"));
    EXPECT_FALSE(MaRadek(r, "Síla v předpruženém stavu"));
    // Closing turns and end faces belong to the compression report and must not get in through the
    // shared input texts.
    EXPECT_FALSE(MaRadek(r, "Počet závěrných závitů"));
    EXPECT_FALSE(MaRadek(r, "Opěrné plochy"));
}

// The preloaded spring has its own title, prints the preload ahead of the other forces, and is
// judged by the stress from the preload where the plain spring is judged by its pitch.
TEST(TiskniTazna2, PreloadFirstComputedKoAndStressRow) {
    const ReportLines r = ZpravaTazne(true, TypVypoctu::Navrh, 1);
    EXPECT_EQ(r[0], "Výpočet tažné pružiny s předpětím dle ČSN 02 6001 - NÁVRH PRUŽINY");
    EXPECT_EQ(r[6], SetLine("Předpětí pružiny", "20.000", "N    "));
    EXPECT_EQ(r[7], SetLine("Síla v předpruženém stavu", "30.000", "N    "));
    // This coefficient is a result: the eye height 47.2 over D2 42.9 gives 1.10.
    EXPECT_TRUE(MaRadek(r, SetLine("Koeficient výšky oka", "1.10 ", "     ")));
    EXPECT_TRUE(MaRadek(r, "Napětí v krutu vyvolané předpětím pružiny by mělo být 22.928 až 82.928 MPa"));
    EXPECT_FALSE(MaRadek(r, "Rozteč činných závitů ve stavu volném by měla být"));
    EXPECT_EQ(r.back(), SetLine(" ", " => VYHOVUJE", "     "));
    const ReportLines bez = ZpravaTazne(true, TypVypoctu::Navrh, BezOka);
    EXPECT_EQ(bez.back(), SetLine(" ", "Pružina bez závěsného oka", "     "));
    EXPECT_TRUE(MaRadek(bez, SetLine("Typ závěsného oka", "", "Bez závěsného oka   ")));
}

// Calls the formatting directly with chosen values, without a computation, so a failure here
// points to the decimals and not to the formulas.
TEST(UrciTextyVysledku, DecimalsOfTheLabels) {
    DataPruziny d;
    d.F1 = 3.11432;
    // Like 351.15 below, this value ends in a half, but its binary form lies just above it, so it
    // rounds up to 550.9.
    d.Tau8vyp = 550.85;
    d.N = 16.647;
    d.L0 = 351.15;
    d.Ko = 1.0992;
    d.dv = 5.939;
    TextyVysledku t = UrciTextyVysledku(d, TypVypoctu::Navrh);
    EXPECT_EQ(t.f1, "3.114");
    EXPECT_EQ(t.tau8v, "550.9");
    EXPECT_EQ(t.cz, "16.65");
    EXPECT_EQ(t.l0, "351.1"); // 351.15 is just below the half in binary
    EXPECT_EQ(t.ko, "1.10");
    EXPECT_EQ(t.mdv, "5.939");
    // The data still hold 5.939; the type of computation alone empties this text.
    EXPECT_EQ(UrciTextyVysledku(d, TypVypoctu::Kontrola).mdv, "");
}
