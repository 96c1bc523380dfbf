// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelpFile.h"

#include "common/core/Cp1250.h"
#include "common/core/Numbers.h"

#include <cctype>
#include <map>
#include <set>

namespace mervik::help {

namespace {

bool JeMezera(char c) { return c == ' ' || c == '\t'; }

std::string_view Orizni(std::string_view s) {
    while (!s.empty() && JeMezera(s.front())) s.remove_prefix(1);
    while (!s.empty() && JeMezera(s.back())) s.remove_suffix(1);
    return s;
}

bool ZacinaNa(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

std::vector<std::string_view> Slova(std::string_view s) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && JeMezera(s[i])) ++i;
        size_t j = i;
        while (j < s.size() && !JeMezera(s[j])) ++j;
        if (j > i) out.push_back(s.substr(i, j - i));
        i = j;
    }
    return out;
}

bool PlatneId(std::string_view id) {
    if (id.empty()) return false;
    for (char c : id)
        if (!(std::islower(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)) || c == '_' ||
              c == '-'))
            return false;
    return true;
}

// Characters that code page 1250 lacks, and the three HTML needs escaped.
const std::map<std::string, std::u32string, std::less<>>& Entity() {
    static const std::map<std::string, std::u32string, std::less<>> table{
        {"lt", U"<"},       {"gt", U">"},      {"amp", U"&"},      {"quot", U"\""},    {"nbsp", U"\u00A0"},
        {"le", U"\u2264"},  {"ge", U"\u2265"}, {"ne", U"\u2260"},  {"asymp", U"\u2248"}, {"pi", U"\u03C0"},
        {"alpha", U"\u03B1"}, {"beta", U"\u03B2"}, {"gamma", U"\u03B3"}, {"Delta", U"\u0394"}, {"eta", U"\u03B7"},
        {"rho", U"\u03C1"}, {"tau", U"\u03C4"}, {"sup2", U"\u00B2"}, {"sup3", U"\u00B3"}, {"sup4", U"\u2074"},
        {"radic", U"\u221A"}, {"minus", U"\u2212"}, {"rarr", U"\u2192"}, {"middot", U"\u00B7"}, {"times", U"\u00D7"},
        {"deg", U"\u00B0"}, {"plusmn", U"\u00B1"}, {"ndash", U"\u2013"}, {"hellip", U"\u2026"},
    };
    return table;
}

// An entity at s[i] == '&': "&name;" or "&#number;". Returns its length with
// the character it stands for; 0 when the text there is no entity at all
// (a plain "&"), -1 when it is one that is not known.
int CtiEntitu(std::string_view s, size_t i, std::u32string& znak) {
    size_t j = i + 1;
    while (j < s.size() && j - i <= 10 && (std::isalnum(static_cast<unsigned char>(s[j])) || s[j] == '#')) ++j;
    if (j == i + 1 || j >= s.size() || s[j] != ';') return 0;
    std::string_view jmeno = s.substr(i + 1, j - i - 1);
    const int delka = static_cast<int>(j - i + 1);
    if (jmeno[0] == '#') {
        long long kod = 0;
        if (!CtiCeleStriktne(jmeno.substr(1), kod) || kod <= 0 || kod > 0x10FFFF) return -1;
        znak = std::u32string(1, static_cast<char32_t>(kod));
        return delka;
    }
    auto it = Entity().find(jmeno);
    if (it == Entity().end()) return -1;
    znak = it->second;
    return delka;
}

// Text with its entities replaced by the characters they stand for.
std::string Dekoduj(std::string_view s, int radek, std::vector<Chyba>* chyby) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '&') {
            std::u32string znak;
            const int n = CtiEntitu(s, i, znak);
            if (n > 0) {
                out += EncodeUtf8(znak);
                i += static_cast<size_t>(n) - 1;
                continue;
            }
            if (n < 0 && chyby)
                chyby->push_back(
                    {radek, "Neznámý znak „" + std::string(s.substr(i, s.find(';', i) - i + 1)) + "“."});
        }
        out += s[i];
    }
    return out;
}

class Vykreslovac {
public:
    Vykreslovac(const Napoveda& n, std::vector<Chyba>* chyby) : napoveda_(n), chyby_(chyby) {}

    void Nahlas(int radek, std::string text) {
        if (chyby_) chyby_->push_back({radek, std::move(text)});
    }

    // Plain text with entities: escaped for HTML.
    std::string Text(std::string_view s, int radek) { return EscapujHtml(Dekoduj(s, radek, chyby_)); }

