// SPDX-License-Identifier: GPL-3.0-or-later
// Whatever the inputs, a computation ends, and it either refuses or gives
// only finite results and texts without "inf" or "nan".
#include "Fixtures.h"

#include "springs/core/Report.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace mervik;
using namespace mervik::springs;
using namespace springs_test;

namespace {

// Checks the computed fields together with the inputs they may overwrite. The list is kept by
// hand, so a new numeric field is covered once it is added here. A failed ASSERT leaves just this
// helper, and the test goes on with the next case.
void ZkontrolujKonecne(const DataPruziny& d, const std::string& kde) {
    const double hodnoty[] = {d.F0, d.F1, d.F8, d.L0, d.L1, d.L8, d.h, d.D, d.D1, d.D2, d.i, d.d, d.Nz, d.Zo,
                              d.Nc, d.Rm, d.Ko, d.dv, d.k, d.TauDm, d.Tau8odh, d.Tau8vyp, d.Tau0, d.c, d.N, d.F9,
                              d.L9, d.Ldosed, d.Fdosed, d.LminZaklad, d.Lminf, d.t, d.vk, d.stpo, d.postl,
                              d.BezpVyb, d.fvl, d.Ldrt, d.o, d.Lz};
    for (double x : hodnoty) ASSERT_TRUE(std::isfinite(x)) << kde;
}

// Searches the whole line, labels included, so a label that happened to contain "inf" or "nan"
// would fail as well.
void ZkontrolujTexty(const ReportLines& r, const std::string& kde) {
    for (const auto& l : r) {
        ASSERT_EQ(l.find("inf"), std::string::npos) << kde << ": " << l;
        ASSERT_EQ(l.find("nan"), std::string::npos) << kde << ": " << l;
    }
}

} // namespace

TEST(Robustness, EveryInputEndsWithAResultOrARefusal) {
    // Zero and tiny values aim at divisions, 1e300 at overflow, since its square is already
    // infinite in a double. The values between them are plausible sizes.
    const std::vector<double> hodnoty = {0, -1, 1e-30, 0.5, 1, 3.55, 40.1, 1e6, 1e30, 1e300};
    // Each case changes one input of the default spring to one of the values.
    using Zmena = void (*)(DataPruziny&, double);
    // The position in this list is the input number in the failure messages. D1, D2 and i also
    // mark themselves as the given dimension, so that the computation starts from the changed
    // value.
    const std::vector<Zmena> zmeny = {
        [](DataPruziny& d, double x) { d.F0 = x; },  [](DataPruziny& d, double x) { d.F1 = x; },
        [](DataPruziny& d, double x) { d.F8 = x; },  [](DataPruziny& d, double x) { d.L0 = x; },
        [](DataPruziny& d, double x) { d.L1 = x; },  [](DataPruziny& d, double x) { d.L8 = x; },
        [](DataPruziny& d, double x) { d.h = x; },   [](DataPruziny& d, double x) { d.D = x; },
        [](DataPruziny& d, double x) { d.D1 = x; d.ZadanyRozmer = Rozmer::D1; },
        [](DataPruziny& d, double x) { d.D2 = x; d.ZadanyRozmer = Rozmer::D2; },
        [](DataPruziny& d, double x) { d.i = x; d.ZadanyRozmer = Rozmer::I; },
        [](DataPruziny& d, double x) { d.d = x; },   [](DataPruziny& d, double x) { d.Nz = x; },
        [](DataPruziny& d, double x) { d.Zo = x; },  [](DataPruziny& d, double x) { d.Nc = x; },
        [](DataPruziny& d, double x) { d.Rm = x; },  [](DataPruziny& d, double x) { d.PomerTauDm = x; },
        [](DataPruziny& d, double x) { d.G = x; },   [](DataPruziny& d, double x) { d.ro = x; },
        [](DataPruziny& d, double x) { d.PomerTau8 = x; }, [](DataPruziny& d, double x) { d.Ko = x; },
    };
    // The loops make 21 inputs x 10 values x 3 kinds x 2 types x 2 signs = 2520 runs. Counting
    // both outcomes guards against a test that passes because nearly everything is refused, or
    // nothing is.
    int vysledku = 0, odmitnuti = 0;
    for (size_t z = 0; z < zmeny.size(); ++z)
        for (double x : hodnoty)
            for (int druh = 0; druh < 3; ++druh)
                for (TypVypoctu typ : {TypVypoctu::Navrh, TypVypoctu::Kontrola}) {
                    TabulkaPevnosti p;
                    DataPruziny d = druh == 0 ? VychoziTlacna(p) : druh == 1 ? VychoziTazna(p) : VychoziPredpeti(p);
                    // Wire, turns and free length make the check solvable for each kind. They are
                    // set before the change, which would otherwise be overwritten when it concerns
                    // one of them.
                    d.d = druh == 0 ? 6 : 3.55;
                    d.Nc = 15;
                    d.L0 = druh == 0 ? 351.2 : druh == 1 ? 320 : 160;
                    zmeny[z](d, x);
                    // Runs the value and its opposite. For 0 the two compare equal, so the change
                    // is not repeated and the same case runs twice.
                    for (double sx : {x, -x}) {
                        // The computation writes into its data, so each sign starts from a fresh
                        // copy.
                        DataPruziny e = d;
                        if (sx != x) zmeny[z](e, sx);
                        const std::string kde = "input " + std::to_string(z) + " = " + std::to_string(sx) +
                                                ", kind " + std::to_string(druh) +
                                                (typ == TypVypoctu::Navrh ? " design" : " check");
                        VysledekVypoctu v;
                        ReportLines r;
                        VstupyReportu vs;
                        // Just the type is filled in; the texts searched below come mainly from
                        // the results.
                        vs.typ = typ;
                        if (druh == 0) {
                            v = VypocetTlacna(e, p, typ, OpernePlochy::Obrobene);
                            if (v.ok) r = TiskniTlacna(vs, UrciTextyVysledku(e, typ), Zhodnoceni1(e), e.TauDm);
                        } else if (druh == 1) {
                            v = VypocetTazna1(e, p, typ, 1);
                            if (v.ok) r = TiskniTazna1(vs, UrciTextyVysledku(e, typ), Zhodnoceni2(e, 1), e.TauDm);
                        } else {
                            v = VypocetTazna2(e, p, typ, 2);
                            if (v.ok) r = TiskniTazna2(vs, UrciTextyVysledku(e, typ), Zhodnoceni3(e, 2), e.TauDm);
                        }
                        // Holds for refusals too: the search for a wire has to stop within its
                        // limit of rounds, whatever the outcome. The strength must stay finite in
                        // both cases as well.
                        ASSERT_LE(v.kol, MaxKolNavrhu) << kde;
                        ASSERT_TRUE(std::isfinite(e.Rm)) << kde;
                        if (v.ok) {
                            ++vysledku;
                            ZkontrolujKonecne(e, kde);
                            ZkontrolujTexty(r, kde);
                        } else {
                            ++odmitnuti;
                            // A refusal has to tell the user something, so an empty message counts
                            // as a failure.
                            ASSERT_FALSE(v.chyba.empty()) << kde;
                        }
                    }
                }
    // Both roads are taken.
    EXPECT_GT(vysledku, 100);
    EXPECT_GT(odmitnuti, 100);
}
