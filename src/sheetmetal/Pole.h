// SPDX-License-Identifier: GPL-3.0-or-later
// Pieces shared by the sheet-metal windows and their input dialogs.
#pragma once

#include "common/Okna.h"

#include <QString>

#include <initializer_list>
#include <optional>
#include <span>

class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace mervik {

class HodnotaPopisek;
class Obrazek;

// Reads a field as typed and rewrites it with the value used, one decimal,
// so that the field shows what the computation takes. Nothing when the
// number is out of range: the field then keeps what was typed.
std::optional<double> PrevezmiPole(QLineEdit* field);

// The dialog's refusal of a number out of range: beep and the message.
void OdmitniRozsah(QWidget* dialog);

// Takes every field, in order, into its value as PrevezmiPole does. When one
// is out of range nothing is stored: the dialog refuses and that field gets
// the focus to be put right.
struct PoleHodnoty {
    QLineEdit* pole;
    double* hodnota;
};
bool PrevezmiVse(QWidget* dialog, std::initializer_list<PoleHodnoty> fields);

// A caption and its field in a row of the grid; the field gets the text.
QLineEdit* RadekZadani(QGridLayout* grid, int row, const char* caption, const char* name, const char* text,
                       QWidget* parent);

// "Ok" and "Cancel" side by side.
QHBoxLayout* TlacitkaOkCancel(QWidget* parent, QPushButton*& ok, QPushButton*& cancel);

// Puts the dialog's top-left corner on the window's.
void NaRohOkna(QWidget* dialog, const QWidget* window);
// The window of the given class that dialog's owner has built, else the
// window the dialog belongs to.
const QWidget* OknoProRoh(const QWidget* dialog, const char* className);

// A dialog of the calculator, built by the window's owner on first need.
// The scale dialog serves both windows: it goes over the one that asks, so
// that it never belongs to a window that is not on show.
template <class T> T* Dialog(QWidget* window) {
    Okna* o = Vlastnik(window);
    T* d = o ? o->Dej<T>(window) : nullptr;
    if (d && d->parentWidget() != window) d->setParent(window, d->windowFlags());
    return d;
}

// A lowered panel.
QFrame* SnizenyPanel(const QString& name, QWidget* parent);

// A caption in bold.
QLabel* TucnyPopisek(const QString& text, QWidget* parent);

// Stored values with one decimal, scaled ones with three, at least 6 wide.
QString Hodnota(double v);
QString HodnotaMeritka(double v);

// The widest values the labels are laid out for: an input as the dialogs
// take it, a result and a scaled result as far as they are in range.
inline const char* kVzorZadani = "-999999999999.9";
inline const char* kVzorVysledku = "-10000000000.0";
inline const char* kVzorMeritka = "-10000000000.000";

// The windows' buttons, value labels, captioned rows and pictures.
QPushButton* Tlacitko(const char* name, const char* caption, QWidget* parent);
HodnotaPopisek* PopisekHodnoty(const char* name, QWidget* parent, bool bold, const char* vzor);
// A row caption, read as the description of its value label.
void RadekHodnoty(QGridLayout* grid, int row, int column, const char* caption, HodnotaPopisek* value,
                  QWidget* parent);
Obrazek* ObrazekProfilu(const char* name, const char* resource, QWidget* parent);

// The heading of the scaled column, "M 1:X" until the scale is shown.
HodnotaPopisek* ZahlaviMeritka(const char* name, QWidget* parent);

// A result row: the value at full size and at the drawing scale.
struct RadekVysledku {
    const char* caption;
    const char* name;
    const char* scaledName;
    HodnotaPopisek** value;
    HodnotaPopisek** scaled;
};
// Creates the labels of the rows, from the given grid row down.
void RadkyVysledku(QGridLayout* grid, int firstRow, QWidget* parent, std::span<const RadekVysledku> rows);

// What a value label holds when nothing is on show.
inline const char* kPrazdne = " ";

} // namespace mervik
