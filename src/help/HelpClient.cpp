#include "HelpClient.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

namespace mervik::help {

namespace {
void start(const QStringList& args) {
    const QString viewer = QDir(QCoreApplication::applicationDirPath()).absoluteFilePath("mervik-help");
    // The viewer passes the request on to a viewer already open and quits.
    QProcess::startDetached(viewer, args);
}
} // namespace

QStringList Argumenty(const QString& helpFile, const QString& kind, const QString& value) {
    QStringList args{helpFile, kind};
    if (!value.isEmpty()) args << value;
    return args;
}

void OtevriObsah(const QString& helpFile) { start(Argumenty(helpFile, "contents")); }

void OtevriKontext(const QString& helpFile, int context) {
    start(Argumenty(helpFile, "context", QString::number(context)));
}

void OtevriTema(const QString& helpFile, const QString& topic) { start(Argumenty(helpFile, "topic", topic)); }

} // namespace mervik::help
