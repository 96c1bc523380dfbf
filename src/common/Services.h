// SPDX-License-Identifier: GPL-3.0-or-later
// Everything a window asks of the desktop: beep, message boxes, questions,
// standard dialogs, help requests and modal showing. Tests install a
// recorder in place of the real desktop.
#pragma once

#include <QString>

class QDialog;
class QFont;
class QPrinter;
class QWidget;

namespace mervik {

class WindowServices {
public:
    virtual ~WindowServices() = default;

    virtual void Beep() = 0;
    // OK box with the application title as caption.
    virtual void Message(QWidget* parent, const QString& text) = 0;
    // Error box for failures of files and conversions.
    virtual void Error(QWidget* parent, const QString& text) = 0;
    // Warning box with OK and Cancel; true for OK.
    virtual bool Question(QWidget* parent, const QString& text) = 0;

    // Standard save dialog; filter as "Description|*.ext". Empty on cancel.
    virtual QString SaveFileName(QWidget* parent, const QString& title, const QString& defaultName,
                                 const QString& filter) = 0;
    virtual bool PrintDialog(QWidget* parent, QPrinter& printer) = 0;
    virtual bool FontDialog(QWidget* parent, QFont& font) = 0;

    virtual void HelpContents() = 0;
    virtual void HelpContext(int context) = 0;
    virtual void HelpTopic(const QString& topic) = 0;

    // Shows a window modally and returns its result code.
    virtual int ShowModal(QDialog* dialog) = 0;
};

WindowServices& Sluzby();

// Installs other services (tests); nullptr puts the desktop back.
void NastavSluzby(WindowServices* services);

// The desktop itself.
class DesktopServices : public WindowServices {
public:
    void Beep() override;
    void Message(QWidget* parent, const QString& text) override;
    void Error(QWidget* parent, const QString& text) override;
    bool Question(QWidget* parent, const QString& text) override;
    QString SaveFileName(QWidget* parent, const QString& title, const QString& defaultName,
                         const QString& filter) override;
    bool PrintDialog(QWidget* parent, QPrinter& printer) override;
    bool FontDialog(QWidget* parent, QFont& font) override;
    void HelpContents() override;
    void HelpContext(int context) override;
    void HelpTopic(const QString& topic) override;
    int ShowModal(QDialog* dialog) override;
};

// Title of the message boxes.
inline const char* kAppTitle = "Mervik V 2.0";
// The help file, a bare name in the working directory.
inline const char* kHelpFile = "Mervik2.hlp";

} // namespace mervik
