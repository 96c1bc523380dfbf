// SPDX-License-Identifier: GPL-3.0-or-later
// Window services for tests: records what the user would have seen and
// answers the dialogs from a script.
#pragma once

#include "common/Services.h"

#include <QDialog>
#include <QFont>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>

namespace mervik::test {

class Recorder : public WindowServices {
public:
    Recorder() { NastavSluzby(this); }
    ~Recorder() override { NastavSluzby(nullptr); }

    // What happened, in order: "beep", "message: ...", "error: ...",
    // "question: ...", "save: title|default|filter", "print", "font",
    // "help contents", "help context N", "help topic X", "modal <objectName>".
    QStringList log;
    QStringList messages; // message and error texts only
    int beeps = 0;

    // Scripted answers; when a queue is empty the defaults below are used.
    std::deque<bool> questionAnswers;      // default: true (OK)
    std::deque<QString> saveAnswers;       // default: "" (cancel)
    std::deque<bool> printAnswers;         // default: false (cancel)
    std::function<bool(QPrinter&)> onPrint; // may set up the printer (PDF output)
    std::function<int(QDialog*)> onModal;   // default: shows nothing, returns Rejected
    std::function<bool(QFont&)> onFont;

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

} // namespace mervik::test
