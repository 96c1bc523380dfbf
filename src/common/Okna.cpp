// SPDX-License-Identifier: GPL-3.0-or-later
#include "Okna.h"

#include <QPointer>

namespace mervik {

// Builds each window on first request and hands out the same one until it is destroyed. Pripoj
// stores a factory under the bare class name; Dej looks among the finished windows first and only
// then runs the factory. Vlastnik finds the registry by climbing from a window through its
// parents.
Okna::Okna(QWidget* owner) : QObject(owner), owner_(owner) { setObjectName("Okna"); }

namespace {
// Class names are kept without their namespace, so "TFaprox" and
// "mervik::TFaprox" ask for the same window.
QString bezProstoru(const QString& className) {
    const qsizetype i = className.lastIndexOf(QStringLiteral("::"));
    // For "mervik::TFaprox" the separator is at index 6, so the name is taken from index 8.
    return i < 0 ? className : className.mid(i + 2);
}
} // namespace

void Okna::Pripoj(const QString& className, Tovarna tovarna) {
    tovarny_[bezProstoru(className)] = std::move(tovarna);
}

bool Okna::Pripojeno(const QString& className) const { return tovarny_.count(bezProstoru(className)) != 0; }

QStringList Okna::Pripojene() const {
    QStringList names;
    for (const auto& [name, tovarna] : tovarny_) names << name;
    return names;
}

QDialog* Okna::Hotove(const QString& className) const {
    auto it = hotova_.find(bezProstoru(className));
    return it == hotova_.end() ? nullptr : it->second;
}

QDialog* Okna::Dej(const QString& name, QWidget* parent) {
    const QString className = bezProstoru(name);
    if (QDialog* w = Hotove(className)) return w;
    auto it = tovarny_.find(className);
    if (it == tovarny_.end()) return nullptr;
    QDialog* w = it->second(parent ? parent : owner_);
    if (!w) return nullptr;
    // Stored before the hook and the signal run, so a request for the same window made from either
    // finds this one instead of building a second.
    hotova_[className] = w;
    QPointer<Okna> alive(this);
    // Once the window is destroyed its entry goes too, and the next Dej builds a new one.
    connect(w, &QObject::destroyed, this, [this, className] { hotova_.erase(className); });
    if (PoVytvoreni) PoVytvoreni(w);
    if (alive) emit Vytvoreno(w);
    return w;
}

Okna* Vlastnik(const QWidget* window) {
    for (const QWidget* w = window; w; w = w->parentWidget())
        if (auto* o = w->findChild<Okna*>(QString(), Qt::FindDirectChildrenOnly)) return o;
    return nullptr;
}

} // namespace mervik
