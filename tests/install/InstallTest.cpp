// SPDX-License-Identifier: GPL-3.0-or-later
// cmake --install into a temporary prefix, then the installed program as a
// user starts it from a menu: from an empty directory, with a fresh home.
#include "help/HelpClient.h"
#include "help/viewer/JedinaInstance.h"
#include "mervik/InstallDirs.h"
#include "shell/core/WorkDir.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLocalSocket>
#include <QProcess>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QThread>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// Installs the built program once into a temporary prefix and tests what lies there, by looking at
// the files and by running the installed programs as separate processes. The suite's setup runs
// the installation and keeps its result and log in static members, and each test first checks that
// it succeeded. Spust runs a program to its end and gathers exit code and output; the tests that
// need a program to stay open handle QProcess themselves. Uzivatel gives such runs a home of their
// own under the same root, so the real user's folders stay out of it. One test outside the fixture
// runs the path lookup on the build tree.
QByteArray Obsah(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The defaults describe a run that did not finish, and -1 stands for anything but a normal exit.
struct Vysledek {
    bool skoncil = false;
    int kod = -1;
    QString vystup;
};

Vysledek Spust(const QString& program, const QStringList& args, const QProcessEnvironment& env = {},
               const QString& dir = {}, int ms = 60000) {
    QProcess p;
    // An empty environment means that the program inherits the one of this test.
    if (!env.isEmpty()) p.setProcessEnvironment(env);
    if (!dir.isEmpty()) p.setWorkingDirectory(dir);
    // Error output is joined to normal output, so failure messages show both, and a test for exact
    // output also fails on a stray warning.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    Vysledek v;
    v.skoncil = p.waitForFinished(ms);
    if (!v.skoncil) {
        p.kill();
        // Waits once more after the kill, so the process is really gone before its status and
        // output are read.
        p.waitForFinished(5000);
    }
    v.kod = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    v.vystup = QString::fromUtf8(p.readAll());
    return v;
}

class InstallTest : public ::testing::Test {
protected:
    // Static because all tests of the suite share one installation. They should only read the
    // prefix, or one test could change the outcome of another.
    static inline QString root;
    static inline QString prefix;
    static inline bool installed = false;
    static inline QString installLog;

    static void SetUpTestSuite() {
        root = QDir::temp().filePath(QString("mervik_install_%1").arg(::getpid()));
        // Process ids are used again, so a run that was cut short may have left a folder of the
        // same name.
        QDir(root).removeRecursively();
        prefix = root + "/prefix";
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // With DESTDIR set, cmake would put that path in front of the prefix and the files would
        // land elsewhere.
        env.remove("DESTDIR");
        const Vysledek v = Spust(MERVIK_CMAKE, {"--install", MERVIK_BUILD_DIR, "--prefix", prefix}, env, {}, 120000);
        // A run that hit its time limit and one that ended with an error both count as not
        // installed.
        installed = v.skoncil && v.kod == 0;
        installLog = v.vystup;
    }
    static void TearDownTestSuite() { QDir(root).removeRecursively(); }

    // A failed assertion in SetUp keeps the test body from running, so each test reports the
    // installer's log and not a row of missing files.
    void SetUp() override { ASSERT_TRUE(installed) << installLog.toStdString(); }

    static QString Bin() { return prefix + "/" MERVIK_BIN_REL; }
    static QString Share() { return prefix + "/" MERVIK_SHARE_REL; }
    static QString Data() { return prefix + "/" MERVIK_DATA_REL; }
    static QString Prohlizec() { return prefix + "/" MERVIK_VIEWER_REL "/mervik-help"; }

    // A user's fresh environment: own home and data folders, no display.
    static QProcessEnvironment Uzivatel(const QString& home) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Drops both display variables and the folders the desktop session sets. The folders are
        // set again below, inside the given home.
        for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"})
            env.remove(v);
        // the same user as this test, also where only HOME named it
        if (!env.contains("USER")) env.insert("USER", QDir(QDir::homePath()).dirName());
        env.insert("HOME", home);
        env.insert("XDG_DATA_HOME", home + "/.local/share");
        env.insert("XDG_CONFIG_HOME", home + "/.config");
        // Makes the home itself on the way. The folder is then closed to others, since
        // AdresarSoketu accepts a runtime directory only when it is private and would otherwise
        // turn to the shared temporary folder.
        QDir().mkpath(home + "/run");
        QFile::setPermissions(home + "/run", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        env.insert("XDG_RUNTIME_DIR", home + "/run");
        return env;
    }

    // Gives an empty string when the tool is not on the PATH, and the tests then skip themselves.
    static QString Validator(const char* name) { return QStandardPaths::findExecutable(name); }
};

} // namespace

