// SPDX-License-Identifier: GPL-3.0-or-later
// One viewer per user and help file: a later viewer process hands its
// request to the one already open and quits.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QLocalServer;
class QLocalSocket;

namespace mervik::help {

// The directory of the server's socket: $XDG_RUNTIME_DIR when it is this
// user's own and private, otherwise the directory mervik-<uid> in tempDir,
// made private (0700) and this user's. Empty when neither can be had; then
// every viewer shows its own request.
QString AdresarSoketu(const QString& xdgRuntimeDir, const QString& tempDir);

// The socket path for this user and help file (path as given), in
// AdresarSoketu of the environment; empty when there is no such directory.
QString JmenoServeruPro(const QString& souborNapovedy);

// Whether the process at the other end of a connected local socket runs as
// this user.
bool JeToTentyzUzivatel(qintptr socketDescriptor);

// Sends the request to the viewer listening under the name; true when it
// answered. A server of another user gets nothing. The answer is the topic it shows (see Odpoved).
bool PredejBezicimu(const QString& jmeno, const QStringList& argumenty, QString* odpoved, int cekatMs = 5000);

class Server : public QObject {
    Q_OBJECT
public:
    using Obsluha = std::function<QString(const QStringList&)>;
    Server(const QString& jmeno, Obsluha obsluha, QObject* parent = nullptr);

    // Starts listening. A viewer that started at the same moment wins: then
    // the request goes to it and false comes back with predano set. A name
    // left behind by a viewer that ended abruptly is taken over.
    bool Spust(const QStringList& argumenty, bool* predano, QString* odpoved);

private:
    void NovePripojeni();
    void Cti(QLocalSocket* s);

    QString jmeno_;
    Obsluha obsluha_;
    QLocalServer* server_;
};

} // namespace mervik::help
