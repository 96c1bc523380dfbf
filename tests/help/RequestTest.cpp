// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/viewer/core/Request.h"

#include "common/core/Cp1250.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

using namespace mervik::help;

namespace {

// Tests the logic behind the viewer without a window. Arguments become a Pozadavek through
// RozeberPozadavek, Vyhodnot joins that with a loaded help file into a Stranka, and Odpoved turns
// the page into the line sent back to the caller. Most tests feed this path from two help files
// built in memory, one readable and one that failed to load; the two encoding tests write real
// files for NactiNapovedu. The last tests cover the history of visited pages and the naming of the
// server.
NactenaNapoveda Ukazka() {
    NactenaNapoveda n;
    n.ok = true;
    // Context 5 belongs to topic a. The link to b has no topic behind it.
    n.napoveda = RozeberNapovedu({"@topic obsah", "@title Obsah", "[[a]] [[b]]", "@topic a 5", "@title Téma A", "text A",
                                  "@topic oko", "@title Závěsná oka", "text"});
    return n;
}

// Sets only the error text and leaves ok at its default, which the tests rely on to mean a failed
// load.
NactenaNapoveda Chybejici() {
    NactenaNapoveda n;
    n.chyba = "Soubor /nikde/Mervik2.hlp nelze otevřít pro čtení.";
    return n;
}

} // namespace

struct Argumenty {
    std::vector<std::string> args;
    DruhPozadavku druh;
    // Expected to be 0 whenever the request is not a valid context request, also after a bad
    // number.
    int kontext;
    std::string tema;
};

class HelpArguments : public ::testing::TestWithParam<Argumenty> {};

TEST_P(HelpArguments, AreRead) {
    const Pozadavek p = RozeberPozadavek(GetParam().args);
    EXPECT_EQ(p.druh, GetParam().druh);
    EXPECT_EQ(p.kontext, GetParam().kontext);
    EXPECT_EQ(p.tema, GetParam().tema);
    // An error text must be there exactly when the kind is Chybny, so callers may test either one.
    EXPECT_EQ(p.chyba.empty(), p.druh != DruhPozadavku::Chybny) << p.chyba;
    // With no arguments there is no args[0] to compare. In the other rows the file name must
    // survive even a bad request.
    if (!GetParam().args.empty()) {
        EXPECT_EQ(p.soubor, GetParam().args[0]);
    }
}

// A file name alone counts as a request for the contents. A missing value, a negative or
// non-numeric context, an extra argument, an unknown word and an empty file name all give Chybny.
INSTANTIATE_TEST_SUITE_P(
    Requests, HelpArguments,
    ::testing::Values(Argumenty{{"/d/Mervik2.hlp", "contents"}, DruhPozadavku::Obsah, 0, ""},
                      Argumenty{{"/d/Mervik2.hlp"}, DruhPozadavku::Obsah, 0, ""},
                      Argumenty{{"/d/Mervik2.hlp", "context", "13"}, DruhPozadavku::Kontext, 13, ""},
                      Argumenty{{"/d/Mervik2.hlp", "topic", "tazna2"}, DruhPozadavku::Tema, 0, "tazna2"},
                      Argumenty{{"/d/Mervik2.hlp", "context", "x"}, DruhPozadavku::Chybny, 0, ""},
                      Argumenty{{"/d/Mervik2.hlp", "context", "-2"}, DruhPozadavku::Chybny, 0, ""},
                      Argumenty{{"/d/Mervik2.hlp", "context"}, DruhPozadavku::Chybny, 0, ""},
                      Argumenty{{"/d/Mervik2.hlp", "topic"}, DruhPozadavku::Chybny, 0, ""},
                      Argumenty{{"/d/Mervik2.hlp", "index", "3"}, DruhPozadavku::Chybny, 0, ""},
                      Argumenty{{"/d/Mervik2.hlp", "contents", "navic"}, DruhPozadavku::Chybny, 0, ""},
                      Argumenty{{}, DruhPozadavku::Chybny, 0, ""}, Argumenty{{""}, DruhPozadavku::Chybny, 0, ""}));

struct Vysledek {
    std::vector<std::string> args;
    // Chooses between the loaded file and the failed one.
    bool souborJe;
    std::string id;    // expected topic, empty for a message page
    std::string zprava; // part of the message
};

class HelpRequests : public ::testing::TestWithParam<Vysledek> {};

