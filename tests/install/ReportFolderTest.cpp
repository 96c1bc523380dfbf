// SPDX-License-Identifier: GPL-3.0-or-later
// Where the save dialog of a report opens: in the user's documents when the
// program works in its hidden per-user data folder.
#include "Recorder.h"
#include "common/Report.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct Slozka {
    const char* name;
    bool inPerUser;      // the program works in its per-user data folder
    bool documentsExist; // the user has a documents folder
    const char* expected; // the dialog's default, below the home folder ("" = the bare name)
};

void PrintTo(const Slozka& s, std::ostream* os) { *os << s.name; }

struct ReportFolder : ::testing::TestWithParam<Slozka> {
    QTemporaryDir tmp;
    QString home = tmp.filePath("home");
    QString cwd = QDir::currentPath();
    QByteArray oldHome = qgetenv("HOME"), oldData = qgetenv("XDG_DATA_HOME"), oldConfig = qgetenv("XDG_CONFIG_HOME");

    void SetUp() override {
        qputenv("HOME", home.toUtf8());
        qputenv("XDG_DATA_HOME", (home + "/.local/share").toUtf8());
        qputenv("XDG_CONFIG_HOME", (home + "/.config").toUtf8());
        QDir().mkpath(home + "/elsewhere");
    }
    void TearDown() override {
        QDir::setCurrent(cwd);
        qputenv("HOME", oldHome);
        qputenv("XDG_DATA_HOME", oldData);
        qputenv("XDG_CONFIG_HOME", oldConfig);
    }
};

} // namespace

TEST_P(ReportFolder, SaveDialogOpensWhereTheUserKeepsDocuments) {
    const Slozka& s = GetParam();
    const QString perUser = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    ASSERT_TRUE(perUser.startsWith(home)) << perUser.toStdString();
    ASSERT_TRUE(QDir().mkpath(perUser));
    if (s.documentsExist) {
        ASSERT_TRUE(QDir().mkpath(home + "/Documents"));
    }
    ASSERT_TRUE(QDir::setCurrent(s.inPerUser ? perUser : home + "/elsewhere"));

    mervik::test::Recorder rec;
    EXPECT_FALSE(mervik::UlozZpravu(nullptr, "Lana.txt", "Uložit", {"radek"}));
    ASSERT_EQ(rec.log.size(), 1);
    const QString expected = *s.expected ? home + "/" + s.expected : QString("Lana.txt");
    EXPECT_TRUE(rec.log[0].startsWith("save: Uložit|" + expected + "|")) << rec.log[0].toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, ReportFolder,
                         ::testing::Values(Slozka{"PerUserToDocuments", true, true, "Documents/Lana.txt"},
                                           Slozka{"PerUserWithoutDocumentsToHome", true, false, "Lana.txt"},
                                           Slozka{"OwnWorkingDirectoryStays", false, true, ""}),
                         [](const auto& info) { return std::string(info.param.name); });
