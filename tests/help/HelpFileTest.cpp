// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/viewer/core/HelpFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace mervik::help;

namespace {

// Feeds short texts held in memory to the help file parser and compares the topics, the HTML and
// the faults that come out. RozeberNapovedu turns lines into topics and collects faults with their
// line numbers; HtmlTematu then renders one topic and can report faults of its own. Single tests
// cover lookups and recovery after a fault, and two tables of cases cover the markup and the fault
// messages. This sample is shared by the tests of lookups and links.
const std::vector<std::string> kUkazka{
    "@rem a note for the editor",
    "",
    "@topic obsah",
    "@title Obsah",
    "Témata: [[a]], [[b|druhé téma]].",
    "",
    "@topic a 5",
    "@title Téma A &ndash; první",
    "Text tématu A.",
    "",
    "@topic b 12",
    "@title Téma B",
    "Zpět na [[obsah]].",
    "@topic bez-kontextu",
    "@title Bez kontextu",
    "Jen text.",
};

// Renders the given lines as the body of topic x. The topic cil stands before it so that a link in
// the body has a target. The faults from parsing are dropped here; the caller gets those of the
// rendering.
std::string Html(const std::vector<std::string>& telo, std::vector<Chyba>* chyby = nullptr) {
    std::vector<std::string> radky{"@topic t", "@title T", "@topic cil", "@title Cílové téma", "@topic x", "@title X"};
    radky.insert(radky.end(), telo.begin(), telo.end());
    Napoveda n = RozeberNapovedu(radky);
    return HtmlTematu(n, *n.Najdi("x"), chyby);
}

} // namespace

TEST(HelpFile, TopicsKeepTheirOrderIdsContextsAndTitles) {
    Napoveda n = RozeberNapovedu(kUkazka);
    // The message is built just when the expectation fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(n.chyby.empty()) << n.chyby.front().text;
    ASSERT_EQ(n.temata.size(), 4u);
    EXPECT_EQ(n.Obsah()->id, "obsah");
    EXPECT_EQ(n.Obsah()->kontext, 0);
    EXPECT_EQ(n.NajdiKontext(5)->id, "a");
    EXPECT_EQ(n.NajdiKontext(12)->id, "b");
    // Two topics in the sample hold context 0, yet looking 0 up finds nothing, because 0 stands
    // for no context.
    EXPECT_EQ(n.NajdiKontext(0), nullptr);
    EXPECT_EQ(n.NajdiKontext(7), nullptr);
    EXPECT_EQ(n.Najdi("a")->nazev, "Téma A – první");
    EXPECT_EQ(n.Najdi("bez-kontextu")->kontext, 0);
    EXPECT_EQ(n.Najdi("nic"), nullptr);
    // Lines count from 1 and include remarks and blank lines: "@topic a 5" is the seventh.
    EXPECT_EQ(n.Najdi("a")->radek, 7);
}

TEST(HelpFile, LinksCarryTheTargetTitleOrTheirOwnText) {
    Napoveda n = RozeberNapovedu(kUkazka);
    const std::string html = HtmlTematu(n, *n.Obsah());
    EXPECT_NE(html.find("<h1>Obsah</h1>"), std::string::npos);
    // The link stands before its target in the file, so the title can be filled in just after all
    // topics are read.
    EXPECT_NE(html.find("<a href=\"tema:a\">Téma A – první</a>"), std::string::npos) << html;
    EXPECT_NE(html.find("<a href=\"tema:b\">druhé téma</a>"), std::string::npos) << html;
}

TEST(HelpFile, EmptyFileHasNoTopicAndSaysSo) {
    Napoveda n = RozeberNapovedu({"@rem nothing here", ""});
    EXPECT_EQ(n.Obsah(), nullptr);
    ASSERT_EQ(n.chyby.size(), 1u);
    EXPECT_NE(n.chyby[0].text.find("žádné téma"), std::string::npos);
}

struct Znacky {
    std::vector<std::string> telo;
    std::string html;
};

class HelpMarkup : public ::testing::TestWithParam<Znacky> {};

TEST_P(HelpMarkup, BecomesHtml) {
    std::vector<Chyba> chyby;
    const std::string html = Html(GetParam().telo, &chyby);
    // Looks for a fragment of the page, so a case can leave out the heading and the attributes of
    // the table tag.
    EXPECT_NE(html.find(GetParam().html), std::string::npos) << html;
    EXPECT_TRUE(chyby.empty()) << chyby.front().text;
}

