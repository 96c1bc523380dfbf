// SPDX-License-Identifier: GPL-3.0-or-later
// Window services for the benchmarks: nothing is shown to anyone, every
// question is answered with OK, and a modal window is handed to a script
// instead of blocking (by default: shown, its "Ok" pressed when it has one,
// else hidden again).
#pragma once

#include "Necinnost.h"
#include "common/Services.h"

#include <QDialog>
#include <QPushButton>

#include <functional>

namespace mervik::bench {

class TicheSluzby : public WindowServices {
public:
    TicheSluzby() { NastavSluzby(this); }
    ~TicheSluzby() override { NastavSluzby(nullptr); }

    std::function<int(QDialog*)> priModalnim;
    int zprav = 0;

    void Beep() override {}
    void Message(QWidget*, const QString&) override { ++zprav; }
    void Error(QWidget*, const QString&) override { ++zprav; }
    bool Question(QWidget*, const QString&) override { return true; }
    QString SaveFileName(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    bool PrintDialog(QWidget*, QPrinter&) override { return false; }
    bool FontDialog(QWidget*, QFont&) override { return false; }
    void HelpContents() override {}
    void HelpContext(int) override {}
    void HelpTopic(const QString&) override {}
    int ShowModal(QDialog* d) override {
        if (priModalnim) {
            // a dialog the script opens from inside gets the default
            auto script = std::move(priModalnim);
            priModalnim = nullptr;
            const int r = script(d);
            priModalnim = std::move(script);
            return r;
        }
        return Potvrd(d);
    }

    static int Potvrd(QDialog* d) {
        d->show();
        if (auto* ok = d->findChild<QPushButton*>("Ok")) ok->click();
        if (d->isVisible()) d->reject();
        return d->result();
    }
};

} // namespace mervik::bench
