#include <unistd.h>
#include "shell/core/WorkDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace mervik::shell;
namespace fs = std::filesystem;

namespace {
struct WorkDirTest : ::testing::Test {
    fs::path root = fs::temp_directory_path() / ("mervik_wd_" + std::to_string(::getpid()) + "_" + std::string(
        ::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::path cwd = root / "cwd", user = root / "user", shipped = root / "shipped";
    void SetUp() override {
        fs::remove_all(root);
        fs::create_directories(cwd);
        fs::create_directories(shipped);
        std::ofstream(shipped / "Material.txt") << "shipped";
        std::ofstream(shipped / "Profily.txt") << "shipped";
    }
    void TearDown() override { fs::remove_all(root); }
    static std::string read(const fs::path& p) {
        std::ifstream in(p);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
};
} // namespace

TEST_F(WorkDirTest, DirectoryWithTheProgramsFilesIsKept) {
    std::ofstream(cwd / "Mervik.ini") << "x";
    auto r = UrciPracovniAdresar(cwd.string(), user.string(), shipped.string());
    EXPECT_EQ(r.path, cwd.string());
    EXPECT_FALSE(fs::exists(user));
}

TEST_F(WorkDirTest, ForeignDirectoryMovesToThePerUserOneAndCopiesWhatIsMissing) {
    fs::create_directories(user);
    std::ofstream(user / "Material.txt") << "mine";
    auto r = UrciPracovniAdresar(cwd.string(), user.string(), shipped.string());
    EXPECT_EQ(r.path, user.string());
    EXPECT_TRUE(r.error.empty());
    EXPECT_EQ(read(user / "Material.txt"), "mine");       // never overwritten
    EXPECT_EQ(read(user / "Profily.txt"), "shipped");     // copied
    EXPECT_FALSE(fs::exists(user / "Prudraty.txt"));      // nothing shipped, nothing made up
}
