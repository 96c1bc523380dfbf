// SPDX-License-Identifier: GPL-3.0-or-later
// The help file Mervik2.hlp: topics written in a light markup, turned into
// HTML for the viewer.
//
//   @rem any text                 a note for whoever edits the file
//   @topic <id> [<context>]       starts a topic; the first topic is the contents
//   @title <text>                 the topic's title
//
// In a topic's text: an empty line ends a block; "= " a heading, "== " a
// subheading; "* " a bullet, "# " a numbered item (indented lines continue
// the item); lines starting with "|" are table rows, cells split by "|", the
// first row is the heading; any other lines make a paragraph. Inline:
// **bold**, `literal text`, [[id]] or [[id|text]] for a link to another
// topic, &name; or &#number; for a character that code page 1250 lacks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mervik::help {

struct Radek {
    int cislo = 0; // line number in the file, from 1
    std::string text;
};

struct Tema {
    std::string id;
    int kontext = 0; // 0: the topic has no context number
    std::string nazev; // as shown, entities replaced
    std::vector<Radek> text;
    int radek = 0; // line of its @topic
};

struct Chyba {
    int radek = 0; // 0 when the fault belongs to no line
    std::string text;
};

struct Napoveda {
    std::vector<Tema> temata; // in file order
    std::vector<Chyba> chyby;

    const Tema* Najdi(std::string_view id) const;
    const Tema* NajdiKontext(int kontext) const;
    const Tema* Obsah() const; // the first topic, nullptr when there is none
};

// Splits the lines of the file into topics and checks the whole file
// (links included); a faulty line is reported and skipped or shown as text.
Napoveda RozeberNapovedu(const std::vector<std::string>& radky);

// The topic as an HTML fragment; the faults found on the way are appended
// to chyby when it is given. Links read href="tema:<id>".
std::string HtmlTematu(const Napoveda& napoveda, const Tema& tema, std::vector<Chyba>* chyby = nullptr);

std::string EscapujHtml(std::string_view text);

} // namespace mervik::help
