// The drawing-scale dialog and the scale both sheet-metal windows share.
#pragma once

#include "common/Widgets.h"
#include "sheetmetal/core/Meritko.h"

class QPushButton;

namespace mervik {

class TFscal : public CalcWindow {
    Q_OBJECT
public:
    explicit TFscal(QWidget* parent = nullptr);
    ~TFscal() override;

    QLineEdit* Em1;
    QLineEdit* Em2;
    QPushButton* Ok;
    QPushButton* Cancel;

    void OkClick();
    void CancelClick();

protected:
    void FormActivate() override;
    void reject() override;

private:
    void ukazCisla();
};

extern TFscal* Fscal;

// n1 : n2 and the factor k of the drawing scale.
extern sheetmetal::Meritko Merit;

// Takes k from n1 and n2 and writes the scale caption into the scaled-column
// heading of both sheet-metal windows.
void UkazMerit();

} // namespace mervik
