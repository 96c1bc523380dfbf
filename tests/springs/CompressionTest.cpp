// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fixtures.h"

#include "common/core/Numbers.h"
#include "springs/core/Compression.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace mervik;
using namespace mervik::springs;
using namespace springs_test;

namespace {
std::string P(double v, int dec) { return PisCislo(v, dec); }
} // namespace

TEST(VypocetTlacna, DesignWithTheDefaultInputs) {
    TabulkaPevnosti p;
    DataPruziny d = VychoziTlacna(p);
    VysledekVypoctu v = VypocetTlacna(d, p, TypVypoctu::Navrh, OpernePlochy::Obrobene);
    ASSERT_TRUE(v.ok) << v.chyba;
    EXPECT_TRUE(v.varovani.empty());
    EXPECT_EQ(v.kol, 2); // the second round gives the same d and k
    EXPECT_EQ(d.F0, 0);
    EXPECT_EQ(P(d.TauDm, 1), "710.0");
    EXPECT_EQ(P(d.Tau8odh, 1), "568.0");
    EXPECT_EQ(P(d.dv, 3), "5.939");
    EXPECT_EQ(d.d, 6.0);
    EXPECT_EQ(d.Rm, 1420);
    EXPECT_EQ(P(d.i, 3), "11.667");
    EXPECT_EQ(P(d.k, 4), "1.1125");
    EXPECT_EQ(P(d.D1, 3), "76.000");
    EXPECT_EQ(P(d.D2, 3), "64.000");
    EXPECT_EQ(P(d.Tau8vyp, 1), "550.9");
    EXPECT_EQ(P(d.c, 3), "2.596");
    EXPECT_EQ(P(d.L0, 1), "351.2");
    EXPECT_EQ(P(d.Nc, 2), "14.65");
    EXPECT_EQ(P(d.N, 2), "16.65");
    EXPECT_EQ(P(d.F9, 1), "773.3");
    EXPECT_EQ(P(d.Ldosed, 1), "93.9");
    EXPECT_EQ(P(d.Fdosed, 1), "667.8");
    EXPECT_EQ(P(d.L9, 1), "53.2");
    EXPECT_EQ(P(d.Lminf, 1), "119.1");
    EXPECT_EQ(P(d.t, 3), "23.564");
    EXPECT_EQ(P(d.vk, 1), "4.5");
    EXPECT_EQ(P(d.stpo, 1), "5.0");
    EXPECT_EQ(P(d.postl, 1), "65.8");
    EXPECT_EQ(d.BezpVyb, 50); // the entry for 5.5
    EXPECT_EQ(P(d.fvl, 1), "30.1");
    EXPECT_EQ(P(d.Ldrt, 1), "3729.1");

    Hodnoceni1 h = Zhodnoceni1(d);
    EXPECT_EQ(h.MinZavitu, "2");
    EXPECT_EQ(h.Zavity.text, "VYHOVUJE");
    EXPECT_EQ(h.Zavity.barva, Barva::Zelena);
    EXPECT_EQ(h.ZnakZkusebni, "<=");
    EXPECT_EQ(h.Zkusebni.text, "VYHOVUJE");
    EXPECT_EQ(h.Roztec, "9.000 až 38.500 mm");
    EXPECT_EQ(h.RoztecVerdikt.text, "VYHOVUJE");
    EXPECT_EQ(h.Vzper.text, "NUTNO ZABEZPEČIT VZPĚRNOU STABILITU VEDENÍM");
    EXPECT_EQ(h.Vzper.barva, Barva::Cervena);
    EXPECT_EQ(h.ZnakMezni, "<");
    EXPECT_EQ(h.Mezni.text, "DOSEDNUTÍ ZÁVITŮ ZABRÁNÍ DOSAŽENÍ MEZNÍHO STAVU");
    EXPECT_EQ(h.Mezni.barva, Barva::Zelena);
}

