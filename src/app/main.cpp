// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Services.h"
#include "mervik/InstallDirs.h"
#include "shell/Mrvbase.h"
#include "shell/Settings.h"
#include "shell/Startup.h"
#include "shell/core/WorkDir.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QTranslator>

#include <memory>

namespace {

// Qt keeps only a pointer to the translator, so the caller owns it and must keep it alive. When no
// Czech texts are found, Qt's own stay as they are.
void CeskeTextyQt(QTranslator& translator) {
    if (translator.load(QLocale(QLocale::Czech), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&translator);
}

// --help and --version answer on the terminal and end the program before any
// window or display is needed; everything else on the line (Qt's own -platform
// and the like) is left to QApplication.
void OdpovezNaPrikazovouRadku(int argc, char** argv) {
    // Only one application object may exist at a time. This one needs no display and is gone when
    // the function returns, before main() creates the QApplication.
    QCoreApplication terminal(argc, argv);
    QTranslator qtCzech;
    CeskeTextyQt(qtCzech);
    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromUtf8(
        "Mervik V %1 – strojírenské konstrukční výpočty.\n"
        "Program pracuje v adresáři, ve kterém je spuštěn, když v něm najde své soubory;\n"
        "jinak ve svém adresáři uživatelských dat.")
                                         .arg(QString::fromUtf8(mervik::install::kVerze)));
    const QCommandLineOption help({"h", "help"}, QString::fromUtf8("Vypíše tuto nápovědu a skončí."));
    const QCommandLineOption version({"v", "version"}, QString::fromUtf8("Vypíše verzi programu a skončí."));
    parser.addOption(help);
    parser.addOption(version);
    // parse() only records what it finds, whereas process() would end the program on an option it
    // does not know, such as one meant for QApplication.
    parser.parse(QCoreApplication::arguments());
    // showHelp and showVersion end the process and do not return, so help wins when both are
    // given.
    if (parser.isSet(help)) parser.showHelp(0);
    if (parser.isSet(version)) parser.showVersion();
}

} // namespace

int main(int argc, char** argv) {
    // Name and version are set first: --version prints them, and the per-user data path below is
    // built from the name.
    QCoreApplication::setApplicationName("Mervik");
    QCoreApplication::setApplicationVersion(QString::fromUtf8(mervik::install::kVerze));
    OdpovezNaPrikazovouRadku(argc, argv);

    QApplication app(argc, argv);
    QApplication::setWindowIcon(QIcon(":/icons/cz.mervik.Mervik.svg"));
    QGuiApplication::setDesktopFileName(QString::fromUtf8(mervik::install::kIdAplikace));

    // Qt's own texts (standard dialogs, edit menus, buttons) in Czech
    QTranslator qtCzech;
    CeskeTextyQt(qtCzech);

    const QString binDir = QCoreApplication::applicationDirPath();
    const std::string shipped =
        mervik::shell::NajdiDodaneSoubory(binDir.toStdString(), {mervik::install::kDataOdBin, "data"});
    const QString perUser = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const auto dir = mervik::shell::UrciPracovniAdresar(QDir::currentPath().toStdString(), perUser.toStdString(),
                                                        shipped);
    // Done before the windows are created, so that relative file names already lead to the chosen
    // directory.
    QDir::setCurrent(QString::fromStdString(dir.path));

    // Declared after app and so destroyed before it, as widgets must not outlive the QApplication.
    const std::unique_ptr<mervik::TFmrvbase> hlavni(mervik::VytvorOkna());
    mervik::PripojNastaveni(hlavni.get());
    // Neither an error nor a notice stops the start-up, and both are reported when both are set.
    // They have no parent window because the main one is not shown yet.
    if (!dir.error.empty()) mervik::Sluzby().Error(nullptr, QString::fromStdString(dir.error));
    if (!dir.notice.empty()) mervik::Sluzby().Message(nullptr, QString::fromStdString(dir.notice));
    hlavni->show();
    return QApplication::exec();
}
