// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/core/IniFormat.h"
#include "shell/core/ShellValues.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using namespace mervik::shell;

namespace {
char znak(Druh d) { return "NSITR"[static_cast<int>(d)]; }

// The kinds of lines 2..163 by groups of the file, one letter a line.
std::string ocekavaneDruhy() {
    const struct {
        int pocet;
        char druh;
    } skupiny[] = {{3, 'N'}, {2, 'N'}, {1, 'T'}, {1, 'N'},               // 2-8
                   {1, 'T'}, {1, 'N'}, {8, 'T'}, {1, 'N'}, {1, 'T'},     // 9-20
                   {27, 'T'}, {1, 'R'}, {2, 'T'},                        // 21-50
                   {1, 'I'}, {20, 'T'}, {5, 'I'}, {5, 'T'}, {2, 'T'},    // 51-83
                   {19, 'T'}, {1, 'S'}, {1, 'I'}, {1, 'S'},              // 84-105
                   {18, 'T'}, {1, 'I'}, {2, 'S'},                        // 106-126
                   {18, 'T'}, {1, 'I'}, {2, 'S'},                        // 127-147
                   {6, 'I'}, {1, 'S'}, {9, 'T'}};                        // 148-163
    std::string s;
    for (const auto& g : skupiny) s += std::string(static_cast<size_t>(g.pocet), g.druh);
    return s;
}
} // namespace

TEST(IniFormat, TableHoldsEveryValueLineInFileOrder) {
    const auto& t = TabulkaNastaveni();
    ASSERT_EQ(t.size(), 162u);
    std::string druhy;
    std::string bezVychozi;
    for (size_t i = 0; i < t.size(); ++i) {
        EXPECT_EQ(t[i].radek, static_cast<int>(i) + 2);
        druhy += znak(t[i].druh);
        if (!t[i].vychozi) bezVychozi += std::to_string(t[i].radek) + " ";
    }
    EXPECT_EQ(druhy, ocekavaneDruhy());
    // the window position follows the main window; the springs' material properties are not reset
    EXPECT_EQ(bezVychozi, "2 3 96 97 98 99 118 119 120 121 140 141 142 143 ");
}

TEST(IniFormat, DefaultsAtTheGroupBorders) {
    const struct {
        int radek;
        const char* vychozi;
    } cases[] = {{4, "0"},      {5, "9"},     {6, "238"},    {7, "Courier New"}, {8, "0"},    {9, "100"},
                 {10, "1"},     {18, "10"},   {19, "7860"},  {20, "Ocel"},       {24, "1"},   {31, "10"},
                 {35, "10"},    {43, "45"},   {48, "0"},     {50, "1"},          {59, "12 B"}, {71, "1.101"},
                 {75, "1"},     {81, "4"},    {82, "100"},   {83, "10"},         {86, "351.2"}, {95, "14.65"},
                 {102, "0.80"}, {105, "0"},   {112, "46.45"}, {123, "1.07"},     {124, "1"},  {125, "2"},
                 {126, "0"},    {127, "20"},  {139, "17"},   {144, "0.92"},      {146, "2"},  {152, "1"},
                 {154, "2"},    {155, "1450"}, {163, "2"}};
    for (const auto& c : cases) {
        ASSERT_NE(Radek(c.radek).vychozi, nullptr) << c.radek;
        EXPECT_STREQ(Radek(c.radek).vychozi, c.vychozi) << c.radek;
    }
}

TEST(IniFormat, EveryDefaultIsReadableByItsOwnKind) {
    for (const auto& r : TabulkaNastaveni()) {
        if (r.vychozi) {
            EXPECT_TRUE(CtiRadek(r.druh, r.vychozi)) << r.radek;
        }
    }
}

TEST(IniFormat, ShellValuesStartAtTheirDefaults) {
    const HodnotyShellu h;
    EXPECT_EQ(PisCeleRadek(h.Nezobrazovat), Radek(4).vychozi);
    EXPECT_EQ(PisCeleRadek(h.Obrazky), Radek(8).vychozi);
}

TEST(IniFormat, KindNReadsLeniently) {
    const struct {
        const char* text;
        long long value;
        const char* written;
    } cases[] = {{"12", 12, "12"},     {"  12abc", 12, "12"}, {"-5", -5, "-5"},    {"+7", 7, "7"},
                 {"007", 7, "7"},      {"abc", 0, "0"},       {"", 0, "0"},        {"4,4", 4, "4"},
                 {"99999999999999999999", 0, "0"}};
    for (const auto& c : cases) {
        auto h = CtiRadek(Druh::N, c.text);
        ASSERT_TRUE(h) << c.text;
        EXPECT_EQ(h->cele, c.value) << c.text;
        EXPECT_EQ(h->text, c.written) << c.text;
    }
}

