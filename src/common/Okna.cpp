#include "Okna.h"

#include <QPointer>

namespace mervik {

Okna::Okna(QWidget* owner) : QObject(owner), owner_(owner) { setObjectName("Okna"); }

void Okna::Pripoj(const QString& className, Tovarna tovarna) { tovarny_[className] = std::move(tovarna); }

QDialog* Okna::Hotove(const QString& className) const {
    auto it = hotova_.find(className);
    return it == hotova_.end() ? nullptr : it->second;
}

QDialog* Okna::Dej(const QString& className, QWidget* parent) {
    if (QDialog* w = Hotove(className)) return w;
    auto it = tovarny_.find(className);
    if (it == tovarny_.end()) return nullptr;
    QDialog* w = it->second(parent ? parent : owner_);
    if (!w) return nullptr;
    hotova_[className] = w;
    QPointer<Okna> alive(this);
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
