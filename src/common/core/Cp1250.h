// SPDX-License-Identifier: GPL-3.0-or-later
// Code page 1250 at the file boundary; UTF-8 everywhere inside.
#pragma once

#include <string>
#include <string_view>

namespace mervik {

std::string Cp1250ToUtf8(std::string_view bytes);
// Characters without a place in code page 1250 become '?'.
std::string Utf8ToCp1250(std::string_view text);

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

// Length in characters, not bytes: "Zatížení" is 8.
size_t DelkaZnaku(std::string_view utf8);

} // namespace mervik
