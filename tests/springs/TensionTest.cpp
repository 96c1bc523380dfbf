// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fixtures.h"

#include "common/core/Numbers.h"
#include "springs/core/Tension.h"

#include <gtest/gtest.h>

#include <numbers>

using namespace mervik;
using namespace mervik::springs;
using namespace springs_test;

namespace {
// Results are compared as rounded text, with the number of decimals that the report shows, so the
// last binary digits do not matter.
std::string P(double v, int dec) { return PisCislo(v, dec); }
constexpr double pi = std::numbers::pi;
} // namespace

// Follows a design from the allowed stress to the verdicts. The computed wire 3.422 is raised to
// the normalised 3.55, and the later values use that one: D1 is 46.45 + 3.55 = 50, D2 is 46.45 -
// 3.55 = 42.9, and the stress falls to 726.6, below the permitted 811.4.
TEST(VypocetTazna1, DesignWithTheDefaultInputs) {
    TabulkaPevnosti p;
    DataPruziny d = VychoziTazna(p);
    d.F0 = 55; // set to 0 by the computation
    VysledekVypoctu v = VypocetTazna1(d, p, TypVypoctu::Navrh, 1);
    ASSERT_TRUE(v.ok) << v.chyba;
    EXPECT_EQ(d.F0, 0);
    EXPECT_EQ(P(d.TauDm, 1), "882.0");
    EXPECT_EQ(P(d.Tau8odh, 1), "811.4");
    EXPECT_EQ(P(d.dv, 3), "3.422");
    EXPECT_EQ(d.d, 3.55);
    EXPECT_EQ(P(d.i, 3), "13.085");
    EXPECT_EQ(P(d.D1, 3), "50.000");
    EXPECT_EQ(P(d.D2, 3), "42.900");
    EXPECT_EQ(P(d.c, 3), "1.000");
    EXPECT_EQ(P(d.L0, 1), "320.0");
    EXPECT_EQ(P(d.Nc, 2), "15.55");
    EXPECT_EQ(P(d.Tau8vyp, 1), "726.6");
    // The limit force scales the full load by the stresses: 250 x 882.0 / 726.6 = 303.467. At a
    // rate of 1.000 it stretches the spring from 320 to 623.5.
    EXPECT_EQ(P(d.F9, 3), "303.467");
    EXPECT_EQ(P(d.L9, 1), "623.5");
    EXPECT_EQ(P(d.o, 1), "45.9");
    EXPECT_EQ(P(d.Lz, 1), "228.2");
    EXPECT_EQ(P(d.t, 3), "18.225");
    EXPECT_EQ(P(d.Ldrt, 1), "2552.8");

    HodnoceniTazne h = Zhodnoceni2(d, 1);
    EXPECT_EQ(h.MaxDelka, "623.5");
    EXPECT_EQ(h.Znak, ">");
    EXPECT_EQ(h.Delka.text, "VYHOVUJE");
    EXPECT_EQ(h.Rozsah, "13.935 až 18.580 mm");
    EXPECT_EQ(h.RozsahVerdikt.text, "VYHOVUJE");
    EXPECT_EQ(h.RozsahKo, "1.00 až 1.15 x D2");
    EXPECT_EQ(h.KoVerdikt.text, "VYHOVUJE");
    EXPECT_EQ(h.KoVerdikt.barva, Barva::Zelena);
}

// With preload the coils lie close, so t equals the wire, and the eye is a result and not an
// input. Lz is 1.03 x 3.55 x (16.96 + 1) = 65.7, o is half of what remains of the free length,
// (160 - 65.7) / 2 = 47.2, and Ko is o / D2 = 1.10.
TEST(VypocetTazna2, DesignWithTheDefaultInputs) {
    TabulkaPevnosti p;
    DataPruziny d = VychoziPredpeti(p);
    VysledekVypoctu v = VypocetTazna2(d, p, TypVypoctu::Navrh, 1);
    ASSERT_TRUE(v.ok) << v.chyba;
    EXPECT_EQ(d.F0, 20);
    EXPECT_EQ(d.d, 3.55);
    EXPECT_EQ(P(d.L0, 1), "160.0");
    EXPECT_EQ(P(d.Nc, 2), "16.96");
    EXPECT_EQ(P(d.Tau0, 1), "58.1");
    EXPECT_EQ(P(d.Tau8vyp, 1), "842.9");
    EXPECT_EQ(P(d.L9, 1), "443.5");
    EXPECT_EQ(P(d.Lz, 1), "65.7");
    EXPECT_EQ(P(d.t, 3), "3.550");
    EXPECT_EQ(P(d.o, 1), "47.2");
    EXPECT_EQ(P(d.Ko, 2), "1.10");

    HodnoceniTazne h = Zhodnoceni3(d, 1);
    EXPECT_EQ(h.MaxDelka, "443.5");
    EXPECT_EQ(h.Znak, ">");
    EXPECT_EQ(h.Delka.text, "VYHOVUJE");
    EXPECT_EQ(h.Rozsah, "22.928 až 82.928 MPa");
    EXPECT_EQ(h.RozsahVerdikt.text, "VYHOVUJE");
    EXPECT_EQ(h.RozsahKo, "1.00 až 1.15 x D2");
    EXPECT_EQ(h.KoVerdikt.text, "VYHOVUJE");
}

