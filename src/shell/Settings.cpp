// SPDX-License-Identifier: GPL-3.0-or-later
#include "Settings.h"

#include "Mrvbase.h"
#include "common/IniBinding.h"
#include "common/Okna.h"
#include "common/Report.h"
#include "common/Services.h"
#include "common/core/TextFile.h"
#include "shell/core/IniFormat.h"
#include "shell/core/Placement.h"
#include "shell/core/ShellValues.h"
#include "shell/core/Zaloha.h"

#include <QAction>
#include <QFrame>
#include <QLocale>

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <set>

namespace mervik {

namespace {

using shell::Druh;
using shell::HodnotaRadku;

// The lines no window has bound (yet): their value as read or as reset.
std::map<int, HodnotaRadku>& neprirazene() {
    static std::map<int, HodnotaRadku> store = [] {
        std::map<int, HodnotaRadku> m;
        for (const auto& r : shell::TabulkaNastaveni())
            m[r.radek] = r.vychozi ? *shell::CtiRadek(r.druh, r.vychozi) : HodnotaRadku{};
        return m;
    }();
    return store;
}

// The main window the settings belong to (PripojNastaveni).
TFmrvbase*& hlavni() {
    static TFmrvbase* main = nullptr;
    return main;
}

// Lines whose value is known: read from the file or put back by a reset.
// A window built later takes these; before the first load it keeps its own.
std::set<int>& zname() {
    static std::set<int> lines;
    return lines;
}

// Only "." and "," read back, so any other separator of the system writes ".".
char oddelovac() { return QLocale::system().decimalPoint() == QStringLiteral(",") ? ',' : '.'; }

long long celeZ(double v) {
    if (!std::isfinite(v)) return 0;
    return static_cast<long long>(std::clamp(std::round(v), -9.2e18, 9.2e18));
}

int naInt(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); }

// Hands a line's value to its binding. From the file a real's binding also
// gets the line's text; a reset hands it a null text.
void prirad(const shell::RadekNastaveni& r, const HodnotaRadku& h, bool zeSouboru) {
    zname().insert(r.radek);
    neprirazene()[r.radek] = h;
    const IniVazba* najita = IniVazby::Instance().Najdi(r.radek);
    if (!najita) return;
    const IniVazba v = *najita; // a setter may bind or unbind lines
    if (v.pis) {
        v.pis(QString::fromStdString(h.text));
    } else if (v.pisCele) {
        v.pisCele(r.druh == Druh::R ? celeZ(h.realne) : h.cele);
    } else if (v.pisRealne) {
        v.pisRealne(h.realne, zeSouboru ? QString::fromStdString(h.text) : QString());
    }
}

std::string zapis(const shell::RadekNastaveni& r, char sep) {
    std::string text;
    const bool realne = r.druh == Druh::R;
    if (const IniVazba* v = IniVazby::Instance().Najdi(r.radek)) {
        if (v->cti) {
            text = v->cti().toStdString();
        } else if (v->ctiCele) {
            const long long c = v->ctiCele();
            text = realne ? shell::PisRealneRadek(static_cast<double>(c), sep) : shell::PisCeleRadek(c);
        } else if (v->ctiRealne) {
            const double x = v->ctiRealne();
            text = realne ? shell::PisRealneRadek(x, sep) : shell::PisCeleRadek(celeZ(x));
        }
    } else {
        const HodnotaRadku& h = neprirazene()[r.radek];
        switch (r.druh) {
        case Druh::T: text = h.text; break;
        case Druh::R: text = shell::PisRealneRadek(h.realne, sep); break;
        default: text = shell::PisCeleRadek(h.cele); break;
        }
    }
    // a line break inside a value would shift every later line of the file
    std::replace(text.begin(), text.end(), '\r', ' ');
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}


} // namespace

void DosadNoveVazby() {
    const std::set<int> nove = IniVazby::Instance().VezmiNove();
    for (const auto& r : shell::TabulkaNastaveni()) {
        if (!nove.count(r.radek) || !zname().count(r.radek)) continue;
        const HodnotaRadku h = neprirazene()[r.radek];
        prirad(r, h, !h.text.empty());
        IniVazby::Instance().SpustPoNacteni(r.radek);
    }
}

bool CtiHodnoty(const std::vector<std::string>& lines, std::string& error) {
    // the windows bound so far get their values here
    IniVazby::Instance().VezmiNove();
    for (const auto& r : shell::TabulkaNastaveni()) {
        const auto i = static_cast<size_t>(r.radek - 1);
        const std::string text = i < lines.size() ? lines[i] : std::string();
        auto h = shell::CtiRadek(r.druh, text);
        if (!h) {
            error = shell::ChybaRadku(r.radek, r.druh, text);
            return false;
        }
        prirad(r, *h, true);
        IniVazby::Instance().SpustPoNacteni(r.radek);
    }
    return true;
}

std::vector<std::string> PisHodnoty() {
    const char sep = oddelovac();
    std::vector<std::string> lines;
    for (const auto& r : shell::TabulkaNastaveni()) lines.push_back(zapis(r, sep));
    return lines;
}

