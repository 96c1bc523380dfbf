// SPDX-License-Identifier: GPL-3.0-or-later
#include "chains/core/Calculation.h"
#include "chains/core/Fields.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace mervik::chains;

namespace {

// The inputs a fresh window starts with, read as "Výpočet" reads them.
VstupRetezu Vychozi() {
    // The first call's result is dropped; the record comes from the second pass over the same
    // pole. The tests below start from this record and change the fields they are about.
    PoleRetezu pole = VychoziPole();
    DosadHodnoty(pole);
    return DosadHodnoty(pole);
}

} // namespace

// Follows one drive from the inputs to the displayed texts, so a change in any formula or number
// format on the way shows here. The values hang together: 80 / 20 teeth gives the ratio 4.000 and
// turns 100 into 25 revolutions, and the 156.724 computed links become 158, which moves the centre
// distance from the requested 1000.0 to 1012.3.
TEST(Vypocet, WorkedExampleWithTheDefaults) {
    VypocetRetezu v = Vypocet(Vychozi());
    ASSERT_TRUE(v.vysledek) << v.chyba;
    EXPECT_TRUE(v.chyba.empty());
    EXPECT_TRUE(v.upozorneni.empty());
    const VysledekRetezu& r = *v.vysledek;
    TextyVysledku l = ZobrazVysledky(r);
    EXPECT_EQ(l.Z1, "20");
    EXPECT_EQ(l.Z2, "80");
    EXPECT_EQ(l.Ipres, "4.000");
    EXPECT_EQ(l.O1, "100.000");
    EXPECT_EQ(l.O2, "25.000");
    EXPECT_EQ(l.Rychl, "0.635");
    EXPECT_EQ(l.Dt1, "121.776");
    EXPECT_EQ(l.Dt2, "485.229");
    EXPECT_EQ(l.Pj, "1.236");
    EXPECT_EQ(l.Pc, "1.187");
    EXPECT_NEAR(r.F, 1575.31, 0.005);
    EXPECT_EQ(l.Ks, "19.044");
    EXPECT_EQ(l.Kd, "9.522");
    EXPECT_EQ(l.Npres, "156.724");
    EXPECT_EQ(l.Nzaok, "158");
    EXPECT_EQ(l.Pdv, "22.746");
    EXPECT_EQ(l.Pvp, "17.700");
    // ro is (X - z1) / (z2 - z1), here (156.724 - 20) / 60 = 2.279. It selects k8, and this value
    // lies inside the table, so there is no warning.
    EXPECT_NEAR(r.ro, 2.279, 0.0005);
    EXPECT_GT(r.k8, 0.8127);
    EXPECT_LT(r.k8, 0.8130);
    EXPECT_FALSE(r.roMimoRozsah);
    EXPECT_EQ(l.Aoso, "1000.0");
    EXPECT_EQ(l.Aos, "1012.3");
    EXPECT_EQ(l.Aosvysledek.text, "Osová vzdálenost je větší než součet poloměrů kol => VYHOVUJE");
    EXPECT_EQ(l.Ksvysledek.text, "Statická bezpečnost je větší nebo rovna 7 => VYHOVUJE");
    EXPECT_EQ(l.Kdvysledek.text, "Dynamická bezpečnost je větší nebo rovna 5 => VYHOVUJE");
    EXPECT_EQ(l.Pdvysledek.text, "Řetěz na otlačení VYHOVUJE");
    EXPECT_TRUE(l.Aosvysledek.vyhovuje && l.Ksvysledek.vyhovuje && l.Kdvysledek.vyhovuje && l.Pdvysledek.vyhovuje);
}

// The given values of each type, with the other fields holding 7 so that
// using one of them by mistake shows.
struct PripadPrevodu {
    int typ;
    double n1, n2;
    int z1, z2;
    double i;
    const char *O1, *O2, *Z1, *Z2, *Ipres;
};

class UrciPrevodTypy : public ::testing::TestWithParam<PripadPrevodu> {};

