// SPDX-License-Identifier: GPL-3.0-or-later
// The windows of the suite, each built the first time it is needed and
// owned by whoever registered it (the main window). A window that opens
// another asks its owner for it: Vlastnik(this)->Dej<TFaprox>().
#pragma once

#include <QDialog>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>

namespace mervik {

class Okna : public QObject {
    Q_OBJECT
public:
    // Builds a window; its parent is the widget it is asked for from
    // (the owner's window when none is given).
    using Tovarna = std::function<QDialog*(QWidget* parent)>;

    explicit Okna(QWidget* owner);

    void Pripoj(const QString& className, Tovarna tovarna);
    template <class T> void Pripoj() {
        Pripoj(QString::fromLatin1(T::staticMetaObject.className()),
               [](QWidget* parent) -> QDialog* { return new T(parent); });
    }
    bool Pripojeno(const QString& className) const;
    // The class names registered, in order of their names.
    QStringList Pripojene() const;

    // The window, built on first need; nullptr when nobody registered it.
    QDialog* Dej(const QString& className, QWidget* parent = nullptr);
    template <class T> T* Dej(QWidget* parent = nullptr) {
        return qobject_cast<T*>(Dej(QString::fromLatin1(T::staticMetaObject.className()), parent));
    }
    // Only if it has been built already.
    QDialog* Hotove(const QString& className) const;

    // Runs after every window is built, before it is handed out: the
    // settings hand it the values read for its lines.
    static inline std::function<void(QDialog*)> PoVytvoreni;

signals:
    void Vytvoreno(QDialog* window);

private:
    QWidget* owner_;
    std::map<QString, Tovarna> tovarny_;
    std::map<QString, QDialog*> hotova_;
};

// The registry of the window's owner: the nearest ancestor holding one.
Okna* Vlastnik(const QWidget* window);

} // namespace mervik