void InicialSet() {
    if (hlavni()) hlavni()->PresunNa(0, 0);
    shell::Shell = shell::HodnotyShellu{};
    PismoTiskarny() = TiskovePismo{};
    if (hlavni()) hlavni()->UmistiOstatni();
    IniVazby::Instance().VezmiNove();
    for (const auto& r : shell::TabulkaNastaveni()) {
        if (!r.vychozi) continue;
        prirad(r, *shell::CtiRadek(r.druh, r.vychozi), false);
        IniVazby::Instance().SpustPoNacteni(r.radek);
    }
}

bool InicialSave() {
    std::vector<std::string> lines{shell::kHlavickaNastaveni};
    for (auto& l : PisHodnoty()) lines.push_back(std::move(l));
    // written beside the old file and put in its place only when complete
    auto r = PisRadky(shell::kSouborNastaveni, lines);
    if (!r.ok) {
        Sluzby().Error(hlavni(), QString::fromStdString(r.error));
        return false;
    }
    return true;
}

bool InicialLoad() {
    const std::string soubor = shell::kSouborNastaveni;
    zname().clear();
    // A fresh file's lines 2 and 3 were reckoned before the window manager
    // framed the main window: read back they would lift its caption off
    // the screen. The defaults have put it in place already.
    const bool novy = !SouborExistuje(soubor);
    if (novy) {
        InicialSet();
        if (!InicialSave()) return false;
    }
    std::vector<std::string> lines;
    auto r = CtiRadky(soubor, lines);
    if (!r.ok) {
        Sluzby().Error(hlavni(), QString::fromStdString(r.error));
        return false;
    }
    if (lines.empty() || lines[0] != shell::kHlavickaNastaveni) {
        // another program's or version's file: replaced at the next save,
        // so what it holds is kept beside it and the user is told
        const shell::Zaloha z = shell::ZalohujCiziNastaveni(soubor);
        InicialSet();
        Sluzby().Beep();
        Sluzby().Message(hlavni(), QString::fromStdString(z.zprava));
        return true;
    }
    std::string error;
    if (!CtiHodnoty(lines, error)) {
        Sluzby().Error(hlavni(), QString::fromStdString(error));
        return false;
    }
    if (hlavni() && !novy) {
        const long long left = shell::CtiRadek(Druh::N, lines.size() > 1 ? lines[1] : "")->cele;
        const long long top = shell::CtiRadek(Druh::N, lines.size() > 2 ? lines[2] : "")->cele;
        hlavni()->ObnovPolohu(naInt(left), naInt(top));
    }
    return true;
}

void M1NasIni1Click() {
    InicialSet();
    // the menu caption and the pictures follow the flag put back
    if (hlavni()) hlavni()->NastavObrazky();
    if (!InicialSave()) return;
    Sluzby().Beep();
    Sluzby().Message(hlavni(), QString::fromUtf8("Inicializační soubor byl nastaven na standardní hodnoty"));
}

void PripojNastaveni(TFmrvbase* main) {
    auto& iv = IniVazby::Instance();
    // where the calculators open; read back after the whole load, when the
    // main window is put back from it
    iv.Cele(2, main, [main] { return static_cast<long long>(main->PolohaOstatnich().left); }, [](long long) {});
    iv.Cele(3, main, [main] { return static_cast<long long>(main->PolohaOstatnich().top); }, [](long long) {});
    auto cele = [&](int line, long long shell::HodnotyShellu::*value) {
        iv.Cele(line, main, [value] { return shell::Shell.*value; }, [value](long long v) { shell::Shell.*value = v; });
    };
    cele(4, &shell::HodnotyShellu::Nezobrazovat);
    iv.Cele(5, main, [] { return static_cast<long long>(PismoTiskarny().velikost); },
            [](long long v) { PismoTiskarny().velikost = static_cast<int>(std::clamp<long long>(v, 1, 1000)); });
    iv.Cele(6, main, [] { return static_cast<long long>(PismoTiskarny().znakovaSada); },
            [](long long v) { PismoTiskarny().znakovaSada = static_cast<int>(std::clamp<long long>(v, 0, 255)); });
    iv.Hodnota(7, main, [] { return PismoTiskarny().nazev; }, [](const QString& t) { PismoTiskarny().nazev = t; });
    cele(8, &shell::HodnotyShellu::Obrazky);

    // windows built after the load get what it read for their lines
    zname().clear();
    hlavni() = main;
    QObject::connect(main, &QObject::destroyed, [main] {
        zname().clear();
        if (hlavni() == main) hlavni() = nullptr;
    });
    Okna::PoVytvoreni = [](QDialog*) { DosadNoveVazby(); };
    main->PriAktivaci = [] { return InicialLoad(); };
    main->PriZavreni = [] { InicialSave(); };
    auto* reset = main->findChild<QAction*>(QStringLiteral("M1NasIni1"));
    QObject::connect(reset, &QAction::triggered, main, [] { M1NasIni1Click(); });
    reset->setEnabled(true);
}

} // namespace mervik
