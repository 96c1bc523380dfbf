#include "TextFile.h"

#include "Cp1250.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

namespace mervik {

namespace fs = std::filesystem;

TextFileResult CtiRadky(const std::string& path, std::vector<std::string>& lines) {
    lines.clear();
    std::ifstream in(path, std::ios::binary);
    if (!in) return {false, "Soubor " + path + " nelze otevřít pro čtení."};
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(Cp1250ToUtf8(line));
    }
    if (in.bad()) return {false, "Chyba při čtení souboru " + path + "."};
    return {true, {}};
}

TextFileResult PisRadky(const std::string& path, const std::vector<std::string>& lines) {
    fs::path target(path);
    fs::path dir = target.parent_path();
    std::random_device rd;
    fs::path temp = dir / (target.filename().string() + ".tmp" + std::to_string(rd() % 1000000));
    const std::string failure = "Chyba při zápisu do souboru " + path + ".";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return {false, "Soubor " + path + " nelze vytvořit."};
        for (const auto& l : lines) {
            std::string bytes = Utf8ToCp1250(l);
            out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            out.write("\r\n", 2);
        }
        out.flush();
        if (!out) {
            out.close();
            std::error_code ec;
            fs::remove(temp, ec);
            return {false, failure};
        }
    }
    std::error_code ec;
    fs::rename(temp, target, ec);
    if (ec) {
        fs::remove(temp, ec);
        return {false, failure};
    }
    return {true, {}};
}

bool SouborExistuje(const std::string& path) {
    std::error_code ec;
    return fs::exists(fs::path(path), ec);
}

} // namespace mervik
