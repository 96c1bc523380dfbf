// SPDX-License-Identifier: GPL-3.0-or-later
#include "Scal.h"

#include "common/IniBinding.h"
#include "common/Okna.h"
#include "common/core/Numbers.h"
#include "sheetmetal/Obecoh.h"
#include "sheetmetal/Ohybhlme.h"
#include "sheetmetal/Pole.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace mervik {

sheetmetal::Meritko Merit;

namespace {
// The two numbers as the settings file holds them.
QString& radek(int line) {
    static QString n1 = "1", n2 = "1";
    return line == 49 ? n1 : n2;
}

double cislo(const QString& text) { return CtiCislo(text.toStdString()); }

QString text(double n) { return QString::fromStdString(sheetmetal::PisCisloMeritka(n)); }

// What the file holds is taken when it can be used, else 1 : 1.
void podleRadku() {
    const double n1 = cislo(radek(49)), n2 = cislo(radek(50));
    const bool ok = sheetmetal::MeritkoPlati(n1, n2);
    Merit.n1 = ok ? n1 : 1;
    Merit.n2 = ok ? n2 : 1;
    Merit.k = sheetmetal::FaktorMeritka(Merit.n1, Merit.n2);
}
} // namespace

void PripojMeritko(QObject* owner) {
    auto& ini = IniVazby::Instance();
    for (int line : {49, 50}) {
        radek(line) = "1";
        ini.Hodnota(line, owner, [line] { return radek(line); }, [line](const QString& t) { radek(line) = t; });
    }
    ini.PoNacteni(50, owner, podleRadku);
}

void UkazMerit(QWidget* w) {
    Merit.k = sheetmetal::FaktorMeritka(Merit.n1, Merit.n2);
    const QString caption = QString::fromStdString(sheetmetal::PopisMeritka(Merit.n1, Merit.n2));
    QList<QWidget*> windows{w};
    if (Okna* o = Vlastnik(w))
        for (const char* name : {"TFohybhlme", "TFobecoh"}) windows << o->Hotove(QString::fromLatin1(name));
    for (QWidget* x : windows) {
        if (auto* a = qobject_cast<TFohybhlme*>(x)) a->NastavPopisMeritka(caption);
        else if (auto* b = qobject_cast<TFobecoh*>(x)) b->NastavPopisMeritka(caption);
    }
}

TFscal::TFscal(QWidget* parent) : CalcWindow("Fscal", QString::fromUtf8("Zadej měřítko"), 0, parent) {
    auto* row = new QHBoxLayout(this);
    Em1 = NoveEdit("Em1", nullptr, this);
    Em1->setAccessibleName(QString::fromUtf8("Měřítko, první číslo"));
    Em1->setFixedWidth(90);
    auto* colon = TucnyPopisek(":", this);
    Em2 = NoveEdit("Em2", nullptr, this);
    Em2->setAccessibleName(QString::fromUtf8("Měřítko, druhé číslo"));
    Em2->setFixedWidth(90);
    row->addWidget(Em1);
    row->addWidget(colon);
    row->addWidget(Em2);
    row->addSpacing(8);
    row->addLayout(TlacitkaOkCancel(this, Ok, Cancel));
    ukazCisla();

    connect(Ok, &QPushButton::clicked, this, &TFscal::OkClick);
    connect(Cancel, &QPushButton::clicked, this, &TFscal::CancelClick);
}

void TFscal::ukazCisla() {
    Em1->setText(text(Merit.n1));
    Em2->setText(text(Merit.n2));
}

void TFscal::FormActivate() {
    // on the corner of the profiles window, from whichever window it opens
    NaRohOkna(this, OknoProRoh(this, "TFohybhlme"));
    ukazCisla();
}

void TFscal::OkClick() {
    double n1 = cislo(Em1->text()), n2 = cislo(Em2->text());
    switch (sheetmetal::PosudMeritko(n1, n2)) {
    case sheetmetal::Posudek::Plati: break;
    case sheetmetal::Posudek::Nula:
        Em1->setText("1");
        Em2->setText("1");
        n1 = cislo(Em1->text());
        n2 = cislo(Em2->text());
        break;
    case sheetmetal::Posudek::MimoRozsah:
        // the scale in use and the results drawn with it stay; the numbers
        // typed stay in the fields to be put right
        OdmitniRozsah(this);
        return;
    }
    Merit.n1 = n1;
    Merit.n2 = n2;
    ukazCisla();
    radek(49) = Em1->text();
    radek(50) = Em2->text();
    accept();
}

void TFscal::CancelClick() {
    // what was typed is dropped: the fields show the scale in use
    ukazCisla();
    QDialog::reject();
}

void TFscal::reject() { CancelClick(); }

} // namespace mervik