TEST(IniFormat, KindsSAndIReadStrictly) {
    const struct {
        const char* text;
        bool ok;
        long long value;
    } cases[] = {{"12", true, 12},  {"-3", true, -3}, {"0", true, 0},     {"7", true, 7},
                 {"", false, 0},    {"abc", false, 0}, {"1.5", false, 0}, {" 1", false, 0},
                 {"1 ", false, 0},  {"12abc", false, 0}, {"99999999999999999999", false, 0}};
    for (Druh d : {Druh::S, Druh::I}) {
        for (const auto& c : cases) {
            auto h = CtiRadek(d, c.text);
            ASSERT_EQ(h.has_value(), c.ok) << c.text;
            if (c.ok) {
                EXPECT_EQ(h->cele, c.value) << c.text;
            }
        }
    }
}

TEST(IniFormat, KindTIsVerbatim) {
    for (const char* t : {"", "  100 ", "abc", "4,4", "Žluťoučký kůň"}) {
        auto h = CtiRadek(Druh::T, t);
        ASSERT_TRUE(h);
        EXPECT_EQ(h->text, t);
    }
}

TEST(IniFormat, KindRReadsEitherSeparator) {
    const struct {
        const char* text;
        double value;
    } good[] = {{"0", 0},        {"12.5", 12.5},    {"12,5", 12.5}, {"-0,25", -0.25}, {"1E20", 1e20},
                {"1,5E-7", 1.5e-7}, {"2.5e+3", 2500}, {".5", 0.5},    {"5.", 5},        {"123456789012345", 123456789012345.0}};
    for (const auto& c : good) {
        auto h = CtiRadek(Druh::R, c.text);
        ASSERT_TRUE(h) << c.text;
        EXPECT_DOUBLE_EQ(h->realne, c.value) << c.text;
        EXPECT_EQ(h->text, c.text);
    }
    for (const char* bad : {"", "abc", "12abc", "1,5,3", "1.5.3", " 1", "1 ", "1e", "E5", "-", ",", "inf", "nan",
                            "0x10", "1e999", "+1"})
        EXPECT_FALSE(CtiRadek(Druh::R, bad)) << bad;
}

TEST(IniFormat, KindRWritesGeneralFormatWith15Digits) {
    const struct {
        double value;
        char sep;
        const char* text;
    } cases[] = {
        {0.0, ',', "0"},
        {-0.0, '.', "0"},
        {12.5, ',', "12,5"},
        {12.5, '.', "12.5"},
        {-2.5, ',', "-2,5"},
        {100, ',', "100"},
        {0.1 + 0.2, '.', "0.3"},
        {1.0 / 3.0, ',', "0,333333333333333"},
        {2.0 / 3.0, '.', "0.666666666666667"},
        {0.00001, ',', "0,00001"},
        {0.000015, '.', "0.000015"},
        {0.000001, ',', "1E-6"},
        {1.5e-7, ',', "1,5E-7"},
        {123456789012345.0, '.', "123456789012345"},
        {1234567890123456.0, ',', "1,23456789012346E15"},
        {999999999999999.9, '.', "1E15"},
        {1e20, '.', "1E20"},
        {-1e300, '.', "-1E300"},
        {std::numeric_limits<double>::infinity(), '.', "0"},
        {std::nan(""), ',', "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(PisRealneRadek(c.value, c.sep), c.text) << c.value;
}

TEST(IniFormat, RealsWrittenAndReadAgainKeepTheirText) {
    for (double v : {0.1, 1.0 / 7.0, 7860e-9, 123.456, -98765.4321, 1e-9, 3.14159265358979, 1.7e308})
        for (char sep : {'.', ','}) {
            const std::string once = PisRealneRadek(v, sep);
            auto back = CtiRealneRadek(once);
            ASSERT_TRUE(back) << once;
            EXPECT_EQ(PisRealneRadek(*back, sep), once);
            EXPECT_NEAR(*back, v, std::fabs(v) * 1e-14);
        }
}

TEST(IniFormat, ErrorNamesTheLineAndQuotesTheText) {
    EXPECT_EQ(ChybaRadku(51, Druh::I, "abc"), "Chyba v souboru Mervik.ini na řádku 51: 'abc' není platné celé číslo.");
    EXPECT_EQ(ChybaRadku(48, Druh::R, ""), "Chyba v souboru Mervik.ini na řádku 48: '' není platné reálné číslo.");
}
