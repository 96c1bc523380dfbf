// Input dialog of the general bend.
#pragma once

#include "common/Widgets.h"
#include "sheetmetal/core/ObecnyOhyb.h"

class QPushButton;

namespace mervik {

class TFobzadej : public CalcWindow {
    Q_OBJECT
public:
    explicit TFobzadej(QWidget* parent = nullptr);
    ~TFobzadej() override;

    QLineEdit* Et;
    QLineEdit* Er;
    QLineEdit* Ealfa;
    RadioGroup* RadioZad; // 0: A, B known; 1: a, b known
    QLineEdit* Eva;
    QLineEdit* Evb;
    QLineEdit* Ema;
    QLineEdit* Emb;
    QPushButton* Ok;
    QPushButton* Cancel;

    // Filled by "Ok"; the pair not chosen keeps what it held.
    sheetmetal::ZadaniOhybu Zadani;
    bool Potvrzeno = false;

    void NastavVidit();
    void RadioZadClick();
    void OkClick();
    void CancelClick();

protected:
    void FormActivate() override;
    void reject() override;
};

extern TFobzadej* Fobzadej;

} // namespace mervik