TEST_P(UrciPrevodTypy, CompletesByTheInputType) {
    const PripadPrevodu& c = GetParam();
    VstupRetezu v = Vychozi();
    v.typ = c.typ;
    v.n1 = c.n1;
    v.n2 = c.n2;
    v.z1 = c.z1;
    v.z2 = c.z2;
    v.i = c.i;
    VypocetRetezu vyp = Vypocet(v);
    ASSERT_TRUE(vyp.vysledek) << vyp.chyba;
    TextyVysledku l = ZobrazVysledky(*vyp.vysledek);
    EXPECT_EQ(l.O1, c.O1);
    EXPECT_EQ(l.O2, c.O2);
    EXPECT_EQ(l.Z1, c.Z1);
    EXPECT_EQ(l.Z2, c.Z2);
    EXPECT_EQ(l.Ipres, c.Ipres);
    // speed and diameters follow the completed values
    const Prevod& p = vyp.vysledek->prevod;
    EXPECT_DOUBLE_EQ(p.v, v.t * p.z1 * p.n1 / 60000);
    EXPECT_DOUBLE_EQ(p.Dt2, v.t / std::sin(3.14159265358979323846 / p.z2));
}

// Types 0, 2, 4 and 6 keep n1 and derive n2 from the final ratio; types 1, 3, 5 and 7 keep n2 and
// derive n1, so 30 * 3.35 gives 100.500.
INSTANTIATE_TEST_SUITE_P(
    Tabulka, UrciPrevodTypy,
    ::testing::Values(PripadPrevodu{0, 100, 30, 20, 7, 7, "100.000", "29.851", "20", "67", "3.350"},
                      PripadPrevodu{1, 100, 30, 7, 67, 7, "100.500", "30.000", "20", "67", "3.350"},
                      PripadPrevodu{2, 100, 7, 20, 67, 7, "100.000", "29.851", "20", "67", "3.350"},
                      PripadPrevodu{3, 7, 30, 20, 67, 7, "100.500", "30.000", "20", "67", "3.350"},
                      PripadPrevodu{4, 100, 7, 20, 7, 3.33, "100.000", "29.851", "20", "67", "3.350"},
                      PripadPrevodu{5, 7, 30, 7, 67, 3.33, "100.500", "30.000", "20", "67", "3.350"},
                      PripadPrevodu{6, 100, 7, 7, 67, 3.33, "100.000", "29.851", "20", "67", "3.350"},
                      PripadPrevodu{7, 7, 30, 20, 7, 3.33, "100.500", "30.000", "20", "67", "3.350"},
                      // n1 z1 / n2 = 52.5 and 53.5: halves go to the even neighbour
                      PripadPrevodu{0, 100, 40, 21, 7, 7, "100.000", "40.385", "21", "52", "2.476"},
                      PripadPrevodu{0, 107, 40, 20, 7, 7, "107.000", "39.630", "20", "54", "2.700"}));

// 100 * 20 / 80 gives 25 teeth, and the small difference of 5 in the divisor drives ro up to about
// 21.5. k8 then stays at a fixed 0.8106 and is not extrapolated; the result is complete and
// carries a warning.
TEST(Vypocet, RatioAboveTheTableWarnsAndGoesOn) {
    VstupRetezu v = Vychozi();
    v.n2 = 80;
    VypocetRetezu vyp = Vypocet(v);
    ASSERT_TRUE(vyp.vysledek) << vyp.chyba;
    EXPECT_EQ(vyp.vysledek->prevod.z2, 25);
    EXPECT_NEAR(vyp.vysledek->ro, 21.5, 0.05);
    EXPECT_EQ(vyp.vysledek->k8, 0.8106);
    EXPECT_TRUE(vyp.vysledek->roMimoRozsah);
    EXPECT_EQ(vyp.upozorneni, std::vector<std::string>{"Poměr (X-z1)/(z2-z1) je mimo rozsah daný normou"});
}

TEST(Vypocet, LargeSprocketSmallerMakesRatioNegative) {
    VstupRetezu v = Vychozi();
    v.typ = 2;
    v.z1 = 20;
    v.z2 = 10;
    VypocetRetezu vyp = Vypocet(v);
    ASSERT_TRUE(vyp.vysledek) << vyp.chyba;
    EXPECT_EQ(ZobrazVysledky(*vyp.vysledek).Ipres, "0.500");
    EXPECT_GT(vyp.vysledek->X, 20);
    EXPECT_LT(vyp.vysledek->ro, 0);
    EXPECT_EQ(vyp.vysledek->k8, 0.8567);
    EXPECT_EQ(vyp.upozorneni, std::vector<std::string>{ZpravaMimoRozsah});
    EXPECT_TRUE(std::isfinite(vyp.vysledek->A));
}

