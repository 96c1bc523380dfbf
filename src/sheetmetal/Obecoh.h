// Developed length for a single bend at a general angle.
#pragma once

#include "common/Widgets.h"

class QFrame;
class QPushButton;

namespace mervik {

class Obrazek;

class TFobecoh : public CalcWindow {
    Q_OBJECT
public:
    explicit TFobecoh(QWidget* parent = nullptr);
    ~TFobecoh() override;

    QPushButton* Ostr;
    QPushButton* Tup;
    QPushButton* Bscale;
    QPushButton* Konec;

    QFrame* Panel1;
    QFrame* Panel2;
    QFrame* Panel3;
    Obrazek* Image1; // acute
    Obrazek* Image2; // obtuse

    // inputs on show
    QLabel* Lt;
    QLabel* R;
    QLabel* Alfa;
    QLabel* Ma;
    QLabel* Mb;
    QLabel* Va;
    QLabel* Vb;
    // results, full size and at the drawing scale
    QLabel* Ll;
    QLabel* Lo;
    QLabel* Lx;
    QLabel* Vma;
    QLabel* Vmb;
    QLabel* Vva;
    QLabel* Vvb;
    QLabel* Lml;
    QLabel* Lmo;
    QLabel* Lmx;
    QLabel* Vmma;
    QLabel* Vmmb;
    QLabel* Vmva;
    QLabel* Vmvb;
    QLabel* Label18; // heading of the scaled column

    // Which command computed the result on show.
    enum class Pripad { Ostry, Tupy };
    Pripad Ohyb = Pripad::Ostry;

    void Nuluj();
    void VysledkyOstry();
    void VysledkyTupy();

    void OstrClick();
    void TupClick();
    void BscaleClick();
    void KonecClick();

protected:
    void FormActivate() override;

private:
    void zadej(Pripad pripad);
    void zobraz(bool tupy);
};

extern TFobecoh* Fobecoh;

} // namespace mervik
