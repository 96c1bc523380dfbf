#include "common/Services.h"
#include "shell/Mrvbase.h"
#include "shell/Settings.h"
#include "shell/Startup.h"
#include "shell/core/WorkDir.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QTranslator>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Mervik");

    // Qt's own texts (standard dialogs, edit menus, buttons) in Czech
    QTranslator qtCzech;
    if (qtCzech.load(QLocale(QLocale::Czech), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtCzech);

    const QString shipped = QDir(QCoreApplication::applicationDirPath()).absoluteFilePath("data");
    const QString perUser = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const auto dir = mervik::shell::UrciPracovniAdresar(QDir::currentPath().toStdString(), perUser.toStdString(),
                                                        shipped.toStdString());
    QDir::setCurrent(QString::fromStdString(dir.path));

    mervik::VytvorOkna();
    mervik::PripojNastaveni(mervik::Fmrvbase);
    if (!dir.error.empty()) mervik::Sluzby().Error(nullptr, QString::fromStdString(dir.error));
    mervik::Fmrvbase->show();
    const int rc = QApplication::exec();
    delete mervik::Fmrvbase;
    return rc;
}
