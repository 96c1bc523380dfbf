// SPDX-License-Identifier: GPL-3.0-or-later
// The calculations without windows, the number reader and writer, and the
// data-file readers.
#include "belts/core/Calculation.h"
#include "chains/core/Calculation.h"
#include "chains/core/Fields.h"
#include "common/core/Aprox.h"
#include "common/core/Numbers.h"
#include "ropes/core/Calculation.h"
#include "sheetmetal/core/ObecnyOhyb.h"
#include "sheetmetal/core/Profily.h"
#include "springs/core/Compression.h"
#include "springs/core/Materials.h"
#include "springs/core/Tension.h"
#include "tubes/core/TubeLimits.h"
#include "weight/core/DataFiles.h"
#include "weight/core/Mass.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

using namespace mervik;

namespace {

// --- calculations, with the inputs a fresh window starts with ---

void Retez(benchmark::State& state) {
    chains::PoleRetezu pole = chains::VychoziPole();
    // The input is worked out from the default fields once, ahead of the loop, so only Vypocet is
    // timed.
    const chains::VstupRetezu vstup = chains::DosadHodnoty(pole);
    // DoNotOptimize keeps each result observable; without it the compiler could drop a call whose
    // result is never read.
    for (auto _ : state) benchmark::DoNotOptimize(chains::Vypocet(vstup));
}
BENCHMARK(Retez)->Name("jadro/retez");

// Completes d with the constants of material row radek and passes the same row to VyberSkupinu
// with p, so that the spring and the strength table belong together. The row indexes
// SkupinyMaterialu without a range check, so callers must pass an existing one; here 0 and 2.
springs::DataPruziny skupina(springs::DataPruziny d, springs::TabulkaPevnosti& p, int radek) {
    springs::VyberSkupinu(radek, p);
    const auto& s = springs::SkupinyMaterialu[static_cast<size_t>(radek)];
    d.Rm = s.Rm;
    d.PomerTauDm = s.PomerTauDm;
    d.G = s.G;
    d.ro = s.ro;
    return d;
}

springs::DataPruziny tlacna(springs::TabulkaPevnosti& p) {
    springs::DataPruziny d;
    // The lengths agree with h: L1 - L8 = 350 - 120 = 230. Change one of the three and another has
    // to follow.
    d.F1 = 3, d.F8 = 600, d.L1 = 350, d.L8 = 120, d.h = 230, d.D = 70, d.Nz = 2, d.Zo = 2, d.PomerTau8 = 0.80;
    return skupina(d, p, 0);
}

springs::DataPruziny tazna(springs::TabulkaPevnosti& p) {
    springs::DataPruziny d;
    // Here the larger force goes with the larger length, so h = L8 - L1 = 570 - 330 = 240, the
    // reverse of tlacna.
    d.F1 = 10, d.F8 = 250, d.L1 = 330, d.L8 = 570, d.h = 240, d.D = 46.45, d.PomerTau8 = 0.92, d.Ko = 1.07;
    return skupina(d, p, 2);
}

// Each round starts from the same inputs: the computation fills them in.
void PruzinaTlacna(benchmark::State& state) {
    auto p = springs::PrazdnaPevnost();
    springs::DataPruziny vstup = tlacna(p);
    const auto typ = state.range(0) ? springs::TypVypoctu::Kontrola : springs::TypVypoctu::Navrh;
    if (typ == springs::TypVypoctu::Kontrola) {
        // a check takes the spring a design has given
        springs::VypocetTlacna(vstup, p, springs::TypVypoctu::Navrh, springs::OpernePlochy::Obrobene);
    }
    for (auto _ : state) {
        // The copy is made inside the timed loop, so its cost counts in both variants alike.
        springs::DataPruziny d = vstup;
        benchmark::DoNotOptimize(springs::VypocetTlacna(d, p, typ, springs::OpernePlochy::Obrobene));
    }
}
// The two Arg calls register two runs, reported as jadro/pruzina_tlacna/kontrola:0 (design) and
// kontrola:1 (check).
BENCHMARK(PruzinaTlacna)->Name("jadro/pruzina_tlacna")->ArgName("kontrola")->Arg(0)->Arg(1);

void PruzinaTazna(benchmark::State& state) {
    auto p = springs::PrazdnaPevnost();
    springs::DataPruziny vstup = tazna(p);
    const auto typ = state.range(0) ? springs::TypVypoctu::Kontrola : springs::TypVypoctu::Navrh;
    // Run for the check only and outside the loop: what the design writes into vstup stays there,
    // and every round below starts from it.
    if (typ == springs::TypVypoctu::Kontrola) springs::VypocetTazna1(vstup, p, springs::TypVypoctu::Navrh, 0);
    for (auto _ : state) {
        springs::DataPruziny d = vstup;
        benchmark::DoNotOptimize(springs::VypocetTazna1(d, p, typ, 0));
    }
}
BENCHMARK(PruzinaTazna)->Name("jadro/pruzina_tazna")->ArgName("kontrola")->Arg(0)->Arg(1);

void Remen(benchmark::State& state) {
    const belts::ZadaniRemenu z;
    for (auto _ : state) benchmark::DoNotOptimize(belts::VypocetRemenu(z));
}
BENCHMARK(Remen)->Name("jadro/remen");

void Lano(benchmark::State& state) {
    const ropes::ZadaniLana z;
    for (auto _ : state) benchmark::DoNotOptimize(ropes::SpoctiLano(z));
}
BENCHMARK(Lano)->Name("jadro/lano");

void Trubka(benchmark::State& state) {
    double D = 100, s = 5;
    for (auto _ : state) {
        // D passes through DoNotOptimize so that the compiler treats it as unknown; with both
        // arguments constant it could work the result out in advance.
        benchmark::DoNotOptimize(D);
        benchmark::DoNotOptimize(tubes::UrciMezniRozmery(D, s));
    }
}
BENCHMARK(Trubka)->Name("jadro/trubka");

void Profily(benchmark::State& state) {
    // The values are matched to members by position, so reordering the members of these structs
    // could change the measured inputs without a compile error.
    const sheetmetal::ZadaniL l{100, 50, 2, 2};
    const sheetmetal::ZadaniUZ uz{50, 100, 50, 2, 2, 2};
    const sheetmetal::ZadaniC c{20, 50, 100, 50, 20, 2, 2, 2, 2, 2};
    for (auto _ : state) {
        benchmark::DoNotOptimize(sheetmetal::VysledekL(l));
        benchmark::DoNotOptimize(sheetmetal::VysledekUZ(uz));
        benchmark::DoNotOptimize(sheetmetal::VysledekC(c));
    }
}
BENCHMARK(Profily)->Name("jadro/profily_l_uz_c");

void ObecnyOhyb(benchmark::State& state) {
    sheetmetal::ZadaniOhybu ostry;
    ostry.t = 2, ostry.R = 2, ostry.alfa = 60, ostry.A = 100, ostry.B = 50;
    // Only the angle differs: 60 goes to VysledkyOstry and 135 to VysledkyTupy, with the same t,
    // R, A and B.
    sheetmetal::ZadaniOhybu tupy = ostry;
    tupy.alfa = 135;
    for (auto _ : state) {
        benchmark::DoNotOptimize(sheetmetal::VysledkyOstry(ostry));
        benchmark::DoNotOptimize(sheetmetal::VysledkyTupy(tupy));
    }
}
BENCHMARK(ObecnyOhyb)->Name("jadro/obecny_ohyb");

void Hmotnosti(benchmark::State& state) {
    double ro = weight::PracovniHustota(7860);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ro);
        benchmark::DoNotOptimize(weight::HmotnostPlechu(1000, 500, 2, ro));
        benchmark::DoNotOptimize(weight::HmotnostKulatiny(50, 1000, ro));
        benchmark::DoNotOptimize(weight::HmotnostTrubky(50, 5, 1000, ro));
        benchmark::DoNotOptimize(weight::HmotnostProfilu(1000, 480.3, ro));
    }
}
BENCHMARK(Hmotnosti)->Name("jadro/hmotnosti");