// The check of the designed spring, typed as shown: d = 6, Nc = 14.65, L0 = 351.2.
TEST(VypocetTlacna, CheckOfTheDesignedSpring) {
    TabulkaPevnosti p;
    DataPruziny d = VychoziTlacna(p);
    d.F1 = 0;
    d.F8 = 0;
    d.d = 6;
    d.Nc = 14.65;
    d.L0 = 351.2;
    d.dv = 123; // not computed in the check
    VysledekVypoctu v = VypocetTlacna(d, p, TypVypoctu::Kontrola, OpernePlochy::Obrobene);
    ASSERT_TRUE(v.ok) << v.chyba;
    EXPECT_EQ(v.kol, 0);
    EXPECT_EQ(d.dv, 123);
    EXPECT_EQ(P(d.F8, 1), "600.0");
    EXPECT_EQ(P(d.F1, 1), "3.1");
    EXPECT_EQ(P(d.i, 3), "11.667");
    EXPECT_EQ(P(d.Tau8vyp, 1), "550.9");
    EXPECT_EQ(P(d.F9, 1), "773.3");
    EXPECT_EQ(P(d.Ldosed, 1), "93.9");
    EXPECT_EQ(P(d.Fdosed, 1), "667.8");
    EXPECT_EQ(P(d.L9, 1), "53.2");
    EXPECT_EQ(P(d.Lminf, 1), "119.1");
    EXPECT_EQ(P(d.vk, 1), "4.5");
    EXPECT_EQ(P(d.stpo, 1), "5.0");
    EXPECT_EQ(P(d.postl, 1), "65.8");
    EXPECT_EQ(P(d.fvl, 1), "30.1");
    EXPECT_EQ(d.BezpVyb, 50);
    // The typed Nc = 14.65 against 14.6477 of the design moves these in their last shown digit.
    EXPECT_EQ(P(d.c, 3), "2.595");
    EXPECT_EQ(P(d.t, 3), "23.563");
    EXPECT_EQ(P(d.N, 2), "16.65");
    EXPECT_EQ(P(d.Ldrt, 1), "3729.6");
    Hodnoceni1 h = Zhodnoceni1(d);
    EXPECT_EQ(h.Zavity.text, "VYHOVUJE");
    EXPECT_EQ(h.ZnakZkusebni, "<=");
    EXPECT_EQ(h.RoztecVerdikt.text, "VYHOVUJE");
    EXPECT_EQ(h.Vzper.barva, Barva::Cervena);
    EXPECT_EQ(h.ZnakMezni, "<");
}

// TauDm and Tau8odh come from the Rm at the start; the rounding's Rm only
// replaces data.Rm (the next computation reads it from the field).
TEST(VypNavrh, StressesComeFromTheStartingRm) {
    TabulkaPevnosti p;
    DataPruziny d = VychoziTlacna(p);
    for (size_t k = 0; k < p.size(); ++k)
        if (PrumeryDratu[k] == 6.0) p[k] = 1500;
    VysledekVypoctu v = VypNavrh(d, p, DruhPruziny::Tlacna);
    ASSERT_TRUE(v.ok);
    EXPECT_EQ(d.d, 6.0);
    EXPECT_EQ(d.Rm, 1500);
    EXPECT_EQ(d.TauDm, 710);
    EXPECT_EQ(d.Tau8odh, 568);

    // The next computation starts from the new Rm.
    VypNavrh(d, p, DruhPruziny::Tlacna);
    EXPECT_EQ(d.TauDm, 750);
}

// First round: D of the D field; later rounds the D of UrciRozmery.
TEST(VypNavrh, FirstRoundUsesTheDField) {
    TabulkaPevnosti p;
    DataPruziny d = VychoziTlacna(p);
    d.ZadanyRozmer = Rozmer::D1;
    d.D1 = 76;
    d.D = 10; // hidden field, still read
    VysledekVypoctu v = VypNavrh(d, p, DruhPruziny::Tlacna);
    ASSERT_TRUE(v.ok);
    EXPECT_EQ(v.kol, 3); // 3.15 -> 6.0 -> 6.0
    EXPECT_EQ(d.d, 6.0);
    EXPECT_EQ(d.D, 70.0);
}

TEST(VypNavrh, RoundsWithTheSpringIndexGiven) {
    struct Pripad {
        double i;
        int kol;
    };
    const Pripad pripady[] = {{10, 1}, {2, 2}, {4, 2}, {8, 2}, {11.667, 2}, {16, 2}, {30, 2}};
    for (const auto& c : pripady) {
        TabulkaPevnosti p;
        DataPruziny d = VychoziTlacna(p);
        d.ZadanyRozmer = Rozmer::I;
        d.i = c.i;
        VysledekVypoctu v = VypNavrh(d, p, DruhPruziny::Tlacna);
        ASSERT_TRUE(v.ok) << c.i;
        EXPECT_EQ(v.kol, c.kol) << "i = " << c.i;
        EXPECT_EQ(d.i, c.i);
        EXPECT_EQ(d.D, c.i * d.d);
    }
}