// Feeds the rounded design back as a check and expects the original loads: 570 - 320 = 250 mm and
// 330 - 320 = 10 mm of extension at a rate of 1.0 N/mm.
TEST(VypocetTazna1, CheckOfTheDesignedSpring) {
    TabulkaPevnosti p;
    DataPruziny d = VychoziTazna(p);
    d.d = 3.55;
    d.Nc = 15.55;
    d.L0 = 320;
    ASSERT_TRUE(VypocetTazna1(d, p, TypVypoctu::Kontrola, 1).ok);
    EXPECT_EQ(P(d.F8, 1), "250.0");
    EXPECT_EQ(P(d.F1, 1), "10.0");
    EXPECT_EQ(P(d.L9, 1), "623.5");
}

TEST(TypyOka, PresetsReferencesAndRanges) {
    struct Pripad {
        const char* nazev;
        const char* ko;
        const char* ref;
        const char* krat;
        const char* rozsah;
    };
    // The rows are read by eye type, so they must stay in the order of TypyOka and there must be
    // one for each type. The plain double eye is the one that refers to D; the off-centre double
    // eye refers to D2.
    const Pripad pripady[] = {
        {"Půloko", "0.63", "D2", "(D2 krát)", "0.55 až 0.70 x D2"},
        {"Obyčejné oko", "1.07", "D2", "(D2 krát)", "1.00 až 1.15 x D2"},
        {"Obyčejné oko dvojité", "1.00", "D", "(D krát)", "0.98 až 1.02 x D"},
        {"Obyčejné oko nevstředěné", "1.00", "D2", "(D2 krát)", "0.98 až 1.02 x D2"},
        {"Obyčejné oko nevstředěné dvojité", "1.00", "D2", "(D2 krát)", "0.98 až 1.02 x D2"},
        {"Vmáčknuté oko", "1.12", "D2", "(D2 krát)", "1.05 až 1.20 x D2"},
        {"Bez závěsného oka", "0", "D2", "", ""},
    };
    for (int typ = 0; typ < PocetTypuOka; ++typ) {
        const Pripad& c = pripady[typ];
        SCOPED_TRACE(typ);
        EXPECT_STREQ(TypyOka[static_cast<size_t>(typ)].nazev, c.nazev);
        EXPECT_STREQ(TypyOka[static_cast<size_t>(typ)].predvolbaKo, c.ko);
        // Without an eye the reference has no meaning, so it is not compared.
        if (typ != BezOka) {
            EXPECT_EQ(ReferenceKo(typ), c.ref);
        }
        EXPECT_EQ(ReferenceKoKrat(typ), c.krat);
        DataPruziny d;
        d.Ko = 1;
        EXPECT_EQ(Zhodnoceni2(d, typ).RozsahKo, c.rozsah);
    }
}

// For type 1 the allowance is 2 x pi x 49.45 x 0.777 = 241.4 mm. Added to the coils, 3.2 x 46.45 x
// 15.55 = 2311.4 mm, it gives the 2552.8 mm of wire in the default design.
TEST(PridavekOka, WireOfTheEyesByType) {
    const double d = 3.55, o = 45.9;
    const double ocekavane[] = {pi * (d + o),           2 * pi * (d + o) * 0.777, 2 * pi * (d + o) * 1.777,
                                2 * pi * (d + o) * 0.777, 2 * pi * (d + o) * 1.777, 2 * pi * (d + o) * 0.777, 0};
    for (int typ = 0; typ < PocetTypuOka; ++typ) EXPECT_DOUBLE_EQ(PridavekOka(typ, d, o), ocekavane[typ]) << typ;
}

