// SPDX-License-Identifier: GPL-3.0-or-later
// What the viewer shows for a request of the program: the command line
// "<file> contents", "<file> context <n>" or "<file> topic <id>".
#pragma once

#include "HelpFile.h"

#include <string>
#include <string_view>
#include <vector>

namespace mervik::help {

enum class DruhPozadavku { Obsah, Kontext, Tema, Chybny };

struct Pozadavek {
    std::string soubor;
    DruhPozadavku druh = DruhPozadavku::Chybny;
    int kontext = 0;
    std::string tema;
    std::string chyba; // why a request is Chybny, in Czech
};

// The arguments without the program name.
Pozadavek RozeberPozadavek(const std::vector<std::string>& argumenty);

struct NactenaNapoveda {
    bool ok = false;
    std::string chyba; // why the file could not be read
    Napoveda napoveda;
};

// Reads the file anew (code page 1250), so an edited file shows at once.
NactenaNapoveda NactiNapovedu(const std::string& cesta);

// A page of the viewer: a topic, or a message when there is none to show.
struct Stranka {
    std::string id; // empty on a message page
    std::string nazev;
    std::string html;
    std::string zprava; // the message of a message page
};

Stranka Vyhodnot(const Pozadavek& pozadavek, const NactenaNapoveda& soubor);

// The topic a link or the topic list asks for.
Stranka StrankaTematu(const NactenaNapoveda& soubor, std::string_view id);

// What the viewer answers a forwarded request with: the id of the topic it
// shows, or "!" and the message of a message page.
std::string Odpoved(const Stranka& stranka);

// Back and forward through the topics seen.
class Historie {
public:
    void Navstiv(const std::string& id); // a new page: the forward part is dropped
    bool MuzeZpet() const { return pozice_ > 0; }
    bool MuzeVpred() const { return pozice_ + 1 < static_cast<int>(ids_.size()); }
    std::string Zpet();  // the id to show, or empty
    std::string Vpred(); // likewise
    void Vymaz();

private:
    std::vector<std::string> ids_;
    int pozice_ = -1;
};

// A name for the viewer's local server: one per user and help file, made
// of letters, digits and "-" only.
std::string JmenoServeru(std::string_view uzivatel, std::string_view soubor);

} // namespace mervik::help
