// SPDX-License-Identifier: GPL-3.0-or-later
// The windows: their construction, the start-up, opening and repainting a
// calculator, one press of its computing button, and the settings file.
// A calculator is reached only through the main window's button and its
// controls only by object name, as a user reaches them.
#include "Necinnost.h"
#include "Sluzby.h"
#include "Start.h"
#include "bare/Holy.h"

#include "belts/Remeny.h"
#include "chains/Retez.h"
#include "common/Aprox.h"
#include "ropes/Lano.h"
#include "shell/Mrvbase.h"
#include "shell/Settings.h"
#include "shell/core/IniFormat.h"
#include "sheetmetal/Czadej.h"
#include "sheetmetal/Lzadej.h"
#include "sheetmetal/Obecoh.h"
#include "sheetmetal/Obzadej.h"
#include "sheetmetal/Ohybhlme.h"
#include "sheetmetal/Scal.h"
#include "sheetmetal/Uzadej.h"
#include "springs/Pruzina.h"
#include "tubes/Prumer.h"
#include "weight/Hmotmenu.h"
#include "weight/Kulatina.h"
#include "weight/Materia.h"
#include "weight/Plech.h"
#include "weight/Profil.h"
#include "weight/Trubka.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

using namespace mervik;
using namespace mervik::bench;

