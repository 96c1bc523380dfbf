// Developed length of sheet-metal L, U, Z and C profiles.
#pragma once

#include "common/Widgets.h"

class QFrame;
class QPushButton;

namespace mervik {

class Obrazek;

class TFohybhlme : public CalcWindow {
    Q_OBJECT
public:
    explicit TFohybhlme(QWidget* parent = nullptr);
    ~TFohybhlme() override;

    QPushButton* Lo;
    QPushButton* Uo;
    QPushButton* Zo;
    QPushButton* Co;
    QPushButton* Bscale;
    QPushButton* Konec;

    QFrame* Panel1;
    QFrame* Panel2;
    QFrame* Panel3;
    Obrazek* Image1; // L
    Obrazek* Image2; // U
    Obrazek* Image3; // Z
    Obrazek* Image4; // C

    // inputs on show
    QLabel* Lt;
    QLabel* La;
    QLabel* Lb;
    QLabel* Lc;
    QLabel* Ld;
    QLabel* Le;
    QLabel* Lr1;
    QLabel* Lr2;
    QLabel* Lr3;
    QLabel* Lr4;
    // results at full size and at the drawing scale
    QLabel* Ll;
    QLabel* Lx1;
    QLabel* Lx2;
    QLabel* Lx3;
    QLabel* Lx4;
    QLabel* Lml;
    QLabel* Lmx1;
    QLabel* Lmx2;
    QLabel* Lmx3;
    QLabel* Lmx4;
    QLabel* Label19; // heading of the scaled column

    void Nuluj();
    void UkazMerit();
    void VysledekL();
    void VysledekUZ();
    void VysledekC();

    void LoClick();
    void UoClick();
    void ZoClick();
    void CoClick();
    void BscaleClick();
    void KonecClick();

protected:
    void FormActivate() override;

private:
    void ukazObrazek(Obrazek* picture);
    void mimoRozsah();
};

extern TFohybhlme* Fohybhlme;

} // namespace mervik
