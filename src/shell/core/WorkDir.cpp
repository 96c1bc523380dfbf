#include "WorkDir.h"

#include <filesystem>
#include <system_error>

namespace mervik::shell {

namespace fs = std::filesystem;

const std::vector<std::string>& SouboryProgramu() {
    static const std::vector<std::string> files{"Mervik.ini", "Material.txt", "Profily.txt", "Prudraty.txt",
                                                "Mervik2.hlp"};
    return files;
}

PracovniAdresar UrciPracovniAdresar(const std::string& current, const std::string& perUser,
                                    const std::string& shipped) {
    std::error_code ec;
    for (const auto& f : SouboryProgramu())
        if (fs::exists(fs::path(current) / f, ec)) return {current, {}};

    fs::create_directories(perUser, ec);
    if (ec) return {current, "Adresář " + perUser + " nelze vytvořit."};
    std::string error;
    for (const auto& f : SouboryProgramu()) {
        fs::path from = fs::path(shipped) / f;
        fs::path to = fs::path(perUser) / f;
        if (!fs::exists(from, ec) || fs::exists(to, ec)) continue;
        fs::copy_file(from, to, fs::copy_options::skip_existing, ec);
        if (ec) error = "Soubor " + f + " nelze zkopírovat do " + perUser + ".";
    }
    return {perUser, error};
}

} // namespace mervik::shell
