// SPDX-License-Identifier: GPL-3.0-or-later
#include "Materia.h"

#include <QGridLayout>
#include <QListWidget>

namespace mervik {

// Offers the materials as a list and hands back the name and density of the chosen one. The caller
// sets the list, calls Priprav and shows the dialog, then reads Vybrano.
TFmateria::TFmateria(QWidget* parent) : VstupniOkno("Fmateria", QString::fromUtf8("Výběr materiálu"), parent) {
    Nabidmat = new QListWidget(this);
    Nabidmat->setObjectName("Nabidmat");
    // read as the main window names what is chosen here
    Nabidmat->setAccessibleName(QString::fromUtf8("Materiál"));
    Nabidmat->setSelectionMode(QAbstractItemView::SingleSelection);
    Nabidmat->setMinimumSize(340, 300);
    Pole->addWidget(Nabidmat, 0, 0, 1, 2);
    // A double click does not pass through the "Ok" button, so its enabled state is checked here.
    connect(Nabidmat, &QListWidget::itemDoubleClicked, this, [this] {
        if (OkPovoleno()) OkClick();
    });
}

void TFmateria::NastavSeznam(const std::vector<weight::Material>& seznam) {
    // List rows and seznam_ share their order, which lets OkClick use the row as an index.
    seznam_ = seznam;
    Nabidmat->clear();
    for (const auto& m : seznam_) Nabidmat->addItem(QString::fromStdString(m.nazev));
}

void TFmateria::Priprav() {
    Vybrano = false;
    Vysledek = QStringLiteral(" ");
    if (!seznam_.empty()) Nabidmat->setCurrentRow(0);
    PovolOk(!seznam_.empty());
}

void TFmateria::OkClick() {
    const int row = Nabidmat->currentRow();
    // The current row is -1 when nothing is selected.
    if (row < 0 || row >= static_cast<int>(seznam_.size())) return;
    Nazev = QString::fromStdString(seznam_[static_cast<size_t>(row)].nazev);
    Hustota = seznam_[static_cast<size_t>(row)].hustota;
    Vybrano = true;
    Vysledek = "Materia";
    accept();
}

void TFmateria::reject() {
    Vybrano = false;
    VstupniOkno::reject();
}

} // namespace mervik
