// SPDX-License-Identifier: GPL-3.0-or-later
#include "Autor.h"

#include "common/Picture.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace mervik {

namespace {
// Builds a fixed dialog with a framed picture beside two labels and an Ok button below. The
// constructor leaves the picture without a source; the creator supplies it afterwards through
// PrevezmiObrazek.
QString u(const char* s) { return QString::fromUtf8(s); }
} // namespace

TFautor::TFautor(QWidget* parent) : InformacniOkno("Fautor", u("O autorovi"), 9, parent) {
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(12, 12, 12, 12);
    v->setSpacing(10);
    auto* row = new QHBoxLayout;
    row->setSpacing(14);

    // The empty source is only a start: the main window's factory passes its own emblem in right
    // after construction.
    Image1 = new Obrazek(QString(), this);
    Image1->setObjectName("Image1");
    row->addWidget(ObrazekVRamu(Image1, QSize(67, 80), this), 0, Qt::AlignTop);

    auto* text = new QVBoxLayout;
    text->setSpacing(4);
    auto* jmeno = new QLabel(u("Mervik – vývojový tým"), this);
    jmeno->setObjectName("Jmeno");
    QFont bold = jmeno->font();
    bold.setBold(true);
    jmeno->setFont(bold);
    text->addWidget(jmeno);
    auto* kontakt = new QLabel(u("Připomínky, dotazy a nové verze programu\nna stránkách projektu Mervik"), this);
    kontakt->setObjectName("Kontakt");
    text->addWidget(kontakt);
    text->addStretch();
    row->addLayout(text);
    v->addLayout(row);

    Ok = NoveOk(u("&Ok"));
    v->addWidget(Ok, 0, Qt::AlignHCenter);
    connect(Ok, &QPushButton::clicked, this, &TFautor::OkClick);
}

void TFautor::PrevezmiObrazek(const QString& resource) { Image1->NastavObrazek(resource); }

// Closes through done() because the base class overrides reject() to do nothing, so a call to that
// would leave the dialog open.
void TFautor::OkClick() { done(QDialog::Accepted); }

} // namespace mervik