void Aprox(benchmark::State& state) {
    double x = 1.5;
    for (auto _ : state) {
        // x is the only argument below that is not a literal, so hiding its value is what keeps
        // both calls from being folded into constants.
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(Aprox1D(1, 2, x, 10, 20));
        benchmark::DoNotOptimize(Aprox2D(1, 2, x, 10, 20, 1, 2, x, 30, 40));
    }
}
BENCHMARK(Aprox)->Name("jadro/aprox_1d_2d");

// --- numbers ---

void Cti(benchmark::State& state) {
    const std::array<const char*, 6> texty{"100.04", " -1.5e2x", "0.125", "7 mm", "46.45", "12345678.9"};
    for (auto _ : state)
        for (const char* t : texty) benchmark::DoNotOptimize(CtiCislo(t));
    // Each round reads six texts, so the item rate is per text: 1000 rounds count as 6000 items.
    state.SetItemsProcessed(state.iterations() * static_cast<long>(texty.size()));
}
BENCHMARK(Cti)->Name("cisla/CtiCislo");

// One number to write: its value, the digits after the point and the least width. In the snprintf
// run a width of 0 adds no padding.
struct Zapis {
    double hodnota;
    int desetin;
    int sirka;
};
// What the windows and reports write: results with one to three decimals,
// right-aligned report columns, halves and negative values.
const std::array<Zapis, 8> kZapisy{{{3.14159, 3, 0}, {1234.5678, 2, 0}, {0.125, 2, 0}, {100.0, 1, 6},
                                    {-17.9375, 2, 0}, {142857.142857, 3, 10}, {7860e-9 * 1e6, 3, 0},
                                    {26.39512, 3, 8}}};

