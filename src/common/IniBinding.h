// SPDX-License-Identifier: GPL-3.0-or-later
// How windows tie their controls to the lines of the settings file. Each
// window binds its own lines when it is created; the settings file reads
// and writes through these bindings, and keeps the text of any line no
// window has bound, so a file stays whole.
#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <map>
#include <set>
#include <utility>

class QLineEdit;

namespace mervik {

class RadioGroup;

struct IniVazba {
    // Exactly one pair is set, after the binding's kind: text (T lines and
    // radio groups, whose text is the index), whole number or real. The
    // settings file checks and converts the line before it calls a setter.
    std::function<QString()> cti;
    std::function<void(const QString&)> pis;
    std::function<long long()> ctiCele;
    std::function<void(long long)> pisCele;
    std::function<double()> ctiRealne;
    std::function<void(double, const QString&)> pisRealne;
    bool radio = false;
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
    // A whole-number line (kinds N, S) bound to a value of the window's own.
    void Cele(int line, QObject* owner, std::function<long long()> cti, std::function<void(long long)> pis);
    // A real line (kind R); the setter also gets the line's text as read.
    void Realne(int line, QObject* owner, std::function<double()> cti,
                std::function<void(double, const QString&)> pis);
    // Runs after the line has been read (derived values).
    void PoNacteni(int line, QObject* owner, std::function<void()> action);

    const IniVazba* Najdi(int line) const;
    void SpustPoNacteni(int line) const;

    // The lines bound since the last call: a window built after the file
    // was read gets their values through them.
    std::set<int> VezmiNove() { return std::exchange(nove_, {}); }

private:
    void add(int line, QObject* owner, IniVazba v);
    void forget(QObject* owner);
    std::map<int, IniVazba> vazby_;
    std::multimap<int, std::pair<QObject*, std::function<void()>>> po_;
    std::set<int> nove_;
};

} // namespace mervik
