// SPDX-License-Identifier: GPL-3.0-or-later
// Finding a window's controls by the names the user-facing layout gives
// them, so tests need no access to the window's members.
#pragma once

#include <QObject>
#include <QString>

#include <gtest/gtest.h>

namespace mervik::test {

// The child of w named name, of type T; a test failure when there is none.
template <class T> T* child(const QObject* w, const QString& name) {
    T* c = w ? w->findChild<T*>(name) : nullptr;
    if (!c) ADD_FAILURE() << "no " << T::staticMetaObject.className() << " named " << name.toStdString();
    return c;
}

} // namespace mervik::test
