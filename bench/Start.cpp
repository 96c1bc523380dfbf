// SPDX-License-Identifier: GPL-3.0-or-later
#include "Start.h"

#include "shell/Mrvbase.h"
#include "shell/Settings.h"
#include "shell/Startup.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QTranslator>

#include "shell/core/WorkDir.h"

namespace mervik::bench {

void PripravProstredi() {
    // Static because installTranslator keeps only a pointer; the translator has to outlive this
    // function.
    static QTranslator qtCzech;
    if (qtCzech.load(QLocale(QLocale::Czech), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtCzech);
    const QString shipped = QDir(QCoreApplication::applicationDirPath()).absoluteFilePath("data");
    const QString perUser = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const auto dir = shell::UrciPracovniAdresar(QDir::currentPath().toStdString(), perUser.toStdString(),
                                                shipped.toStdString());
    // Relative file names are resolved against this directory from here on, so this function has
    // to run before Spust, whose window loads its settings from there.
    QDir::setCurrent(QString::fromStdString(dir.path));
}

QMainWindow* Spust() {
    TFmrvbase* main = VytvorOkna();
    // Binding comes before show(), since the first showing loads the settings into what has been
    // bound.
    PripojNastaveni(main);
    main->show();
    return main;
}

void Ukonci(QMainWindow* main) { delete main; }

} // namespace mervik::bench
