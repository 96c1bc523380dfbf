// SPDX-License-Identifier: GPL-3.0-or-later
// Which directory the program works in, and keeping the shipped files of
// the per-user directory in step with the program.
#pragma once

#include <string>
#include <vector>

namespace mervik::shell {

// The files that mark a directory as the program's own.
const std::vector<std::string>& SouboryProgramu();

// The note in the per-user directory of what was copied there: one line per
// file, "name;checksum of the copy;checksum of the newer version offered".
inline constexpr const char* kZaznamDodanych = "Dodane.txt";
// Suffix of a newer shipped file put beside one the user has edited.
inline constexpr const char* kPriponaNove = ".novy";

// The current directory when it holds any of the program's files; otherwise
// the per-user directory, created and given the shipped files:
// - a missing file is copied;
// - a file unchanged since it was copied is replaced by a newer shipped one;
// - a file the user has edited is kept, the newer one is put beside it as
//   <name>.novy, once per shipped version, and `notice` says so.
// An empty error when all went well.
struct PracovniAdresar {
    std::string path;
    std::string error;
    std::string notice;
};
PracovniAdresar UrciPracovniAdresar(const std::string& current, const std::string& perUser,
                                    const std::string& shipped);

// The folder of the shipped files: the first of binDir/candidate that holds
// any of the program's files; the first candidate when none does.
std::string NajdiDodaneSoubory(const std::string& binDir, const std::vector<std::string>& candidates);

// Checksum of a text file's lines as the program reads them, so line ends
// and the final line end do not count. Empty when the file cannot be read.
std::string KontrolniSoucet(const std::string& path);

} // namespace mervik::shell
