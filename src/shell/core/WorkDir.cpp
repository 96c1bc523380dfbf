// SPDX-License-Identifier: GPL-3.0-or-later
#include "WorkDir.h"

#include "common/core/TextFile.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <system_error>

namespace mervik::shell {

namespace fs = std::filesystem;

namespace {

// Finds the folder of the shipped files and settles which directory the program works in.
// UrciPracovniAdresar keeps a current directory that already holds program files, or else fills
// the per-user one. There it compares three checksums per file, of the shipped text, of the user's
// text and of the text last copied, to tell an untouched file from an edited one. The last of
// these comes from a note that is read before the files are handled and written back after them,
// so the state carries over to the next start.
struct Zaznam {
    std::string kopie;   // checksum of what was copied
    std::string nabidka; // checksum of the newer version put beside an edited file
};

// FNV-1a: enough to tell an edited file, nothing here needs more.
std::string Soucet(const std::vector<std::string>& lines) {
    std::uint64_t h = 14695981039346656037ull;
    auto add = [&h](unsigned char c) {
        h ^= c;
        h *= 1099511628211ull;
    };
    for (const auto& l : lines) {
        for (unsigned char c : l) add(c);
        // The line end is hashed too, so the single line "ab" and the two lines "a" and "b" give
        // different sums.
        add('\n');
    }
    char hex[17];
    // Sixteen digits with leading zeros plus the terminator fill hex exactly. A real sum is
    // therefore never empty and can't be mistaken for a missing one.
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
    return hex;
}

std::map<std::string, Zaznam> NactiZaznam(const fs::path& file) {
    std::map<std::string, Zaznam> note;
    std::vector<std::string> lines;
    if (!CtiRadky(file.string(), lines).ok) return note;
    for (const auto& l : lines) {
        const auto a = l.find(';');
        const auto b = a == std::string::npos ? a : l.find(';', a + 1);
        // Both semicolons and a name are required; other lines are dropped. "Mervik.ini;12ab;"
        // splits at 10 and 15 into "12ab" and an empty offer.
        if (b == std::string::npos || a == 0) continue;
        note[l.substr(0, a)] = {l.substr(a + 1, b - a - 1), l.substr(b + 1)};
    }
    return note;
}

TextFileResult UlozZaznam(const fs::path& file, const std::map<std::string, Zaznam>& note) {
    std::vector<std::string> lines;
    for (const auto& [name, z] : note) lines.push_back(name + ";" + z.kopie + ";" + z.nabidka);
    return PisRadky(file.string(), lines);
}

bool JeVlastni(const std::string& dir) {
    std::error_code ec;
    for (const auto& f : SouboryProgramu())
        if (fs::exists(fs::path(dir) / f, ec)) return true;
    return false;
}

} // namespace

const std::vector<std::string>& SouboryProgramu() {
    static const std::vector<std::string> files{"Mervik.ini", "Material.txt", "Profily.txt", "Prudraty.txt",
                                                "Mervik2.hlp"};
    return files;
}

std::string KontrolniSoucet(const std::string& path) {
    std::vector<std::string> lines;
    if (!CtiRadky(path, lines).ok) return {};
    return Soucet(lines);
}

std::string NajdiDodaneSoubory(const std::string& binDir, const std::vector<std::string>& candidates) {
    for (const auto& c : candidates) {
        const fs::path dir = (fs::path(binDir) / c).lexically_normal();
        if (JeVlastni(dir.string())) return dir.string();
    }
    return candidates.empty() ? binDir : (fs::path(binDir) / candidates.front()).lexically_normal().string();
}

PracovniAdresar UrciPracovniAdresar(const std::string& current, const std::string& perUser,
                                    const std::string& shipped) {
    std::error_code ec;
    // started in the per-user directory itself, it is looked after as from a menu
    if (JeVlastni(current) && !fs::equivalent(current, perUser, ec)) return {current, {}, {}};

    fs::create_directories(perUser, ec);
    // An existing directory is no error to create_directories, so ec is tested and not the return
    // value.
    if (ec) return {current, "Adresář " + perUser + " nelze vytvořit.", {}};

    const fs::path notePath = fs::path(perUser) / kZaznamDodanych;
    auto note = NactiZaznam(notePath);
    const auto noteBefore = note;
    PracovniAdresar r{perUser, {}, {}};
    auto fail = [&r](const std::string& text) { r.error += (r.error.empty() ? "" : "\n") + text; };

    for (const auto& f : SouboryProgramu()) {
        const fs::path from = fs::path(shipped) / f;
        const fs::path to = fs::path(perUser) / f;
        std::vector<std::string> lines;
        if (!fs::exists(from, ec) || !CtiRadky(from.string(), lines).ok) continue;
        const std::string novy = Soucet(lines);
        // operator[] makes an empty record for a new name; if nothing gets stored in it, the loop
        // after this one erases it.
        Zaznam& z = note[f];

        if (!fs::exists(to, ec)) {
            if (PisRadky(to.string(), lines).ok) z = {novy, {}};
            else fail("Soubor " + f + " nelze zkopírovat do " + perUser + ".");
            continue;
        }
        const std::string mam = KontrolniSoucet(to.string());
        if (mam == novy) {
            // Equal texts also renew the record, so a lost note rebuilds itself and a file the
            // user brought up to date by hand counts as untouched again.
            z = {novy, {}};
            continue;
        }
        // An unreadable user file gives an empty sum. Without the test of kopie it would match a
        // record that has none and be overwritten.
        if (!z.kopie.empty() && mam == z.kopie) {
            // the user never touched it: the newer one takes its place
            if (PisRadky(to.string(), lines).ok) z = {novy, {}};
            else fail("Soubor " + f + " nelze nahradit novější verzí.");
            continue;
        }
        // edited (or copied before any note was kept): the user's file stays;
        // a newer shipped version is offered beside it once
        if (novy == z.kopie || novy == z.nabidka) continue;
        const std::string beside = f + kPriponaNove;
        if (!PisRadky((fs::path(perUser) / beside).string(), lines).ok) {
            fail("Soubor " + beside + " nelze vytvořit v " + perUser + ".");
            continue;
        }
        // Say copy A was edited and B is now shipped: B differs from A and from the empty offer,
        // so it is put beside and noted. At the next start novy equals nabidka and nothing happens
        // until a version C comes.
        z.nabidka = novy;
        r.notice += (r.notice.empty() ? "" : "\n") + std::string("Program přinesl novější verzi souboru ") + f +
                    ", který jste upravili. Váš soubor zůstal beze změny, nová verze je uložena vedle něj jako " +
                    beside + ".";
    }
    for (auto it = note.begin(); it != note.end();)
        it = it->second.kopie.empty() && it->second.nabidka.empty() ? note.erase(it) : std::next(it);

    if (!r.notice.empty()) r.notice += "\nAdresář: " + perUser;
    // Written only when something changed, so an ordinary start leaves the note alone.
    if (note.size() != noteBefore.size() ||
        !std::equal(note.begin(), note.end(), noteBefore.begin(), [](const auto& a, const auto& b) {
            return a.first == b.first && a.second.kopie == b.second.kopie && a.second.nabidka == b.second.nabidka;
        })) {
        const auto w = UlozZaznam(notePath, note);
        if (!w.ok) fail(w.error);
    }
    return r;
}

} // namespace mervik::shell
