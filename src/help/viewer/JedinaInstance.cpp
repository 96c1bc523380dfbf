#include "JedinaInstance.h"

#include "help/viewer/core/Request.h"

#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

namespace mervik::help {

namespace {
constexpr qint64 kNejvicBajtu = 1 << 20; // a request is a few paths long

QString Uzivatel() {
    QString u = qEnvironmentVariable("USER");
    if (u.isEmpty()) u = qEnvironmentVariable("USERNAME");
    if (u.isEmpty()) u = QDir(QDir::homePath()).dirName();
    return u;
}
} // namespace

QString JmenoServeruPro(const QString& souborNapovedy) {
    const QString cesta = souborNapovedy.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(souborNapovedy).absoluteFilePath());
    return QString::fromStdString(JmenoServeru(Uzivatel().toStdString(), cesta.toStdString()));
}

bool PredejBezicimu(const QString& jmeno, const QStringList& argumenty, QString* odpoved, int cekatMs) {
    QLocalSocket s;
    s.connectToServer(jmeno);
    if (!s.waitForConnected(1000)) return false;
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