TEST_F(InstallTest, EveryPartLandsInItsPlace) {
    for (const QString& f :
         {Bin() + "/mervik", Prohlizec(), Data() + "/Material.txt", Data() + "/Profily.txt", Data() + "/Prudraty.txt",
          Data() + "/Mervik2.hlp", Share() + "/applications/cz.mervik.Mervik.desktop",
          Share() + "/metainfo/cz.mervik.Mervik.metainfo.xml",
          Share() + "/icons/hicolor/scalable/apps/cz.mervik.Mervik.svg",
          Share() + "/icons/hicolor/256x256/apps/cz.mervik.Mervik.png", Share() + "/doc/mervik/LICENSE",
          Share() + "/doc/mervik/copyright"})
        EXPECT_TRUE(QFile::exists(f)) << f.toStdString();
    // nothing of the build tree's layout, which would hide a program that finds only that
    EXPECT_FALSE(QFile::exists(Bin() + "/data"));
    // Installed, the viewer lives in a folder of its own. A copy beside the main program would
    // hide a lookup that only works in the build tree.
    EXPECT_FALSE(QFile::exists(Bin() + "/mervik-help"));
    // the shipped files go out as they are: code page 1250, CR LF
    for (const char* f : {"Material.txt", "Profily.txt", "Prudraty.txt", "Mervik2.hlp"})
        EXPECT_EQ(Obsah(Data() + "/" + f), Obsah(QString(MERVIK_SOURCE_DIR "/data/") + f)) << f;
}

TEST_F(InstallTest, IconsAreTheSizesTheirFoldersSay) {
    const QImage png(Share() + "/icons/hicolor/256x256/apps/cz.mervik.Mervik.png");
    // An image that cannot be read has size 0 by 0, so this covers a missing or damaged file too.
    EXPECT_EQ(png.size(), QSize(256, 256));
    QSvgRenderer svg(Share() + "/icons/hicolor/scalable/apps/cz.mervik.Mervik.svg");
    EXPECT_TRUE(svg.isValid());
    EXPECT_EQ(svg.defaultSize(), QSize(256, 256));
}

TEST_F(InstallTest, VersionAndHelpAnswerOnTheTerminalWithoutADisplay) {
    const QString home = root + "/home_version";
    // Other tests set the offscreen platform on top of this environment. This one leaves it out,
    // because the answers must come without any window system.
    const QProcessEnvironment env = Uzivatel(home);
    const Vysledek verze = Spust(Bin() + "/mervik", {"--version"}, env, root);
    ASSERT_TRUE(verze.skoncil);
    EXPECT_EQ(verze.kod, 0);
    // Compares the whole output, so any additional line would fail the test.
    EXPECT_EQ(verze.vystup.trimmed(), QString("Mervik ") + mervik::install::kVerze);

    const Vysledek napoveda = Spust(Bin() + "/mervik", {"--help"}, env, root);
    ASSERT_TRUE(napoveda.skoncil);
    EXPECT_EQ(napoveda.kod, 0);
    EXPECT_TRUE(napoveda.vystup.contains("--version")) << napoveda.vystup.toStdString();
    EXPECT_TRUE(napoveda.vystup.contains(QString::fromUtf8("strojírenské konstrukční výpočty")));
    // nothing else started: no per-user folder made, no file copied
    EXPECT_FALSE(QFile::exists(home + "/.local/share/Mervik"));
}

