// SPDX-License-Identifier: GPL-3.0-or-later
// Where the viewer's single-instance socket lives and who may talk to it.
#include "help/viewer/JedinaInstance.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

using namespace mervik::help;

namespace {

// Checks which directory the viewer's socket goes into, and that neither end of the socket deals
// with a process of another user. The directory tests lay out good and bad candidates under a
// temporary directory and compare the path, mode or empty string that AdresarSoketu leaves behind.
// The two peer tests fork a child that takes the uid below and plays the foreign end with plain
// system calls, while the parent runs the Qt end. The child's verdict comes back as its exit code
// through PockejNaDite. Parts that need a second user skip themselves unless run as root.
constexpr uid_t kNekdoJiny = 65534; // nobody

// Uses lstat, so a symbolic link would report itself and not its target. The mask drops the file
// type but keeps the setuid, setgid and sticky bits, so a comparison with 0700 is exact.
mode_t Mod(const QString& cesta) {
    struct stat st {};
    EXPECT_EQ(::lstat(QFile::encodeName(cesta).constData(), &st), 0) << cesta.toStdString();
    return st.st_mode & 07777;
}

// The mode given to mkdir is cut by the umask, so chmod sets it afterwards: 0777 under umask 022
// would otherwise end as 0755.
QString Adresar(const QString& cesta, mode_t mod) {
    EXPECT_EQ(::mkdir(QFile::encodeName(cesta).constData(), 0700), 0);
    EXPECT_EQ(::chmod(QFile::encodeName(cesta).constData(), mod), 0);
    return cesta;
}

QByteArray Pozadavek(const QStringList& argumenty) {
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    // The version is pinned so that the bytes do not change with the default format of the Qt in
    // use.
    out.setVersion(QDataStream::Qt_6_0);
    out << argumenty;
    return data;
}

sockaddr_un Adresa(const QString& cesta) {
    sockaddr_un a {};
    a.sun_family = AF_UNIX;
    const QByteArray c = QFile::encodeName(cesta);
    // Copies at most one byte less than the array holds, and the rest is already zero, so the path
    // always ends in a NUL. A longer path is cut without notice and would then name another
    // socket.
    std::memcpy(a.sun_path, c.constData(), std::min<size_t>(static_cast<size_t>(c.size()), sizeof a.sun_path - 1));
    return a;
}

// Waits for a child while the server of this thread keeps serving; its exit code, or -1.
int PockejNaDite(pid_t dite) {
    QElapsedTimer hodiny;
    hodiny.start();
    int status = 0;
    while (hodiny.elapsed() < 15000) {
        // The server needs this thread's event loop, so a blocking waitpid here would leave both
        // the child and the server waiting for each other.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        const pid_t r = ::waitpid(dite, &status, WNOHANG);
        // A child ended by a signal gives -1, which no _exit code of the tests can be mistaken
        // for.
        if (r == dite) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    ::kill(dite, SIGKILL);
    ::waitpid(dite, &status, 0);
    return -1;
}

} // namespace

TEST(SocketDirectory, RuntimeDirWhenPrivateOtherwiseOurOwnInTemp) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString vlastni = tmp.path() + "/mervik-" + QString::number(::geteuid());
    const QString soukromy = Adresar(tmp.filePath("run"), 0700);
    const QString otevreny = Adresar(tmp.filePath("open"), 0755);
    // The link points to a directory that is accepted under its own name, so being a link is the
    // only ground for refusing it.
    ASSERT_EQ(::symlink(QFile::encodeName(soukromy).constData(), QFile::encodeName(tmp.filePath("link")).constData()), 0);
    const struct {
        QString xdg;
        QString ocekavany;
    } cases[] = {
        {soukromy, soukromy},
        {soukromy + "/", soukromy},
        {QString(), vlastni},
        {otevreny, vlastni},               // others may enter it
        {tmp.filePath("link"), vlastni},   // a link may be turned elsewhere
        {"run", vlastni},                  // not absolute
        {tmp.filePath("missing"), vlastni},
    };
    // The test never makes the fallback itself. The first case that needs it finds it missing and
    // expects it to be created with 0700; the later ones meet it already there.
    for (const auto& c : cases) {
        EXPECT_EQ(AdresarSoketu(c.xdg, tmp.path()), c.ocekavany) << c.xdg.toStdString();
        if (c.ocekavany == vlastni) {
            EXPECT_EQ(Mod(vlastni), 0700u);
        }
    }
    // our own directory opened up is closed again
    ::chmod(QFile::encodeName(vlastni).constData(), 0777);
    EXPECT_EQ(AdresarSoketu({}, tmp.path()), vlastni);
    EXPECT_EQ(Mod(vlastni), 0700u);
}

