// SPDX-License-Identifier: GPL-3.0-or-later
#include "Aprox.h"

#include "common/Services.h"
#include "common/core/Aprox.h"
#include "common/core/Numbers.h"

#include <QGridLayout>
#include <QPushButton>

#include <cmath>

namespace mervik {

namespace {

// The name serves both as the object name and as the first text of the field.
QLineEdit* field(QWidget* parent, const char* name, const QColor& colour, const QString& accessible) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    // the placeholder is no number; the first opening turns it into 0.000
    e->setText(name);
    e->setAccessibleName(accessible);
    e->setFixedWidth(74);
    e->setAlignment(Qt::AlignRight);
    QPalette p = e->palette();
    p.setColor(QPalette::Base, colour);
    // The text colour is fixed together with the background; a light text colour from a dark
    // desktop theme would be hard to read on yellow or green.
    p.setColor(QPalette::Text, Qt::black);
    e->setPalette(p);
    QSizePolicy sp = e->sizePolicy();
    // RtypClick hides the y fields in one-dimensional mode. Keeping their space stops the grid
    // from collapsing and the other fields from moving.
    sp.setRetainSizeWhenHidden(true);
    e->setSizePolicy(sp);
    return e;
}

HodnotaPopisek* vysledek(QWidget* parent, const char* name, const QString& caption) {
    auto* l = NovyVysledek(name, parent);
    l->NastavPopis(caption);
    l->NastavVzor(QStringLiteral("000000.000"));
    l->setMinimumWidth(0);
    l->setAlignment(Qt::AlignCenter);
    NastavBarvu(l, kCervena);
    QSizePolicy sp = l->sizePolicy();
    // The result labels are hidden until a calculation is made, so they keep their place in the
    // grid for the same reason as the fields.
    sp.setRetainSizeWhenHidden(true);
    l->setSizePolicy(sp);
    return l;
}

// Yellow marks the known coordinates, red the position being sought and green the values read from
// the table.
const QColor kZlutePole(255, 255, 0);
const QColor kCervenePole(255, 0, 0);
const QColor kZelenePole(0, 255, 0);

} // namespace

TFaprox::TFaprox(QWidget* parent) : CalcWindow("Faprox", QString::fromUtf8("Aproximace tabulkových hodnot"), 6, parent) {
    auto* grid = new QGridLayout(this);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(3);

    Ex1 = field(this, "Ex1", kZlutePole, "x1");
    Exv = field(this, "Exv", kCervenePole, QString::fromUtf8("hledané x"));
    Ex2 = field(this, "Ex2", kZlutePole, "x2");
    Ey1 = field(this, "Ey1", kZlutePole, "y1");
    Eyv = field(this, "Eyv", kCervenePole, QString::fromUtf8("hledané y"));
    Ey2 = field(this, "Ey2", kZlutePole, "y2");
    Eh11 = field(this, "Eh11", kZelenePole, QString::fromUtf8("hodnota x1, y1"));
    Eh21 = field(this, "Eh21", kZelenePole, QString::fromUtf8("hodnota x2, y1"));
    Eh12 = field(this, "Eh12", kZelenePole, QString::fromUtf8("hodnota x1, y2"));
    Eh22 = field(this, "Eh22", kZelenePole, QString::fromUtf8("hodnota x2, y2"));
    Vysledek1d = vysledek(this, "Vysledek1d", QString::fromUtf8("Výsledek jednorozměrné aproximace"));
    Vysledek2d = vysledek(this, "Vysledek2d", QString::fromUtf8("Výsledek dvourozměrné aproximace"));

    // the corner of a table: x down the left, y along the top
    grid->addWidget(Ey1, 0, 1);
    grid->addWidget(Eyv, 0, 2);
    grid->addWidget(Ey2, 0, 3);
    grid->addWidget(Ex1, 1, 0);
    grid->addWidget(Eh11, 1, 1);
    grid->addWidget(Eh12, 1, 3);
    grid->addWidget(Exv, 2, 0);
    // The one-dimensional result stands in the y1 column between Eh11 and Eh21, the two values it
    // is computed from. The two-dimensional one stands where the row of Exv meets the column of
    // Eyv.
    grid->addWidget(Vysledek1d, 2, 1);
    grid->addWidget(Vysledek2d, 2, 2);
    grid->addWidget(Ex2, 3, 0);
    grid->addWidget(Eh21, 3, 1);
    grid->addWidget(Eh22, 3, 3);

    Bvypoc = new QPushButton(QString::fromUtf8("&Výpočet"), this);
    Bvypoc->setObjectName("Bvypoc");
    Konec = new QPushButton("&Konec", this);
    Konec->setObjectName("Konec");
    grid->addWidget(Bvypoc, 0, 4);
    grid->addWidget(Konec, 0, 5);
    Rtyp = new RadioGroup("Typ aproximace", {QString::fromUtf8("Jednorozměrná"), QString::fromUtf8("Dvourozměrná")},
                          this);
    Rtyp->setObjectName("Rtyp");
    Rtyp->SetItemIndex(0);
    grid->addWidget(Rtyp, 1, 4, 3, 2);
    grid->setColumnMinimumWidth(4, 60);

    connect(Rtyp, &RadioGroup::Click, this, &TFaprox::RtypClick);
    connect(Bvypoc, &QPushButton::clicked, this, &TFaprox::BvypocClick);
    connect(Konec, &QPushButton::clicked, this, &TFaprox::KonecClick);
    // The fields are split by what each mode needs: these five are enough for one dimension, while
    // the five below matter only in two and so trigger the rewriting of all ten.
    for (QLineEdit* e : {Ex1, Exv, Ex2, Eh11, Eh21}) PriOdchodu(e, [this] { Dosad1d(); });
    for (QLineEdit* e : {Ey1, Eyv, Ey2, Eh12, Eh22}) PriOdchodu(e, [this] { Dosad2d(); });
    // Has to come after all fields, labels and the radio group exist, since it uses them. It sets
    // up the starting view, with the y fields and both results hidden.
    RtypClick();
}

