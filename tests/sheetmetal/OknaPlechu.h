// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet-metal windows and dialogs of one test, built as the program
// builds them: by the registry of their owner, each on first need.
#pragma once

#include "Najdi.h"
#include "Recorder.h"
#include "common/Okna.h"
#include "sheetmetal/Czadej.h"
#include "sheetmetal/Lzadej.h"
#include "sheetmetal/Obecoh.h"
#include "sheetmetal/Obzadej.h"
#include "sheetmetal/Ohybhlme.h"
#include "sheetmetal/Scal.h"
#include "sheetmetal/Uzadej.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>

namespace mervik::test {

// A registry holding every sheet-metal window, on a widget in the place of
// the main window.
inline Okna* RegistrPlechu(QWidget* owner) {
    auto* okna = new Okna(owner);
    okna->Pripoj<TFohybhlme>();
    okna->Pripoj<TFobecoh>();
    okna->Pripoj<TFlzadej>();
    okna->Pripoj<TFuzadej>();
    okna->Pripoj<TFczadej>();
    okna->Pripoj<TFobzadej>();
    okna->Pripoj<TFscal>();
    return okna;
}

struct OknaPlechu : ::testing::Test {
    Recorder rec;
    QObject nastaveni; // holds the scale's settings lines, as the main window does
    QWidget vlastnik;
    Okna* okna = nullptr;
    TFohybhlme* oh = nullptr;
    TFobecoh* ob = nullptr;

    void SetUp() override {
        Merit = {};
        okna = RegistrPlechu(&vlastnik);
        PripojMeritko(&nastaveni);
        oh = okna->Dej<TFohybhlme>();
        ob = okna->Dej<TFobecoh>();
    }

    // The dialogs, as the windows ask for them.
    TFlzadej* lz() { return okna->Dej<TFlzadej>(oh); }
    TFuzadej* uz() { return okna->Dej<TFuzadej>(oh); }
    TFczadej* cz() { return okna->Dej<TFczadej>(oh); }
    TFobzadej* obz() { return okna->Dej<TFobzadej>(ob); }
    TFscal* sc() { return okna->Dej<TFscal>(oh); }

    static QLineEdit* pole(const QWidget* w, const char* name) { return child<QLineEdit>(w, name); }
    static QString text(const QWidget* w, const char* name) {
        auto* l = child<QLabel>(w, name);
        return l ? l->text() : QString();
    }
    static void klik(const QWidget* w, const char* name) {
        if (auto* b = child<QPushButton>(w, name)) b->click();
    }
    static void pis(const QWidget* w, const char* name, const char* text) {
        if (auto* e = pole(w, name)) e->setText(QString::fromUtf8(text));
    }

    // Answers every modal dialog: shown (so that it takes its place and
    // fills itself), then filled in and closed with the button of the test.
    void odpovez(std::function<void(QDialog*)> fill, bool ok = true) {
        rec.onModal = [fill, ok](QDialog* d) {
            d->show();
            if (fill) fill(d);
            auto* button = d->findChild<QPushButton*>(ok ? "Ok" : "Cancel");
            EXPECT_TRUE(button);
            if (button) button->click();
            return d->result();
        };
    }
    void potvrd() { odpovez(nullptr, true); }
    void zrus() { odpovez(nullptr, false); }
    // Confirms each dialog with what its fields held before it opened, as a
    // user types it in; a dialog that refuses is then cancelled.
    void potvrdZadane() {
        rec.onModal = [](QDialog* d) {
            QMap<QString, QString> typed;
            for (QLineEdit* e : d->findChildren<QLineEdit*>()) typed[e->objectName()] = e->text();
            d->show();
            for (QLineEdit* e : d->findChildren<QLineEdit*>()) e->setText(typed[e->objectName()]);
            d->findChild<QPushButton*>("Ok")->click();
            if (d->isVisible()) d->findChild<QPushButton*>("Cancel")->click();
            return d->result();
        };
    }
};

} // namespace mervik::test
