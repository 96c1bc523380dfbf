// SPDX-License-Identifier: GPL-3.0-or-later
#include "belts/core/Calculation.h"

#include "common/core/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace mervik;
using namespace mervik::belts;

namespace {

constexpr ProfilRemenu Kl(int index) { return {KategorieRemenu::Klasicke, index}; }
constexpr ProfilRemenu Uz(int index) { return {KategorieRemenu::Uzke, index}; }

// The values as the window shows them.
std::string T(double x, int desetin) { return PisCislo(x, desetin); }

VysledkyRemenu Spocitej(const ZadaniRemenu& z) {
    const VysledekVypoctu v = VypocetRemenu(z);
    EXPECT_TRUE(v.ok) << v.zprava;
    return v.vysledky;
}

// Combination 2: both diameters and n1 given, no rounding.
ZadaniRemenu Prumery(ProfilRemenu profil, double dp, double Dp, double n1) {
    ZadaniRemenu z;
    z.kombinace = 2;
    z.profil = profil;
    z.dp = dp;
    z.Dp = Dp;
    z.n1 = n1;
    z.normalizace = NormNe;
    return z;
}

} // namespace

TEST(VypocetRemenu, DefaultDrive) {
    const VysledkyRemenu r = Spocitej(ZadaniRemenu{});
    EXPECT_EQ(T(r.dp, 1), "160.0");
    EXPECT_EQ(T(r.Dp, 1), "224.0");  // 224.15 rounded to the preferred series
    EXPECT_EQ(T(r.n1, 1), "1450.0");
    EXPECT_EQ(T(r.i, 3), "1.400");
    EXPECT_EQ(T(r.n2, 1), "1035.7");
    EXPECT_EQ(T(r.v, 2), "12.15");
    EXPECT_EQ(T(r.Lp, 1), "1605.2");
    EXPECT_EQ(T(r.Ln, 1), "1600.0");
    EXPECT_EQ(T(r.a, 1), "497.4");
    EXPECT_EQ(T(r.beta, 1), "172.6");
    EXPECT_EQ(T(r.P1, 3), "3.957");
    EXPECT_EQ(T(r.c1, 3), "0.985");
    EXPECT_EQ(T(r.c2, 1), "1.1");
    EXPECT_EQ(T(r.c3, 2), "0.93");
    EXPECT_EQ(T(r.cz, 2), "0.95");
    EXPECT_EQ(T(r.Pr, 3), "3.296");
    EXPECT_EQ(T(r.Pc, 3), "6.262");
    EXPECT_EQ(T(r.rez, 1), "4.4");
    EXPECT_EQ(T(r.x, 1), "88.0");
    EXPECT_EQ(T(r.y, 1), "32.0");
    EXPECT_EQ(T(r.fb, 1), "15.2");
    EXPECT_EQ(T(r.F, 1), "494.3");
    EXPECT_EQ(T(r.alfa1, 1), "34.0");
    EXPECT_EQ(T(r.alfa2, 1), "36.0");
    EXPECT_EQ(T(r.de1, 1), "168.4");
    EXPECT_EQ(T(r.de2, 1), "232.4");
    EXPECT_EQ(T(r.drazka.e, 1), "19.0");
    EXPECT_EQ(r.relaceVykonu, "<=");
    EXPECT_EQ(r.hodnoceniVykonu, "VYHOVUJE");
    EXPECT_TRUE(r.vykonVyhovuje);
    EXPECT_EQ(r.rozsahOs, "268.8 až 768.0 mm");
    EXPECT_EQ(r.hodnoceniOs, "VYHOVUJE");
    EXPECT_TRUE(r.osyVyhovuji);
    EXPECT_EQ(r.rozsahPredpeti, "741.4 až 988.5 N");
    EXPECT_EQ(r.z, 2);
}

TEST(VypocetRemenu, OneBeltIsNotEnough) {
    ZadaniRemenu z;
    z.z = 1;
    const VysledkyRemenu r = Spocitej(z);
    EXPECT_EQ(T(r.cz, 2), "1.00");
    EXPECT_EQ(T(r.Pc, 3), "3.296");
    EXPECT_EQ(r.relaceVykonu, ">");
    EXPECT_EQ(r.hodnoceniVykonu, "NEVYHOVUJE");
    EXPECT_FALSE(r.vykonVyhovuje);
}