TEST(VypNavrh, LeavesTheLoopWhenTheIndexLeavesTwoToThirty) {
    TabulkaPevnosti p;
    DataPruziny d = VychoziTlacna(p);
    d.ZadanyRozmer = Rozmer::D1;
    d.D1 = 76;
    d.D = 1; // round 1 gives d = 1.5 and i = 49.7 > 30
    VysledekVypoctu v = VypNavrh(d, p, DruhPruziny::Tlacna);
    ASSERT_TRUE(v.ok);
    EXPECT_EQ(v.kol, 1);
    EXPECT_EQ(d.d, 1.5);
    EXPECT_TRUE(v.varovani.empty());
}

// A bound reached mid-way warns and keeps the last round: here round 1 of the
// D1 case above, d = 3.15 and the rest computed from it.
TEST(VypNavrh, BoundOnTheRoundsKeepsTheLastRound) {
    TabulkaPevnosti p;
    DataPruziny d = VychoziTlacna(p);
    d.ZadanyRozmer = Rozmer::D1;
    d.D1 = 76;
    d.D = 10;
    VysledekVypoctu v = VypNavrh(d, p, DruhPruziny::Tlacna, 1);
    ASSERT_TRUE(v.ok);
    EXPECT_EQ(v.kol, 1);
    EXPECT_EQ(v.varovani, ZpravaNeustalenehoPrumeru(1));
    EXPECT_NE(v.varovani.find("neustálil"), std::string::npos);
    EXPECT_EQ(d.d, 3.15);
    EXPECT_EQ(P(d.D, 3), "72.850");
    const double nc = d.G * d.h * std::pow(3.15, 4) / (8 * std::pow(72.85, 3) * (d.F8 - d.F1));
    EXPECT_NEAR(d.Nc, nc, 1e-9);
}

// Above 40.1 the diameter is not rounded and the loop can cycle between two
// neighbouring binary values for ever; the bound stops it.
TEST(VypNavrh, UnroundedDiameterStopsWithinTheBound) {
    TabulkaPevnosti p;
    DataPruziny d = VychoziTlacna(p);
    d.ZadanyRozmer = Rozmer::D1;
    d.F8 = 75780.385194291273;
    d.D = 137.56727985811381;
    d.D1 = 178.94959489832573;
    VysledekVypoctu v = VypNavrh(d, p, DruhPruziny::Tlacna);
    ASSERT_TRUE(v.ok) << v.chyba;
    // above the series d is not rounded and flips in its last binary digit
    EXPECT_EQ(v.kol, MaxKolNavrhu);
    EXPECT_FALSE(v.varovani.empty());
    EXPECT_NEAR(d.d, 41.3823150402, 1e-9);
    EXPECT_TRUE(std::isfinite(d.Nc));
}

TEST(UrciRozmery, CompletesFromTheGivenDimension) {
    struct Pripad {
        Rozmer dany;
        double D, D1, D2, i;
    };
    const Pripad pripady[] = {{Rozmer::D, 70, 0, 0, 0}, {Rozmer::D1, 0, 76, 0, 0}, {Rozmer::D2, 0, 0, 64, 0},
                              {Rozmer::I, 0, 0, 0, 70.0 / 6}};
    for (const auto& c : pripady) {
        DataPruziny d;
        d.d = 6;
        d.ZadanyRozmer = c.dany;
        d.D = c.D;
        d.D1 = c.D1;
        d.D2 = c.D2;
        d.i = c.i;
        ASSERT_TRUE(UrciRozmery(d).ok);
        EXPECT_NEAR(d.D, 70, 1e-12);
        EXPECT_NEAR(d.D1, 76, 1e-12);
        EXPECT_NEAR(d.D2, 64, 1e-12);
        EXPECT_NEAR(d.i, 70.0 / 6, 1e-12);
    }
}

TEST(UrciBezpVyb, FirstEntryWhoseSlendernessReachesIt) {
    struct Pripad {
        double stpo;
        OpernePlochy plochy;
        double bezp;
    };
    const Pripad pripady[] = {
        {0.1, OpernePlochy::Obrobene, 72.5},   {0.5, OpernePlochy::Obrobene, 72.5}, {5.0, OpernePlochy::Obrobene, 55},
        {5.01, OpernePlochy::Obrobene, 50},    {8.3, OpernePlochy::Obrobene, 12},   {8.5, OpernePlochy::Obrobene, 12},
        {8.51, OpernePlochy::Obrobene, -1},    {0.3, OpernePlochy::Neobrobene, 55.5}, {7.5, OpernePlochy::Neobrobene, 0.5},
        {7.51, OpernePlochy::Neobrobene, -1},  {7.8, OpernePlochy::Neobrobene, -1}, {2.2, OpernePlochy::Neobrobene, 52},
    };
    for (const auto& c : pripady) EXPECT_EQ(UrciBezpVyb(c.stpo, c.plochy), c.bezp) << c.stpo;
}

