#include "Pole.h"

#include "common/Picture.h"
#include "common/Widgets.h"
#include "common/core/Numbers.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace mervik {

double PrevezmiPole(QLineEdit* field) {
    const double v = CtiCislo(field->text().toStdString());
    field->setText(QString::fromStdString(PisCislo(v, 1)));
    return v;
}

QLineEdit* RadekZadani(QGridLayout* grid, int row, const char* caption, const char* name, const char* text,
                       QWidget* parent) {
    auto* label = new QLabel(QString::fromUtf8(caption), parent);
    auto* e = NoveEdit(name, label, parent);
    e->setText(QString::fromUtf8(text));
    e->setFixedWidth(90);
    grid->addWidget(label, row, 0);
    grid->addWidget(e, row, 1);
    return e;
}

QHBoxLayout* TlacitkaOkCancel(QWidget* parent, QPushButton*& ok, QPushButton*& cancel) {
    auto* row = new QHBoxLayout;
    ok = new QPushButton("Ok", parent);
    ok->setObjectName("Ok");
    ok->setDefault(true);
    cancel = new QPushButton("Cancel", parent);
    cancel->setObjectName("Cancel");
    cancel->setAutoDefault(false);
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    row->addStretch();
    return row;
}

void NaRohOkna(QWidget* dialog, const QWidget* window) {
    if (window) dialog->move(window->pos());
}

QFrame* SnizenyPanel(const QString& name, QWidget* parent) {
    auto* f = new QFrame(parent);
    f->setObjectName(name);
    f->setFrameShape(QFrame::Panel);
    f->setFrameShadow(QFrame::Sunken);
    f->setLineWidth(1);
    return f;
}

QLabel* TucnyPopisek(const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

QString Hodnota(double v) { return QString::fromStdString(PisCislo(v, 1, 6)); }

QString HodnotaMeritka(double v) { return QString::fromStdString(PisCislo(v, 3, 6)); }

QPushButton* Tlacitko(const char* name, const char* caption, QWidget* parent) {
    auto* b = new QPushButton(QString::fromUtf8(caption), parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

QLabel* PopisekHodnoty(const char* name, QWidget* parent, bool bold) {
    QLabel* l = NovyVysledek(name, parent, bold);
    l->setMinimumWidth(64);
    return l;
}

void RadekHodnoty(QGridLayout* grid, int row, int column, const char* caption, QLabel* value, QWidget* parent) {
    auto* l = new QLabel(QString::fromUtf8(caption), parent);
    l->setBuddy(value);
    value->setAccessibleName(l->text());
    grid->addWidget(l, row, column);
    grid->addWidget(value, row, column + 1);
}

Obrazek* ObrazekProfilu(const char* name, const char* resource, QWidget* parent) {
    auto* p = new Obrazek(resource, parent);
    p->setObjectName(name);
    p->setFixedSize(329, 353);
    return p;
}

void RadkyVysledku(QGridLayout* grid, int firstRow, QWidget* parent, std::span<const RadekVysledku> rows) {
    int r = firstRow;
    for (const auto& row : rows) {
        *row.value = PopisekHodnoty(row.name, parent, true);
        *row.scaled = PopisekHodnoty(row.scaledName, parent, true);
        (*row.scaled)->setMinimumWidth(84);
        RadekHodnoty(grid, r, 0, row.caption, *row.value, parent);
        (*row.scaled)->setAccessibleName(QString::fromUtf8(row.caption) + QString::fromUtf8(" v měřítku"));
        grid->addWidget(*row.scaled, r, 2);
        ++r;
    }
}

} // namespace mervik
