#include "Numbers.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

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

std::string PisCislo(double value, int decimals, int width) {
    if (decimals < 0) decimals = 0;
    if (decimals > 30) decimals = 30;
    std::string text;
    if (!std::isfinite(value)) {
        text = "0";
    } else {
        // The exact decimal expansion of a double has at most 1074 fraction
        // digits, so this is the value itself; round it by hand.
        std::vector<char> buf(1500);
        double mag = std::fabs(value);
        auto res = std::to_chars(buf.data(), buf.data() + buf.size(), mag, std::chars_format::fixed, 1100);
        std::string exact(buf.data(), res.ptr);
        size_t point = exact.find('.');
        std::string intPart = exact.substr(0, point);
        std::string frac = exact.substr(point + 1);
        std::string kept = intPart + frac.substr(0, static_cast<size_t>(decimals));
        bool roundUp = frac[static_cast<size_t>(decimals)] >= '5';
        if (roundUp) {
            int k = static_cast<int>(kept.size()) - 1;
            while (k >= 0 && kept[static_cast<size_t>(k)] == '9') kept[static_cast<size_t>(k--)] = '0';
            if (k >= 0) ++kept[static_cast<size_t>(k)];
            else kept.insert(kept.begin(), '1');
        }
        size_t intLen = kept.size() - static_cast<size_t>(decimals);
        std::string ip = kept.substr(0, intLen);
        size_t nz = ip.find_first_not_of('0');
        ip = nz == std::string::npos ? "0" : ip.substr(nz);
        text = ip;
        if (decimals > 0) text += "." + kept.substr(intLen);
        bool allZero = kept.find_first_not_of('0') == std::string::npos;
        if (std::signbit(value) && !allZero) text.insert(text.begin(), '-');
    }
    if (width > 0 && static_cast<int>(text.size()) < width)
        text.insert(0, static_cast<size_t>(width) - text.size(), ' ');
    return text;
}

double Round(double x) { return std::nearbyint(x); }

double Trunc(double x) { return std::trunc(x); }

} // namespace mervik