TEST(Zhodnoceni1, WireOf11_8AgainstAThickerOne) {
    DataPruziny d;
    d.D = 70;
    d.Nc = 2.5;
    d.d = 11.8;
    d.t = 20;
    Hodnoceni1 h = Zhodnoceni1(d);
    EXPECT_EQ(h.MinZavitu, "2");
    EXPECT_EQ(h.Zavity.text, "VYHOVUJE");
    EXPECT_EQ(h.Roztec, "17.700 až 38.500 mm");
    EXPECT_EQ(h.RoztecVerdikt.text, "VYHOVUJE");

    d.d = 11.9;
    h = Zhodnoceni1(d);
    EXPECT_EQ(h.MinZavitu, "3");
    EXPECT_EQ(h.Zavity.text, "NEVYHOVUJE");
    EXPECT_EQ(h.Zavity.barva, Barva::Cervena);
    EXPECT_EQ(h.Roztec, "21.200 až 42.000 mm");
    EXPECT_EQ(h.RoztecVerdikt.text, "NEVYHOVUJE");
}

TEST(Zhodnoceni1, BucklingRow) {
    struct Pripad {
        double stpo, postl;
        OpernePlochy plochy;
        bool vyhovuje;
    };
    const Pripad pripady[] = {
        {8.3, 5, OpernePlochy::Obrobene, false},   // BezpVyb 12, but stpo > 8
        {8.0, 5, OpernePlochy::Obrobene, true},    // 19 at 8.0
        {7.8, 0, OpernePlochy::Neobrobene, false}, // BezpVyb -1
        {5.0, 55, OpernePlochy::Obrobene, true},
        {5.0, 55.1, OpernePlochy::Obrobene, false},
    };
    for (const auto& c : pripady) {
        DataPruziny d;
        d.stpo = c.stpo;
        d.postl = c.postl;
        d.BezpVyb = UrciBezpVyb(c.stpo, c.plochy);
        Hodnoceni1 h = Zhodnoceni1(d);
        EXPECT_EQ(h.Vzper.barva, c.vyhovuje ? Barva::Zelena : Barva::Cervena) << c.stpo << " " << c.postl;
        EXPECT_EQ(h.Vzper.text, c.vyhovuje ? "VYHOVUJE Z HLEDISKA VZPĚRNÉ STABILITY"
                                           : "NUTNO ZABEZPEČIT VZPĚRNOU STABILITU VEDENÍM");
    }
}

TEST(Zhodnoceni1, TestLengthAndLimitStateSigns) {
    DataPruziny d;
    d.L8 = 120;
    d.Lminf = 120.01;
    d.L9 = 93.9;
    d.Ldosed = 93.9;
    Hodnoceni1 h = Zhodnoceni1(d);
    EXPECT_EQ(h.ZnakZkusebni, ">");
    EXPECT_EQ(h.Zkusebni.text, "NEVYHOVUJE");
    EXPECT_EQ(h.ZnakMezni, ">=");
    EXPECT_EQ(h.Mezni.text, "JE MOŽNÉ DOSAŽENÍ MEZNÍHO STAVU STLAČENÍ");
    EXPECT_EQ(h.Mezni.barva, Barva::Cervena);
}

// Check mode with Nc chosen so that N = Nz + Nc lands on 10.5 or just above.
TEST(VypocetTlacna, TestLengthBaseAroundTenAndAHalfCoils) {
    struct Pripad {
        double Nc;
        OpernePlochy plochy;
        double zaklad; // factor of the expected base
        bool zDelkyDosednuti;
    };
    const Pripad pripady[] = {{8.5, OpernePlochy::Obrobene, 1, false},
                              {8.51, OpernePlochy::Obrobene, 1.05, true},
                              {8.5, OpernePlochy::Neobrobene, 1.03, true},
                              {2, OpernePlochy::Neobrobene, 1.03, true}};
    for (const auto& c : pripady) {
        TabulkaPevnosti p;
        DataPruziny d = VychoziTlacna(p);
        d.d = 6;
        d.L0 = 351.2;
        d.Nc = c.Nc;
        ASSERT_TRUE(VypocetTlacna(d, p, TypVypoctu::Kontrola, c.plochy).ok);
        const double zaklad = c.zDelkyDosednuti ? c.zaklad * d.Ldosed : d.d * d.N;
        EXPECT_EQ(d.LminZaklad, zaklad) << "Nc = " << c.Nc;
        EXPECT_EQ(d.Lminf, d.LminZaklad + 0.02 * d.Nc * 6 * (70.0 / 6)) << "Nc = " << c.Nc;
    }
}

