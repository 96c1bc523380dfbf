// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelpClient.h"

#include "mervik/InstallDirs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace mervik::help {

namespace {
void start(const QStringList& args) {
    const QString viewer = CestaProhlizece(QCoreApplication::applicationDirPath());
    // The viewer passes the request on to a viewer already open and quits.
    QProcess::startDetached(viewer, args);
}
} // namespace

QString CestaProhlizece(const QString& binDir) {
    const QDir bin(binDir);
    const QString installed =
        QDir::cleanPath(bin.absoluteFilePath(QString::fromUtf8(install::kProhlizecOdBin) + "/mervik-help"));
    if (QFileInfo(installed).isExecutable()) return installed;
    const QString beside = bin.absoluteFilePath("mervik-help");
    return QFileInfo(beside).isExecutable() ? beside : installed;
}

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
