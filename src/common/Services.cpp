// SPDX-License-Identifier: GPL-3.0-or-later
#include "Services.h"

#include "help/HelpClient.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace mervik {

namespace {
// Carries out the windows' desktop requests with Qt's dialogs and the help functions, behind one
// replaceable pointer. Callers reach the active object through Sluzby(), and NastavSluzby switches
// it, with this static object as the fallback. An installed object is held by pointer only and is
// not owned here, so it must stay alive until it is replaced.
DesktopServices desktop;
WindowServices* current = &desktop;

// Resolved at each call, so the help file is looked for in the directory that is current at that
// moment.
QString helpPath() { return QDir::current().absoluteFilePath(QString::fromUtf8(kHelpFile)); }
} // namespace

WindowServices& Sluzby() { return *current; }

void NastavSluzby(WindowServices* services) { current = services ? services : &desktop; }

void DesktopServices::Beep() { QApplication::beep(); }

void DesktopServices::Message(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(kAppTitle), text, QMessageBox::Ok, parent);
    box.exec();
}

void DesktopServices::Error(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Chyba"), text, QMessageBox::Ok, parent);
    box.exec();
}

bool DesktopServices::Question(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Upozornění"), text,
                    QMessageBox::Ok | QMessageBox::Cancel, parent);
    // Closing the box with Escape counts as Cancel and gives false.
    return box.exec() == QMessageBox::Ok;
}

QString DesktopServices::SaveFileName(QWidget* parent, const QString& title, const QString& defaultName,
                                      const QString& filter) {
    // "Description|*.ext" becomes Qt's "Description (*.ext)"
    QString qtFilter = filter;
    int bar = filter.indexOf('|');
    // "Textový soubor|*.txt" has its bar at index 14 and becomes "Textový soubor (*.txt)"; a
    // filter without a bar is passed on as it is.
    if (bar >= 0) qtFilter = filter.left(bar) + " (" + filter.mid(bar + 1) + ")";
    QFileDialog dlg(parent, title, QDir::currentPath(), qtFilter);
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setFileMode(QFileDialog::AnyFile);
    // the overwrite question is the program's own
    dlg.setOption(QFileDialog::DontConfirmOverwrite, true);
    // Added to a name typed without an extension, so the caller's check for an existing file sees
    // the final name.
    dlg.setDefaultSuffix("txt");
    // The default may be a bare name or a full path; the report channel passes either.
    dlg.selectFile(defaultName);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return {};
    return dlg.selectedFiles().first();
}

bool DesktopServices::PrintDialog(QWidget* parent, QPrinter& printer) {
    // The dialog works on the caller's printer object, so the choices made are in it when this
    // returns.
    QPrintDialog dlg(&printer, parent);
    return dlg.exec() == QDialog::Accepted;
}

bool DesktopServices::FontDialog(QWidget* parent, QFont& font) {
    bool ok = false;
    QFont chosen = QFontDialog::getFont(&ok, font, parent, QStringLiteral("Font tiskárny"));
    // The caller's font changes only when the choice is confirmed.
    if (ok) font = chosen;
    return ok;
}

void DesktopServices::HelpContents() { help::OtevriObsah(helpPath()); }

void DesktopServices::HelpContext(int context) {
    // Context 0 stands for no help topic, and the request is dropped.
    if (context != 0) help::OtevriKontext(helpPath(), context);
}

void DesktopServices::HelpTopic(const QString& topic) { help::OtevriTema(helpPath(), topic); }

int DesktopServices::ShowModal(QDialog* dialog) { return dialog->exec(); }

} // namespace mervik