TEST(VypocetTlacna, SmallWireAndIndexUseTheirFloors) {
    TabulkaPevnosti p;
    DataPruziny d = VychoziTlacna(p);
    d.d = 0.5;
    d.D = 2; // i = 4
    d.L0 = 351.2;
    d.Nc = 20;
    ASSERT_TRUE(VypocetTlacna(d, p, TypVypoctu::Kontrola, OpernePlochy::Obrobene).ok);
    EXPECT_DOUBLE_EQ(d.Lminf, d.LminZaklad + 0.02 * 20 * 1 * 5);
}

TEST(VypocetTlacna, UngroundEndsUseTheirTable) {
    TabulkaPevnosti p;
    DataPruziny d = VychoziTlacna(p);
    ASSERT_TRUE(VypocetTlacna(d, p, TypVypoctu::Navrh, OpernePlochy::Neobrobene).ok);
    EXPECT_EQ(d.BezpVyb, 24); // 5.5 in the unground table
    EXPECT_DOUBLE_EQ(d.LminZaklad, 1.03 * d.Ldosed);
}

// Every arithmetic fault refuses with a message and leaves the data as it was.
TEST(VypocetTlacna, ArithmeticFaultsRefuse) {
    struct Pripad {
        const char* nazev;
        TypVypoctu typ;
        void (*zmen)(DataPruziny&);
    };
    const Pripad pripady[] = {
        {"h = 0", TypVypoctu::Navrh, [](DataPruziny& d) { d.h = 0; }},
        {"F8 = F1", TypVypoctu::Navrh, [](DataPruziny& d) { d.F1 = d.F8; }},
        {"Tau8/TauDm = 0", TypVypoctu::Navrh, [](DataPruziny& d) { d.PomerTau8 = 0; }},
        {"Rm = 0", TypVypoctu::Navrh, [](DataPruziny& d) { d.Rm = 0; }},
        {"ro = 0", TypVypoctu::Navrh, [](DataPruziny& d) { d.ro = 0; }},
        {"G < 0", TypVypoctu::Navrh, [](DataPruziny& d) { d.G = -80500; }},
        {"F8 = 0", TypVypoctu::Navrh, [](DataPruziny& d) { d.F8 = 0; }},
        {"overflow", TypVypoctu::Navrh, [](DataPruziny& d) { d.F8 = 1e200; d.D = 1e200; }},
        {"Nc = 0", TypVypoctu::Kontrola, [](DataPruziny& d) { d.Nc = 0; }},
        {"L0 = L8", TypVypoctu::Kontrola, [](DataPruziny& d) { d.L0 = d.L8; }},
        {"d = 0", TypVypoctu::Kontrola, [](DataPruziny& d) { d.d = 0; }},
        {"i = 1", TypVypoctu::Kontrola, [](DataPruziny& d) { d.ZadanyRozmer = Rozmer::I; d.i = 1; }},
        {"D = 0", TypVypoctu::Kontrola, [](DataPruziny& d) { d.D = 0; }},
        {"L0 = 0", TypVypoctu::Kontrola, [](DataPruziny& d) { d.L0 = 0; d.L8 = -10; }},
    };
    for (const auto& c : pripady) {
        TabulkaPevnosti p;
        DataPruziny d = VychoziTlacna(p);
        d.d = 6;
        d.Nc = 14.65;
        d.L0 = 351.2;
        c.zmen(d);
        const DataPruziny pred = d;
        VysledekVypoctu v = VypocetTlacna(d, p, c.typ, OpernePlochy::Obrobene);
        EXPECT_FALSE(v.ok) << c.nazev;
        EXPECT_NE(v.chyba.find("Zkontroluj zadání"), std::string::npos) << c.nazev;
        EXPECT_EQ(d.Rm, pred.Rm) << c.nazev;
        EXPECT_EQ(d.F8, pred.F8) << c.nazev;
        EXPECT_EQ(d.L0, pred.L0) << c.nazev;
        EXPECT_EQ(d.Nc, pred.Nc) << c.nazev;
        EXPECT_EQ(d.TauDm, pred.TauDm) << c.nazev;
    }
}