    std::string Radka(std::string_view s, int radek) {
        std::string out;
        bool tucne = false;
        size_t i = 0;
        size_t kusOd = 0;
        auto vydejKus = [&](size_t do_) {
            out += Text(s.substr(kusOd, do_ - kusOd), radek);
        };
        while (i < s.size()) {
            if (s[i] == '`') {
                size_t konec = s.find('`', i + 1);
                if (konec == std::string_view::npos) {
                    Nahlas(radek, "Chybí uzavírací znak ` doslovného textu.");
                    ++i;
                    continue;
                }
                vydejKus(i);
                out += "<code>" + EscapujHtml(s.substr(i + 1, konec - i - 1)) + "</code>";
                i = kusOd = konec + 1;
            } else if (ZacinaNa(s.substr(i), "**")) {
                vydejKus(i);
                out += tucne ? "</b>" : "<b>";
                tucne = !tucne;
                i = kusOd = i + 2;
            } else if (ZacinaNa(s.substr(i), "[[")) {
                size_t konec = s.find("]]", i + 2);
                if (konec == std::string_view::npos) {
                    Nahlas(radek, "Chybí uzavírací ]] odkazu.");
                    i += 2;
                    continue;
                }
                vydejKus(i);
                out += Odkaz(s.substr(i + 2, konec - i - 2), radek);
                i = kusOd = konec + 2;
            } else {
                ++i;
            }
        }
        vydejKus(s.size());
        if (tucne) {
            Nahlas(radek, "Tučné písmo (**) není uzavřeno.");
            out += "</b>";
        }
        return out;
    }

    std::string Odkaz(std::string_view obsah, int radek) {
        size_t svislice = obsah.find('|');
        std::string id(Orizni(obsah.substr(0, svislice)));
        const Tema* cil = napoveda_.Najdi(id);
        if (!cil) Nahlas(radek, "Odkaz na neznámé téma „" + id + "“.");
        std::string text;
        if (svislice != std::string_view::npos)
            text = Text(Orizni(obsah.substr(svislice + 1)), radek);
        else
            text = EscapujHtml(cil ? cil->nazev : id);
        return "<a href=\"tema:" + EscapujHtml(id) + "\">" + text + "</a>";
    }

    std::string Telo(const std::vector<Radek>& radky) {
        enum class Blok { Zadny, Odstavec, Odrazky, Cisla, Tabulka };
        Blok blok = Blok::Zadny;
        std::string html;
        std::string kus; // the text of the open paragraph or list item
        int kusRadek = 0;
        bool polozka = false;
        bool hlavicka = false;

        auto zavriKus = [&] {
            if (blok == Blok::Odstavec) html += "<p>" + Radka(kus, kusRadek) + "</p>\n";
            if ((blok == Blok::Odrazky || blok == Blok::Cisla) && polozka) html += "<li>" + Radka(kus, kusRadek) + "</li>\n";
            kus.clear();
            polozka = false;
        };
        auto zavriBlok = [&] {
            zavriKus();
            if (blok == Blok::Odrazky) html += "</ul>\n";
            if (blok == Blok::Cisla) html += "</ol>\n";
            if (blok == Blok::Tabulka) html += "</table>\n";
            blok = Blok::Zadny;
        };
        auto otevri = [&](Blok novy) {
            if (blok == novy) return;
            zavriBlok();
            blok = novy;
            if (novy == Blok::Odrazky) html += "<ul>\n";
            if (novy == Blok::Cisla) html += "<ol>\n";
            if (novy == Blok::Tabulka) {
                html += "<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\">\n";
                hlavicka = true;
            }
        };

        for (const auto& r : radky) {
            std::string_view s = r.text;
            while (!s.empty() && JeMezera(s.back())) s.remove_suffix(1);
            if (Orizni(s).empty()) {
                zavriBlok();
            } else if (ZacinaNa(s, "== ")) {
                zavriBlok();
                html += "<h3>" + Radka(Orizni(s.substr(3)), r.cislo) + "</h3>\n";
            } else if (ZacinaNa(s, "= ")) {
                zavriBlok();
                html += "<h2>" + Radka(Orizni(s.substr(2)), r.cislo) + "</h2>\n";
            } else if (ZacinaNa(s, "* ") || ZacinaNa(s, "# ")) {
                otevri(s[0] == '*' ? Blok::Odrazky : Blok::Cisla);
                zavriKus();
                kus = std::string(Orizni(s.substr(2)));
                kusRadek = r.cislo;
                polozka = true;
            } else if (JeMezera(s[0]) && polozka) {
                kus += " ";
                kus += Orizni(s);
            } else if (s[0] == '|') {
                otevri(Blok::Tabulka);
                std::string_view bunky = s.substr(1);
                if (!bunky.empty() && bunky.back() == '|') bunky.remove_suffix(1);
                const char* znacka = hlavicka ? "th" : "td";
                html += "<tr>";
                size_t od = 0;
                while (true) {
                    size_t svislice = bunky.find('|', od);
                    std::string_view bunka = Orizni(bunky.substr(od, svislice - od));
                    html += std::string("<") + znacka + ">" + Radka(bunka, r.cislo) + "</" + znacka + ">";
                    if (svislice == std::string_view::npos) break;
                    od = svislice + 1;
                }
                html += "</tr>\n";
                hlavicka = false;
            } else {
                if (blok != Blok::Odstavec) {
                    otevri(Blok::Odstavec);
                    kusRadek = r.cislo;
                } else {
                    kus += " ";
                }
                kus += Orizni(s);
            }
        }
        zavriBlok();
        return html;
    }

private:
    const Napoveda& napoveda_;
    std::vector<help::Chyba>* chyby_;
};

} // namespace

