// SPDX-License-Identifier: GPL-3.0-or-later
// The reminder shown at start-up once the version is more than a year old.
#pragma once

#include "shell/Informace.h"

class QCheckBox;
class QPushButton;

namespace mervik {

class TFNovaver : public InformacniOkno {
    Q_OBJECT
public:
    explicit TFNovaver(QWidget* parent = nullptr);

protected:
    void FormActivate() override;

private:
    void OkClick();
    QCheckBox* Chnv;
    QPushButton* Ok;
};

} // namespace mervik