TEST_F(InstallTest, StartedFromAnEmptyDirectoryItFindsItsShippedFiles) {
    const QString home = root + "/home_start";
    const QString empty = root + "/empty";
    // Starting from an empty folder shows that the shipped files are found by the program's own
    // location and not by chance in the working directory.
    QDir().mkpath(empty);
    QProcessEnvironment env = Uzivatel(home);
    // The offscreen platform lets the program open its windows although the environment has no
    // display.
    env.insert("QT_QPA_PLATFORM", "offscreen");

    QProcess mervik;
    mervik.setProcessEnvironment(env);
    mervik.setWorkingDirectory(empty);
    mervik.setProcessChannelMode(QProcess::MergedChannels);
    mervik.start(Bin() + "/mervik", {});
    ASSERT_TRUE(mervik.waitForStarted(10000));
    // the note is written after the copies
    const QString perUser = home + "/.local/share/Mervik";
    QElapsedTimer t;
    t.start();
    while (!QFile::exists(perUser + "/" + mervik::shell::kZaznamDodanych) && t.elapsed() < 30000 &&
           mervik.state() == QProcess::Running)
        QThread::msleep(50);
    // A short extra wait, so that a crash just after the files are copied is not missed.
    QThread::msleep(300);
    // Noted before the kill, because afterwards the program is gone in either case.
    const bool running = mervik.state() == QProcess::Running;
    mervik.kill();
    mervik.waitForFinished(5000);

    EXPECT_TRUE(running) << mervik.readAll().toStdString();
    for (const char* f : {"Material.txt", "Profily.txt", "Prudraty.txt", "Mervik2.hlp"})
        EXPECT_EQ(Obsah(perUser + "/" + f), Obsah(QString(MERVIK_SOURCE_DIR "/data/") + f)) << f;
    // Hidden entries count as well, so the program may leave nothing at all in the folder it was
    // started from.
    EXPECT_TRUE(QDir(empty).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}

TEST_F(InstallTest, TheProgramsPathsLeadIntoTheInstalledLayout) {
    // The candidates are taken relative to the program's folder. The expected path is cleaned, so
    // the lookup has to return it with any ".." steps already resolved.
    EXPECT_EQ(mervik::shell::NajdiDodaneSoubory(Bin().toStdString(), {mervik::install::kDataOdBin, "data"}),
              QDir::cleanPath(Data()).toStdString());
    EXPECT_EQ(mervik::help::CestaProhlizece(Bin()), QDir::cleanPath(Prohlizec()));
}

// The same lookup run from the build tree, where the parts lie beside the program.
TEST(BuildTree, TheProgramsPathsLeadToThePartsBesideIt) {
    // The same two candidates as for the installed program, but here the second one, "data", is
    // the one that fits.
    EXPECT_EQ(mervik::shell::NajdiDodaneSoubory(MERVIK_BUILT_BIN, {mervik::install::kDataOdBin, "data"}),
              MERVIK_BUILT_BIN "/data");
    EXPECT_EQ(mervik::help::CestaProhlizece(MERVIK_BUILT_BIN), QString(MERVIK_BUILT_VIEWER));
}

TEST_F(InstallTest, InstalledViewerOpensTheInstalledHelpFile) {
    const QString home = root + "/home_help";
    QProcessEnvironment env = Uzivatel(home);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    const QString help = Data() + "/Mervik2.hlp";

    QProcess prvni;
    prvni.setProcessEnvironment(env);
    // This viewer stays open and serves the socket, so it must live until the second one has its
    // answer.
    prvni.start(Prohlizec(), {help, "contents"});
    ASSERT_TRUE(prvni.waitForStarted(10000));
    // the socket lies in the viewer's runtime directory, not in this test's
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    // JmenoServeruPro reads the variable from this process, so it is switched to the viewer's
    // folder for that one call and put back straight after.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(env.value("XDG_RUNTIME_DIR")));
    const QString server = mervik::help::JmenoServeruPro(help);
    // Null means it was not set before, and setting it to an empty value would not be the same.
    if (runtime.isNull()) qunsetenv("XDG_RUNTIME_DIR");
    else qputenv("XDG_RUNTIME_DIR", runtime);
    QElapsedTimer t;
    t.start();
    bool listens = false;
    while (!listens && t.elapsed() < 20000 && prvni.state() == QProcess::Running) {
        QLocalSocket s;
        s.connectToServer(server);
        // A successful connection proves that the viewer is listening, which the mere presence of
        // a socket file would not. The trial socket is closed at the end of each round without
        // sending a request.
        listens = s.waitForConnected(200);
        if (!listens) QThread::msleep(50);
    }
    ASSERT_TRUE(listens) << prvni.readAll().toStdString();
    // a second request goes to the viewer open on that file, which answers with the topic it shows
    const Vysledek druhy = Spust(Prohlizec(), mervik::help::Argumenty(help, "context", "1"), env, {}, 20000);
    // Ended before the checks, so the viewer does not outlive the test whatever they find.
    prvni.kill();
    prvni.waitForFinished(5000);
    // A second viewer that opened a window of its own would run into the 20 second limit, be
    // killed and give -1 here.
    EXPECT_EQ(druhy.kod, 0);
    // The first viewer was opened on the contents, so this id shows that it took up the new
    // request for context 1.
    EXPECT_EQ(druhy.vystup.trimmed(), "hlavni");
}

TEST_F(InstallTest, DesktopEntryValidates) {
    const QString validator = Validator("desktop-file-validate");
    if (validator.isEmpty()) GTEST_SKIP() << "desktop-file-validate is not installed (Debian package desktop-file-utils)";
    const Vysledek v = Spust(validator, {Share() + "/applications/cz.mervik.Mervik.desktop"});
    EXPECT_EQ(v.kod, 0);
    // The tool may print warnings and still exit with 0, so the output has to be empty too.
    EXPECT_EQ(v.vystup, "") << "warnings count as failures";
}

TEST_F(InstallTest, MetainfoAndTheInstalledTreeValidate) {
    const QString validator = Validator("appstreamcli");
    if (validator.isEmpty()) GTEST_SKIP() << "appstreamcli is not installed (Debian package appstream)";
    // Checks the metadata file alone first, then the whole installed tree, where the parts also
    // have to fit together. The option --no-net keeps the result independent of a network
    // connection.
    for (const QStringList& args :
         {QStringList{"validate", "--no-net", Share() + "/metainfo/cz.mervik.Mervik.metainfo.xml"},
          QStringList{"validate-tree", "--no-net", prefix}}) {
        const Vysledek v = Spust(validator, args);
        EXPECT_EQ(v.kod, 0) << v.vystup.toStdString();
        // errors and warnings both fail; pedantic notes and infos are left
        for (const QString& line : v.vystup.split('\n'))
            EXPECT_FALSE(line.startsWith("E:") || line.startsWith("W:")) << line.toStdString();
    }
}

// A new version of the program must come with its release in the metadata.
TEST_F(InstallTest, MetainfoNamesThisVersionAsItsNewestRelease) {
    QFile f(Share() + "/metainfo/cz.mervik.Mervik.metainfo.xml");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&f);
    QString newest;
    // Takes the first release element in the file as the newest, so a new release has to be
    // written at the top of the list. The loop also ends at the end of the document or at an XML
    // error.
    while (newest.isEmpty() && !xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QStringLiteral("release"))
            newest = xml.attributes().value("version").toString();
    }
    // Tells broken XML apart from a file that has no release, where newest stays empty and the
    // comparison below fails.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(newest, QString(mervik::install::kVerze));
}
