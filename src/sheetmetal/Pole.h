// Pieces shared by the sheet-metal windows and their input dialogs.
#pragma once

#include <QString>

class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace mervik {

// Reads a field as typed and rewrites it with the value used, one decimal,
// so that the field shows what the computation takes.
double PrevezmiPole(QLineEdit* field);

// A caption and its field in a row of the grid; the field gets the text.
QLineEdit* RadekZadani(QGridLayout* grid, int row, const char* caption, const char* name, const char* text,
                       QWidget* parent);

// "Ok" and "Cancel" side by side.
QHBoxLayout* TlacitkaOkCancel(QWidget* parent, QPushButton*& ok, QPushButton*& cancel);

// Puts the dialog's top-left corner on the window's.
void NaRohOkna(QWidget* dialog, const QWidget* window);

// A lowered panel.
QFrame* SnizenyPanel(const QString& name, QWidget* parent);

// A caption in bold.
QLabel* TucnyPopisek(const QString& text, QWidget* parent);

// Stored values with one decimal, scaled ones with three, at least 6 wide.
QString Hodnota(double v);
QString HodnotaMeritka(double v);

// What a value label holds when nothing is on show.
inline const char* kPrazdne = " ";

} // namespace mervik
