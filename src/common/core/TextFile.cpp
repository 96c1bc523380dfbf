// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextFile.h"

#include "Cp1250.h"

#include <cerrno>
#include <filesystem>
#include <random>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mervik {

namespace fs = std::filesystem;

namespace {

// Reads whole files into bytes or UTF-8 lines, and writes them by replacement. Saving goes through
// a temporary file in the target's own directory, which is filled, flushed and then renamed over
// the target, so a failed write leaves the old content in place. The temporary name has a fixed
// pattern that the generator and the matcher share; each save uses the matcher first to clear
// leftovers. Failures come back as a result with a message for the user.
constexpr std::string_view kBom = "\xEF\xBB\xBF";
constexpr std::string_view kPripona = ".tmp";
constexpr size_t kDelkaNahody = 6;

bool alnum(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Temporary files are hidden: ".<name>.<6 letters or digits>.tmp".
std::string docasneJmeno(const std::string& name, std::mt19937& rng) {
    static constexpr char znaky[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    // Inclusive bounds: sizeof is 63 with the terminating NUL, so the last index is 61, the digit
    // 9.
    std::uniform_int_distribution<size_t> pick(0, sizeof znaky - 2);
    std::string s = "." + name + ".";
    for (size_t i = 0; i < kDelkaNahody; ++i) s += znaky[pick(rng)];
    return s + std::string(kPripona);
}

// Whether this user may write the file. Root may write anything, but a file
// without a single write bit has been made read-only on purpose.
bool smiZapsat(const std::string& path, const struct stat& st) {
    // Replacing a file by rename needs write permission on the directory only, so the file's own
    // permission has to be asked for here. AT_EACCESS tests the effective user, the one the writes
    // run as.
    if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) return false;
    return ::geteuid() != 0 || (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
}

// What a killed save left behind: our pattern, our own, never followed.
void odstranStare(const fs::path& dir, const std::string& name) {
    std::error_code ec;
    fs::directory_iterator it(dir.empty() ? fs::path(".") : dir, ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const fs::path p = it->path();
        if (!JeDocasnySoubor(p.filename().string(), name)) continue;
        struct stat st {};
        // lstat looks at the entry itself, so a symbolic link is judged and removed as a link and
        // its target stays untouched.
        if (::lstat(p.c_str(), &st) != 0 || st.st_uid != ::geteuid()) continue;
        if (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)) ::unlink(p.c_str());
    }
}

// One write may take only part of the data, so it repeats with the remainder; an interrupted call
// is retried, any other error ends it.
bool zapisVse(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

} // namespace

// Must accept exactly what docasneJmeno builds. For "a.txt" the prefix ".a.txt." is 7 long, so a
// match has 7 + 6 + 4 = 17 characters; checking the length first keeps the indexing below in
// range.
bool JeDocasnySoubor(std::string_view name, std::string_view targetName) {
    const size_t pred = 1 + targetName.size() + 1;
    if (name.size() != pred + kDelkaNahody + kPripona.size()) return false;
    if (name[0] != '.' || name.substr(1, targetName.size()) != targetName || name[pred - 1] != '.') return false;
    for (char c : name.substr(pred, kDelkaNahody))
        if (!alnum(c)) return false;
    return name.substr(pred + kDelkaNahody) == kPripona;
}

TextFileResult CtiBajty(const std::string& path, std::string& bytes) {
    bytes.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return {false, "Soubor " + path + " nelze otevřít pro čtení."};
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n == 0) break;
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) { // a directory, too
            ::close(fd);
            // A failed read hands over nothing, not the part read so far.
            bytes.clear();
            return {false, "Chyba při čtení souboru " + path + "."};
        }
        bytes.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    return {true, {}};
}

TextFileResult CtiRadky(const std::string& path, std::vector<std::string>& lines) {
    lines.clear();
    std::string bytes;
    TextFileResult r = CtiBajty(path, bytes);
    if (!r.ok) return r;
    std::string_view rest(bytes);
    // The byte order mark decides the encoding: with it the lines are UTF-8, without it code page
    // 1250.
    const bool utf8 = rest.substr(0, kBom.size()) == kBom;
    if (utf8) rest.remove_prefix(kBom.size());
    while (!rest.empty()) {
        const size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        // Set only when text follows the last newline: "a\nb" sets it, while "a\n" and an empty
        // file do not.
        if (end == std::string_view::npos) r.bezKonceRadku = true;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // bad sequences become U+FFFD, so the text inside stays valid UTF-8
        lines.push_back(utf8 ? EncodeUtf8(DecodeUtf8(line)) : Cp1250ToUtf8(line));
    }
    return r;
}

// Ends every line, the last too, with CR LF, and writes code page 1250 without a mark, which
// CtiRadky reads back as such.
TextFileResult PisRadky(const std::string& path, const std::vector<std::string>& lines) {
    std::string bytes;
    for (const auto& l : lines) {
        bytes += Utf8ToCp1250(l);
        bytes += "\r\n";
    }
    return PisBajty(path, bytes);
}

TextFileResult PisBajty(const std::string& path, std::string_view bytes) {
    const std::string failure = "Chyba při zápisu do souboru " + path + ".";
    const fs::path target(path);
    const std::string name = target.filename().string();
    if (name.empty()) return {false, failure};
    const fs::path dir = target.parent_path();

    struct stat st {};
    const bool exists = ::stat(path.c_str(), &st) == 0;
    // An existing target must be a regular file; a directory or device would otherwise be a
    // candidate for replacement.
    if (exists && (!S_ISREG(st.st_mode) || !smiZapsat(path, st))) return {false, failure};

    odstranStare(dir, name);

    // O_EXCL with O_NOFOLLOW: a name planted by someone else is never opened
    std::random_device rd;
    std::mt19937 rng(rd());
    fs::path temp;
    int fd = -1;
    for (int pokus = 0; pokus < 100 && fd < 0; ++pokus) {
        temp = dir / docasneJmeno(name, rng);
        // While the content of an existing file is being copied in, only the owner can open the
        // copy; its real mode follows below. A new file gets 0666 less the umask.
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, exists ? 0600 : 0666);
        // Only a name collision is worth another random name; other errors would repeat.
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) return {false, exists ? failure : "Soubor " + path + " nelze vytvořit."};

    bool ok = true;
    if (exists) {
        // Only root may give the file back to its owner; where that fails
        // the file is ours. The mode comes after, as chown clears set-id bits.
        if (st.st_uid != ::geteuid() || st.st_gid != ::getegid())
            if (::fchown(fd, st.st_uid, st.st_gid) != 0) errno = 0;
        ok = ::fchmod(fd, st.st_mode & 07777) == 0;
    }
    // The data must reach the disk before the rename, or a crash could leave the new name on an
    // incomplete file.
    ok = ok && zapisVse(fd, bytes) && ::fsync(fd) == 0;
    // close stands first so that the descriptor is released even after a failure; its own error
    // counts as a failed save.
    ok = (::close(fd) == 0) && ok;
    if (!ok || ::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        return {false, failure};
    }
    return {true, {}};
}

// An error during the query, such as an unreadable parent directory, reads as false instead of
// throwing.
bool SouborExistuje(const std::string& path) {
    std::error_code ec;
    return fs::exists(fs::path(path), ec);
}

} // namespace mervik
