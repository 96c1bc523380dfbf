#include <unistd.h>
#include "common/core/TextFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace mervik;
namespace fs = std::filesystem;

namespace {
std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

struct TempDir {
    fs::path path;
    TempDir() {
        path = fs::temp_directory_path() / ("mervik_tf_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(path);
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
    EXPECT_EQ(entries, 1);
}

TEST(TextFile, WriteIntoMissingDirectoryFails) {
    auto r = PisRadky("/nonexistent/dir/x.txt", {"a"});
    EXPECT_FALSE(r.ok);
}
