// SPDX-License-Identifier: GPL-3.0-or-later
#include "Recorder.h"

#include <QPrinter>

namespace mervik::test {

// Stands in for the window services during a test: each call is appended to the log, and calls
// that need an answer take it from a callback or a queue the test filled beforehand. Queued
// answers are used up from the front, and an empty queue falls back to a fixed default.
void Recorder::Beep() {
    ++beeps;
    log << "beep";
}

void Recorder::Message(QWidget*, const QString& text) {
    log << "message: " + text;
    messages << text;
}

void Recorder::Error(QWidget*, const QString& text) {
    log << "error: " + text;
    messages << text;
}

bool Recorder::Question(QWidget*, const QString& text) {
    log << "question: " + text;
    if (questionAnswers.empty()) return true;
    bool a = questionAnswers.front();
    questionAnswers.pop_front();
    return a;
}

QString Recorder::SaveFileName(QWidget*, const QString& title, const QString& defaultName, const QString& filter) {
    log << "save: " + title + "|" + defaultName + "|" + filter;
    if (saveAnswers.empty()) return {};
    QString a = saveAnswers.front();
    saveAnswers.pop_front();
    return a;
}

bool Recorder::PrintDialog(QWidget*, QPrinter& printer) {
    log << "print";
    // The callback takes precedence, and printAnswers is then left untouched.
    if (onPrint) return onPrint(printer);
    if (printAnswers.empty()) return false;
    bool a = printAnswers.front();
    printAnswers.pop_front();
    return a;
}

bool Recorder::FontDialog(QWidget*, QFont& font) {
    log << "font";
    return onFont ? onFont(font) : false;
}

void Recorder::HelpContents() { log << "help contents"; }

void Recorder::HelpContext(int context) { log << QString("help context %1").arg(context); }

void Recorder::HelpTopic(const QString& topic) { log << "help topic " + topic; }

int Recorder::ShowModal(QDialog* dialog) {
    // Logged before the callback runs, so whatever the dialog does inside onModal appears after
    // its "modal" entry.
    log << "modal " + dialog->objectName();
    return onModal ? onModal(dialog) : QDialog::Rejected;
}

} // namespace mervik::test
