// SPDX-License-Identifier: GPL-3.0-or-later
#include <unistd.h>
#include "common/core/TextFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <csignal>
#include <iterator>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace mervik;
namespace fs = std::filesystem;

namespace {
// Exercises PisRadky and CtiRadky on real files. Writing gives code page 1250 with CRLF and
// replaces the target only as a whole, so a failed save must leave the old content and no
// temporary file. Reading takes CRLF or LF, and UTF-8 when the file starts with a byte order mark.
// Tests that create files do so in a TempDir of their own and compare raw bytes through slurp, so
// a mistake shared by reader and writer cannot hide.
std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

struct TempDir {
    fs::path path;
    TempDir() {
        // The process id and the test name keep test programs running side by side apart.
        // Leftovers under the same name are removed first, because some tests count the directory
        // entries.
        path = fs::temp_directory_path() / ("mervik_tf_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(path);
        // In a parameterized test the name contains a slash, as in ReplacedFileKeepsItsMode/0, so
        // the parent directory has to be created as well.
        fs::create_directories(path);
    }
    ~TempDir() { fs::remove_all(path); }
};
} // namespace

TEST(TextFile, WritesCp1250WithCrLfAndReadsBack) {
    TempDir d;
    auto f = (d.path / "a.txt").string();
    ASSERT_TRUE(PisRadky(f, {"Zatížení", "", "x"}).ok);
    EXPECT_EQ(slurp(f), std::string("Zat\xED\x9E" "en\xED\r\n\r\nx\r\n"));
    std::vector<std::string> lines;
    ASSERT_TRUE(CtiRadky(f, lines).ok);
    EXPECT_EQ(lines, (std::vector<std::string>{"Zatížení", "", "x"}));
}

TEST(TextFile, ReadsLfAlone) {
    TempDir d;
    auto f = d.path / "b.txt";
    std::ofstream(f, std::ios::binary) << "a\nb\r\nc";
    std::vector<std::string> lines;
    ASSERT_TRUE(CtiRadky(f.string(), lines).ok);
    EXPECT_EQ(lines, (std::vector<std::string>{"a", "b", "c"}));
}

TEST(TextFile, MissingFileIsAnError) {
    // The old entry shows that a failed read empties the vector instead of leaving earlier lines
    // in it.
    std::vector<std::string> lines{"old"};
    auto r = CtiRadky("/nonexistent/dir/x.txt", lines);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.empty());
    EXPECT_TRUE(lines.empty());
}

TEST(TextFile, FailedWriteLeavesOldFile) {
    TempDir d;
    auto f = (d.path / "keep.txt").string();
    ASSERT_TRUE(PisRadky(f, {"old"}).ok);
    // a directory the program may not write into
    fs::permissions(d.path, fs::perms::owner_read | fs::perms::owner_exec);
    auto r = PisRadky(f, {"new"});
    // The rights go back before the result is looked at, because the skip leaves the test early
    // and TempDir could not delete the file from a directory closed to writing.
    fs::permissions(d.path, fs::perms::owner_all);
    if (r.ok) GTEST_SKIP() << "running with rights that ignore permissions";
    EXPECT_EQ(slurp(f), "old\r\n");
}

TEST(TextFile, FailedReplaceLeavesNoTempBehind) {
    TempDir d;
    // a directory of that name cannot be replaced by a file
    fs::create_directories(d.path / "busy.txt" / "inner");
    auto r = PisRadky((d.path / "busy.txt").string(), {"new"});
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(fs::is_directory(d.path / "busy.txt" / "inner"));
    int entries = 0;
    for ([[maybe_unused]] auto& e : fs::directory_iterator(d.path)) ++entries;
    // The one entry is busy.txt itself; a second would be a temporary file left by the failed
    // replace.
    EXPECT_EQ(entries, 1);
}

TEST(TextFile, WriteIntoMissingDirectoryFails) {
    auto r = PisRadky("/nonexistent/dir/x.txt", {"a"});
    EXPECT_FALSE(r.ok);
}