TEST(Vypocet, LinksGoUpToTheNextEvenNumber) {
    // X = 156.72, 157.76, 158.79, 159.82
    const std::pair<double, double> pripady[] = {{1000, 158}, {1010, 158}, {1020, 160}, {1030, 160}};
    for (auto [a, Xr] : pripady) {
        VstupRetezu v = Vychozi();
        v.a = a;
        VypocetRetezu vyp = Vypocet(v);
        ASSERT_TRUE(vyp.vysledek);
        EXPECT_EQ(vyp.vysledek->Xr, Xr) << "a " << a << ", X " << vyp.vysledek->X;
    }
}

// The link count goes to the next even number above X even when X is already even and whole, so
// 150 becomes 152. Rounding up to the nearest even number would leave it at 150 and fail here.
TEST(Vypocet, WholeLinkCountStillGoesUp) {
    VstupRetezu v = Vychozi();
    v.a = 934.7995530681025; // X comes out exactly 150
    VypocetRetezu vyp = Vypocet(v);
    ASSERT_TRUE(vyp.vysledek);
    // Confirms the premise of the test. If X came out a hair below 150, the count would be 150 and
    // the next check would fail for another reason.
    ASSERT_EQ(vyp.vysledek->X, 150.0);
    EXPECT_EQ(vyp.vysledek->Xr, 152.0);
    // Two more links lengthen the centre distance by roughly one pitch, from 934.8 to 954.2.
    EXPECT_EQ(ZobrazVysledky(*vyp.vysledek).Aos, "954.2");
}

TEST(Vypocet, CentreDistanceIsComparedWithFullDiameters) {
    // A 499.9 lies above the radii and the pitch (322.6) but below the
    // diameters and the pitch (626.1)
    VstupRetezu v = Vychozi();
    v.a = 500;
    VypocetRetezu vyp = Vypocet(v);
    ASSERT_TRUE(vyp.vysledek);
    EXPECT_EQ(ZobrazVysledky(*vyp.vysledek).Aos, "499.9");
    // A comparison with the radii would pass at this distance, so the failed verdict tells the two
    // rules apart.
    EXPECT_FALSE(vyp.vysledek->Aosvysledek.vyhovuje);
}

// The inputs put three quantities exactly on their limits, and equality must pass. The speed is 60
// * 10 * 100 / 60000 = 1, the pull is 1000 * 1 / 1 with no part from the chain's mass, the static
// safety is 7000 / 1000 = 7, the dynamic one is 7 / 1.4 = 5, and the pressure is 1000 / 100 = 10.
TEST(Vypocet, VerdictsPassAtTheirBounds) {
    VstupRetezu v = Vychozi();
    v.typ = 2;
    v.z1 = 10;
    v.z2 = 40;
    v.n1 = 100;
    v.t = 60;  // v = 1 m/s
    v.P = 1;
    v.q = 0;   // F = 1000 N
    v.Ftp = 7; // Ks = 7
    v.k1 = v.k3 = v.k4 = v.k5 = v.k6 = v.k7 = 1;
    v.k2 = 1.4; // Kd = 5
    v.S = 100;
    v.ps = 10; // p = pd = 10
    v.a = 3000;
    VypocetRetezu vyp = Vypocet(v);
    ASSERT_TRUE(vyp.vysledek) << vyp.chyba;
    const VysledekRetezu& r = *vyp.vysledek;
    EXPECT_TRUE(r.Ksvysledek.vyhovuje) << r.Ks;
    EXPECT_TRUE(r.Kdvysledek.vyhovuje) << r.Kd;
    EXPECT_TRUE(r.Pdvysledek.vyhovuje) << r.p << " " << r.pd;
}