TEST(VypocetTazna1, WithoutEyeNoAllowanceAndAYellowNote) {
    TabulkaPevnosti p;
    DataPruziny d = VychoziTazna(p);
    d.Ko = 0; // the hidden field holds "0"
    ASSERT_TRUE(VypocetTazna1(d, p, TypVypoctu::Navrh, BezOka).ok);
    EXPECT_EQ(d.o, 0);
    // With o at 0 nothing is taken off the free length. The wire below is the coil term alone,
    // which uses the factor 3.2 where the eyes use pi.
    EXPECT_EQ(d.Lz, d.L0);
    EXPECT_DOUBLE_EQ(d.Ldrt, 3.2 * d.D * d.Nc);
    HodnoceniTazne h = Zhodnoceni2(d, BezOka);
    EXPECT_EQ(h.RozsahKo, "");
    EXPECT_EQ(h.KoVerdikt.text, "Pružina bez závěsného oka");
    EXPECT_EQ(h.KoVerdikt.barva, Barva::Zluta);
}

// Ko is left as the defaults give it, unlike in the test above. The missing allowance and the note
// must follow from the eye type alone.
TEST(VypocetTazna2, WithoutEyeNoAllowanceAndAYellowNote) {
    TabulkaPevnosti p;
    DataPruziny d = VychoziPredpeti(p);
    ASSERT_TRUE(VypocetTazna2(d, p, TypVypoctu::Navrh, BezOka).ok);
    EXPECT_DOUBLE_EQ(d.Ldrt, 3.2 * d.D * d.Nc);
    HodnoceniTazne h = Zhodnoceni3(d, BezOka);
    EXPECT_EQ(h.RozsahKo, "");
    EXPECT_EQ(h.KoVerdikt.text, "Pružina bez závěsného oka");
    EXPECT_EQ(h.KoVerdikt.barva, Barva::Zluta);
}

// Type 2 is measured by D and type 4 by D2, although both are double eyes; a rule based on
// "double" would fail in the second half.
TEST(VypocetTazna1, DoubleEyeRefersToD) {
    TabulkaPevnosti p;
    DataPruziny d = VychoziTazna(p);
    d.Ko = 1.0;
    ASSERT_TRUE(VypocetTazna1(d, p, TypVypoctu::Navrh, 2).ok);
    EXPECT_EQ(d.o, 1.0 * d.D);
    EXPECT_DOUBLE_EQ(d.Ldrt, 3.2 * d.D * d.Nc + 2 * pi * (d.d + d.o) * 1.777);
    EXPECT_EQ(Zhodnoceni2(d, 2).RozsahKo, "0.98 až 1.02 x D");

    DataPruziny e = VychoziTazna(p);
    ASSERT_TRUE(VypocetTazna1(e, p, TypVypoctu::Navrh, 4).ok); // the off-centre double eye refers to D2
    EXPECT_EQ(e.o, e.Ko * e.D2);
}

// Here the coefficient is derived from the height, so the reference is the divisor. A height of
// 47.2 gives 1.10 by D2 but 1.02 by D.
TEST(VypocetTazna2, DoubleEyeRefersToD) {
    TabulkaPevnosti p;
    DataPruziny d = VychoziPredpeti(p);
    ASSERT_TRUE(VypocetTazna2(d, p, TypVypoctu::Navrh, 2).ok);
    EXPECT_EQ(d.Ko, d.o / d.D);
    DataPruziny e = VychoziPredpeti(p);
    ASSERT_TRUE(VypocetTazna2(e, p, TypVypoctu::Navrh, 1).ok);
    EXPECT_EQ(e.Ko, e.o / e.D2);
    EXPECT_NE(d.Ko, e.Ko);
}

TEST(Zhodnoceni2, KoAtTheBoundsOfTheOffCentreDoubleEye) {
    struct Pripad {
        double Ko;
        bool vyhovuje;
    };
    // Both bounds belong to the range: 0.98 and 1.02 pass, and one hundredth outside them fails.
    const Pripad pripady[] = {{1.02, true}, {1.03, false}, {0.98, true}, {0.97, false}, {1.0, true}};
    for (const auto& c : pripady) {
        DataPruziny d;
        d.Ko = c.Ko;
        HodnoceniTazne h = Zhodnoceni2(d, 4);
        EXPECT_EQ(h.RozsahKo, "0.98 až 1.02 x D2");
        EXPECT_EQ(h.KoVerdikt.text, c.vyhovuje ? "VYHOVUJE" : "NEVYHOVUJE") << c.Ko;
        EXPECT_EQ(h.KoVerdikt.barva, c.vyhovuje ? Barva::Zelena : Barva::Cervena) << c.Ko;
    }
}

TEST(Zhodnoceni2, MaximumLengthAndPitch) {
    DataPruziny d;
    // Equal lengths must fail, because the maximum length has to be strictly greater than the
    // loaded one. The sign shown is then "<=".
    d.L9 = 570;
    d.L8 = 570;
    d.D = 46.45;
    // Just below 13.935, the lower bound that the default design with the same D shows.
    d.t = 13.93;
    HodnoceniTazne h = Zhodnoceni2(d, 1);
    EXPECT_EQ(h.MaxDelka, "570.0");
    EXPECT_EQ(h.Znak, "<=");
    EXPECT_EQ(h.Delka.text, "NEVYHOVUJE");
    EXPECT_EQ(h.Delka.barva, Barva::Cervena);
    EXPECT_EQ(h.RozsahVerdikt.text, "NEVYHOVUJE");
}