TEST(SocketDirectory, PlantedFallbackIsNeverUsed) {
    QTemporaryDir tmp;
    const QString vlastni = tmp.path() + "/mervik-" + QString::number(::geteuid());
    // The target is private and belongs to the same user, so the refusal can come only from the
    // link. An empty string means that no directory was found.
    const QString jinde = Adresar(tmp.filePath("elsewhere"), 0700);
    ASSERT_EQ(::symlink(QFile::encodeName(jinde).constData(), QFile::encodeName(vlastni).constData()), 0);
    EXPECT_EQ(AdresarSoketu({}, tmp.path()), QString());
    ::unlink(QFile::encodeName(vlastni).constData());

    if (::geteuid() != 0) GTEST_SKIP() << "another user's directory needs root to make";
    Adresar(vlastni, 0700);
    // The mode stays 0700 and only the owner changes, which isolates the owner check.
    ASSERT_EQ(::chown(QFile::encodeName(vlastni).constData(), kNekdoJiny, kNekdoJiny), 0);
    EXPECT_EQ(AdresarSoketu({}, tmp.path()), QString());
    // Here the foreign directory is both the runtime directory and the fallback, so no candidate
    // is left.
    EXPECT_EQ(AdresarSoketu(vlastni, tmp.path()), QString());
}

TEST(SocketDirectory, ServerNameLiesInTheRuntimeDir) {
    QTemporaryDir tmp;
    const QString run = Adresar(tmp.filePath("run"), 0700);
    const QByteArray stary = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(run));
    const QString jmeno = JmenoServeruPro("/home/novak/Mervik2.hlp");
    // A null value means the variable was unset, which is not the same as set but empty, so the
    // two are restored differently.
    if (stary.isNull()) qunsetenv("XDG_RUNTIME_DIR"); else qputenv("XDG_RUNTIME_DIR", stary);
    EXPECT_TRUE(jmeno.startsWith(run + "/mervik-help-")) << jmeno.toStdString();
    // Exactly one slash more than the directory has: none of those in the help file's path may get
    // into the socket's name.
    EXPECT_EQ(jmeno.count('/'), run.count('/') + 1);
}

