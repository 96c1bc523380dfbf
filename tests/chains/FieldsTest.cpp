// SPDX-License-Identifier: GPL-3.0-or-later
#include "chains/core/Fields.h"

#include <gtest/gtest.h>

using namespace mervik::chains;

// Checks the path from the texts typed into a PoleRetezu to numbers and captions. DosadHodnoty
// turns the texts into a VstupRetezu and rewrites the same texts in their display form, so it
// changes its argument and a second call can read other values than the first. Kontrola then works
// on the rewritten texts and puts "1" in place of tested zeros, which is why the calculation path
// reads, tests and reads again before Vypocet. UrciPopisky takes the record from a single read,
// without that zero test.
TEST(DosadHodnoty, RewritesEveryFieldButTheDesignation) {
    PoleRetezu p = VychoziPole();
    p.Om = " 100";
    p.Ov = "4,4";     // a comma ends the number
    p.Zm = "20.7";    // whole-number field: the leading digits
    p.Zv = "99999999999"; // does not fit 32 bits
    p.Ap = "abc";
    p.K1 = "1.1084";
    p.Ozret = " 12 B ";
    VstupRetezu v = DosadHodnoty(p);
    EXPECT_EQ(p.Om, "100.000");
    EXPECT_EQ(p.Ov, "4.000");
    EXPECT_EQ(p.Zm, "20");
    EXPECT_EQ(p.Zv, "0");
    EXPECT_EQ(p.Ap, "0.000");
    EXPECT_EQ(p.K1, "1.108");
    EXPECT_EQ(p.Rozcl, "19.050");
    EXPECT_EQ(p.Ozret, " 12 B ");
    EXPECT_EQ(v.n1, 100);
    EXPECT_EQ(v.n2, 4);
    EXPECT_EQ(v.z1, 20);
    EXPECT_EQ(v.z2, 0);
    EXPECT_EQ(v.k1, 1.1084); // as read; the second read takes the shown 1.108
    EXPECT_EQ(DosadHodnoty(p).k1, 1.108);
    EXPECT_EQ(v.oznaceni, " 12 B ");
}

// Written out, these would be hundreds of digits: the field keeps what was
// typed and the record the value read, which the window refuses.
TEST(DosadHodnoty, NumberOutOfRangeKeepsItsText) {
    PoleRetezu p = VychoziPole();
    p.Ap = "1e200";
    // The minus sign does not matter to the limit: -1e12 keeps its text, while 999999999999 in the
    // next line is still written out with three decimals.
    p.K3 = "-1e12";
    p.Om = "999999999999";
    VstupRetezu v = DosadHodnoty(p);
    EXPECT_EQ(p.Ap, "1e200");
    EXPECT_EQ(p.K3, "-1e12");
    EXPECT_EQ(p.Om, "999999999999.000");
    EXPECT_EQ(v.a, 1e200);
    EXPECT_FALSE(VRozsahu(v));
}

// The flag says whether the field holds a whole number, and the text must match that kind's
// display form: "0" for a whole number, "0.000" for three decimals. "10.000" and "10" show that
// ending like a zero is not enough.
TEST(NulovyText, WhichRewrittenTextsBecomeOne) {
    EXPECT_TRUE(NulovyText("0.000", false));
    EXPECT_FALSE(NulovyText("0.001", false));
    EXPECT_FALSE(NulovyText("0", false));
    EXPECT_FALSE(NulovyText("10.000", false));
    EXPECT_TRUE(NulovyText("0", true));
    EXPECT_FALSE(NulovyText("0.000", true));
    EXPECT_FALSE(NulovyText("10", true));
}

// Each field alone set to zero: the tested ones become "1" and report it,
// the others stay.
TEST(Kontrola, TestsTheListedFieldsOnly) {
    struct Pripad {
        std::string PoleRetezu::*pole;
        const char* nula;
        bool testovano;
    };
    const Pripad pripady[] = {
        {&PoleRetezu::Om, "0.000", true},    {&PoleRetezu::Ov, "0.000", true},   {&PoleRetezu::Zm, "0", true},
        {&PoleRetezu::Zv, "0", true},        {&PoleRetezu::I, "0.000", true},    {&PoleRetezu::Ap, "0.000", true},
        {&PoleRetezu::Rozcl, "0.000", true}, {&PoleRetezu::Sklou, "0.000", true}, {&PoleRetezu::K1, "0.000", true},
        {&PoleRetezu::K2, "0.000", true},    {&PoleRetezu::K3, "0.000", true},   {&PoleRetezu::K4, "0.000", true},
        {&PoleRetezu::K5, "0.000", true},    {&PoleRetezu::K6, "0.000", true},   {&PoleRetezu::K7, "0.000", true},
        {&PoleRetezu::Pp, "0.000", false},   {&PoleRetezu::Hm1m, "0.000", false}, {&PoleRetezu::Fpret, "0.000", false},
        {&PoleRetezu::Psmer, "0.000", false},
    };
    for (const Pripad& c : pripady) {
        // Each row starts from fresh defaults, so a field replaced in one row cannot influence the
        // answer for the next.
        PoleRetezu p = VychoziPole();
        // The zero goes in after this read, already in display form, because that is the form
        // Kontrola meets in the calculation path.
        DosadHodnoty(p);
        p.*c.pole = c.nula;
        EXPECT_EQ(Kontrola(p), c.testovano) << c.nula;
        // The replacement is a bare "1" even in a field with three decimals; the next DosadHodnoty
        // writes it out as 1.000.
        EXPECT_EQ(p.*c.pole, c.testovano ? "1" : c.nula);
    }
    PoleRetezu p = VychoziPole();
    DosadHodnoty(p);
    EXPECT_FALSE(Kontrola(p));
}

