// SPDX-License-Identifier: GPL-3.0-or-later
#include "JedinaInstance.h"

#include "help/viewer/core/Request.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mervik::help {

namespace {
constexpr qint64 kNejvicBajtu = 1 << 20; // a request is a few paths long

QString Uzivatel() {
    QString u = qEnvironmentVariable("USER");
    if (u.isEmpty()) u = qEnvironmentVariable("USERNAME");
    if (u.isEmpty()) u = QDir(QDir::homePath()).dirName();
    return u;
}

// A directory (not a link) of this user that no one else may enter.
bool Soukromy(const QByteArray& cesta) {
    struct stat st {};
    return ::lstat(cesta.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
           (st.st_mode & 077) == 0;
}
} // namespace

QString AdresarSoketu(const QString& xdgRuntimeDir, const QString& tempDir) {
    if (!xdgRuntimeDir.isEmpty() && QDir::isAbsolutePath(xdgRuntimeDir) && Soukromy(QFile::encodeName(xdgRuntimeDir)))
        return QDir::cleanPath(xdgRuntimeDir);
    if (tempDir.isEmpty()) return {};
    const QString vlastni = QDir::cleanPath(tempDir) + "/mervik-" + QString::number(::geteuid());
    const QByteArray c = QFile::encodeName(vlastni);
    ::mkdir(c.constData(), 0700);
    struct stat st {};
    // ours but opened up: closed again; anyone else's is never used
    if (::lstat(c.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 077))
        ::chmod(c.constData(), 0700);
    return Soukromy(c) ? vlastni : QString();
}

QString JmenoServeruPro(const QString& souborNapovedy) {
    const QString adresar = AdresarSoketu(qEnvironmentVariable("XDG_RUNTIME_DIR"), QDir::tempPath());
    if (adresar.isEmpty()) return {};
    const QString cesta = souborNapovedy.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(souborNapovedy).absoluteFilePath());
    return adresar + "/" + QString::fromStdString(JmenoServeru(Uzivatel().toStdString(), cesta.toStdString()));
}

bool JeToTentyzUzivatel(qintptr socketDescriptor) {
    ucred cred {};
    socklen_t delka = sizeof cred;
    if (::getsockopt(static_cast<int>(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &cred, &delka) != 0) return false;
    return delka == sizeof cred && cred.uid == ::geteuid();
}

bool PredejBezicimu(const QString& jmeno, const QStringList& argumenty, QString* odpoved, int cekatMs) {
    if (jmeno.isEmpty()) return false;
    QLocalSocket s;
    s.connectToServer(jmeno);
    if (!s.waitForConnected(1000)) return false;
    // the help file's path and the topic are for no one else
    if (!JeToTentyzUzivatel(s.socketDescriptor())) return false;
    QByteArray data;
    {
        QDataStream out(&data, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_6_0);
        out << argumenty;
    }
    s.write(data);
    if (!s.waitForBytesWritten(cekatMs)) return false;

    QElapsedTimer hodiny;
    hodiny.start();
    QDataStream in(&s);
    in.setVersion(QDataStream::Qt_6_0);
    while (hodiny.elapsed() < cekatMs) {
        if (s.bytesAvailable() > 0 || s.waitForReadyRead(static_cast<int>(cekatMs - hodiny.elapsed()))) {
            in.startTransaction();
            QString text;
            in >> text;
            if (in.commitTransaction()) {
                if (odpoved) *odpoved = text;
                return true;
            }
        } else if (s.state() != QLocalSocket::ConnectedState) {
            return false;
        }
    }
    return false;
}

Server::Server(const QString& jmeno, Obsluha obsluha, QObject* parent)
    : QObject(parent), jmeno_(jmeno), obsluha_(std::move(obsluha)), server_(new QLocalServer(this)) {
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, &Server::NovePripojeni);
}

bool Server::Spust(const QStringList& argumenty, bool* predano, QString* odpoved) {
    *predano = false;
    if (jmeno_.isEmpty()) return false;
    if (server_->listen(jmeno_)) return true;
    if (server_->serverError() != QAbstractSocket::AddressInUseError) return false;
    if (PredejBezicimu(jmeno_, argumenty, odpoved)) {
        *predano = true;
        return false;
    }
    QLocalServer::removeServer(jmeno_);
    return server_->listen(jmeno_);
}

void Server::NovePripojeni() {
    while (QLocalSocket* s = server_->nextPendingConnection()) {
        connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
        // another user's request is not shown, nor answered
        if (!JeToTentyzUzivatel(s->socketDescriptor())) {
            s->abort();
            s->deleteLater();
            continue;
        }
        connect(s, &QLocalSocket::readyRead, this, [this, s] { Cti(s); });
        if (s->bytesAvailable() > 0) Cti(s);
    }
}

void Server::Cti(QLocalSocket* s) {
    if (s->bytesAvailable() > kNejvicBajtu) {
        s->abort();
        return;
    }
    QDataStream in(s);
    in.setVersion(QDataStream::Qt_6_0);
    in.startTransaction();
    QStringList argumenty;
    in >> argumenty;
    if (!in.commitTransaction()) {
        if (in.status() == QDataStream::ReadCorruptData) s->abort();
        return; // otherwise the rest is still on its way
    }
    const QString odpoved = obsluha_(argumenty);
    QByteArray data;
    {
        QDataStream out(&data, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_6_0);
        out << odpoved;
    }
    s->write(data);
    s->flush();
    s->disconnectFromServer();
}

} // namespace mervik::help
