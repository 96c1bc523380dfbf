// SPDX-License-Identifier: GPL-3.0-or-later
// Plain-text files of the program: code page 1250 on disk, CR LF line ends.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mervik {

struct TextFileResult {
    bool ok = false;
    std::string error; // Czech, for the message box
    // Reading only: the last line has no line end. Everything the program
    // writes ends its lines, so such a file may have been cut in that line.
    bool bezKonceRadku = false;
};

// Reads every line, converted to UTF-8. Accepts CR LF and LF alone. A file
// that starts with the UTF-8 byte-order mark, as modern editors write it,
// is read as UTF-8 instead of code page 1250.
TextFileResult CtiRadky(const std::string& path, std::vector<std::string>& lines);

// The file's bytes as they are.
TextFileResult CtiBajty(const std::string& path, std::string& bytes);

// Writes the lines in code page 1250, each ended by CR LF (see PisBajty).
TextFileResult PisRadky(const std::string& path, const std::vector<std::string>& lines);

// Writes the bytes as they are. They go to a temporary file of its own,
// created exclusively beside the target, and replace the target only when
// complete, so a failed write leaves the old file as it was. A target that
// may not be written is left alone and reported; a replaced one keeps its
// mode. Temporary files of this target left by a save that was killed are
// removed first.
TextFileResult PisBajty(const std::string& path, std::string_view bytes);

// Whether a name in the target's directory is one of our temporary files
// for that target.
bool JeDocasnySoubor(std::string_view name, std::string_view targetName);

bool SouborExistuje(const std::string& path);

} // namespace mervik