// A drive that fails its checks still has a full result and no error; the verdicts alone carry the
// bad news, in their text and in vyhovuje.
TEST(Vypocet, FailingVerdicts) {
    VstupRetezu v = Vychozi();
    v.P = 10;  // ten times the pull: safeties fall, pressure rises
    v.a = 200; // far too short for 20 and 80 teeth
    VypocetRetezu vyp = Vypocet(v);
    ASSERT_TRUE(vyp.vysledek) << vyp.chyba;
    const VysledekRetezu& r = *vyp.vysledek;
    EXPECT_EQ(r.Ksvysledek.text, "Statická bezpečnost je menší než 7 => NEVYHOVUJE");
    EXPECT_EQ(r.Kdvysledek.text, "Dynamická bezpečnost je menší než 5 => NEVYHOVUJE");
    EXPECT_EQ(r.Pdvysledek.text, "Řetěz na otlačení NEVYHOVUJE");
    EXPECT_EQ(r.Aosvysledek.text, "Osová vzdálenost je menší nebo rovna součtu poloměrů kol => NEVYHOVUJE");
    EXPECT_FALSE(r.Ksvysledek.vyhovuje || r.Kdvysledek.vyhovuje || r.Pdvysledek.vyhovuje || r.Aosvysledek.vyhovuje);
}

// Inputs without a result: a Czech reason and no record at all.
struct BezVysledku {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores and
    // must be unique in the table.
    const char* nazev;
    // Spoils the default record; fields it leaves alone keep their default values.
    std::function<void(VstupRetezu&)> zmen;
    const char* duvod; // a part of the message
    // True where the calculation had already added a warning before it gave up; the test then
    // expects exactly one.
    bool upozorneni = false;
};

class VypocetBezVysledku : public ::testing::TestWithParam<BezVysledku> {};

TEST_P(VypocetBezVysledku, GivesAReasonAndNoResult) {
    VstupRetezu v = Vychozi();
    GetParam().zmen(v);
    VypocetRetezu vyp = Vypocet(v);
    EXPECT_FALSE(vyp.vysledek);
    EXPECT_NE(vyp.chyba.find(GetParam().duvod), std::string::npos) << vyp.chyba;
    EXPECT_EQ(vyp.upozorneni.size(), GetParam().upozorneni ? 1u : 0u);
}

// The tooth rows reach zero by rounding: in type 7 a ratio of 1e-6 times z1 is far below one half.
// TeethOutOfRange asks for a count that does not fit an int. In FactorsUnderflow both factors are
// above zero, but 1e-200 * 1e-200 is too small for a double and becomes 0, so the product has to
// be checked and not just its parts. In Overflow, a / t would be 1e600, beyond the largest double.
INSTANTIATE_TEST_SUITE_P(
    Tabulka, VypocetBezVysledku,
    ::testing::Values(
        BezVysledku{"EqualTeeth", [](VstupRetezu& v) { v.typ = 2; v.z2 = v.z1; }, "stejný počet zubů"},
        BezVysledku{"EqualTeethCompleted", [](VstupRetezu& v) { v.n2 = v.n1; }, "stejný počet zubů"},
        BezVysledku{"NegativeUnderTheRoot",
                    [](VstupRetezu& v) { v.typ = 2; v.z1 = 10; v.z2 = 1000; v.a = 2000; }, "příliš malá", true},
        BezVysledku{"CompletedZ1Zero", [](VstupRetezu& v) { v.typ = 1; v.n2 = 0.001; }, "nulový"},
        BezVysledku{"CompletedZ2Zero", [](VstupRetezu& v) { v.n1 = 0.001; }, "nulový"},
        BezVysledku{"Type5CompletedZero", [](VstupRetezu& v) { v.typ = 5; v.i = 1e6; }, "nulový"},
        BezVysledku{"Type6CompletedZero", [](VstupRetezu& v) { v.typ = 6; v.i = 1e6; }, "nulový"},
        BezVysledku{"Type7CompletedZero", [](VstupRetezu& v) { v.typ = 7; v.i = 1e-6; }, "nulový"},
        BezVysledku{"GivenZ1Zero", [](VstupRetezu& v) { v.typ = 2; v.z1 = 0; }, "nulový"},
        BezVysledku{"GivenZ2Zero", [](VstupRetezu& v) { v.typ = 3; v.z2 = 0; }, "nulový"},
        BezVysledku{"NoPowerNoMass", [](VstupRetezu& v) { v.P = 0; v.q = 0; }, "Tah v řetězu vychází nulový"},
        BezVysledku{"ZeroSpeedType0", [](VstupRetezu& v) { v.n2 = 0; }, "Otáčky nebo převodový poměr"},
        BezVysledku{"ZeroSpeedType1", [](VstupRetezu& v) { v.typ = 1; v.n1 = 0; }, "Otáčky nebo převodový poměr"},
        BezVysledku{"ZeroRatioType4", [](VstupRetezu& v) { v.typ = 4; v.i = 0; }, "Otáčky nebo převodový poměr"},
        BezVysledku{"ZeroSpeedType5", [](VstupRetezu& v) { v.typ = 5; v.n2 = 0; }, "Otáčky nebo převodový poměr"},
        BezVysledku{"ZeroSpeedType2", [](VstupRetezu& v) { v.typ = 2; v.n1 = 0; }, "Rychlost řetězu"},
        BezVysledku{"ZeroPitch", [](VstupRetezu& v) { v.t = 0; }, "Rychlost řetězu"},
        BezVysledku{"ZeroCentreDistance", [](VstupRetezu& v) { v.a = 0; }, "předběžná vzdálenost os"},
        BezVysledku{"ZeroJointArea", [](VstupRetezu& v) { v.S = 0; }, "Plocha kloubu"},
        BezVysledku{"ZeroFactor", [](VstupRetezu& v) { v.k4 = 0; }, "Činitele k1 až k6"},
        BezVysledku{"FactorsUnderflow", [](VstupRetezu& v) { v.k1 = 1e-200; v.k3 = 1e-200; }, "Činitele k1 až k6"},
        BezVysledku{"TeethOutOfRange", [](VstupRetezu& v) { v.n1 = 1e12; }, "mimo možný rozsah"},
        BezVysledku{"Overflow", [](VstupRetezu& v) { v.a = 1e300; v.t = 1e-300; }, "mimo rozsah čísel"},
        // finite, but the safety would be written out in 40 digits
        BezVysledku{"SafetyTooLargeToShow",
                    [](VstupRetezu& v) { v.typ = 2; v.P = 0; v.q = 0.001; v.t = 0.001; v.n1 = 0.001; v.Ftp = 1e11; },
                    "mimo rozsah čísel", true},
        BezVysledku{"UnknownType", [](VstupRetezu& v) { v.typ = 8; }, "typ zadání"}),
    [](const auto& info) { return std::string(info.param.nazev); });