namespace {

// --- construction (the destruction is not timed) ---

template <class Okno>
void Konstrukce(benchmark::State& state) {
    // The window is created on the heap so that its deletion can be placed between PauseTiming and
    // ResumeTiming. Okno must be constructible without arguments.
    for (auto _ : state) {
        auto* w = new Okno;
        benchmark::DoNotOptimize(w);
        state.PauseTiming();
        delete w;
        state.ResumeTiming();
    }
}

// #T turns the class name into text, so KONSTRUKCE(TFlano) is reported as konstrukce/TFlano.
#define KONSTRUKCE(T) BENCHMARK(Konstrukce<T>)->Name("konstrukce/" #T)->Unit(benchmark::kMicrosecond)
KONSTRUKCE(TFmrvbase);
KONSTRUKCE(TFhmotmenu);
KONSTRUKCE(TFmateria);
KONSTRUKCE(TFplech);
KONSTRUKCE(TFkulatina);
KONSTRUKCE(TFtrubka);
KONSTRUKCE(TFProfil);
KONSTRUKCE(TFohybhlme);
KONSTRUKCE(TFlzadej);
KONSTRUKCE(TFuzadej);
KONSTRUKCE(TFczadej);
KONSTRUKCE(TFobecoh);
KONSTRUKCE(TFobzadej);
KONSTRUKCE(TFscal);
KONSTRUKCE(TFaprox);
KONSTRUKCE(TFlano);
KONSTRUKCE(TFprumer);
KONSTRUKCE(TFretez);
KONSTRUKCE(TFpruzina);
KONSTRUKCE(TFremeny);

void HolyDialogKonstrukce(benchmark::State& state) {
    for (auto _ : state) {
        QDialog* d = HolyDialog();
        benchmark::DoNotOptimize(d);
        state.PauseTiming();
        delete d;
        state.ResumeTiming();
    }
}
BENCHMARK(HolyDialogKonstrukce)->Name("konstrukce/holy_dialog")->Unit(benchmark::kMicrosecond);

void HoleOknoKonstrukce(benchmark::State& state) {
    for (auto _ : state) {
        QMainWindow* w = HoleOkno();
        benchmark::DoNotOptimize(w);
        state.PauseTiming();
        delete w;
        state.ResumeTiming();
    }
}
BENCHMARK(HoleOknoKonstrukce)->Name("konstrukce/hole_okno")->Unit(benchmark::kMicrosecond);

// --- start-up up to the painted main window ---

void Start(benchmark::State& state) {
    // Must exist before Spust: its constructor installs the silent services, so that no message
    // box can stop the run, and its destructor takes them away again.
    TicheSluzby sluzby;
    for (auto _ : state) {
        QMainWindow* w = Spust();
        UkazAPockej(w);
        state.PauseTiming();
        Ukonci(w);
        // Handles the events still queued after the deletion while the clock is stopped, so they
        // are not charged to the next round.
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(Start)->Name("start/az_po_vykresleni")->Unit(benchmark::kMillisecond);

void HolyStart(benchmark::State& state) {
    // The same steps as Start, but without services, as HoleOkno does not use them. The difference
    // between the two is what the real program adds.
    for (auto _ : state) {
        QMainWindow* w = HoleOkno();
        UkazAPockej(w);
        state.PauseTiming();
        delete w;
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(HolyStart)->Name("start/holy")->Unit(benchmark::kMillisecond);

// --- a calculator opened from the main window ---

struct Kalkulacka {
    const char* jmeno;     // benchmark name
    const char* tlacitko;  // its button on the main window
    const char* vypocet;   // the button that computes
    bool obrazekPoVypoctu = false; // its picture shows only once something is computed
};

// The second and third texts are object names looked up with findChild, so renaming a button in a
// window breaks its entry here. Hmotnost appears twice because one window has two computing
// buttons to time.
const Kalkulacka kKalkulacky[] = {
    {"hmotnost_plech", "Hmotnost", "Plechpas"}, {"hmotnost_profil", "Hmotnost", "Laa"},
    {"rozvin_l", "Rozvin", "Lo", true},         {"obecny_ohyb", "Ohyb", "Ostr", true},
    {"prumery", "Prumery", "Vypocet"},         {"lana", "Blana", "Vypocet"},
    {"aprox", "Baprox", "Bvypoc"},            {"retezy", "Bretez", "Vypocet"},
    {"pruziny", "Pruziny", "Vypocet", true}, {"remeny", "Bremen", "Vypocet"},
};

// Opens the calculator through the main window and hands it to work while
// it is open.
template <class Prace>
void VOkne(benchmark::State& state, const Kalkulacka& k, Prace prace) {
    TicheSluzby sluzby;
    QMainWindow* main = Spust();
    UkazAPockej(main);
    bool otevreno = false;
    // The dialog arrives here from inside b->click() below: ShowModal calls this function instead
    // of blocking. The whole benchmark loop in prace therefore runs within that one click, with
    // the main window and the services still alive.
    sluzby.priModalnim = [&](QDialog* d) {
        otevreno = true;
        prace(d);
        if (d->isVisible()) SkryjAPockej(d);
        return int(QDialog::Rejected);
    };
    auto* b = main->findChild<QPushButton*>(k.tlacitko);
    if (b) b->click();
    // Catches both a missing button and a click that opened no modal dialog. Without it the
    // benchmark would end without having run its loop and give no reason.
    if (!otevreno) state.SkipWithError("the window did not open");
    Ukonci(main);
}

void Vypocet(benchmark::State& state, Kalkulacka k) {
    VOkne(state, k, [&](QDialog* d) {
        UkazAPockej(d);
        auto* b = d->findChild<QPushButton*>(k.vypocet);
        if (!b) return state.SkipWithError("no computing button");
        // The event loop does not run between the clicks, so screen updates that a press only
        // posts are not part of the figure.
        for (auto _ : state) b->click();
    });
}

void Otevreni(benchmark::State& state, Kalkulacka k) {
    VOkne(state, k, [&](QDialog* d) {
        for (auto _ : state) {
            // The same dialog is shown and hidden each round, so its construction is left out; the
            // hiding is timed along with the showing.
            UkazAPockej(d);
            SkryjAPockej(d);
        }
    });
}

void Prekresleni(benchmark::State& state, Kalkulacka k) {
    VOkne(state, k, [&](QDialog* d) {
        UkazAPockej(d);
        // Without this press the loop would time repainting a window whose picture is still empty.
        if (k.obrazekPoVypoctu)
            if (auto* b = d->findChild<QPushButton*>(k.vypocet)) b->click();
        // repaint() paints at once. With update() the requests would be merged and most rounds
        // would paint nothing.
        for (auto _ : state) d->repaint();
    });
}

void HolyDialogOtevreni(benchmark::State& state) {
    std::unique_ptr<QDialog> d(HolyDialog());
    for (auto _ : state) {
        UkazAPockej(d.get());
        SkryjAPockej(d.get());
    }
}
BENCHMARK(HolyDialogOtevreni)->Name("otevreni/holy_dialog")->Unit(benchmark::kMicrosecond);

void HolyDialogPrekresleni(benchmark::State& state) {
    std::unique_ptr<QDialog> d(HolyDialog());
    UkazAPockej(d.get());
    for (auto _ : state) d->repaint();
}
BENCHMARK(HolyDialogPrekresleni)->Name("prekresleni/holy_dialog")->Unit(benchmark::kMicrosecond);

// Registration happens while this constant is initialised, before main() runs the benchmarks. The
// table it reads stands above it in the same file and so is ready by then.
const bool kRegistrovano = [] {
    for (const Kalkulacka& k : kKalkulacky) {
        benchmark::RegisterBenchmark((std::string("vypocet/") + k.jmeno).c_str(), Vypocet, k)
            ->Unit(benchmark::kMicrosecond);
        // the two weight entries open the same window
        if (std::string(k.jmeno) == "hmotnost_profil") continue;
        // Named after the button, not after jmeno, since these two measure the window: the entry
        // hmotnost_plech gives otevreni/Hmotnost. Only the computing benchmark is registered for
        // every entry.
        benchmark::RegisterBenchmark((std::string("otevreni/") + k.tlacitko).c_str(), Otevreni, k)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((std::string("prekresleni/") + k.tlacitko).c_str(), Prekresleni, k)
            ->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

// --- the settings file, every window bound ---

template <class Prace>
void SNastavenim(benchmark::State& state, Prace prace) {
    // Declared first, so the services outlast the main window. The window stays open during prace
    // because the settings are bound to it.
    TicheSluzby sluzby;
    QMainWindow* main = Spust();
    UkazAPockej(main);
    prace();
    Ukonci(main);
    (void)state;
}

void CtiNastaveni(benchmark::State& state) {
    SNastavenim(state, [&] {
        // Builds the text to read from the header and the values just written, once and outside
        // the loop. Each round thus reads back the values the windows already hold.
        std::vector<std::string> lines{shell::kHlavickaNastaveni};
        for (auto& l : PisHodnoty()) lines.push_back(l);
        std::string error;
        for (auto _ : state)
            if (!CtiHodnoty(lines, error)) state.SkipWithError(error.c_str());
    });
}
BENCHMARK(CtiNastaveni)->Name("nastaveni/CtiHodnoty")->Unit(benchmark::kMicrosecond);

void PisNastaveni(benchmark::State& state) {
    SNastavenim(state, [&] {
        for (auto _ : state) benchmark::DoNotOptimize(PisHodnoty());
    });
}
BENCHMARK(PisNastaveni)->Name("nastaveni/PisHodnoty")->Unit(benchmark::kMicrosecond);

void UlozNastaveni(benchmark::State& state) {
    SNastavenim(state, [&] {
        // Unlike PisNastaveni, which only builds the lines in memory, this includes writing the
        // file.
        for (auto _ : state)
            if (!InicialSave()) state.SkipWithError("the settings file was not written");
    });
}
BENCHMARK(UlozNastaveni)->Name("nastaveni/InicialSave")->Unit(benchmark::kMicrosecond);

} // namespace
