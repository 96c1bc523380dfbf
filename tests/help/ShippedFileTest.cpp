// SPDX-License-Identifier: GPL-3.0-or-later
// The help file delivered with the program.
#include "help/viewer/core/Request.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <queue>
#include <set>

using namespace mervik::help;

namespace {

// Checks the help file the program is delivered with, so that an edit to it cannot break what the
// program asks for. The file is loaded once and shared by the tests, as a static that is filled on
// first use. One test goes past the loader and reads the raw bytes to check encoding and line
// ends. The others send context numbers and topic names through the same path as real requests, or
// follow the links from page to page.
const NactenaNapoveda& Dodana() {
    static const NactenaNapoveda n = NactiNapovedu(MERVIK_HELP_FILE);
    return n;
}

// Collects the targets from rendered HTML: href="tema:oko" gives "oko", the text up to the next
// quote. The set keeps a topic that is linked twice only once.
std::set<std::string> Odkazy(const std::string& html) {
    std::set<std::string> ids;
    const std::string znacka = "href=\"tema:";
    for (size_t i = html.find(znacka); i != std::string::npos; i = html.find(znacka, i + 1)) {
        size_t od = i + znacka.size();
        ids.insert(html.substr(od, html.find('"', od) - od));
    }
    return ids;
}

} // namespace

TEST(ShippedHelp, ReadsWithoutFaults) {
    ASSERT_TRUE(Dodana().ok) << Dodana().chyba;
    // Adds one failure per fault with its line, so a single run shows them all.
    for (const auto& c : Dodana().napoveda.chyby) ADD_FAILURE() << "line " << c.radek << ": " << c.text;
    ASSERT_NE(Dodana().napoveda.Obsah(), nullptr);
    EXPECT_EQ(Dodana().napoveda.Obsah()->id, "obsah");
}

TEST(ShippedHelp, IsCodePage1250WithCrLf) {
    std::ifstream f(MERVIK_HELP_FILE, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    // Also catches a file that could not be opened. Its length would be 0, and the subtraction on
    // the next line would wrap round to a huge position.
    ASSERT_GT(bytes.size(), 10000u);
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    for (size_t i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b == '\n') {
            // Together with the check for CR below, this makes every line end a complete pair,
            // whichever half is missing.
            ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "bare LF at byte " << i;
        } else if (b == '\r') {
            ASSERT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << "bare CR at byte " << i;
        } else {
            // Everything below 0x20 except the CR LF pairs is refused, so tabs are too.
            ASSERT_GE(b, 0x20) << "control byte at " << i;
            // bytes without a character in code page 1250
            for (unsigned char prazdny : {0x81, 0x83, 0x88, 0x90, 0x98}) ASSERT_NE(b, prazdny) << "byte " << i;
        }
    }
}

class ShippedHelpContext : public ::testing::TestWithParam<std::pair<int, const char*>> {};

TEST_P(ShippedHelpContext, OpensItsWindowsTopic) {
    const auto [kontext, norma] = GetParam();
    // The number goes in as text, just as it would arrive on a command line, so parsing is covered
    // as well.
    const Stranka s =
        Vyhodnot(RozeberPozadavek({MERVIK_HELP_FILE, "context", std::to_string(kontext)}), Dodana());
    // An empty id marks a message page, and its text then tells why the topic was not found.
    ASSERT_FALSE(s.id.empty()) << s.zprava;
    EXPECT_NE(s.html.find(norma), std::string::npos) << s.id;
}

// every window with a context number, and what its topic must name
INSTANTIATE_TEST_SUITE_P(Windows, ShippedHelpContext,
                         ::testing::Values(std::pair{1, "Výpočty"}, std::pair{2, "Material.txt"},
                                           std::pair{3, "M 1:1"}, std::pair{4, "Ostrý úhel"},
                                           std::pair{5, "ČSN 42 5715"}, std::pair{6, "Dvourozměrná"},
                                           std::pair{7, "ČSN 01 4809"}, std::pair{8, "O programu"},
                                           std::pair{9, "O autorovi"}, std::pair{12, "ČSN 27 0100"},
                                           std::pair{13, "ČSN 02 6001"}));

class ShippedHelpTopic : public ::testing::TestWithParam<std::pair<const char*, const char*>> {};

TEST_P(ShippedHelpTopic, IsThere) {
    const auto [id, text] = GetParam();
    const Stranka s = Vyhodnot(RozeberPozadavek({MERVIK_HELP_FILE, "topic", id}), Dodana());
    ASSERT_EQ(s.id, id) << s.zprava;
    EXPECT_NE(s.html.find(text), std::string::npos) << id;
}

INSTANTIATE_TEST_SUITE_P(Buttons, ShippedHelpTopic,
                         ::testing::Values(std::pair{"tlacna", "Lminf"}, std::pair{"tazna1", "Ko"},
                                           std::pair{"tazna2", "Tau0"}, std::pair{"oko", "Půloko"},
                                           std::pair{"remeny", "ČSN 02 3114"}));

TEST(ShippedHelp, EveryTopicHasTextAndIsReachableFromTheContents) {
    const Napoveda& n = Dodana().napoveda;
    ASSERT_NE(n.Obsah(), nullptr);
    // A topic is marked when it is queued, not when it is read, so topics that link to each other
    // are still queued only once and the loop ends.
    std::set<std::string> videno{n.Obsah()->id};
    std::queue<std::string> fronta;
    fronta.push(n.Obsah()->id);
    while (!fronta.empty()) {
        const Tema* t = n.Najdi(fronta.front());
        fronta.pop();
        // Stops at a link whose target is not in the file, which the next lines would otherwise
        // dereference.
        ASSERT_NE(t, nullptr);
        // Reads the links from the finished page, so only those a reader can click count as a way
        // to a topic.
        for (const auto& id : Odkazy(HtmlTematu(n, *t)))
            if (videno.insert(id).second) fronta.push(id);
    }
    for (const auto& t : n.temata) {
        EXPECT_TRUE(videno.count(t.id)) << t.id << " cannot be reached from the contents";
        // The limit applies to the whole page in bytes, markup included.
        EXPECT_GT(HtmlTematu(n, t).size(), 400u) << t.id << " says next to nothing";
    }
}
