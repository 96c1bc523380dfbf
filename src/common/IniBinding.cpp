#include "IniBinding.h"

#include "Widgets.h"

#include <QLineEdit>

namespace mervik {

IniVazby& IniVazby::Instance() {
    static IniVazby instance;
    return instance;
}

void IniVazby::Hodnota(int line, QObject* owner, std::function<QString()> cti,
                       std::function<void(const QString&)> pis) {
    vazby_[line] = IniVazba{std::move(cti), std::move(pis), owner};
    // a window that goes away takes its bindings with it
    QObject::connect(owner, &QObject::destroyed, [this, owner] { forget(owner); });
}

void IniVazby::Edit(int line, QLineEdit* edit) {
    Hodnota(line, edit, [edit] { return edit->text(); }, [edit](const QString& t) { edit->setText(t); });
}

void IniVazby::Radio(int line, RadioGroup* group) {
    Hodnota(line, group, [group] { return QString::number(group->ItemIndex()); },
            [group](const QString& t) {
                int i = t.toInt();
                group->SetItemIndex(std::clamp(i, 0, group->Count() - 1));
            });
}

void IniVazby::PoNacteni(int line, QObject* owner, std::function<void()> action) {
    po_.emplace(line, std::make_pair(owner, std::move(action)));
    QObject::connect(owner, &QObject::destroyed, [this, owner] { forget(owner); });
}

const IniVazba* IniVazby::Najdi(int line) const {
    auto it = vazby_.find(line);
    return it == vazby_.end() ? nullptr : &it->second;
}

void IniVazby::SpustPoNacteni(int line) const {
    auto range = po_.equal_range(line);
    for (auto it = range.first; it != range.second; ++it) it->second.second();
}

void IniVazby::forget(QObject* owner) {
    for (auto it = vazby_.begin(); it != vazby_.end();) it = it->second.owner == owner ? vazby_.erase(it) : std::next(it);
    for (auto it = po_.begin(); it != po_.end();) it = it->second.first == owner ? po_.erase(it) : std::next(it);
}

} // namespace mervik
