// SPDX-License-Identifier: GPL-3.0-or-later
#include "Vstup.h"

#include "common/Services.h"
#include "weight/core/Mass.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <vector>

namespace mervik {

namespace {

// The width the window manager needs to show the whole caption: the text
// in a bold title font beside the icon and three frame buttons, each about
// a line high, with room to spare for the gaps and the frame.
int SirkaTitulku(const QString& caption) {
    QFont f = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    f.setBold(true);
    const QFontMetrics fm(f);
    return fm.horizontalAdvance(caption) + 6 * (fm.height() + 4);
}

} // namespace

VstupniOkno::VstupniOkno(const QString& objectName, const QString& caption, QWidget* parent)
    : CalcWindow(objectName, caption, 0, parent) {
    auto* top = new QVBoxLayout(this);
    Pole = new QGridLayout;
    top->addLayout(Pole);
    auto* buttons = new QHBoxLayout;
    Ok = new QPushButton("&Ok", this);
    Ok->setObjectName("Ok");
    Cancel = new QPushButton("&Cancel", this);
    Cancel->setObjectName("Cancel");
    buttons->addStretch();
    buttons->addWidget(Ok);
    buttons->addWidget(Cancel);
    top->addLayout(buttons);
    // the window is as wide as its fields or its caption, whichever is wider
    const QMargins m = top->contentsMargins();
    top->addItem(new QSpacerItem(SirkaTitulku(caption) - m.left() - m.right(), 0, QSizePolicy::Fixed,
                                 QSizePolicy::Fixed));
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

bool VstupniOkno::CtiPole(std::initializer_list<std::pair<QLineEdit*, double*>> pole) {
    std::vector<double> hodnoty;
    bool ok = true;
    for (const auto& p : pole) {
        const auto v = PrepisPole(p.first, 1);
        ok = ok && v.has_value();
        hodnoty.push_back(v.value_or(0));
    }
    if (!ok) {
        Sluzby().Beep();
        Sluzby().Message(this, QString::fromUtf8(weight::kChybaZadani));
        return false;
    }
    auto it = hodnoty.begin();
    for (const auto& p : pole) *p.second = *it++;
    return true;
}

void VstupniOkno::PovolOk(bool povolit) { Ok->setEnabled(povolit); }

bool VstupniOkno::OkPovoleno() const { return Ok->isEnabled(); }

} // namespace mervik
