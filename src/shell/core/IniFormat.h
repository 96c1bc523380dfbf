// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file Mervik.ini: one value per line in a fixed order. Nothing
// in the file names a value, so the table below is the format.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mervik::shell {

inline constexpr const char* kSouborNastaveni = "Mervik.ini";
inline constexpr const char* kHlavickaNastaveni = "Inicializační soubor Mervik V 2.0";
// The header and 162 value lines.
inline constexpr int kPocetRadkuNastaveni = 163;

// N: whole number, read leniently. S: whole number, read strictly.
// I: index of a radio group's selected item, read strictly.
// T: text, verbatim. R: real, read strictly.
enum class Druh { N, S, I, T, R };

struct RadekNastaveni {
    int radek;
    Druh druh;
    // nullptr: the line is not reset and keeps what its control holds. Lines
    // 2 and 3 have none either: they follow the main window, which the reset
    // moves to 0,0.
    const char* vychozi;
};

// Value lines 2 to 163, in file order.
const std::vector<RadekNastaveni>& TabulkaNastaveni();
// One value line, 2 to 163.
const RadekNastaveni& Radek(int radek);

// A value line as read.
struct HodnotaRadku {
    std::string text;   // T and R: the line itself; N, S, I: the number as it is written
    long long cele = 0; // N, S, I
    double realne = 0;  // R; the whole number for N, S, I
};

// Reads a line of the given kind; nothing when a line of kind S, I or R
// does not hold a number.
std::optional<HodnotaRadku> CtiRadek(Druh druh, std::string_view text);

// Kind S and I: a whole number in decimal, nothing else.
std::optional<long long> CtiCeleRadek(std::string_view text);
// Kind R: sign, digits with "." or "," as the decimal separator (a file
// written under another locale still loads), optional exponent; nothing else.
std::optional<double> CtiRealneRadek(std::string_view text);

std::string PisCeleRadek(long long value);
// General format with up to 15 significant digits and the given decimal
// separator: fixed point from 0.00001 up to 15 whole digits, otherwise
// "1,5E-7" style; no trailing zeros, 0 is "0". Infinity and NaN write "0".
std::string PisRealneRadek(double value, char separator);

// The message for a line that stops the load: its number and its text.
std::string ChybaRadku(int radek, Druh druh, std::string_view text);

} // namespace mervik::shell
