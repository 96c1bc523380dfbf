#include "Scal.h"

#include "common/IniBinding.h"
#include "common/core/Numbers.h"
#include "sheetmetal/Obecoh.h"
#include "sheetmetal/Ohybhlme.h"
#include "sheetmetal/Pole.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace mervik {

TFscal* Fscal = nullptr;
sheetmetal::Meritko Merit;

namespace {
// A scale that cannot be used is 1 : 1.
void nastavCisla(double n1, double n2) {
    if (!sheetmetal::MeritkoPlati(n1, n2)) n1 = n2 = 1;
    Merit.n1 = n1;
    Merit.n2 = n2;
}
} // namespace

void UkazMerit() {
    Merit.k = sheetmetal::FaktorMeritka(Merit.n1, Merit.n2);
    const QString caption = QString::fromStdString(sheetmetal::PopisMeritka(Merit.n1, Merit.n2));
    if (Fohybhlme) Fohybhlme->Label19->setText(caption);
    if (Fobecoh) Fobecoh->Label18->setText(caption);
}

TFscal::TFscal(QWidget* parent) : CalcWindow("Fscal", QString::fromUtf8("Zadej měřítko"), 0, parent) {
    auto* row = new QHBoxLayout(this);
    Em1 = NoveEdit("Em1", nullptr, this);
    Em1->setAccessibleName(QString::fromUtf8("Měřítko, první číslo"));
    Em1->setText("1");
    Em1->setFixedWidth(60);
    auto* colon = TucnyPopisek(":", this);
    Em2 = NoveEdit("Em2", nullptr, this);
    Em2->setAccessibleName(QString::fromUtf8("Měřítko, druhé číslo"));
    Em2->setText("1");
    Em2->setFixedWidth(60);
    row->addWidget(Em1);
    row->addWidget(colon);
    row->addWidget(Em2);
    row->addSpacing(8);
    row->addLayout(TlacitkaOkCancel(this, Ok, Cancel));

    connect(Ok, &QPushButton::clicked, this, &TFscal::OkClick);
    connect(Cancel, &QPushButton::clicked, this, &TFscal::CancelClick);

    auto& ini = IniVazby::Instance();
    ini.Edit(49, Em1);
    ini.Edit(50, Em2);
    ini.PoNacteni(50, this, [this] {
        nastavCisla(CtiCislo(Em1->text().toStdString()), CtiCislo(Em2->text().toStdString()));
    });
}

TFscal::~TFscal() {
    if (Fscal == this) Fscal = nullptr;
}

void TFscal::ukazCisla() {
    Em1->setText(QString::fromStdString(PisCislo(Merit.n1, 1)));
    Em2->setText(QString::fromStdString(PisCislo(Merit.n2, 1)));
}

void TFscal::FormActivate() {
    // on the corner of the profiles window, from whichever window it opens
    NaRohOkna(this, Fohybhlme ? static_cast<QWidget*>(Fohybhlme) : parentWidget());
    ukazCisla();
}

void TFscal::OkClick() {
    nastavCisla(CtiCislo(Em1->text().toStdString()), CtiCislo(Em2->text().toStdString()));
    ukazCisla();
    accept();
}

void TFscal::CancelClick() {
    // the fields go back to the scale in use, so that a cancelled scale is
    // not what the settings file keeps
    ukazCisla();
    QDialog::reject();
}

void TFscal::reject() { CancelClick(); }

} // namespace mervik
