// SPDX-License-Identifier: GPL-3.0-or-later
#include "Progr.h"

#include "common/Picture.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace mervik {

namespace {
// Builds an information dialog with a framed picture, a bold hint and a button that closes it. The
// picture starts out with an empty resource name and gets its real one later through
// PrevezmiObrazek.
QString u(const char* s) { return QString::fromUtf8(s); }
} // namespace

TFprogr::TFprogr(QWidget* parent) : InformacniOkno("Fprogr", u("O programu"), 8, parent) {
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(12, 12, 12, 12);
    v->setSpacing(10);

    Image1 = new Obrazek(QString(), this);
    Image1->setObjectName("Image1");
    v->addWidget(ObrazekVRamu(Image1, QSize(259, 80), this), 0, Qt::AlignHCenter);

    auto* vice = new QLabel(u("Více se dozvíte po stisku klávesy F1"), this);
    vice->setObjectName("Vice");
    QFont bold = vice->font();
    bold.setBold(true);
    vice->setFont(bold);
    vice->setAlignment(Qt::AlignCenter);
    v->addWidget(vice);

    Ok = NoveOk(u("&Ok"));
    v->addWidget(Ok, 0, Qt::AlignHCenter);
    connect(Ok, &QPushButton::clicked, this, &TFprogr::OkClick);
}

// Image1 exists from the constructor on, so this can be called at any time afterwards, and again
// to change the picture.
void TFprogr::PrevezmiObrazek(const QString& resource) { Image1->NastavObrazek(resource); }

void TFprogr::OkClick() { done(QDialog::Accepted); }

} // namespace mervik
