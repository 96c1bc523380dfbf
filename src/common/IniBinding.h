// How windows tie their controls to the lines of the settings file. Each
// window binds its own lines when it is created; the settings file reads
// and writes through these bindings, and keeps the text of any line no
// window has bound, so a file stays whole.
#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <map>

class QLineEdit;

namespace mervik {

class RadioGroup;

struct IniVazba {
    // The line's value as the file holds it, and back. Conversions by kind
    // (whole numbers, reals) are the settings file's business.
    std::function<QString()> cti;
    std::function<void(const QString&)> pis;
    QObject* owner = nullptr;
};

class IniVazby {
public:
    static IniVazby& Instance();

    // A kind T line: the field's text, verbatim.
    void Edit(int line, QLineEdit* edit);
    // A kind I line: the group's index; setting it runs the group's click.
    void Radio(int line, RadioGroup* group);
    // Any line bound to a value of the window's own (N, S, R or T kinds);
    // the text is the line as written.
    void Hodnota(int line, QObject* owner, std::function<QString()> cti, std::function<void(const QString&)> pis);
    // Runs after the line has been read (derived values).
    void PoNacteni(int line, QObject* owner, std::function<void()> action);

    const IniVazba* Najdi(int line) const;
    void SpustPoNacteni(int line) const;

private:
    void forget(QObject* owner);
    std::map<int, IniVazba> vazby_;
    std::multimap<int, std::pair<QObject*, std::function<void()>>> po_;
};

} // namespace mervik
