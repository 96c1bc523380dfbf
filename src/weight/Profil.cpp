// SPDX-License-Identifier: GPL-3.0-or-later
#include "Profil.h"

#include "common/IniBinding.h"

#include <QGridLayout>
#include <QListWidget>

namespace mervik {

TFProfil::TFProfil(QWidget* parent) : VstupniOkno("FProfil", "Hmotnost obecného profilu", parent) {
    Nabidprof = new QListWidget(this);
    Nabidprof->setObjectName("Nabidprof");
    // read as the main window names what is chosen here
    Nabidprof->setAccessibleName(QString::fromUtf8("Typ profilu"));
    Nabidprof->setSelectionMode(QAbstractItemView::SingleSelection);
    Nabidprof->setMinimumSize(200, 220);
    Pole->addWidget(Nabidprof, 0, 0, 1, 2);
    Delka = PridejEdit("Delka", QString::fromUtf8("&Délka [mm] :"), "100");
    // a double click picks the size as "Ok" does
    connect(Nabidprof, &QListWidget::itemDoubleClicked, this, [this] {
        if (OkPovoleno()) OkClick();
    });
    IniVazby::Instance().Edit(9, Delka);
    IniVazby::Instance().Cele(10, this, [this] { return Pozice; }, [this](long long v) { Pozice = v; });
}

void TFProfil::NastavSeznam(const std::vector<weight::Velikost>& seznam) {
    seznam_ = seznam;
    Nabidprof->clear();
    for (const auto& v : seznam_) Nabidprof->addItem(QString::fromStdString(v.oznaceni));
}

void TFProfil::Priprav() {
    Vysledek = QStringLiteral(" ");
    const long long n = static_cast<long long>(seznam_.size());
    if (n > 0) Nabidprof->setCurrentRow(Pozice >= 0 && Pozice < n ? static_cast<int>(Pozice) : 0);
    PovolOk(n > 0);
}

void TFProfil::OkClick() {
    const int row = Nabidprof->currentRow();
    if (row < 0 || row >= static_cast<int>(seznam_.size())) return;
    if (!CtiPole({{Delka, &L}})) return;
    Oznaceni = QString::fromStdString(seznam_[static_cast<size_t>(row)].oznaceni);
    A = seznam_[static_cast<size_t>(row)].plocha;
    Pozice = row;
    // an empty section computes nothing
    Vysledek = Oznaceni == QString::fromUtf8(weight::kChybiData) ? QStringLiteral(" ") : QStringLiteral("Profil");
    accept();
}

} // namespace mervik
