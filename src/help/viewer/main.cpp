// SPDX-License-Identifier: GPL-3.0-or-later
// The help viewer: mervik-help <file> contents | context <n> | topic <id>.
// Its own process, so the program's windows, modal ones too, never wait for
// it; a second request goes to the viewer already open.
#include "help/viewer/JedinaInstance.h"
#include "help/viewer/Prohlizec.h"

#include "mervik/InstallDirs.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTextStream>
#include <QTranslator>

namespace {
int Predano(const QString& odpoved) {
    QTextStream(stdout) << odpoved << '\n';
    return 0;
}
} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Mervik");
    QApplication::setWindowIcon(QIcon(":/icons/cz.mervik.Mervik.svg"));
    QGuiApplication::setDesktopFileName(QString::fromUtf8(mervik::install::kIdAplikace));

    QTranslator qtCzech;
    if (qtCzech.load(QLocale(QLocale::Czech), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtCzech);

    const QStringList argumenty = QApplication::arguments().mid(1);
    const QString jmeno = mervik::help::JmenoServeruPro(argumenty.value(0));
    QString odpoved;
    if (mervik::help::PredejBezicimu(jmeno, argumenty, &odpoved)) return Predano(odpoved);

    mervik::help::TFprohlizec okno;
    mervik::help::Server server(jmeno, [&okno](const QStringList& a) { return okno.Zobraz(a); });
    bool predano = false;
    server.Spust(argumenty, &predano, &odpoved);
    if (predano) return Predano(odpoved);
    // without the server this viewer still shows its own request
    okno.Zobraz(argumenty);
    return QApplication::exec();
}