// Another local user who reaches the socket gets no answer, and the request
// is not shown.
TEST(SocketPeer, ServerIgnoresAnotherUser) {
    if (::geteuid() != 0) GTEST_SKIP() << "a second user needs root to become";
    QTemporaryDir tmp;
    ::chmod(QFile::encodeName(tmp.path()).constData(), 0755);
    // QTemporaryDir makes its directory with 0700, so the parent had to be opened first; otherwise
    // the child would fail at the path and never test the check on the peer.
    const QString otevreny = Adresar(tmp.filePath("open"), 0777);
    const QString jmeno = otevreny + "/viewer";
    int obslouzeno = 0;
    Server server(jmeno, [&](const QStringList&) {
        ++obslouzeno;
        return QString("obsah");
    });
    bool predano = false;
    QString odpoved;
    ASSERT_TRUE(server.Spust({"x.hlp", "contents"}, &predano, &odpoved));
    ::chmod(QFile::encodeName(jmeno).constData(), 0777); // the directory does not stop them here
    // Request and address are prepared before the fork, so the child gets by with system calls and
    // needs no Qt object of its own.
    const QByteArray data = Pozadavek({"/home/novak/Mervik2.hlp", "topic", "oko"});
    const sockaddr_un a = Adresa(jmeno);

    const pid_t dite = ::fork();
    ASSERT_GE(dite, 0);
    // The child leaves through _exit, so it never runs the destructors that would delete the
    // parent's temporary directory. Code 1 means it got an answer, 3 that it could not change
    // user, 4 that it could not connect and 5 that nothing happened for five seconds.
    if (dite == 0) {
        // The group goes first, because after giving up uid 0 the process may no longer change it.
        // Setting the real, effective and saved ids together leaves no way back to root.
        if (::setresgid(kNekdoJiny, kNekdoJiny, kNekdoJiny) != 0 || ::setresuid(kNekdoJiny, kNekdoJiny, kNekdoJiny) != 0)
            ::_exit(3);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (fd < 0 || ::connect(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a) != 0) ::_exit(4);
        if (::write(fd, data.constData(), static_cast<size_t>(data.size())) != data.size()) ::_exit(0); // cut off
        pollfd p{fd, POLLIN, 0};
        char b[64];
        // an answer is a fault; the end of the connection is what is expected
        if (::poll(&p, 1, 5000) <= 0) ::_exit(5);
        ::_exit(::read(fd, b, sizeof b) > 0 ? 1 : 0);
    }
    EXPECT_EQ(PockejNaDite(dite), 0);
    // The connection ending is not enough: the handler must not have run either.
    EXPECT_EQ(obslouzeno, 0);
}

// A socket of another user under our name gets no request from us.
TEST(SocketPeer, ClientSendsNothingToAnotherUser) {
    if (::geteuid() != 0) GTEST_SKIP() << "a second user needs root to become";
    QTemporaryDir tmp;
    ::chmod(QFile::encodeName(tmp.path()).constData(), 0755);
    const QString otevreny = Adresar(tmp.filePath("open"), 0777);
    const QString jmeno = otevreny + "/viewer";
    const sockaddr_un a = Adresa(jmeno);
    int pipa[2];
    ASSERT_EQ(::pipe(pipa), 0);

    const pid_t dite = ::fork();
    ASSERT_GE(dite, 0);
    if (dite == 0) {
        ::close(pipa[0]);
        if (::setresgid(kNekdoJiny, kNekdoJiny, kNekdoJiny) != 0 || ::setresuid(kNekdoJiny, kNekdoJiny, kNekdoJiny) != 0)
            ::_exit(3);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (fd < 0 || ::bind(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a) != 0 || ::listen(fd, 4) != 0) ::_exit(4);
        ::chmod(a.sun_path, 0777);
        // Tells the parent that the socket is listening. Without this byte the parent could
        // connect too early and fail for the wrong reason.
        if (::write(pipa[1], "l", 1) != 1) ::_exit(6);
        // Has no time limit, so a client that gave up before connecting would leave the child here
        // until PockejNaDite kills it, and the test would fail.
        const int c = ::accept(fd, nullptr, nullptr);
        if (c < 0) ::_exit(5);
        pollfd p{c, POLLIN, 0};
        char b[64];
        // anything that arrives is the request it must not have
        if (::poll(&p, 1, 5000) <= 0) ::_exit(0);
        ::_exit(::read(c, b, sizeof b) > 0 ? 1 : 0);
    }
    ::close(pipa[1]);
    char l = 0;
    // The parent has closed its own writing end, so a child that dies early makes this read return
    // 0 instead of blocking for ever.
    ASSERT_EQ(::read(pipa[0], &l, 1), 1);
    ::close(pipa[0]);
    // A marker value, to show that a refused hand-over leaves the caller's string untouched.
    QString odpoved = "nic";
    EXPECT_FALSE(PredejBezicimu(jmeno, {"/home/novak/Mervik2.hlp", "topic", "oko"}, &odpoved, 2000));
    EXPECT_EQ(odpoved, "nic");
    EXPECT_EQ(PockejNaDite(dite), 0);
}