// A blank line ends a paragraph, an indented line continues a list item, and going from "*" to "#"
// closes one list and opens another. The first table row becomes the header, and the closing bar
// is optional. A known entity such as "&le;" turns into its character, while the bare "&" in "R&D"
// is escaped. Between backquotes neither links, bold nor entities apply, so "&le;" comes out there
// as "&amp;le;".
INSTANTIATE_TEST_SUITE_P(
    Blocks, HelpMarkup,
    ::testing::Values(
        Znacky{{"první řádek", "  druhý řádek", "", "nový odstavec"}, "<p>první řádek druhý řádek</p>\n<p>nový odstavec</p>"},
        Znacky{{"= Nadpis", "== Podnadpis"}, "<h2>Nadpis</h2>\n<h3>Podnadpis</h3>"},
        Znacky{{"úvod", "* jedna", "  pokračuje", "* dvě", "", "konec"},
               "<p>úvod</p>\n<ul>\n<li>jedna pokračuje</li>\n<li>dvě</li>\n</ul>\n<p>konec</p>"},
        Znacky{{"# krok", "# další krok"}, "<ol>\n<li>krok</li>\n<li>další krok</li>\n</ol>"},
        Znacky{{"* odrážka", "# číslo"}, "<ul>\n<li>odrážka</li>\n</ul>\n<ol>\n<li>číslo</li>\n</ol>"},
        Znacky{{"| Veličina | Jednotka |", "| F1 | N |", "|L0|mm"},
               "<tr><th>Veličina</th><th>Jednotka</th></tr>\n<tr><td>F1</td><td>N</td></tr>\n"
               "<tr><td>L0</td><td>mm</td></tr>\n</table>"},
        Znacky{{"text", "| a |"}, "<p>text</p>\n<table"},
        Znacky{{"**tučně** a `*****` doslova"}, "<p><b>tučně</b> a <code>*****</code> doslova</p>"},
        Znacky{{"`[[cil]] &le;` bez zpracování"}, "<code>[[cil]] &amp;le;</code>"},
        Znacky{{"Ks <= 7 & R&D \"uvozovky\""}, "Ks &lt;= 7 &amp; R&amp;D &quot;uvozovky&quot;"},
        Znacky{{"viz [[cil]] nebo [[ cil | tam ]]"},
               "viz <a href=\"tema:cil\">Cílové téma</a> nebo <a href=\"tema:cil\">tam</a>"},
        Znacky{{"Fp &le; F &middot; &pi; &#8776; a&sup2;, &lt;b&gt;"}, "Fp ≤ F · π ≈ a², &lt;b&gt;"},
        Znacky{{"= Síla **F8**"}, "<h2>Síla <b>F8</b></h2>"},
        Znacky{{"**tučně přes", "dva řádky**"}, "<p><b>tučně přes dva řádky</b></p>"}));

struct Vada {
    std::vector<std::string> radky;
    int radek;
    std::string text;
};

class HelpFaults : public ::testing::TestWithParam<Vada> {};

TEST_P(HelpFaults, AreReportedWithTheirLine) {
    Napoveda n = RozeberNapovedu(GetParam().radky);
    ASSERT_FALSE(n.chyby.empty());
    // One fault must match in both line and text; others from the same input do not matter.
    bool nalezeno = false;
    for (const auto& c : n.chyby)
        if (c.radek == GetParam().radek && c.text.find(GetParam().text) != std::string::npos) nalezeno = true;
    EXPECT_TRUE(nalezeno) << n.chyby.front().radek << ": " << n.chyby.front().text;
}

INSTANTIATE_TEST_SUITE_P(
    Faults, HelpFaults,
    ::testing::Values(Vada{{"text bez tématu", "@topic a", "@title A"}, 1, "mimo téma"},
                      Vada{{"@topic a", "@title A", "@obrazek x"}, 3, "Neznámý příkaz"},
                      Vada{{"@topic a", "@title A", "@topic a", "@title B"}, 3, "už v souboru"},
                      Vada{{"@topic a 3", "@title A", "@topic b 3", "@title B"}, 3, "Kontext 3"},
                      Vada{{"@topic a x", "@title A"}, 1, "kladné celé"},
                      Vada{{"@topic a 0", "@title A"}, 1, "kladné celé"},
                      Vada{{"@topic Tlacna", "@title A"}, 1, "@topic <id>"},
                      Vada{{"@topic", "@title A"}, 1, "@topic <id>"},
                      Vada{{"@topic a", "text"}, 1, "nemá název"},
                      Vada{{"@topic a", "@title A", "@title B"}, 3, "má už název"},
                      Vada{{"@title A"}, 1, "mimo téma"},
                      Vada{{"@topic a", "@title A", "", "viz [[nic]]"}, 4, "neznámé téma „nic“"},
                      Vada{{"@topic a", "@title A", "**nedokončeno"}, 3, "není uzavřeno"},
                      Vada{{"@topic a", "@title A", "`nedokončeno"}, 3, "doslovného"},
                      Vada{{"@topic a", "@title A", "[[a"}, 3, "]]"},
                      Vada{{"@topic a", "@title A", "x &nic; y"}, 3, "Neznámý znak „&nic;“"},
                      Vada{{"@topic a", "@title A", "&#abc;"}, 3, "Neznámý znak"},
                      Vada{{"@topic a", "@title A &alef;"}, 2, "Neznámý znak"}));

TEST(HelpFile, FaultyTextStillShows) {
    std::vector<Chyba> chyby;
    const std::string html = Html({"&nic; a **otevřené", "* [[nic|odkaz]]"}, &chyby);
    // The three are the unknown entity, the bold left open and the link to a missing topic. The
    // page keeps all of the text: the entity is shown as typed, the bold is closed at the end, and
    // the link stays.
    EXPECT_EQ(chyby.size(), 3u);
    EXPECT_NE(html.find("&amp;nic; a <b>otevřené</b>"), std::string::npos) << html;
    EXPECT_NE(html.find("<a href=\"tema:nic\">odkaz</a>"), std::string::npos) << html;
}

TEST(HelpFile, RefusedTopicDropsItsBodyButNotTheNext) {
    Napoveda n = RozeberNapovedu({"@topic a", "@title A", "@topic a", "@title B", "text B", "@topic c", "@title C"});
    ASSERT_EQ(n.temata.size(), 2u);
    EXPECT_EQ(n.Najdi("a")->nazev, "A");
    // "text B" belongs to the refused second "a" and must not end up in the first one.
    EXPECT_TRUE(n.Najdi("a")->text.empty());
    EXPECT_EQ(n.Najdi("c")->nazev, "C");
    // The title and body below the refused topic add no faults of their own.
    EXPECT_EQ(n.chyby.size(), 1u);
}
