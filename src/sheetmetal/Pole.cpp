// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pole.h"

#include "common/Picture.h"
#include "common/Services.h"
#include "common/Widgets.h"
#include "common/core/Numbers.h"
#include "sheetmetal/core/Desetina.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <vector>

namespace mervik {

std::optional<double> PrevezmiPole(QLineEdit* field) { return PrepisPole(field, 1); }

void OdmitniRozsah(QWidget* dialog) {
    Sluzby().Beep();
    Sluzby().Message(dialog, QString::fromUtf8(sheetmetal::kMimoRozsah));
}

bool PrevezmiVse(QWidget* dialog, std::initializer_list<PoleHodnoty> fields) {
    std::vector<double> values;
    QLineEdit* refused = nullptr;
    for (const auto& f : fields) {
        const auto v = PrevezmiPole(f.pole);
        if (!v && !refused) refused = f.pole;
        values.push_back(v.value_or(0));
    }
    if (refused) {
        OdmitniRozsah(dialog);
        refused->setFocus(Qt::OtherFocusReason);
        return false;
    }
    size_t i = 0;
    for (const auto& f : fields) *f.hodnota = values[i++];
    return true;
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
    ok = new QPushButton("&Ok", parent);
    ok->setObjectName("Ok");
    ok->setDefault(true);
    // "C" belongs to a field in the profile dialogs
    cancel = new QPushButton("Ca&ncel", parent);
    cancel->setObjectName("Cancel");
    cancel->setAutoDefault(false);
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    row->addStretch();
    return row;
}

void NaRohOkna(QWidget* dialog, const QWidget* window) {
    if (!window) return;
    // Until the window manager has framed the dialog it is placed by its
    // inside corner; the window's own frame stands in for the dialog's, so
    // that the first opening lies on the corner as the later ones do.
    const bool framed = dialog->frameGeometry().size() != dialog->size();
    dialog->move(framed ? window->pos() : window->geometry().topLeft());
}

const QWidget* OknoProRoh(const QWidget* dialog, const char* className) {
    if (const Okna* o = Vlastnik(dialog))
        if (const QWidget* w = o->Hotove(QString::fromLatin1(className))) return w;
    return dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr;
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

HodnotaPopisek* PopisekHodnoty(const char* name, QWidget* parent, bool bold, const char* vzor) {
    HodnotaPopisek* l = NovyVysledek(name, parent, bold);
    l->setMinimumWidth(0);
    l->NastavVzor(QString::fromLatin1(vzor));
    return l;
}

void RadekHodnoty(QGridLayout* grid, int row, int column, const char* caption, HodnotaPopisek* value,
                  QWidget* parent) {
    auto* l = new QLabel(QString::fromUtf8(caption), parent);
    value->NastavPopis(l);
    grid->addWidget(l, row, column);
    grid->addWidget(value, row, column + 1);
}

Obrazek* ObrazekProfilu(const char* name, const char* resource, QWidget* parent) {
    auto* p = new Obrazek(resource, parent);
    p->setObjectName(name);
    p->setFixedSize(329, 353);
    return p;
}

HodnotaPopisek* ZahlaviMeritka(const char* name, QWidget* parent) {
    HodnotaPopisek* l = PopisekHodnoty(name, parent, false, kVzorMeritka);
    l->setText("M 1:X");
    l->NastavPopis(QString::fromUtf8("Měřítko"));
    return l;
}

void RadkyVysledku(QGridLayout* grid, int firstRow, QWidget* parent, std::span<const RadekVysledku> rows) {
    int r = firstRow;
    for (const auto& row : rows) {
        *row.value = PopisekHodnoty(row.name, parent, true, kVzorVysledku);
        *row.scaled = PopisekHodnoty(row.scaledName, parent, true, kVzorMeritka);
        RadekHodnoty(grid, r, 0, row.caption, *row.value, parent);
        (*row.scaled)->NastavPopis(QString::fromUtf8(row.caption) + QString::fromUtf8(" v měřítku"));
        grid->addWidget(*row.scaled, r, 2);
        ++r;
    }
}

} // namespace mervik
