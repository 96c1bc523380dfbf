// SPDX-License-Identifier: GPL-3.0-or-later
// The viewer as the program starts it: a separate process, and a second
// request handed to the viewer already open.
#include "help/viewer/JedinaInstance.h"

#include "common/core/TextFile.h"

#include <QElapsedTimer>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>

using namespace mervik::help;

namespace {

// Runs the real viewer as child processes and checks that a later start passes its request to the
// one already running and prints the reply. SetUp writes a help file with three topics,
// SpustProhlizec starts a viewer that stays, Predej runs another to its end and returns its
// output, and TearDown kills those that stayed. The server name is worked out from the first
// argument, so both calls must be given the same help file path.
struct ForwardingTest : ::testing::Test {
    QTemporaryDir dir;
    QString soubor = dir.filePath("Mervik2.hlp");
    std::vector<std::unique_ptr<QProcess>> prohlizece;

    void SetUp() override {
        ASSERT_TRUE(mervik::PisRadky(soubor.toStdString(), {"@topic obsah", "@title Obsah", "[[tlacna]]",
                                                             "@topic tlacna", "@title Tlačná pružina", "text",
                                                             "@topic pruziny 13", "@title Pružiny", "[[tlacna]]"})
                        .ok);
    }
    void TearDown() override {
        for (auto& p : prohlizece) {
            p->kill();
            // Waits for the end here, before the process objects are destroyed and the temporary
            // directory is removed.
            p->waitForFinished(5000);
        }
    }

    static QProcessEnvironment Prostredi() {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Lets the viewer run on a machine without a display.
        env.insert("QT_QPA_PLATFORM", "offscreen");
        return env;
    }

    // A viewer started by the program; returns once it listens.
    QProcess* SpustProhlizec(const QStringList& args) {
        auto p = std::make_unique<QProcess>();
        p->setProcessEnvironment(Prostredi());
        p->start(MERVIK_HELP_VIEWER, args);
        EXPECT_TRUE(p->waitForStarted(5000));
        // Handed to the fixture before the wait, so TearDown ends the process even if it does not
        // begin to listen.
        prohlizece.push_back(std::move(p));
        const QString jmeno = JmenoServeruPro(args.value(0));
        QElapsedTimer hodiny;
        hodiny.start();
        // A started process is not yet a listening one, so it is probed by connecting, for up to
        // 20 seconds. The probe sends nothing and closes at once, which the viewer has to put up
        // with.
        while (hodiny.elapsed() < 20000) {
            QLocalSocket s;
            s.connectToServer(jmeno);
            if (s.waitForConnected(200)) return prohlizece.back().get();
            QThread::msleep(50);
        }
        ADD_FAILURE() << "the viewer does not listen";
        return prohlizece.back().get();
    }

    // A second start of the viewer: it must hand over, print the answer, end.
    static QString Predej(const QStringList& args) {
        QProcess p;
        p.setProcessEnvironment(Prostredi());
        p.start(MERVIK_HELP_VIEWER, args);
        if (!p.waitForFinished(20000)) {
            p.kill();
            p.waitForFinished(5000);
            ADD_FAILURE() << "the second viewer did not end";
            return {};
        }
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 0);
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    }
};

} // namespace

TEST_F(ForwardingTest, SecondRequestGoesToTheViewerAlreadyOpen) {
    QProcess* prvni = SpustProhlizec({soubor, "contents"});
    EXPECT_EQ(Predej({soubor, "topic", "tlacna"}), "tlacna");
    EXPECT_EQ(Predej({soubor, "context", "13"}), "pruziny");
    EXPECT_EQ(Predej({soubor, "contents"}), "obsah");
    // A leading "!" marks a message instead of a topic id. The exit code is still 0, as Predej
    // expects, since the handover itself worked.
    const QString neni = Predej({soubor, "topic", "oko"});
    EXPECT_TRUE(neni.startsWith(QString::fromUtf8("!Soubor nápovědy nemá téma „oko“."))) << neni.toStdString();
    EXPECT_EQ(prvni->state(), QProcess::Running); // it took them all and goes on
}

TEST_F(ForwardingTest, ViewerForAMissingFileSaysSoAndCarriesOn) {
    // The directory "jinde" is not created, so the file cannot exist.
    const QString chybi = dir.filePath("jinde/Mervik2.hlp");
    QProcess* prvni = SpustProhlizec({chybi, "context", "7"});
    const QString odpoved = Predej({chybi, "context", "7"});
    EXPECT_TRUE(odpoved.startsWith(QString::fromUtf8("!Soubor nápovědy nelze načíst."))) << odpoved.toStdString();
    EXPECT_EQ(prvni->state(), QProcess::Running);
}

TEST_F(ForwardingTest, ViewerThatEndedAbruptlyIsReplaced) {
    QProcess* prvni = SpustProhlizec({soubor, "contents"});
    prvni->kill(); // leaves its server name behind
    prvni->waitForFinished(5000);
    QProcess* druhy = SpustProhlizec({soubor, "topic", "tlacna"});
    EXPECT_EQ(Predej({soubor, "context", "13"}), "pruziny");
    // Still running means the second viewer took over the name itself; had it found a live server,
    // it would have handed over and ended.
    EXPECT_EQ(druhy->state(), QProcess::Running);
}
