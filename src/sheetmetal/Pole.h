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

#include <span>

namespace mervik {

class Obrazek;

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

// The windows' buttons, value labels, captioned rows and pictures.
QPushButton* Tlacitko(const char* name, const char* caption, QWidget* parent);
QLabel* PopisekHodnoty(const char* name, QWidget* parent, bool bold);
// A row caption with its value label as buddy.
void RadekHodnoty(QGridLayout* grid, int row, int column, const char* caption, QLabel* value, QWidget* parent);
Obrazek* ObrazekProfilu(const char* name, const char* resource, QWidget* parent);

// A result row: the value at full size and at the drawing scale.
struct RadekVysledku {
    const char* caption;
    const char* name;
    const char* scaledName;
    QLabel** value;
    QLabel** scaled;
};
// Creates the labels of the rows, from the given grid row down.
void RadkyVysledku(QGridLayout* grid, int firstRow, QWidget* parent, std::span<const RadekVysledku> rows);

// What a value label holds when nothing is on show.
inline const char* kPrazdne = " ";

} // namespace mervik
