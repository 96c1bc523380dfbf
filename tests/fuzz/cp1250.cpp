// SPDX-License-Identifier: GPL-3.0-or-later
// Code page 1250 and UTF-8: every byte one character, and back again.
#include "Fuzz.h"

#include "common/core/Cp1250.h"

using namespace mervik;

namespace {
// The five bytes code page 1250 leaves unused.
bool nepouzity(unsigned char b) { return b == 0x81 || b == 0x83 || b == 0x88 || b == 0x90 || b == 0x98; }
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes = fuzz::Text(data, size);

    // as a file's bytes
    const std::string utf8 = Cp1250ToUtf8(bytes);
    const std::u32string znaky = DecodeUtf8(utf8);
    OCEKAVEJ(znaky.size() == size);
    OCEKAVEJ(EncodeUtf8(znaky) == utf8);
    OCEKAVEJ(DelkaZnaku(utf8) == size);
    const std::string zpet = Utf8ToCp1250(utf8);
    OCEKAVEJ(zpet.size() == size);
    for (size_t i = 0; i < size; ++i) OCEKAVEJ(zpet[i] == (nepouzity(data[i]) ? '?' : bytes[i]));

    // as text inside the program, valid or not
    const std::u32string d = DecodeUtf8(bytes);
    OCEKAVEJ(d.size() <= size);
    OCEKAVEJ(DecodeUtf8(EncodeUtf8(d)) == d);
    OCEKAVEJ(DelkaZnaku(bytes) == d.size());
    OCEKAVEJ(Utf8ToCp1250(bytes).size() == d.size());
    return 0;
}