TEST(VypocetRemenu, CentreDistanceOutsideTheRecommendedRange) {
    ZadaniRemenu z;
    z.ap = 2000;
    const VysledkyRemenu r = Spocitej(z);
    EXPECT_GT(r.a, r.amax);
    EXPECT_EQ(r.hodnoceniOs, "NEVYHOVUJE");
    EXPECT_FALSE(r.osyVyhovuji);
}

// Each combination derives the missing two quantities; after rounding the entered
// speed stays and the other follows from the rounded diameters.
struct KombinaceCase {
    int kombinace;
    double n1, n2, dp, Dp, i;
    const char *Dp_, *n1_, *n2_;
};

class KombinaceTest : public ::testing::TestWithParam<KombinaceCase> {};

TEST_P(KombinaceTest, DerivesRoundsAndKeepsTheEnteredSpeed) {
    const auto& c = GetParam();
    ZadaniRemenu z;
    z.kombinace = c.kombinace;
    z.n1 = c.n1;
    z.n2 = c.n2;
    z.dp = c.dp;
    z.Dp = c.Dp;
    z.i = c.i;
    const VysledkyRemenu r = Spocitej(z);
    EXPECT_EQ(T(r.dp, 1), "160.0");
    EXPECT_EQ(T(r.Dp, 1), c.Dp_);
    EXPECT_EQ(T(r.i, 3), "1.400");
    EXPECT_EQ(T(r.n1, 1), c.n1_);
    EXPECT_EQ(T(r.n2, 1), c.n2_);
}

// The unused inputs hold nonsense so that reading one of them shows.
INSTANTIATE_TEST_SUITE_P(Cases, KombinaceTest, ::testing::Values(
    KombinaceCase{0, 1450, 1035, 160, 9, 9, "224.0", "1450.0", "1035.7"},
    KombinaceCase{1, 1450, 1035, 9, 224, 9, "224.0", "1450.0", "1035.7"},  // dp 159.8 -> 160
    KombinaceCase{2, 1450, 9, 160, 224, 9, "224.0", "1450.0", "1035.7"},
    KombinaceCase{3, 9, 1035, 160, 224, 9, "224.0", "1449.0", "1035.0"},
    KombinaceCase{4, 1450, 9, 160, 9, 1.45, "224.0", "1450.0", "1035.7"},  // Dp 232 -> 224
    KombinaceCase{5, 9, 1035, 9, 224, 1.4, "224.0", "1449.0", "1035.0"},
    KombinaceCase{6, 1450, 9, 9, 224, 1.4, "224.0", "1450.0", "1035.7"},
    KombinaceCase{7, 9, 1035, 160, 9, 1.4, "224.0", "1449.0", "1035.0"}));

TEST(VypocetRemenu, RoundingModes) {
    ZadaniRemenu z;
    z.normalizace = NormVsechny;
    z.n2 = 1000;  // Dp = 232 -> 236 in the complete series, 224 in the preferred one
    EXPECT_EQ(T(Spocitej(z).Dp, 1), "236.0");
    z.normalizace = NormPrednostni;
    EXPECT_EQ(T(Spocitej(z).Dp, 1), "224.0");
    z.normalizace = NormNe;
    const VysledkyRemenu r = Spocitej(z);
    EXPECT_EQ(T(r.Dp, 1), "232.0");
    EXPECT_EQ(T(r.i, 3), "1.450");
    EXPECT_EQ(T(r.n2, 1), "1000.0");
}

// A speed-up drive reads P1 with the smaller (driven) pulley, the inverted ratio and
// the speed of the driving pulley; its belt is as long as the reduction drive's.
TEST(VypocetRemenu, SpeedUpDrive) {
    const VysledkyRemenu r = Spocitej(Prumery(Kl(2), 224, 160, 1450));
    EXPECT_EQ(T(r.i, 3), "0.714");
    EXPECT_EQ(r.P1, VyberP1t(Kl(2), 160, 1.4, 1450));
    EXPECT_NE(r.P1, VyberP1t(Kl(2), 160, 1.4, r.n2));
    const VysledkyRemenu zpomalujici = Spocitej(Prumery(Kl(2), 160, 224, 1450));
    EXPECT_NEAR(r.Lp, zpomalujici.Lp, 1e-9);
    EXPECT_EQ(r.Ln, zpomalujici.Ln);
    EXPECT_NEAR(r.beta, zpomalujici.beta, 1e-9);
    EXPECT_EQ(r.alfa1, 36);  // the driving pulley is now the larger one
    EXPECT_EQ(r.alfa2, 34);
}

