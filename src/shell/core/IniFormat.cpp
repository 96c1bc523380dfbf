// SPDX-License-Identifier: GPL-3.0-or-later
#include "IniFormat.h"

#include "common/core/Numbers.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <stdexcept>

namespace mervik::shell {

namespace {

// Consecutive lines of one kind, from the first line on.
struct Skupina {
    // Must be the next free line number; sestav checks it against the entries already added.
    int prvni;
    Druh druh;
    std::initializer_list<const char*> vychozi;
};

// Holds the place of a line without a default. Dropping the entry instead would move every later
// line of its group up by one.
constexpr const char* kBez = nullptr;

std::vector<RadekNastaveni> sestav() {
    const Skupina skupiny[] = {
        // shell: calculator position, reminder, printer font, pictures
        {2, Druh::N, {kBez, kBez, "0", "9", "238"}},
        {7, Druh::T, {"Courier New"}},
        {8, Druh::N, {"0"}},
        // weight calculator and its dialogs
        {9, Druh::T, {"100"}},
        {10, Druh::N, {"1"}},
        {11, Druh::T, {"10", "100", "10", "100", "1", "10", "10", "10"}},
        {19, Druh::N, {"7860"}},
        {20, Druh::T, {"Ocel"}},
        // sheet-metal dialogs: L, U, C profile, general bend
        {21, Druh::T, {"100", "100", "1", "1"}},
        {25, Druh::T, {"100", "100", "100", "1", "1", "1"}},
        {31, Druh::T, {"10", "100", "100", "100", "10", "1", "1", "1", "1", "1"}},
        {41, Druh::T, {"1", "1", "45", "100", "100", "100", "100"}},
        // weight memory, drawing scale
        {48, Druh::R, {"0"}},
        {49, Druh::T, {"1", "1"}},
        // chain drives
        {51, Druh::I, {"0"}},
        {52, Druh::T, {"100", "25", "20", "80", "4", "1000", "1", "12 B", "1.25", "19.05", "89", "30", "28.3", "1.108",
                       "2", "0.73", "1", "1", "1.042", "1.101"}},
        // wire ropes
        {72, Druh::I, {"0", "0", "0", "1", "0"}},
        {77, Druh::T, {"1000", "100", "100", "1", "4"}},
        // tube limits
        {82, Druh::T, {"100", "10"}},
        // springs: compression
        {84, Druh::T, {"3", "600", "351.2", "350", "120", "230", "70", "76", "64", "6", "11.667", "14.65",
                       kBez, kBez, kBez, kBez, "2", "2", "0.80"}},
        {103, Druh::S, {"0"}},
        {104, Druh::I, {"0"}},
        {105, Druh::S, {"0"}},
        // springs: tension
        {106, Druh::T, {"10", "250", "320", "330", "570", "240", "46.45", "50", "42.9", "3.55", "13.085", "15.55",
                        kBez, kBez, kBez, kBez, "0.92", "1.07"}},
        {124, Druh::I, {"1"}},
        {125, Druh::S, {"2", "0"}},
        // springs: tension with preload
        {127, Druh::T, {"20", "30", "270", "160", "170", "410", "240", "46.45", "50", "42.9", "3.55", "13.085", "17",
                        kBez, kBez, kBez, kBez, "0.92"}},
        {145, Druh::I, {"1"}},
        {146, Druh::S, {"2", "0"}},
        // V-belt drives
        {148, Druh::I, {"0", "0", "0", "0", "1", "0"}},
        {154, Druh::S, {"2"}},
        {155, Druh::T, {"1450", "1035", "160", "224", "1.4", "500", "6", "1.1", "2"}},
    };
    std::vector<RadekNastaveni> t;
    for (const auto& s : skupiny) {
        // After the first group t holds 5 entries, so the next must start at 5 + 2 = 7. A value
        // too many or too few in a group throws here rather than silently shifting the meaning of
        // every later line.
        if (s.prvni != static_cast<int>(t.size()) + 2) throw std::logic_error("settings table out of order");
        int radek = s.prvni;
        for (const char* v : s.vychozi) t.push_back({radek++, s.druh, v});
    }
    // The check in the loop cannot see the length of the last group. That one starts at 155 with
    // nine values and ends at 163, giving 162 entries in all.
    if (t.size() != kPocetRadkuNastaveni - 1) throw std::logic_error("settings table incomplete");
    return t;
}

bool cislice(char c) { return c >= '0' && c <= '9'; }

} // namespace

// Built on the first call and kept until the program ends, so references into it stay valid. The
// checks in sestav throw from that first call.
const std::vector<RadekNastaveni>& TabulkaNastaveni() {
    static const std::vector<RadekNastaveni> t = sestav();
    return t;
}

const RadekNastaveni& Radek(int radek) {
    if (radek < 2 || radek > kPocetRadkuNastaveni) throw std::out_of_range("no such settings line");
    return TabulkaNastaveni()[static_cast<size_t>(radek - 2)];
}

std::optional<long long> CtiCeleRadek(std::string_view text) {
    long long v = 0;
    if (!CtiCeleStriktne(text, v)) return std::nullopt;
    return v;
}

std::optional<double> CtiRealneRadek(std::string_view text) {
    // check the shape first: from_chars would also take "inf", "nan" and hex
    std::string s(text);
    size_t i = 0;
    if (i < s.size() && s[i] == '-') ++i;
    // Counts digits on both sides of the separator, so "5." and ",5" pass while "-" and "." are
    // refused.
    size_t digits = 0;
    while (i < s.size() && cislice(s[i])) ++i, ++digits;
    if (i < s.size() && (s[i] == '.' || s[i] == ',')) {
        // from_chars knows only the point, whatever the locale, so a comma is replaced in the
        // local copy.
        s[i] = '.';
        ++i;
        while (i < s.size() && cislice(s[i])) ++i, ++digits;
    }
    if (digits == 0) return std::nullopt;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        size_t exp = 0;
        while (i < s.size() && cislice(s[i])) ++i, ++exp;
        // An exponent mark needs at least one digit after it: "1e" and "1e+" are refused.
        if (exp == 0) return std::nullopt;
    }
    if (i != s.size()) return std::nullopt;
    double v = 0;
    auto res = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
    // A well-formed number can still be out of range: "1e999" gets this far and is refused here.
    if (res.ec != std::errc() || res.ptr != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<HodnotaRadku> CtiRadek(Druh druh, std::string_view text) {
    HodnotaRadku h;
    switch (druh) {
    case Druh::T:
        h.text = std::string(text);
        return h;
    case Druh::N:
        // Kind N has no failing path, which is why InicialLoad can dereference its result without
        // a check.
        h.cele = CtiCele(text);
        break;
    case Druh::S:
    case Druh::I: {
        auto v = CtiCeleRadek(text);
        if (!v) return std::nullopt;
        h.cele = *v;
        break;
    }
    case Druh::R: {
        auto v = CtiRealneRadek(text);
        if (!v) return std::nullopt;
        h.realne = *v;
        // The text stays exactly as read, so prirad can pass "1,50" on with its trailing zero. The
        // whole-number field stays 0 for this kind.
        h.text = std::string(text);
        return h;
    }
    }
    h.text = PisCeleRadek(h.cele);
    h.realne = static_cast<double>(h.cele);
    return h;
}

std::string PisCeleRadek(long long value) { return std::to_string(value); }

std::string PisRealneRadek(double value, char separator) {
    // Negative zero also compares equal to 0, so it is written without a sign.
    if (!std::isfinite(value) || value == 0) return "0";
    // 15 significant digits: d.dddddddddddddde±x
    char buf[64];
    // One digit before the point and 14 after it make the 15. The sign is left out so that the
    // digits start at index 0: 12.5 gives "1.25000000000000e+01".
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14);
    std::string sci(buf, res.ptr);
    const size_t e = sci.find('e');
    // Skips the point at index 1. For 12.5 this leaves "125" once the zeros are dropped, with
    // exponent 1.
    std::string digits = sci.substr(0, 1) + sci.substr(2, e - 2);
    const int exponent = std::atoi(sci.c_str() + e + 1);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string out = value < 0 ? "-" : "";
    // 0.00001 has exponent -5 and stays in fixed point; 1e15 would need 16 whole digits and
    // becomes "1E15".
    if (exponent < -5 || exponent >= 15) {
        out += digits[0];
        if (digits.size() > 1) out += separator + digits.substr(1);
        out += 'E' + std::to_string(exponent);
    } else if (exponent < 0) {
        out += '0';
        out += separator;
        // For 0.00125 the exponent is -3, so two zeros go before "125".
        out += std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    } else {
        // 12.5 has two whole digits and splits into "12" and "5". 1200 has digits "12" but four
        // whole places, so two zeros are added back and no separator is written.
        const auto whole = static_cast<size_t>(exponent) + 1;
        if (digits.size() <= whole) {
            out += digits + std::string(whole - digits.size(), '0');
        } else {
            out += digits.substr(0, whole);
            out += separator;
            out += digits.substr(whole);
        }
    }
    return out;
}

std::string ChybaRadku(int radek, Druh druh, std::string_view text) {
    const char* co = druh == Druh::R ? "platné reálné číslo" : "platné celé číslo";
    return "Chyba v souboru " + std::string(kSouborNastaveni) + " na řádku " + std::to_string(radek) + ": '" +
           std::string(text) + "' není " + co + ".";
}

} // namespace mervik::shell