// "Výpočet": read, test, read again. A zero in Zm, hidden or not, goes on as 1.
TEST(Kontrola, ZeroToothCountIsReplacedAndTheCalculationGoesOn) {
    PoleRetezu p = VychoziPole();
    p.Zm = "0";
    p.Rozcl = "0.0001"; // shows as 0.000, so it is a zero too
    DosadHodnoty(p);
    EXPECT_TRUE(Kontrola(p));
    // The record of the first read is out of date by now, since it was made before Kontrola wrote
    // into the two fields. This read picks up the ones.
    VstupRetezu v = DosadHodnoty(p);
    EXPECT_EQ(p.Zm, "1");
    EXPECT_EQ(p.Rozcl, "1.000");
    EXPECT_EQ(v.z1, 1);
    EXPECT_EQ(v.t, 1);
    EXPECT_TRUE(Vypocet(v).vysledek);
}

TEST(ViditZadani, ThreeFieldsPerType) {
    struct Pripad {
        int typ;
        ViditelnaPole v;
    };
    const Pripad pripady[] = {
        {0, {true, true, true, false, false}},  {1, {true, true, false, true, false}},
        {2, {true, false, true, true, false}},  {3, {false, true, true, true, false}},
        {4, {true, false, true, false, true}},  {5, {false, true, false, true, true}},
        {6, {true, false, false, true, true}},  {7, {false, true, true, false, true}},
        {8, {false, false, false, false, false}},
    };
    for (const Pripad& c : pripady) {
        ViditelnaPole v = ViditZadani(c.typ);
        EXPECT_EQ(v.Om, c.v.Om) << c.typ;
        EXPECT_EQ(v.Ov, c.v.Ov) << c.typ;
        EXPECT_EQ(v.Zm, c.v.Zm) << c.typ;
        EXPECT_EQ(v.Zv, c.v.Zv) << c.typ;
        EXPECT_EQ(v.I, c.v.I) << c.typ;
    }
    EXPECT_STREQ(TypyZadani[4], "Otáčky n1, počet zubů z1 a převodový poměr i");
}

TEST(UrciPopisky, CaptionsOfTheDefaults) {
    PoleRetezu p = VychoziPole();
    // 100 over 25 gives the ratio 4, 1000 over the pitch of 19.05 is 52.49 and appears as 52, and
    // the chain speed is 20 * 19.05 * 100 / 60000 = 0.635 m/s.
    VysledekPopisku r = UrciPopisky(DosadHodnoty(p));
    ASSERT_TRUE(r.popisky) << r.chyba;
    EXPECT_EQ(r.popisky->Li123, "i = 4.000");
    EXPECT_EQ(r.popisky->Li567, "i = 4.000");
    EXPECT_EQ(r.popisky->Lat, "a = 52 t");
    EXPECT_EQ(r.popisky->Lv, "v = 0.635 m/s");
    EXPECT_EQ(r.popisky->Lvt, "v = 0.635 m/s");
    EXPECT_EQ(r.popisky->Lz, "z1 = 20");
    EXPECT_EQ(r.popisky->Lzt, "z1 = 20");
    EXPECT_EQ(r.popisky->Ltyp, "Typ řetězu 12 B");
    EXPECT_EQ(PopisekTypu("08 B"), "Typ řetězu 08 B");
}

// The page refresh runs without the zero test.
TEST(UrciPopisky, NoCaptionsWhereTheCompletionHasNoResult) {
    // The last row is not a plain zero: the record carries 0.0001 as read, although the field then
    // shows 0.000.
    const std::pair<std::string PoleRetezu::*, const char*> pripady[] = {
        {&PoleRetezu::Ov, "0"}, {&PoleRetezu::Zm, "0"}, {&PoleRetezu::Rozcl, "0"}, {&PoleRetezu::Om, "0.0001"}};
    for (auto [pole, text] : pripady) {
        PoleRetezu p = VychoziPole();
        p.*pole = text;
        VysledekPopisku r = UrciPopisky(DosadHodnoty(p));
        EXPECT_FALSE(r.popisky) << text;
        EXPECT_FALSE(r.chyba.empty());
    }
}
