// SPDX-License-Identifier: GPL-3.0-or-later
#include "Numbers.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace mervik {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Length of the number at the start of s (after blanks are skipped by the caller).
size_t numberLength(std::string_view s) {
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t intStart = i;
    while (i < s.size() && isDigit(s[i])) ++i;
    size_t intDigits = i - intStart;
    size_t fracDigits = 0;
    if (i < s.size() && s[i] == '.') {
        size_t j = i + 1;
        while (j < s.size() && isDigit(s[j])) ++j;
        fracDigits = j - (i + 1);
        if (fracDigits > 0 || intDigits > 0) i = j;
    }
    if (intDigits == 0 && fracDigits == 0) return 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        size_t expStart = j;
        while (j < s.size() && isDigit(s[j])) ++j;
        if (j > expStart) i = j;
    }
    return i;
}

std::string_view skipBlanks(std::string_view s) {
    size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    return s.substr(i);
}

} // namespace

bool ZacinaCislem(std::string_view text) { return numberLength(skipBlanks(text)) > 0; }

double CtiCislo(std::string_view text) {
    std::string_view s = skipBlanks(text);
    size_t len = numberLength(s);
    if (len == 0) return 0.0;
    std::string_view num = s.substr(0, len);
    bool negative = false;
    if (num.front() == '+' || num.front() == '-') {
        negative = num.front() == '-';
        num.remove_prefix(1);
    }
    // from_chars does not take ".5" or "12." in every form; spell it out.
    std::string buf;
    buf.reserve(num.size() + 2);
    if (num.front() == '.') buf.push_back('0');
    buf.append(num);
    double value = 0.0;
    auto res = std::from_chars(buf.data(), buf.data() + buf.size(), value);
    if (res.ec != std::errc() || !std::isfinite(value)) return 0.0;
    return negative ? -value : value;
}

long long CtiCele(std::string_view text) {
    std::string_view s = skipBlanks(text);
    size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    size_t start = i;
    while (i < s.size() && isDigit(s[i])) ++i;
    if (i == start) return 0;
    unsigned long long v = 0;
    auto res = std::from_chars(s.data() + start, s.data() + i, v);
    if (res.ec != std::errc()) return 0;
    const unsigned long long maxPos = std::numeric_limits<long long>::max();
    if (!negative && v > maxPos) return 0;
    if (negative && v > maxPos + 1) return 0;
    if (negative) return v == maxPos + 1 ? std::numeric_limits<long long>::min() : -static_cast<long long>(v);
    return static_cast<long long>(v);
}

bool CtiCeleStriktne(std::string_view text, long long& out) {
    if (text.empty()) return false;
    const char* b = text.data();
    const char* e = b + text.size();
    if (*b == '+') return false;
    auto res = std::from_chars(b, e, out);
    return res.ec == std::errc() && res.ptr == e;
}

namespace {

// True when value lies exactly halfway between two neighbours with the
// given decimals: value * 10^decimals has the fraction .5, which for a
// binary number means odd * 2^-(decimals + 1).
bool presnaPulka(double mag, int decimals) {
    if (mag == 0) return false;
    int exp = 0;
    const double frac = std::frexp(mag, &exp);
    auto m = static_cast<std::uint64_t>(std::ldexp(frac, 53));
    int e = exp - 53;
    const int tz = std::countr_zero(m);
    m >>= tz;
    e += tz;
    return e == -(decimals + 1);
}

} // namespace

std::string PisCislo(double value, int decimals, int width) {
    if (decimals < 0) decimals = 0;
    if (decimals > 30) decimals = 30;
    // the longest text: 309 whole digits, the point, 31 decimals, the sign
    char buf[400];
    char* const digits = buf + 1;
    char* end = digits;
    bool negative = false;
    if (!std::isfinite(value)) {
        *end++ = '0';
    } else {
        const double mag = std::fabs(value);
        // to_chars gives the exactly rounded text; only an exact half is
        // left to this side: it goes away from zero, whatever the library
        // does with ties. Such a value has exactly one more decimal, a 5.
        if (!presnaPulka(mag, decimals)) {
            end = std::to_chars(digits, buf + sizeof buf, mag, std::chars_format::fixed, decimals).ptr;
        } else {
            end = std::to_chars(digits, buf + sizeof buf, mag, std::chars_format::fixed, decimals + 1).ptr;
            --end; // the 5
            if (decimals == 0) --end; // and the point before it
            char* k = end - 1;
            for (; k >= digits; --k) {
                if (*k == '.') continue;
                if (*k != '9') {
                    ++*k;
                    break;
                }
                *k = '0';
            }
            if (k < digits) {
                std::memmove(digits + 1, digits, static_cast<size_t>(end - digits));
                *digits = '1';
                ++end;
            }
        }
        if (std::signbit(value))
            for (const char* c = digits; c < end; ++c)
                if (*c != '0' && *c != '.') {
                    negative = true;
                    break;
                }
    }
    char* begin = digits;
    if (negative) *--begin = '-';
    const auto length = static_cast<size_t>(end - begin);
    if (width > 0 && length < static_cast<size_t>(width)) {
        std::string text(static_cast<size_t>(width) - length, ' ');
        text.append(begin, length);
        return text;
    }
    return std::string(begin, length);
}

double Round(double x) { return std::nearbyint(x); }

double Trunc(double x) { return std::trunc(x); }

bool VejdeSe(double value) { return std::isfinite(value) && std::fabs(value) < kNejvetsiHodnota; }

} // namespace mervik
