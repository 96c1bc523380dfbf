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

// The local server name for this user and help file (path as given).
QString JmenoServeruPro(const QString& souborNapovedy);

// Sends the request to the viewer listening under the name; true when it
// answered. The answer is the topic it shows (see Odpoved).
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