namespace {

bool Konecne(const VysledekRetezu& r) {
    const Prevod& p = r.prevod;
    // The list is written out by hand, so a number added to the result is not checked until it is
    // added here too. isfinite refuses both infinities and NaN.
    for (double h : {p.n1, p.n2, p.i, p.Dt1, p.Dt2, p.v, r.a, r.Pj, r.Pc, r.F, r.Ks, r.Kd, r.X, r.Xr, r.pd, r.p,
                     r.ro, r.k8, r.A})
        if (!std::isfinite(h)) return false;
    return true;
}

// Standard formatting writes non-finite numbers as words containing inf or nan, so searching the
// text finds them. An empty text fails as well.
bool CistyText(const std::string& s) {
    return s.find("inf") == std::string::npos && s.find("nan") == std::string::npos && !s.empty();
}

} // namespace

// However absurd the record, the answer is a whole finite result or a reason.
TEST(Vypocet, AbsurdInputsNeverGiveAHalfResult) {
    // Besides ordinary sizes these are zero, both signs, and values near the ends of the double
    // range, down to the smallest positive one, so that products and quotients overflow and
    // underflow.
    const double realne[] = {0, 1, -1, 0.5, 1e-300, -1e-300, 1e300, -1e300, 4.9e-324, 1.7e308, 20, 1000};
    const int cele[] = {0, 1, -1, 2, 20, 80, 2147483647, -2147483647 - 1};
    // The fixed start makes the sequence the same on every run, so a reported attempt can be
    // repeated.
    unsigned stav = 12345;
    auto dalsi = [&](unsigned n) {
        stav = stav * 1103515245u + 12345u;
        // The low bits of such a generator repeat after very few steps, so the lowest eight are
        // dropped before the remainder is taken. The unsigned multiplication above wraps by
        // definition.
        return (stav >> 8) % n;
    };
    int sVysledkem = 0;
    for (int pokus = 0; pokus < 40000; ++pokus) {
        VstupRetezu v = Vychozi();
        // Draws known types only; an unknown one has its own case in the table of inputs without a
        // result.
        v.typ = static_cast<int>(dalsi(PocetTypuZadani));
        // a few fields at a time, so that many records still compute
        for (int k = 0, n = 1 + static_cast<int>(dalsi(4)); k < n; ++k) {
            // Both numbers are drawn in each round although one of them is used. A field may be
            // hit twice, and then the later value stays.
            double x = realne[dalsi(std::size(realne))];
            int z = cele[dalsi(std::size(cele))];
            // Cases 0 to 17 take one number each and the default takes 18 and 19, so k7 is changed
            // twice as often as any other field.
            switch (dalsi(20)) {
            case 0: v.n1 = x; break;
            case 1: v.n2 = x; break;
            case 2: v.z1 = z; break;
            case 3: v.z2 = z; break;
            case 4: v.i = x; break;
            case 5: v.a = x; break;
            case 6: v.P = x; break;
            case 7: v.q = x; break;
            case 8: v.t = x; break;
            case 9: v.S = x; break;
            case 10: v.Ftp = x; break;
            case 11: v.ps = x; break;
            case 12: v.k1 = x; break;
            case 13: v.k2 = x; break;
            case 14: v.k3 = x; break;
            case 15: v.k4 = x; break;
            case 16: v.k5 = x; break;
            case 17: v.k6 = x; break;
            default: v.k7 = x; break;
            }
        }
        VypocetRetezu vyp = Vypocet(v);
        // A result must come without an error text, and its absence must come with one. The
        // displayed texts are checked as well, since they are what the user reads.
        if (vyp.vysledek) {
            ++sVysledkem;
            ASSERT_TRUE(vyp.chyba.empty());
            ASSERT_TRUE(Konecne(*vyp.vysledek)) << "attempt " << pokus;
            TextyVysledku l = ZobrazVysledky(*vyp.vysledek);
            for (const std::string* s : {&l.Pj, &l.Pc, &l.Z1, &l.Z2, &l.O1, &l.O2, &l.Dt1, &l.Dt2, &l.Ipres, &l.Npres,
                                         &l.Nzaok, &l.Rychl, &l.Aoso, &l.Aos, &l.Ks, &l.Kd, &l.Pvp, &l.Pdv})
                ASSERT_TRUE(CistyText(*s)) << *s;
        } else {
            ASSERT_FALSE(vyp.chyba.empty()) << "attempt " << pokus;
        }
        // The labels are worked out from the same record by a separate function, which has to keep
        // the same rule: texts or a reason.
        VysledekPopisku pop = UrciPopisky(v);
        if (pop.popisky) {
            ASSERT_TRUE(pop.chyba.empty());
            for (const std::string* s : {&pop.popisky->Li123, &pop.popisky->Lat, &pop.popisky->Lv, &pop.popisky->Lz})
                ASSERT_TRUE(CistyText(*s)) << *s;
        } else {
            ASSERT_FALSE(pop.chyba.empty());
        }
    }
    EXPECT_GT(sVysledkem, 1000); // the sweep reaches the computation, not only the guards
}

TEST(VRozsahu, EveryNumberOfTheRecordCounts) {
    EXPECT_TRUE(VRozsahu(Vychozi()));
    // One field is spoiled at a time. The value 1e12 is already out of range, the size of a
    // negative number counts too, and NaN must be refused although it compares as neither too
    // large nor too small.
    const std::function<void(VstupRetezu&)> zmeny[] = {
        [](VstupRetezu& v) { v.n1 = 1e12; },  [](VstupRetezu& v) { v.i = -1e200; },
        [](VstupRetezu& v) { v.Ftp = 1e13; }, [](VstupRetezu& v) { v.k7 = 1e300; },
        [](VstupRetezu& v) { v.ps = NAN; },
    };
    for (const auto& zmen : zmeny) {
        VstupRetezu v = Vychozi();
        zmen(v);
        EXPECT_FALSE(VRozsahu(v));
    }
    VstupRetezu v = Vychozi();
    // Just below 1e12, the value that was refused for n1 above, this still passes. The largest int
    // is well under that bound, so a tooth count of this size passes here and is left to the
    // calculation.
    v.a = 999999999999.0;
    v.z2 = 2147483647;
    EXPECT_TRUE(VRozsahu(v));
}
