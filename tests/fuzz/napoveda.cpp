// SPDX-License-Identifier: GPL-3.0-or-later
// The help file: reading, every topic as HTML, and the lookups the program's
// requests make.
#include "Fuzz.h"

#include "help/viewer/core/Request.h"

#include <sstream>
#include <vector>

using namespace mervik;
using namespace mervik::help;

// Parses the input as a help file, renders its topics and answers a set of requests from it.
// Faults found while rendering are collected but not checked, because faulty text may occur; the
// lookups must agree with the topics, and each request must give a page and a reply that are not
// empty.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::Soubor soubor("Mervik2.hlp");
    const std::string_view text = fuzz::Text(data, size);
    const NactenaNapoveda n = NactiNapovedu(soubor.Zapis(text));
    OCEKAVEJ(n.ok);
    const Napoveda& h = n.napoveda;
    OCEKAVEJ(h.Obsah() == (h.temata.empty() ? nullptr : &h.temata.front()));
    for (const Tema& t : h.temata) {
        const Tema* najite = h.Najdi(t.id);
        OCEKAVEJ(najite && najite->id == t.id);
        // Context 0 means the topic has none, so it is not looked up.
        if (t.kontext != 0) OCEKAVEJ(h.NajdiKontext(t.kontext) && h.NajdiKontext(t.kontext)->kontext == t.kontext);
        std::vector<Chyba> chyby;
        HtmlTematu(h, t, &chyby);
    }

    // the program's requests, and one made of the input's first line
    std::vector<std::vector<std::string>> pozadavky = {{"Mervik2.hlp"}, {"Mervik2.hlp", "contents"}};
    for (const char* id : {"tlacna", "tazna1", "tazna2", "oko", "remeny"}) pozadavky.push_back({"Mervik2.hlp", "topic", id});
    for (int k : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13}) pozadavky.push_back({"Mervik2.hlp", "context", std::to_string(k)});
    std::istringstream prvni{std::string(text.substr(0, text.find('\n')))};
    std::vector<std::string> slova{"Mervik2.hlp"};
    // Takes at most four words after the file name: "a b c d e" gives the request Mervik2.hlp, a,
    // b, c, d.
    for (std::string s; prvni >> s && slova.size() < 5;) slova.push_back(s);
    pozadavky.push_back(slova);
    for (const auto& a : pozadavky) {
        const Pozadavek p = RozeberPozadavek(a);
        const Stranka s = Vyhodnot(p, n);
        OCEKAVEJ(!s.html.empty());
        OCEKAVEJ(!Odpoved(s).empty());
        if (p.druh == DruhPozadavku::Tema && h.Najdi(p.tema)) OCEKAVEJ(s.id == p.tema);
    }
    return 0;
}
