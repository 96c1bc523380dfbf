// Which directory the program works in.
#pragma once

#include <string>
#include <vector>

namespace mervik::shell {

// The files that mark a directory as the program's own.
const std::vector<std::string>& SouboryProgramu();

// The current directory when it holds any of the program's files; otherwise
// the per-user directory, created and given the shipped files that are
// missing there (a file already there is never overwritten). Returns the
// directory to work in; an empty error when all went well.
struct PracovniAdresar {
    std::string path;
    std::string error;
};
PracovniAdresar UrciPracovniAdresar(const std::string& current, const std::string& perUser,
                                    const std::string& shipped);

} // namespace mervik::shell
