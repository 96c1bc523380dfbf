// SPDX-License-Identifier: GPL-3.0-or-later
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
        std::ifstream in(p, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    static void write(const fs::path& p, const std::string& s) { std::ofstream(p, std::ios::binary) << s; }
    PracovniAdresar start() { return UrciPracovniAdresar(cwd.string(), user.string(), shipped.string()); }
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
    EXPECT_EQ(read(user / "Profily.txt"), "shipped\r\n"); // copied
    EXPECT_FALSE(fs::exists(user / "Prudraty.txt"));      // nothing shipped, nothing made up
}

// One shipped file through an upgrade of the program.
struct Upgrade {
    const char* name;
    const char* copied;   // what an earlier start copied (nullptr: the file was put there without a note)
    const char* user;     // the user's file at the next start
    const char* shipped;  // what the newer program ships
    const char* expected; // the user's file afterwards
    const char* beside;   // Profily.txt.novy afterwards (nullptr: none)
};

void PrintTo(const Upgrade& u, std::ostream* os) { *os << u.name; }

struct WorkDirUpgrade : WorkDirTest, ::testing::WithParamInterface<Upgrade> {};

TEST_P(WorkDirUpgrade, ShippedFileFollowsTheProgramUnlessTheUserEditedIt) {
    const Upgrade& u = GetParam();
    fs::create_directories(user);
    if (u.copied) {
        write(shipped / "Profily.txt", u.copied);
        ASSERT_TRUE(start().error.empty());
    }
    write(user / "Profily.txt", u.user);
    write(shipped / "Profily.txt", u.shipped);

    const auto r = start();
    EXPECT_EQ(r.path, user.string());
    EXPECT_TRUE(r.error.empty()) << r.error;
    EXPECT_EQ(read(user / "Profily.txt"), u.expected);
    EXPECT_EQ(fs::exists(user / "Profily.txt.novy"), u.beside != nullptr);
    if (u.beside) {
        EXPECT_EQ(read(user / "Profily.txt.novy"), u.beside);
        EXPECT_EQ(r.notice, "Program přinesl novější verzi souboru Profily.txt, který jste upravili. Váš soubor "
                            "zůstal beze změny, nová verze je uložena vedle něj jako Profily.txt.novy.\nAdresář: " +
                                user.string());
    } else {
        EXPECT_EQ(r.notice, "");
    }
    EXPECT_EQ(read(user / "Material.txt"), "shipped\r\n"); // the other file is looked after as well
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WorkDirUpgrade,
    ::testing::Values(
        Upgrade{"UnchangedIsReplaced", "A\r\nB\r\n", "A\r\nB\r\n", "A\r\nC\r\n", "A\r\nC\r\n", nullptr},
        Upgrade{"EditedIsKeptNewerBeside", "A\r\nB\r\n", "A\r\nmine\r\n", "A\r\nC\r\n", "A\r\nmine\r\n",
                "A\r\nC\r\n"},
        Upgrade{"EditedAndNothingNewer", "A\r\nB\r\n", "A\r\nmine\r\n", "A\r\nB\r\n", "A\r\nmine\r\n", nullptr},
        // an editor that saved LF line ends has not changed a line
        Upgrade{"LineEndsAloneAreNoEdit", "A\r\nB\r\n", "A\nB", "A\r\nC\r\n", "A\r\nC\r\n", nullptr},
        // without a note the program cannot tell an edit: the user's file stays
        Upgrade{"WithoutNoteDifferentIsKept", nullptr, "A\r\nold\r\n", "A\r\nC\r\n", "A\r\nold\r\n", "A\r\nC\r\n"},
        Upgrade{"WithoutNoteSameIsLeft", nullptr, "A\r\nC\r\n", "A\r\nC\r\n", "A\r\nC\r\n", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WorkDirTest, NewerVersionBesideAnEditedFileIsOfferedOncePerVersion) {
    write(shipped / "Profily.txt", "v1\r\n");
    ASSERT_TRUE(start().error.empty());
    write(user / "Profily.txt", "mine\r\n");
    write(shipped / "Profily.txt", "v2\r\n");
    EXPECT_NE(start().notice, "");
    EXPECT_EQ(read(user / "Profily.txt.novy"), "v2\r\n");

    // the user read it and threw it away: neither the file nor the message comes back
    fs::remove(user / "Profily.txt.novy");
    EXPECT_EQ(start().notice, "");
    EXPECT_FALSE(fs::exists(user / "Profily.txt.novy"));

    // a still newer program offers its own version
    write(shipped / "Profily.txt", "v3\r\n");
    EXPECT_NE(start().notice, "");
    EXPECT_EQ(read(user / "Profily.txt.novy"), "v3\r\n");
    EXPECT_EQ(read(user / "Profily.txt"), "mine\r\n");

    // the user takes the new version over: later versions follow again
    write(user / "Profily.txt", "v3\r\n");
    EXPECT_EQ(start().notice, "");
    write(shipped / "Profily.txt", "v4\r\n");
    EXPECT_EQ(start().notice, "");
    EXPECT_EQ(read(user / "Profily.txt"), "v4\r\n");
}

TEST_F(WorkDirTest, StartedInThePerUserDirectoryItsFilesStillFollowUpgrades) {
    write(shipped / "Profily.txt", "v1\r\n");
    ASSERT_TRUE(start().error.empty());
    write(shipped / "Profily.txt", "v2\r\n");
    const auto r = UrciPracovniAdresar(user.string(), user.string(), shipped.string());
    EXPECT_EQ(r.path, user.string());
    EXPECT_EQ(read(user / "Profily.txt"), "v2\r\n");
}

TEST_F(WorkDirTest, AnUnwritableDirectoryIsReported) {
    write(root / "file", "x");
    const auto r = UrciPracovniAdresar(cwd.string(), (root / "file" / "sub").string(), shipped.string());
    EXPECT_EQ(r.path, cwd.string());
    EXPECT_NE(r.error, "");
}

TEST_F(WorkDirTest, ShippedFilesAreFoundInTheFirstCandidateHoldingThem) {
    const fs::path bin = root / "prefix" / "bin";
    fs::create_directories(bin / "data");
    fs::create_directories(root / "prefix" / "share" / "mervik");
    write(root / "prefix" / "share" / "mervik" / "Material.txt", "x");
    write(bin / "data" / "Material.txt", "x");
    EXPECT_EQ(NajdiDodaneSoubory(bin.string(), {"../share/mervik", "data"}),
              (root / "prefix" / "share" / "mervik").string());
    EXPECT_EQ(NajdiDodaneSoubory(bin.string(), {"../nothing", "data"}), (bin / "data").string());
    // none found: the first place, so that a message names where they belong
    EXPECT_EQ(NajdiDodaneSoubory(bin.string(), {"../nothing", "none"}), (root / "prefix" / "nothing").string());
}
