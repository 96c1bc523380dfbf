// SPDX-License-Identifier: GPL-3.0-or-later
// Shared by the fuzz targets: a check that stops the run, and a file for the
// readers that take a path.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <unistd.h>

// A property that must hold for every input; a broken one is a crash to the fuzzer.
#define OCEKAVEJ(c)                                                                        \
    do {                                                                                   \
        if (!(c)) {                                                                        \
            std::fprintf(stderr, "%s:%d: neplatí: %s\n", __FILE__, __LINE__, #c);          \
            std::abort();                                                                  \
        }                                                                                  \
    } while (0)

namespace mervik::fuzz {

inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// One file per process and target under its own name (the readers' messages
// name it), rewritten for each input, removed at exit.
class Soubor {
public:
    explicit Soubor(const std::string& jmeno)
        : adresar_(std::filesystem::temp_directory_path() /
                   ("mervik_fuzz_" + std::to_string(::getpid()) + "_" + jmeno)),
          cesta_((adresar_ / jmeno).string()) {
        std::filesystem::create_directories(adresar_);
    }
    ~Soubor() {
        std::error_code ec;
        std::filesystem::remove_all(adresar_, ec);
    }
    const std::string& Zapis(std::string_view bytes) {
        std::ofstream out(cesta_, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        OCEKAVEJ(out.good());
        return cesta_;
    }

private:
    std::filesystem::path adresar_;
    std::string cesta_;
};

} // namespace mervik::fuzz
