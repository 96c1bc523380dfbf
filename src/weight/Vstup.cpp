#include "Vstup.h"

#include "common/Services.h"
#include "common/core/Numbers.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace mervik {

VstupniOkno::VstupniOkno(const QString& objectName, const QString& caption, QWidget* parent)
    : CalcWindow(objectName, caption, 0, parent) {
    auto* top = new QVBoxLayout(this);
    Pole = new QGridLayout;
    top->addLayout(Pole);
    auto* buttons = new QHBoxLayout;
    Ok = new QPushButton("Ok", this);
    Ok->setObjectName("Ok");
    Cancel = new QPushButton("Cancel", this);
    Cancel->setObjectName("Cancel");
    buttons->addStretch();
    buttons->addWidget(Ok);
    buttons->addWidget(Cancel);
    top->addLayout(buttons);
    Ok->setDefault(true);
    connect(Ok, &QPushButton::clicked, this, [this] { OkClick(); });
    connect(Cancel, &QPushButton::clicked, this, &VstupniOkno::reject);
}

void VstupniOkno::reject() {
    Sluzby().Beep();
    Vysledek = QStringLiteral(" ");
    CalcWindow::reject();
}

QLineEdit* VstupniOkno::PridejEdit(const QString& objectName, const QString& caption, const QString& text) {
    auto* label = new QLabel(caption, this);
    auto* edit = NoveEdit(objectName, label, this);
    edit->setText(text);
    const int row = Pole->rowCount();
    Pole->addWidget(label, row, 0);
    Pole->addWidget(edit, row, 1);
    return edit;
}

double VstupniOkno::CtiPole(QLineEdit* edit) {
    const double v = CtiCislo(edit->text().toStdString());
    edit->setText(QString::fromStdString(PisCislo(v, 1)));
    return v;
}

} // namespace mervik