TEST_P(HelpRequests, ShowTheTopicOrACzechMessage) {
    const auto& c = GetParam();
    const Stranka s = Vyhodnot(RozeberPozadavek(c.args), c.souborJe ? Ukazka() : Chybejici());
    EXPECT_EQ(s.id, c.id);
    if (c.id.empty()) {
        EXPECT_NE(s.zprava.find(c.zprava), std::string::npos) << s.zprava;
        // The page holds the message as escaped HTML, so the expected part is escaped before the
        // search.
        EXPECT_NE(s.html.find(EscapujHtml(c.zprava)), std::string::npos) << s.html;
        EXPECT_EQ(Odpoved(s), "!" + s.zprava);
        // from a message page the way leads back to the contents when there is a file
        EXPECT_EQ(s.html.find("tema:obsah") != std::string::npos, c.souborJe) << s.html;
    } else {
        EXPECT_EQ(Odpoved(s), c.id);
        EXPECT_TRUE(s.zprava.empty());
        // A found topic must give the same page as rendering it directly. The temporaries live
        // until the end of the whole expression, so the topic found in the second one is still
        // valid while HtmlTematu uses it.
        EXPECT_EQ(s.html, HtmlTematu(Ukazka().napoveda, *Ukazka().napoveda.Najdi(c.id)));
    }
}

// Context 0 is a valid number that no topic has, so it fails in Vyhodnot, while "pět" already
// fails in parsing. With an unreadable file even a good request gives the load error.
INSTANTIATE_TEST_SUITE_P(
    Requests, HelpRequests,
    ::testing::Values(Vysledek{{"f", "contents"}, true, "obsah", ""}, Vysledek{{"f", "context", "5"}, true, "a", ""},
                      Vysledek{{"f", "topic", "oko"}, true, "oko", ""},
                      Vysledek{{"f", "context", "99"}, true, "", "nemá téma pro kontext číslo 99"},
                      Vysledek{{"f", "context", "0"}, true, "", "kontext číslo 0"},
                      Vysledek{{"f", "topic", "remeny"}, true, "", "nemá téma „remeny“"},
                      Vysledek{{"f", "context", "pět"}, true, "", "není platné"},
                      Vysledek{{"f", "nazdar"}, true, "", "Neznámý požadavek na nápovědu: „nazdar“"},
                      Vysledek{{"f", "contents"}, false, "", "nelze načíst. Soubor /nikde/Mervik2.hlp nelze otevřít"},
                      Vysledek{{"f", "topic", "oko"}, false, "", "nelze načíst"}));

TEST(HelpRequest, FileWithoutTopicsSaysSo) {
    NactenaNapoveda n;
    n.ok = true;
    // A remark is no topic, so this file loads well and is still empty, which needs another
    // message than a file that cannot be read.
    n.napoveda = RozeberNapovedu({"@rem prázdný"});
    const Stranka s = Vyhodnot(RozeberPozadavek({"/d/Mervik2.hlp", "contents"}), n);
    EXPECT_TRUE(s.id.empty());
    EXPECT_NE(s.zprava.find("neobsahuje žádné téma"), std::string::npos);
}

TEST(HelpRequest, LinksToUnknownTopicsGiveAMessage) {
    EXPECT_EQ(StrankaTematu(Ukazka(), "a").id, "a");
    const Stranka s = StrankaTematu(Ukazka(), "nic");
    EXPECT_TRUE(s.id.empty());
    EXPECT_NE(s.zprava.find("„nic“"), std::string::npos);
}

TEST(HelpRequest, ReadsTheFileInCodePage1250) {
    const auto cesta = std::filesystem::temp_directory_path() / "mervik_help_request_test.hlp";
    {
        // Binary mode keeps the CR LF ends as written on every platform.
        std::ofstream f(cesta, std::ios::binary);
        f << mervik::Utf8ToCp1250("@topic obsah\r\n@title Výpočet pružin\r\nŘetěz\r\n");
    }
    const NactenaNapoveda n = NactiNapovedu(cesta.string());
    // Removed before the first assertion, so a failure leaves no file behind.
    std::filesystem::remove(cesta);
    ASSERT_TRUE(n.ok);
    // Has to be an ASSERT, because the lines below follow the pointer from Obsah().
    ASSERT_EQ(n.napoveda.temata.size(), 1u);
    EXPECT_EQ(n.napoveda.Obsah()->nazev, "Výpočet pružin");
    EXPECT_EQ(n.napoveda.Obsah()->text.at(0).text, "Řetěz");

    const NactenaNapoveda chybi = NactiNapovedu("/nikde/neni/Mervik2.hlp");
    EXPECT_FALSE(chybi.ok);
    EXPECT_NE(chybi.chyba.find("/nikde/neni/Mervik2.hlp"), std::string::npos);
}

