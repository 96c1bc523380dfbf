// The sheet-metal windows and dialogs of one test, joined as at start-up.
#pragma once

#include "Recorder.h"
#include "sheetmetal/Czadej.h"
#include "sheetmetal/Lzadej.h"
#include "sheetmetal/Obecoh.h"
#include "sheetmetal/Obzadej.h"
#include "sheetmetal/Ohybhlme.h"
#include "sheetmetal/Scal.h"
#include "sheetmetal/Uzadej.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace mervik::test {

struct OknaPlechu : ::testing::Test {
    Recorder rec;
    std::unique_ptr<TFlzadej> lz;
    std::unique_ptr<TFohybhlme> oh;
    std::unique_ptr<TFuzadej> uz;
    std::unique_ptr<TFczadej> cz;
    std::unique_ptr<TFobzadej> obz;
    std::unique_ptr<TFobecoh> ob;
    std::unique_ptr<TFscal> sc;

    void SetUp() override {
        Merit = {};
        Flzadej = (lz = std::make_unique<TFlzadej>()).get();
        Fohybhlme = (oh = std::make_unique<TFohybhlme>()).get();
        Fuzadej = (uz = std::make_unique<TFuzadej>()).get();
        Fczadej = (cz = std::make_unique<TFczadej>()).get();
        Fobzadej = (obz = std::make_unique<TFobzadej>()).get();
        Fobecoh = (ob = std::make_unique<TFobecoh>()).get();
        Fscal = (sc = std::make_unique<TFscal>()).get();
    }
    void TearDown() override {
        sc.reset();
        ob.reset();
        obz.reset();
        cz.reset();
        uz.reset();
        oh.reset();
        lz.reset();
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

    static void pis(QLineEdit* e, const char* text) { e->setText(QString::fromUtf8(text)); }
};

} // namespace mervik::test
