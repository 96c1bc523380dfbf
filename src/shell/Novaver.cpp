// SPDX-License-Identifier: GPL-3.0-or-later
#include "Novaver.h"

#include "Autor.h"
#include "common/Okna.h"
#include "common/Services.h"
#include "shell/core/ShellValues.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace mervik {

namespace {
// Builds a reminder dialog in code and closes it from a single button. The constructor lays out
// two emphasised lines, a check box and the button. The button's handler first stores the check
// box's choice in the shared shell values, then may show a second window, and ends the dialog
// last.
QString u(const char* s) { return QString::fromUtf8(s); }
} // namespace

TFNovaver::TFNovaver(QWidget* parent) : InformacniOkno("FNovaver", u("Mervik - upozornění"), 0, parent) {
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(16, 14, 16, 12);
    v->setSpacing(8);
    auto line = [this, v](const char* name, const char* text) {
        auto* l = new QLabel(u(text), this);
        l->setObjectName(name);
        QFont f = l->font();
        f.setBold(true);
        f.setUnderline(true);
        l->setFont(f);
        l->setAlignment(Qt::AlignCenter);
        v->addWidget(l);
    };
    line("Label1", "Tato verze programu už je více jak rok stará !");
    line("Label2", "Informujte se o nových verzích programu");
    v->addSpacing(6);

    Chnv = new QCheckBox(u("&Příště už tento dialog nezobrazovat"), this);
    Chnv->setObjectName("Chnv");
    v->addWidget(Chnv, 0, Qt::AlignHCenter);

    Ok = NoveOk(u("&OK"));
    v->addWidget(Ok, 0, Qt::AlignHCenter);
    connect(Ok, &QPushButton::clicked, this, &TFNovaver::OkClick);
}

void TFNovaver::FormActivate() { Sluzby().Beep(); }

void TFNovaver::OkClick() {
    // An unticked box leaves the flag as it was. The change is in memory only and reaches the file
    // with the next InicialSave.
    if (Chnv->isChecked()) shell::Shell.Nezobrazovat = 1;
    if (Okna* okna = Vlastnik(this))
        if (auto* autor = okna->Dej<TFautor>()) Sluzby().ShowModal(autor);
    // Reached even when no owner or no TFautor is found, so OK closes the reminder either way.
    done(QDialog::Accepted);
}

} // namespace mervik