// A help file edited in a modern editor: UTF-8 with a byte-order mark. The
// mark must not hide the first topic line.
TEST(HelpRequest, ReadsAFileWithAByteOrderMarkAsUtf8) {
    // The process id keeps test runs going on at the same time from sharing one file.
    const auto cesta = std::filesystem::temp_directory_path() /
                       ("mervik_help_bom_" + std::to_string(::getpid()) + ".hlp");
    {
        std::ofstream f(cesta, std::ios::binary);
        // The literal is broken before "et" because a hex escape takes in every hex digit that
        // follows: \x8D directly before "e" would be read as \x8De.
        f << "\xEF\xBB\xBF@topic obsah 1\r\n@title V\xC3\xBDpo\xC4\x8D" "et pru\xC5\xBEin\r\n\xC5\x98" "et\xC4\x9Bz\r\n";
    }
    const NactenaNapoveda n = NactiNapovedu(cesta.string());
    std::filesystem::remove(cesta);
    ASSERT_TRUE(n.ok);
    ASSERT_EQ(n.napoveda.temata.size(), 1u);
    // The context number stands on the very line that the mark precedes, so it is found only if
    // that line was read as a topic.
    EXPECT_EQ(n.napoveda.NajdiKontext(1), n.napoveda.Obsah());
    EXPECT_EQ(n.napoveda.Obsah()->nazev, "Výpočet pružin");
    EXPECT_EQ(n.napoveda.Obsah()->text.at(0).text, "Řetěz");
}

TEST(HelpRequest, HistoryGoesBackAndForward) {
    Historie h;
    EXPECT_FALSE(h.MuzeZpet());
    // At either end of the history the step gives an empty string and does not fail.
    EXPECT_EQ(h.Zpet(), "");
    h.Navstiv("obsah");
    h.Navstiv("a");
    h.Navstiv("a"); // the same page twice is one step
    h.Navstiv("b");
    EXPECT_EQ(h.Zpet(), "a");
    EXPECT_EQ(h.Zpet(), "obsah");
    EXPECT_FALSE(h.MuzeZpet());
    // The history is obsah, a, b with the position at obsah, so one step forward gives a.
    EXPECT_EQ(h.Vpred(), "a");
    h.Navstiv("c"); // a new page drops the way forward
    EXPECT_FALSE(h.MuzeVpred());
    EXPECT_EQ(h.Vpred(), "");
    // After c took the place of b the history is obsah, a, c, so back from c is a.
    EXPECT_EQ(h.Zpet(), "a");
    // At this point there are steps both ways, obsah behind and c ahead, so clearing has to remove
    // both.
    h.Vymaz();
    EXPECT_FALSE(h.MuzeZpet());
    EXPECT_FALSE(h.MuzeVpred());
}

TEST(HelpRequest, ServerNameIsOnePerUserAndFile) {
    const std::string a = JmenoServeru("novak", "/home/novak/Mervik2.hlp");
    EXPECT_EQ(a, JmenoServeru("novak", "/home/novak/Mervik2.hlp"));
    EXPECT_NE(a, JmenoServeru("svoboda", "/home/novak/Mervik2.hlp"));
    EXPECT_NE(a, JmenoServeru("novak", "/home/novak/jinde/Mervik2.hlp"));
    // Searching backwards from position 0 can match only at the start, so this is a test for the
    // prefix.
    EXPECT_EQ(a.rfind("mervik-help-novak-", 0), 0u) << a;
    // Mixes a space, an accented letter, slashes, dots and a great length, none of which may reach
    // the name: a slash would lead into another directory, and a socket path has a short fixed
    // limit.
    const std::string divne = JmenoServeru("Jan Novák/../x" + std::string(200, 'n'), "/p");
    EXPECT_LE(divne.size(), 64u);
    // The cast matters, since isalnum is undefined for the negative values that bytes of UTF-8
    // text can have as plain char.
    for (char c : divne) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)) || c == '-') << divne;
}
