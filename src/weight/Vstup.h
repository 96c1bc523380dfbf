// Base of the weight calculator's input dialogs: the "Ok" and "Cancel"
// buttons under the fields, and the result tag the window reads after the
// dialog has closed (the dialog's own tag on "Ok", a single blank on
// "Cancel").
#pragma once

#include "common/Widgets.h"

class QGridLayout;
class QPushButton;

namespace mervik {

class VstupniOkno : public CalcWindow {
    Q_OBJECT
public:
    VstupniOkno(const QString& objectName, const QString& caption, QWidget* parent = nullptr);

    QPushButton* Ok;
    QPushButton* Cancel;
    QString Vysledek = QStringLiteral(" ");

    // Cancel, Escape and closing the window alike: a beep, the blank tag.
    void reject() override;

protected:
    // Fields go into this grid, a caption in column 0 and the control in 1.
    QGridLayout* Pole;
    // Adds a captioned edit holding its default text.
    QLineEdit* PridejEdit(const QString& objectName, const QString& caption, const QString& text);
    virtual void OkClick() = 0;
    // A typed field: its number, written back with one decimal.
    static double CtiPole(QLineEdit* edit);
};

} // namespace mervik
