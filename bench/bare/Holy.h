// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick: what a plain Qt Widgets program of the same outline costs.
// A main window with a menu and eleven buttons, and a dialog of eight fields.
#pragma once

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>

namespace mervik::bench {

inline QMainWindow* HoleOkno() {
    auto* w = new QMainWindow;
    w->setWindowTitle("Bare");
    for (const char* m : {"&File", "&Settings", "&Help"}) {
        auto* menu = w->menuBar()->addMenu(m);
        for (int i = 0; i < 3; ++i) menu->addAction(QString("Item %1").arg(i + 1));
    }
    auto* central = new QWidget(w);
    auto* grid = new QGridLayout(central);
    for (int i = 0; i < 11; ++i) grid->addWidget(new QPushButton(QString("Button %1").arg(i + 1), central), i / 4, i % 4);
    w->setCentralWidget(central);
    return w;
}

inline QDialog* HolyDialog(QWidget* parent = nullptr) {
    auto* d = new QDialog(parent);
    d->setWindowTitle("Dialog");
    auto* form = new QFormLayout(d);
    for (int i = 0; i < 8; ++i) form->addRow(QString("Field %1").arg(i + 1), new QLineEdit("100.0", d));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, d);
    QObject::connect(buttons, &QDialogButtonBox::accepted, d, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, d, &QDialog::reject);
    form->addRow(buttons);
    return d;
}

} // namespace mervik::bench