struct PosunCase {
    ProfilRemenu profil;
    double ap, Ln, x, y;
};

class PosunTest : public ::testing::TestWithParam<PosunCase> {};

TEST_P(PosunTest, TravelFollowsTheStandardLength) {
    const auto& c = GetParam();
    ZadaniRemenu z = Prumery(c.profil, 160, 224, 1450);
    z.ap = c.ap;
    const VysledkyRemenu r = Spocitej(z);
    ASSERT_EQ(r.Ln, c.Ln);
    EXPECT_NEAR(r.x, c.x, 1e-9);
    EXPECT_NEAR(r.y, c.y, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Cases, PosunTest, ::testing::Values(
    PosunCase{Kl(2), 698, 2000, 110, 40},
    PosunCase{Kl(2), 758, 2120, 116.6, 21.2},  // above 2000 the fitting travel halves
    PosunCase{Uz(2), 818, 2240, 67.2, 33.6}));

struct ZpravaCase {
    const char* nazev;
    ZadaniRemenu zadani;
    const std::string* zprava;
};

class ZpravaTest : public ::testing::TestWithParam<ZpravaCase> {};

TEST_P(ZpravaTest, RefusedWithTheMessageAndNoResult) {
    const auto& c = GetParam();
    const VysledekVypoctu v = VypocetRemenu(c.zadani);
    EXPECT_FALSE(v.ok) << c.nazev;
    EXPECT_EQ(v.zprava, *c.zprava) << c.nazev;
}

namespace {

ZadaniRemenu S(ZadaniRemenu z, void (*uprava)(ZadaniRemenu&)) {
    uprava(z);
    return z;
}

const std::vector<ZpravaCase> kZpravy = {
    {"dp below the minimum", S({}, [](ZadaniRemenu& z) { z.dp = 100; }), &kZpravaMinPrumer},
    {"Dp below the minimum", Prumery(Kl(2), 160, 112, 1450), &kZpravaMinPrumer},
    {"SPZ 56", Prumery(Uz(0), 56, 112, 1450), &kZpravaMinPrumer},
    {"Z above its last speed", S(Prumery(Kl(0), 80, 112, 7000), [](ZadaniRemenu&) {}), &kZpravaRychlost},
    {"Z 112 in its forbidden zone", Prumery(Kl(0), 112, 224, 5600), &kZpravaRychlost},
    {"n2 = 0, combination 0", S({}, [](ZadaniRemenu& z) { z.n2 = 0; }), &kZpravaDeleniNulou},
    {"n1 = 0, combination 1", S({}, [](ZadaniRemenu& z) { z.kombinace = 1; z.n1 = 0; }), &kZpravaDeleniNulou},
    {"n2 = 0, combination 1", S({}, [](ZadaniRemenu& z) { z.kombinace = 1; z.n2 = 0; }), &kZpravaDeleniNulou},
    {"i = 0, combination 4", S({}, [](ZadaniRemenu& z) { z.kombinace = 4; z.i = 0; }), &kZpravaDeleniNulou},
    {"i = 0, combination 5", S({}, [](ZadaniRemenu& z) { z.kombinace = 5; z.i = 0; }), &kZpravaDeleniNulou},
    {"dp = 0 without rounding", Prumery(Kl(2), 0, 224, 1450), &kZpravaDeleniNulou},
    {"ap = 0", S({}, [](ZadaniRemenu& z) { z.ap = 0; }), &kZpravaDeleniNulou},
    {"P = 0", S({}, [](ZadaniRemenu& z) { z.P = 0; }), &kZpravaDeleniNulou},
    {"c2 = 0", S({}, [](ZadaniRemenu& z) { z.c2 = 0; }), &kZpravaDeleniNulou},
    {"v = 0", Prumery(Kl(2), 160, 224, 0), &kZpravaDeleniNulou},
    {"no real centre distance", S(Prumery(Kl(2), 160, 630, 1450), [](ZadaniRemenu& z) { z.ap = 176; }),
     &kZpravaKratkaDelka},
    {"centre distance zero", S(Prumery(Kl(2), 160, 160, 1450), [](ZadaniRemenu& z) { z.ap = 0.5; }),
     &kZpravaKratkaDelka},
    {"pulleys wider apart than the centre distance", S(Prumery(Kl(2), 125, 275, 1450), [](ZadaniRemenu& z) { z.ap = 43; }),
     &kZpravaKratkaDelka},
    {"negative centre distance", S(Prumery(Kl(2), 160, 224, 1450), [](ZadaniRemenu& z) { z.ap = -3000; }),
     &kZpravaKratkaDelka},
    {"overflow", S({}, [](ZadaniRemenu& z) { z.n1 = 1e300; z.dp = 1e300; z.normalizace = NormNe; }),
     &kZpravaZadani},
    {"combination 8", S({}, [](ZadaniRemenu& z) { z.kombinace = 8; }), &kZpravaZadani},
    {"narrow profile 4", S({}, [](ZadaniRemenu& z) { z.profil = Uz(4); }), &kZpravaZadani},
    {"NaN input", S({}, [](ZadaniRemenu& z) { z.P = std::nan(""); }), &kZpravaZadani},
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Cases, ZpravaTest, ::testing::ValuesIn(kZpravy));

// Whatever the inputs, the calculation either gives finite results or a message.
TEST(VypocetRemenu, NoInputGivesAnInfinityOrANaN) {
    const double hodnoty[] = {0, -1, 1e-300, 0.5, 3, 160, 1450, 1e6, 1e150, -1e200};
    int uspesnych = 0, odmitnutych = 0;
    for (int kombinace = 0; kombinace < kPocetKombinaci; ++kombinace)
        for (int normalizace = 0; normalizace < 3; ++normalizace)
            for (ProfilRemenu profil : {Kl(0), Kl(5), Uz(1)})
                for (double a : hodnoty)
                    for (double b : hodnoty) {
                        ZadaniRemenu z;
                        z.kombinace = kombinace;
                        z.normalizace = normalizace;
                        z.profil = profil;
                        z.n1 = a;
                        z.dp = b;
                        z.Dp = a * 1.3;
                        z.i = b / 100;
                        z.n2 = b;
                        z.ap = a + b;
                        z.P = b / 1000;
                        z.z = static_cast<long long>(std::fmod(std::fabs(a), 9));
                        const VysledekVypoctu v = VypocetRemenu(z);
                        if (!v.ok) {
                            EXPECT_FALSE(v.zprava.empty());
                            ++odmitnutych;
                            continue;
                        }
                        ++uspesnych;
                        const VysledkyRemenu& r = v.vysledky;
                        for (double x : {r.dp, r.Dp, r.n1, r.n2, r.i, r.v, r.Lp, r.Ln, r.a, r.beta, r.P1, r.c1,
                                         r.c3, r.cz, r.Pr, r.Pc, r.rez, r.x, r.y, r.fb, r.F, r.amin, r.amax,
                                         r.Fmin, r.Fmax})
                            ASSERT_TRUE(std::isfinite(x)) << kombinace << " " << a << " " << b;
                        for (const std::string& s : {r.rozsahOs, r.rozsahPredpeti})
                            EXPECT_EQ(s.find_first_of("in"), std::string::npos) << s;
                    }
    EXPECT_GT(uspesnych, 0);
    EXPECT_GT(odmitnutych, 0);
}

TEST(UrciPosuny, ClassicAndNarrowBelts) {
    EXPECT_DOUBLE_EQ(UrciPosuny(KategorieRemenu::Klasicke, 2000).y, 40);
    EXPECT_DOUBLE_EQ(UrciPosuny(KategorieRemenu::Klasicke, 2000).x, 110);
    EXPECT_DOUBLE_EQ(UrciPosuny(KategorieRemenu::Klasicke, 2120).y, 21.2);
    EXPECT_DOUBLE_EQ(UrciPosuny(KategorieRemenu::Uzke, 2240).x, 67.2);
    EXPECT_DOUBLE_EQ(UrciPosuny(KategorieRemenu::Uzke, 2240).y, 33.6);
}
