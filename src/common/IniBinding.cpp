// SPDX-License-Identifier: GPL-3.0-or-later
#include "IniBinding.h"

#include "Widgets.h"

#include <QLineEdit>

#include <algorithm>

namespace mervik {

// Keeps one process-wide table from settings line numbers to the functions that read and write a
// window's values. Edit and Radio wrap a control in lambdas and go through Hodnota; Hodnota, Cele
// and Realne each fill one getter and setter pair and pass it to add, which stores it, marks the
// line as new and watches the owner. Follow-up actions live in a separate multimap, and forget
// clears both tables when an owner is destroyed.
IniVazby& IniVazby::Instance() {
    static IniVazby instance;
    return instance;
}

void IniVazby::Hodnota(int line, QObject* owner, std::function<QString()> cti,
                       std::function<void(const QString&)> pis) {
    IniVazba v;
    v.cti = std::move(cti);
    v.pis = std::move(pis);
    add(line, owner, std::move(v));
}

void IniVazby::Cele(int line, QObject* owner, std::function<long long()> cti, std::function<void(long long)> pis) {
    IniVazba v;
    v.ctiCele = std::move(cti);
    v.pisCele = std::move(pis);
    add(line, owner, std::move(v));
}

void IniVazby::Realne(int line, QObject* owner, std::function<double()> cti,
                      std::function<void(double, const QString&)> pis) {
    IniVazba v;
    v.ctiRealne = std::move(cti);
    v.pisRealne = std::move(pis);
    add(line, owner, std::move(v));
}

void IniVazby::add(int line, QObject* owner, IniVazba v) {
    v.owner = owner;
    // Binding a line that is already bound replaces the earlier binding, so the last window to
    // bind it wins.
    vazby_[line] = std::move(v);
    nove_.insert(line);
    // a window that goes away takes its bindings with it
    QObject::connect(owner, &QObject::destroyed, [this, owner] { forget(owner); });
}

void IniVazby::Edit(int line, QLineEdit* edit) {
    Hodnota(line, edit, [edit] { return edit->text(); }, [edit](const QString& t) { edit->setText(t); });
}

void IniVazby::Radio(int line, RadioGroup* group) {
    Hodnota(line, group, [group] { return QString::number(group->ItemIndex()); },
            [group](const QString& t) {
                // clamped into the group, selected as by a click
                if (group->Count() == 0) return;
                const long long i = t.toLongLong();
                // With three buttons, "7" selects index 2 and "-4" index 0; text that is not a
                // number converts to 0 and selects the first button.
                group->SetItemIndex(static_cast<int>(std::clamp<long long>(i, 0, group->Count() - 1)));
            });
    // Set after Hodnota, because add overwrites the entry with a fresh binding whose radio flag is
    // false.
    vazby_[line].radio = true;
}

void IniVazby::PoNacteni(int line, QObject* owner, std::function<void()> action) {
    po_.emplace(line, std::make_pair(owner, std::move(action)));
    QObject::connect(owner, &QObject::destroyed, [this, owner] { forget(owner); });
}

const IniVazba* IniVazby::Najdi(int line) const {
    auto it = vazby_.find(line);
    return it == vazby_.end() ? nullptr : &it->second;
}

// One line may have several actions; they run in the order they were registered.
void IniVazby::SpustPoNacteni(int line) const {
    auto range = po_.equal_range(line);
    for (auto it = range.first; it != range.second; ++it) it->second.second();
}

void IniVazby::forget(QObject* owner) {
    for (auto it = vazby_.begin(); it != vazby_.end();) it = it->second.owner == owner ? vazby_.erase(it) : std::next(it);
    for (auto it = po_.begin(); it != po_.end();) it = it->second.first == owner ? po_.erase(it) : std::next(it);
}

} // namespace mervik
