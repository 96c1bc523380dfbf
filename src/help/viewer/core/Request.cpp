// SPDX-License-Identifier: GPL-3.0-or-later
#include "Request.h"

#include "common/core/Numbers.h"
#include "common/core/TextFile.h"

#include <cctype>
#include <cstdint>

namespace mervik::help {

namespace {

// Takes a request for help from command-line words to a page. The words become a request, the help
// file is loaded into topics, and Vyhodnot joins the two. Bad arguments and an unreadable file
// travel as text in their structures until a message page is built from them. Historie and
// JmenoServeru stand apart from this path: one tracks topic ids, the other derives a server name.
Pozadavek Chybny(std::string soubor, std::string chyba) {
    Pozadavek p;
    p.soubor = std::move(soubor);
    p.chyba = std::move(chyba);
    return p;
}

// The id stays empty, which is how Odpoved recognises a message page. The link to the contents
// needs a loaded file with at least one topic.
Stranka Zprava(const NactenaNapoveda& soubor, const std::string& zprava) {
    Stranka s;
    s.nazev = "Nápověda";
    s.zprava = zprava;
    s.html = "<h1>Nápověda</h1>\n<p>" + EscapujHtml(zprava) + "</p>\n";
    if (soubor.ok)
        if (const Tema* obsah = soubor.napoveda.Obsah())
            s.html += "<p><a href=\"tema:" + EscapujHtml(obsah->id) + "\">" + EscapujHtml(obsah->nazev) + "</a></p>\n";
    return s;
}

Stranka Ukaz(const NactenaNapoveda& soubor, const Tema& t) {
    return {t.id, t.nazev, HtmlTematu(soubor.napoveda, t), {}};
}

} // namespace

Pozadavek RozeberPozadavek(const std::vector<std::string>& a) {
    if (a.empty() || a[0].empty()) return Chybny({}, "Nebyl zadán soubor nápovědy.");
    Pozadavek p;
    p.soubor = a[0];
    if (a.size() == 1 || (a.size() == 2 && a[1] == "contents")) {
        p.druh = DruhPozadavku::Obsah;
        return p;
    }
    if (a.size() == 3 && a[1] == "context") {
        long long k = 0;
        // The upper limit fits an int, so the cast below loses nothing.
        if (!CtiCeleStriktne(a[2], k) || k < 0 || k > 1000000000)
            return Chybny(a[0], "Číslo kontextu nápovědy „" + a[2] + "“ není platné.");
        p.druh = DruhPozadavku::Kontext;
        p.kontext = static_cast<int>(k);
        return p;
    }
    if (a.size() == 3 && a[1] == "topic") {
        p.druh = DruhPozadavku::Tema;
        p.tema = a[2];
        return p;
    }
    std::string text;
    for (size_t i = 1; i < a.size(); ++i) text += (i > 1 ? " " : "") + a[i];
    return Chybny(a[0], "Neznámý požadavek na nápovědu: „" + text + "“.");
}

// Faults inside topics do not clear ok; only a failed read does, and then napoveda stays empty.
NactenaNapoveda NactiNapovedu(const std::string& cesta) {
    NactenaNapoveda n;
    std::vector<std::string> radky;
    TextFileResult r = CtiRadky(cesta, radky);
    if (!r.ok) {
        n.chyba = r.error;
        return n;
    }
    n.ok = true;
    n.napoveda = RozeberNapovedu(radky);
    return n;
}

Stranka Vyhodnot(const Pozadavek& p, const NactenaNapoveda& soubor) {
    if (p.druh == DruhPozadavku::Chybny) return Zprava(soubor, p.chyba);
    if (!soubor.ok) return Zprava(soubor, "Soubor nápovědy nelze načíst. " + soubor.chyba);
    const Napoveda& n = soubor.napoveda;
    // Past this check Obsah() is not null, so the switch may dereference it.
    if (!n.Obsah()) return Zprava(soubor, "Soubor nápovědy " + p.soubor + " neobsahuje žádné téma.");
    switch (p.druh) {
    case DruhPozadavku::Obsah: return Ukaz(soubor, *n.Obsah());
    case DruhPozadavku::Kontext:
        if (const Tema* t = n.NajdiKontext(p.kontext)) return Ukaz(soubor, *t);
        return Zprava(soubor, "Soubor nápovědy nemá téma pro kontext číslo " + std::to_string(p.kontext) + ".");
    case DruhPozadavku::Tema: return StrankaTematu(soubor, p.tema);
    case DruhPozadavku::Chybny: break;
    }
    return Zprava(soubor, p.chyba);
}

Stranka StrankaTematu(const NactenaNapoveda& soubor, std::string_view id) {
    if (soubor.ok)
        if (const Tema* t = soubor.napoveda.Najdi(id)) return Ukaz(soubor, *t);
    if (!soubor.ok) return Zprava(soubor, "Soubor nápovědy nelze načíst. " + soubor.chyba);
    return Zprava(soubor, "Soubor nápovědy nemá téma „" + std::string(id) + "“.");
}

std::string Odpoved(const Stranka& s) { return s.id.empty() ? "!" + s.zprava : s.id; }

// Visiting the current topic again keeps the forward part. Otherwise, with A, B, C seen and B
// current (position 1), visiting D cuts the list to A, B and leaves A, B, D at position 2.
void Historie::Navstiv(const std::string& id) {
    if (pozice_ >= 0 && ids_[static_cast<size_t>(pozice_)] == id) return;
    ids_.resize(static_cast<size_t>(pozice_ + 1));
    ids_.push_back(id);
    pozice_ = static_cast<int>(ids_.size()) - 1;
}

std::string Historie::Zpet() {
    if (!MuzeZpet()) return {};
    return ids_[static_cast<size_t>(--pozice_)];
}

std::string Historie::Vpred() {
    if (!MuzeVpred()) return {};
    return ids_[static_cast<size_t>(++pozice_)];
}

void Historie::Vymaz() {
    ids_.clear();
    pozice_ = -1;
}

std::string JmenoServeru(std::string_view uzivatel, std::string_view soubor) {
    std::string jmeno = "mervik-help-";
    for (char c : uzivatel)
        if ((std::isalnum(static_cast<unsigned char>(c)) || c == '-') && jmeno.size() < 44) jmeno += c;
    // FNV-1a: the same path gives the same name in every process
    std::uint64_t h = 14695981039346656037ull;
    for (char c : soubor) {
        // The cast keeps bytes above 127 from being sign-extended into the upper bits of h.
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    static const char* hex = "0123456789abcdef";
    jmeno += '-';
    // Highest digit first, leading zeros kept, so the hash part has a fixed length.
    for (int i = 15; i >= 0; --i) jmeno += hex[(h >> (4 * i)) & 0xF];
    return jmeno;
}

} // namespace mervik::help