const Tema* Napoveda::Najdi(std::string_view id) const {
    for (const auto& t : temata)
        if (t.id == id) return &t;
    return nullptr;
}

const Tema* Napoveda::NajdiKontext(int kontext) const {
    if (kontext == 0) return nullptr;
    for (const auto& t : temata)
        if (t.kontext == kontext) return &t;
    return nullptr;
}

const Tema* Napoveda::Obsah() const { return temata.empty() ? nullptr : &temata.front(); }

std::string EscapujHtml(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '&': out += "&amp;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

Napoveda RozeberNapovedu(const std::vector<std::string>& radky) {
    Napoveda n;
    Tema* tema = nullptr;
    bool preskoc = false; // the body of a topic whose @topic line was refused
    std::set<std::string, std::less<>> ids;
    std::set<int> kontexty;

    for (size_t i = 0; i < radky.size(); ++i) {
        const int cislo = static_cast<int>(i) + 1;
        std::string_view s = radky[i];
        if (ZacinaNa(s, "@")) {
            auto slova = Slova(s);
            std::string_view prikaz = slova.front();
            if (prikaz == "@rem") continue;
            if (prikaz == "@topic") {
                preskoc = true;
                tema = nullptr;
                if (slova.size() < 2 || slova.size() > 3 || !PlatneId(slova[1])) {
                    n.chyby.push_back({cislo, "Téma musí mít tvar „@topic <id> [<kontext>]“ s id z malých písmen, "
                                              "číslic, _ a -."});
                    continue;
                }
                if (ids.count(slova[1])) {
                    n.chyby.push_back({cislo, "Téma „" + std::string(slova[1]) + "“ už v souboru je."});
                    continue;
                }
                Tema t;
                t.id = std::string(slova[1]);
                t.radek = cislo;
                if (slova.size() == 3) {
                    long long k = 0;
                    if (!CtiCeleStriktne(slova[2], k) || k <= 0 || k > 1000000000) {
                        n.chyby.push_back({cislo, "Kontext tématu „" + t.id + "“ musí být kladné celé číslo."});
                    } else if (kontexty.count(static_cast<int>(k))) {
                        n.chyby.push_back({cislo, "Kontext " + std::to_string(k) + " už má jiné téma."});
                    } else {
                        t.kontext = static_cast<int>(k);
                        kontexty.insert(t.kontext);
                    }
                }
                ids.insert(t.id);
                n.temata.push_back(std::move(t));
                tema = &n.temata.back();
                preskoc = false;
                continue;
            }
            if (prikaz == "@title") {
                if (!tema) {
                    if (!preskoc) n.chyby.push_back({cislo, "Název stojí mimo téma."});
                    continue;
                }
                if (!tema->nazev.empty()) {
                    n.chyby.push_back({cislo, "Téma „" + tema->id + "“ má už název."});
                    continue;
                }
                tema->nazev = Dekoduj(Orizni(s.substr(prikaz.size())), cislo, &n.chyby);
                continue;
            }
            n.chyby.push_back({cislo, "Neznámý příkaz „" + std::string(prikaz) + "“."});
            continue;
        }
        if (tema) {
            tema->text.push_back({cislo, std::string(s)});
        } else if (!preskoc && !Orizni(s).empty()) {
            n.chyby.push_back({cislo, "Text stojí mimo téma."});
        }
    }

    if (n.temata.empty()) n.chyby.push_back({0, "Soubor nápovědy neobsahuje žádné téma."});
    for (auto& t : n.temata) {
        if (t.nazev.empty()) {
            n.chyby.push_back({t.radek, "Téma „" + t.id + "“ nemá název."});
            t.nazev = t.id;
        }
    }
    for (const auto& t : n.temata) HtmlTematu(n, t, &n.chyby);
    return n;
}

std::string HtmlTematu(const Napoveda& napoveda, const Tema& tema, std::vector<Chyba>* chyby) {
    Vykreslovac v(napoveda, chyby);
    return "<h1>" + EscapujHtml(tema.nazev) + "</h1>\n" + v.Telo(tema.text);
}

} // namespace mervik::help