void Pis(benchmark::State& state) {
    for (auto _ : state)
        for (const auto& z : kZapisy) benchmark::DoNotOptimize(PisCislo(z.hodnota, z.desetin, z.sirka));
    state.SetItemsProcessed(state.iterations() * static_cast<long>(kZapisy.size()));
}
BENCHMARK(Pis)->Name("cisla/PisCislo");

// The same texts through the C library, into a std::string as PisCislo
// hands them out.
void Snprintf(benchmark::State& state) {
    for (auto _ : state)
        for (const auto& z : kZapisy) {
            char buf[64];
            // The format takes the width before the precision, the other way round from PisCislo.
            // The entry {100.0, 1, 6} gives " 100.0" and n = 6. As n is the full length even when
            // the text is cut, each entry must print in fewer than 64 characters.
            const int n = std::snprintf(buf, sizeof buf, "%*.*f", z.sirka, z.desetin, z.hodnota);
            benchmark::DoNotOptimize(std::string(buf, static_cast<size_t>(n)));
        }
    // The same count as in Pis, so the two item rates compare number for number.
    state.SetItemsProcessed(state.iterations() * static_cast<long>(kZapisy.size()));
}
BENCHMARK(Snprintf)->Name("cisla/snprintf");

// --- data files, the shipped ones copied into the working directory ---

void Materialy(benchmark::State& state) {
    std::vector<weight::Material> seznam;
    for (auto _ : state) benchmark::DoNotOptimize(weight::NactiMat("Material.txt", seznam));
}
BENCHMARK(Materialy)->Name("soubory/Material.txt");

// The first section, the last one and a key the file does not hold.
void Profil(benchmark::State& state) {
    static const std::array<const char*, 3> klice{"CSN 42 6935", "Uzivatel", "CSN 00 0000"};
    const std::string klic = klice[static_cast<size_t>(state.range(0))];
    std::vector<weight::Velikost> seznam;
    for (auto _ : state) {
        // NactiSeznam gets a fresh copy, so nothing it may do to k reaches the next round.
        std::string k = klic;
        benchmark::DoNotOptimize(weight::NactiSeznam("Profily.txt", k, seznam));
    }
}
// DenseRange includes both ends: 0, 1 and 2, one run for each entry of klice. A further key needs
// a wider range.
BENCHMARK(Profil)->Name("soubory/Profily.txt")->ArgName("sekce_prvni_posledni_chybi")->DenseRange(0, 2);

void Draty(benchmark::State& state) {
    std::vector<std::string> nazvy;
    auto p = springs::PrazdnaPevnost();
    springs::DataPruziny d;
    d.d = 2;
    for (auto _ : state) {
        // Both calls name the same file and are timed as one figure.
        benchmark::DoNotOptimize(springs::Konkretni("Prudraty.txt", nazvy));
        benchmark::DoNotOptimize(springs::NactiPevnost("Prudraty.txt", 1, p, d));
    }
}
BENCHMARK(Draty)->Name("soubory/Prudraty.txt");

} // namespace