namespace {
mode_t mode(const fs::path& p) {
    struct stat st {};
    EXPECT_EQ(::stat(p.c_str(), &st), 0) << p;
    // The mask drops the file type bits, so the result compares directly with a chmod value.
    return st.st_mode & 07777;
}

int pocetSouboru(const fs::path& dir) {
    int n = 0;
    for ([[maybe_unused]] auto& e : fs::directory_iterator(dir)) ++n;
    return n;
}
} // namespace

// chmod a-w says "leave it alone", also to root, who could write it anyway.
TEST(TextFile, ReadOnlyFileIsNeitherWrittenNorReplaced) {
    TempDir d;
    const auto f = d.path / "Lana.txt";
    std::ofstream(f, std::ios::binary) << "old\r\n";
    ::chmod(f.c_str(), 0444);
    auto r = PisRadky(f.string(), {"new"});
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, "Chyba při zápisu do souboru " + f.string() + ".");
    EXPECT_EQ(slurp(f), "old\r\n");
    EXPECT_EQ(mode(f), 0444u);
    EXPECT_EQ(pocetSouboru(d.path), 1);
}

class KeptMode : public ::testing::TestWithParam<mode_t> {};

TEST_P(KeptMode, ReplacedFileKeepsItsMode) {
    TempDir d;
    const auto f = d.path / "Mervik.ini";
    std::ofstream(f, std::ios::binary) << "old\r\n";
    ASSERT_EQ(::chmod(f.c_str(), GetParam()), 0);
    ASSERT_TRUE(PisRadky(f.string(), {"new"}).ok);
    EXPECT_EQ(slurp(f), "new\r\n");
    EXPECT_EQ(mode(f), GetParam());
}

// 0666 and 0602 lie outside the usual umask, so they show the mode is set, not masked.
INSTANTIATE_TEST_SUITE_P(Modes, KeptMode, ::testing::Values(0600, 0640, 0644, 0666, 0602, 0755));

TEST(TextFile, NewFileFollowsTheUmask) {
    TempDir d;
    // A new file gets 0666 without the bits of 027, which is 0640. The umask belongs to the whole
    // process, so it is put back before an assertion can end the test.
    const mode_t old = ::umask(027);
    auto r = PisRadky((d.path / "new.txt").string(), {"x"});
    ::umask(old);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(mode(d.path / "new.txt"), 0640u);
}

TEST(TextFile, TempFilesLeftByAKilledSaveGoAtTheNextSaveOfThatFile) {
    TempDir d;
    const auto f = d.path / "Mervik.ini";
    std::ofstream(d.path / ".Mervik.ini.aB3xY9.tmp") << "half";
    std::ofstream(d.path / "victim") << "keep";
    // A link with a temporary file's name must be removed as a link: the file it points to keeps
    // its content.
    fs::create_symlink(d.path / "victim", d.path / ".Mervik.ini.Zz0000.tmp");
    // not ours or not for this file: they stay
    const char* stay[] = {".Lana.txt.aB3xY9.tmp", ".Mervik.ini.aB3x.tmp", "Mervik.ini.tmp123456", ".Mervik.ini.aB3xY9.bak"};
    for (const char* s : stay) std::ofstream(d.path / s) << "x";
    ASSERT_TRUE(PisRadky(f.string(), {"new"}).ok);
    // symlink_status looks at the entry itself, so a link that is still there would be seen
    // whatever its target.
    EXPECT_FALSE(fs::exists(fs::symlink_status(d.path / ".Mervik.ini.aB3xY9.tmp")));
    EXPECT_FALSE(fs::exists(fs::symlink_status(d.path / ".Mervik.ini.Zz0000.tmp")));
    EXPECT_EQ(slurp(d.path / "victim"), "keep");
    for (const char* s : stay) EXPECT_TRUE(fs::exists(d.path / s)) << s;
    EXPECT_EQ(slurp(f), "new\r\n");
    EXPECT_EQ(pocetSouboru(d.path), 2 + static_cast<int>(std::size(stay)));
}

