// SPDX-License-Identifier: GPL-3.0-or-later
// Base of the weight calculator's input dialogs: the "Ok" and "Cancel"
// buttons under the fields, and the result tag the window reads after the
// dialog has closed (the dialog's own tag on "Ok", a single blank on
// "Cancel").
#pragma once

#include "common/Widgets.h"

#include <initializer_list>
#include <utility>

class QGridLayout;
class QPushButton;

namespace mervik {

class VstupniOkno : public CalcWindow {
    Q_OBJECT
public:
    VstupniOkno(const QString& objectName, const QString& caption, QWidget* parent = nullptr);

    QString Vysledek = QStringLiteral(" ");

    // Cancel, Escape and closing the window alike: a beep, the blank tag.
    void reject() override;

protected:
    // Fields go into this grid, a caption in column 0 and the control in 1.
    QGridLayout* Pole;
    // Adds a captioned edit holding its default text.
    QLineEdit* PridejEdit(const QString& objectName, const QString& caption, const QString& text);
    virtual void OkClick() = 0;
    // Reads the typed fields, each written back with one decimal, into
    // their values. A number out of range is refused with a beep and the
    // message: nothing is then taken and the dialog stays open.
    bool CtiPole(std::initializer_list<std::pair<QLineEdit*, double*>> pole);
    // "Ok" only with something to choose.
    void PovolOk(bool povolit);
    bool OkPovoleno() const;

private:
    QPushButton* Ok;
    QPushButton* Cancel;
};

} // namespace mervik