// Clears any earlier result from view and rewrites all ten fields, including the hidden y ones, so
// that a later switch to two dimensions does not meet the placeholder names.
void TFaprox::FormActivate() {
    RtypClick();
    Dosad1d();
    Dosad2d();
}

// Both results are hidden because a number computed for one type would mislead under the other.
// The y fields are only hidden, so their contents return when item 1 is chosen again.
void TFaprox::RtypClick() {
    Vysledek1d->hide();
    Vysledek2d->hide();
    const bool dva = Rtyp->ItemIndex() == 1;
    for (QLineEdit* e : {Ey1, Eyv, Ey2, Eh12, Eh22}) e->setVisible(dva);
}

double TFaprox::hodnota(QLineEdit* e) const { return CtiCislo(e->text().toStdString()); }

// A number too large to show stays as typed; the computation then refuses it.
void TFaprox::Dosad1d() {
    for (QLineEdit* e : {Ex1, Exv, Ex2, Eh11, Eh21}) PrepisPole(e, 3);
}

// The two-dimensional calculation needs the x fields and the first column as well, so they are
// rewritten here too.
void TFaprox::Dosad2d() {
    Dosad1d();
    for (QLineEdit* e : {Ey1, Eyv, Ey2, Eh12, Eh22}) PrepisPole(e, 3);
}

// Rewrites the fields first and reads them afterwards, so the result belongs to the numbers then
// on display. Validity is judged after the calculation, and exactly one label ends up visible,
// with either the value or "Chyba".
void TFaprox::BvypocClick() {
    const bool dva = Rtyp->ItemIndex() == 1;
    double value;
    if (dva) {
        Dosad2d();
        // The first five arguments are the same as for Aprox1D: x1, x2, the sought x and the y1
        // column. Then come y1, y2, the sought y and the y2 column. All are doubles, so the
        // compiler would not notice a swapped pair.
        value = Aprox2D(hodnota(Ex1), hodnota(Ex2), hodnota(Exv), hodnota(Eh11), hodnota(Eh21), hodnota(Ey1),
                        hodnota(Ey2), hodnota(Eyv), hodnota(Eh12), hodnota(Eh22));
    } else {
        Dosad1d();
        value = Aprox1D(hodnota(Ex1), hodnota(Ex2), hodnota(Exv), hodnota(Eh11), hodnota(Eh21));
    }
    QString text = QString::fromStdString(PisCislo(value, 3));
    // a value beyond the numbers a field shows is as useless as a degenerate
    // interval, and so is one computed from such a number
    bool vejde = VejdeSe(value);
    for (QLineEdit* e : {Ex1, Exv, Ex2, Eh11, Eh21}) vejde = vejde && VejdeSe(hodnota(e));
    // In one-dimensional mode the hidden y fields are not tested, so an oversized number left
    // there cannot spoil a result that does not use it.
    if (dva)
        for (QLineEdit* e : {Ey1, Eyv, Ey2, Eh12, Eh22}) vejde = vejde && VejdeSe(hodnota(e));
    // AproxChyba is not part of the returned value, so it has to be read before another
    // approximation is run.
    if (AproxChyba || !vejde) {
        Sluzby().Beep();
        text = "Chyba";
    }
    HodnotaPopisek* shown = dva ? Vysledek2d : Vysledek1d;
    HodnotaPopisek* other = dva ? Vysledek1d : Vysledek2d;
    shown->setText(text);
    other->hide();
    shown->show();
}

void TFaprox::KonecClick() { accept(); }

} // namespace mervik