// The pattern is a dot, the file's name, a dot, exactly six letters or digits and ".tmp". Anything
// else belongs to someone else and must not match, since matching files are deleted at the next
// save.
TEST(TextFile, TempNamePattern) {
    const struct {
        const char* name;
        bool ours;
    } cases[] = {{".a.txt.abc123.tmp", true}, {".a.txt.ABCxyz.tmp", true},   {".a.txt.abc12.tmp", false},
                 {".a.txt.abc1234.tmp", false}, {".a.txt.abc-12.tmp", false}, {"a.txt.abc123.tmp", false},
                 {".b.txt.abc123.tmp", false}, {".a.txt.abc123.tmq", false},  {".a.txtXabc123.tmp", false},
                 {"", false}};
    for (const auto& c : cases) EXPECT_EQ(JeDocasnySoubor(c.name, "a.txt"), c.ours) << c.name;
}

TEST(TextFile, FailedWriteLeavesNoTempAndTheOldFile) {
    TempDir d;
    const auto f = d.path / "Retez.txt";
    ASSERT_TRUE(PisRadky(f.string(), {"old"}).ok);
    // Going over the file size limit raises SIGXFSZ, which by default ends the process. Ignored,
    // it lets the write return an error that PisRadky can report.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    // Only the soft limit is lowered, so it can be raised again afterwards. The 50 lines of 20
    // characters plus CRLF make 1100 bytes, well over 100.
    small.rlim_cur = 100;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    auto r = PisRadky(f.string(), std::vector<std::string>(50, "a line of the report"));
    setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(slurp(f), "old\r\n");
    EXPECT_EQ(pocetSouboru(d.path), 1);
}

TEST(TextFile, ByteOrderMarkMeansUtf8) {
    TempDir d;
    const auto f = d.path / "Material.txt";
    std::ofstream(f, std::ios::binary) << "\xEF\xBB\xBFHlin\xC3\xADk\r\n2700\r\n\xC5\xBD" "elezo \xE2\x82\xAC\r\nbad \xC3\r\n";
    std::vector<std::string> lines;
    ASSERT_TRUE(CtiRadky(f.string(), lines).ok);
    EXPECT_EQ(lines, (std::vector<std::string>{"Hliník", "2700", "Železo €", "bad \xEF\xBF\xBD"}));
    // what the program writes stays code page 1250, without the mark
    ASSERT_TRUE(PisRadky(f.string(), lines).ok);
    // The cut sequence was read as the replacement character, which has no byte in code page 1250
    // and so is written as a question mark.
    EXPECT_EQ(slurp(f), "Hlin\xEDk\r\n2700\r\n\x8E" "elezo \x80\r\nbad ?\r\n");
}

TEST(TextFile, MarkBytesWithoutTheMarkStayCodePage1250) {
    TempDir d;
    const auto f = d.path / "a.txt";
    std::ofstream(f, std::ios::binary) << "x\xEF\xBB\xBF\r\n";
    std::vector<std::string> lines;
    ASSERT_TRUE(CtiRadky(f.string(), lines).ok);
    EXPECT_EQ(lines, std::vector<std::string>{"xď»ż"});
}

// A last line without a line end still counts as a line and sets bezKonceRadku. An empty file, or
// one holding just the mark, has no lines and nothing cut.
TEST(TextFile, TellsWhenTheLastLineHasNoLineEnd) {
    TempDir d;
    const auto f = d.path / "a.txt";
    const struct {
        const char* bytes;
        size_t lines;
        bool cut;
    } cases[] = {{"a\r\nb\r\n", 2, false}, {"a\r\n78", 2, true}, {"a\n", 1, false},
                 {"", 0, false},          {"\xEF\xBB\xBF", 0, false}, {"\xEF\xBB\xBFx", 1, true}};
    for (const auto& c : cases) {
        std::ofstream(f, std::ios::binary | std::ios::trunc) << c.bytes;
        std::vector<std::string> lines;
        auto r = CtiRadky(f.string(), lines);
        ASSERT_TRUE(r.ok);
        EXPECT_EQ(lines.size(), c.lines) << c.bytes;
        EXPECT_EQ(r.bezKonceRadku, c.cut) << c.bytes;
    }
}

// On Linux a directory can be opened for reading and fails only at the read itself, so checking
// the open alone would not notice it.
TEST(TextFile, DirectoryIsAReadError) {
    TempDir d;
    std::vector<std::string> lines{"old"};
    auto r = CtiRadky(d.path.string(), lines);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.empty());
    EXPECT_TRUE(lines.empty());
}