// The range depends on i. Both 30 to 90 for i = 10 and 22.928 to 82.928 in the default design fit
// 300 / i as the lower bound with 60 MPa above it. The second call shows that the lower bound
// itself passes.
TEST(Zhodnoceni3, PreloadStressOutsideItsRange) {
    DataPruziny d;
    d.i = 10;
    d.Tau0 = 90.5;
    HodnoceniTazne h = Zhodnoceni3(d, 1);
    EXPECT_EQ(h.Rozsah, "30.000 až 90.000 MPa");
    EXPECT_EQ(h.RozsahVerdikt.text, "NEVYHOVUJE");
    d.Tau0 = 30;
    EXPECT_EQ(Zhodnoceni3(d, 1).RozsahVerdikt.text, "VYHOVUJE");
}

// The formula for the coiled length changes above a wire of 11.8, and 11.8 itself still counts as
// thin: 1.03 x 11.8 x 11 = 133.7, against 11.9 x 13.5 = 160.65 for the next case. A check is used
// because it takes the wire as given.
TEST(VypocetTazna2, CoiledLengthAround11_8) {
    struct Pripad {
        double d;
        bool tenky;
    };
    for (const Pripad c : {Pripad{11.8, true}, Pripad{11.9, false}}) {
        TabulkaPevnosti p;
        DataPruziny d = VychoziPredpeti(p);
        d.d = c.d;
        d.D = 120;
        d.Nc = 10;
        d.L0 = 400;
        ASSERT_TRUE(VypocetTazna2(d, p, TypVypoctu::Kontrola, 1).ok);
        EXPECT_EQ(d.Lz, c.tenky ? 1.03 * c.d * (10 + 1) : c.d * (1.25 * 10 + 1)) << c.d;
        EXPECT_EQ(d.t, c.d);
        EXPECT_EQ(d.o, (400 - d.Lz) / 2);
    }
}

// Inputs that would lead to a division by zero or to a spring without load must be refused with a
// message, leaving the input data as they were.
TEST(Tension, ArithmeticFaultsRefuse) {
    struct Pripad {
        const char* nazev;
        bool predpeti;
        TypVypoctu typ;
        void (*zmen)(DataPruziny&);
    };
    const Pripad pripady[] = {
        {"h = 0", false, TypVypoctu::Navrh, [](DataPruziny& d) { d.h = 0; }},
        {"F8 = F1", false, TypVypoctu::Navrh, [](DataPruziny& d) { d.F8 = d.F1; }},
        {"F8 = F1 preload", true, TypVypoctu::Navrh, [](DataPruziny& d) { d.F8 = d.F1; }},
        {"F8 - F1 - F0 = 0", true, TypVypoctu::Navrh, [](DataPruziny& d) { d.F0 = d.F8 - d.F1; }},
        {"Nc = 0", false, TypVypoctu::Kontrola, [](DataPruziny& d) { d.Nc = 0; }},
        {"i = 1", true, TypVypoctu::Kontrola, [](DataPruziny& d) { d.ZadanyRozmer = Rozmer::I; d.i = 1; }},
        {"D2 = 0 (D = d) preload", true, TypVypoctu::Kontrola, [](DataPruziny& d) { d.D = d.d; }},
        {"L0 = L8", false, TypVypoctu::Kontrola, [](DataPruziny& d) { d.L0 = d.L8; }},
    };
    for (const auto& c : pripady) {
        TabulkaPevnosti p;
        DataPruziny d = c.predpeti ? VychoziPredpeti(p) : VychoziTazna(p);
        // Set before the change, since one case copies the wire into D and others replace the
        // turns or the free length.
        d.d = 3.55;
        d.Nc = 15.55;
        d.L0 = 320;
        c.zmen(d);
        // Taken after the change, so the comparisons below show what the refused computation did
        // and not what the case itself altered.
        const DataPruziny pred = d;
        VysledekVypoctu v = c.predpeti ? VypocetTazna2(d, p, c.typ, 1) : VypocetTazna1(d, p, c.typ, 1);
        EXPECT_FALSE(v.ok) << c.nazev;
        EXPECT_FALSE(v.chyba.empty()) << c.nazev;
        EXPECT_EQ(d.L0, pred.L0) << c.nazev;
        EXPECT_EQ(d.Ko, pred.Ko) << c.nazev;
        EXPECT_EQ(d.F8, pred.F8) << c.nazev;
    }
}
