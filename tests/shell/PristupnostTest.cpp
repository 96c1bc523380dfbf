// SPDX-License-Identifier: GPL-3.0-or-later
// Every window of the program as a screen-reader user meets it: each page
// walked through the accessible tree before and after a computation.
#include "Pristupnost.h"
#include "Recorder.h"
#include "shell/Mrvbase.h"
#include "shell/Startup.h"

#include <QApplication>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

using namespace mervik;

namespace {

struct PristupnostTest : ::testing::Test {
    test::Recorder rec;
    TFmrvbase* Fmrvbase = nullptr;
    void SetUp() override {
        rec.onModal = [](QDialog*) { return QDialog::Rejected; };
        Fmrvbase = VytvorOkna();
    }
    void TearDown() override { delete Fmrvbase; }
};

// Each page of the window in turn; the check runs on every one of them.
void kazdaStranka(QDialog* w, const std::function<void(const QString&)>& check) {
    check(QStringLiteral("first page"));
    for (QTabWidget* t : w->findChildren<QTabWidget*>()) {
        for (int i = 0; i < t->count(); ++i) {
            t->setCurrentIndex(i);
            QApplication::processEvents();
            check(t->tabText(i));
        }
    }
}

QPushButton* vychoziTlacitko(QDialog* w) {
    for (QPushButton* b : w->findChildren<QPushButton*>())
        if (b->isDefault()) return b;
    return nullptr;
}

} // namespace

TEST_F(PristupnostTest, EveryValueCanBeReadAndEveryInputHasAName) {
    QStringList faults;
    const QStringList names = Fmrvbase->Registr()->Pripojene();
    ASSERT_FALSE(names.isEmpty());
    for (const QString& name : names) {
        QDialog* w = Fmrvbase->Registr()->Dej(name);
        ASSERT_NE(w, nullptr) << name.toStdString();
        w->show();
        QApplication::processEvents();
        auto check = [&](const QString& page) {
            for (const QString& f : test::ChybyPristupnosti(w)) faults << QStringLiteral("%1 (%2): %3").arg(name, page, f);
        };
        kazdaStranka(w, check);
        if (QPushButton* compute = vychoziTlacitko(w)) {
            compute->click();
            QApplication::processEvents();
            kazdaStranka(w, check);
        }
        w->hide();
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join("\n").toStdString();
}

TEST_F(PristupnostTest, MnemonicsAreUniqueOnEveryPage) {
    QStringList faults;
    for (const QString& f : test::KolizeMnemonik(Fmrvbase)) faults << QStringLiteral("main window: ") + f;
    for (const QString& name : Fmrvbase->Registr()->Pripojene()) {
        QDialog* w = Fmrvbase->Registr()->Dej(name);
        w->show();
        kazdaStranka(w, [&](const QString& page) {
            for (const QString& f : test::KolizeMnemonik(w)) faults << QStringLiteral("%1 (%2): %3").arg(name, page, f);
        });
        w->hide();
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join("\n").toStdString();
}
