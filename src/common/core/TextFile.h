// Plain-text files of the program: code page 1250 on disk, CR LF line ends.
#pragma once

#include <string>
#include <vector>

namespace mervik {

struct TextFileResult {
    bool ok = false;
    std::string error; // Czech, for the message box
};

// Reads every line, converted to UTF-8. Accepts CR LF and LF alone.
TextFileResult CtiRadky(const std::string& path, std::vector<std::string>& lines);

// Writes the lines in code page 1250, each ended by CR LF. The text goes to
// a temporary file beside the target first and replaces it only when it is
// complete, so a failed write leaves the old file as it was.
TextFileResult PisRadky(const std::string& path, const std::vector<std::string>& lines);

bool SouborExistuje(const std::string& path);

} // namespace mervik
