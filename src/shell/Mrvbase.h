// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: two pictures, the buttons and the menu that open the
// calculators.
#pragma once

#include <QMainWindow>

#include <array>
#include <functional>
#include <optional>

#include "common/Okna.h"
#include "shell/core/Placement.h"

class QAction;
class QDialog;
class QFrame;
class QPushButton;

namespace mervik {

class Obrazek;

// The calculator windows in the order they are placed.
enum class Kalkulacka { Hmotnost, Rozvin, Ohyb, Prumery, Pruziny, Retezy, Lana, Remeny, Aprox, Pocet };

class TFmrvbase : public QMainWindow {
    Q_OBJECT
public:
    explicit TFmrvbase(QWidget* parent = nullptr);



    // A calculator window joins the main window: its button and menu item
    // open it, and it is built the first time it is opened. Until then both
    // are disabled; a null factory disables them again.
    void PripojOkno(Kalkulacka which, const QString& className, Okna::Tovarna tovarna);
    template <class T> void PripojOkno(Kalkulacka which) {
        PripojOkno(which, QString::fromLatin1(T::staticMetaObject.className()),
                   [](QWidget* parent) -> QDialog* { return new T(parent); });
    }
    // The calculator window, built on first need; nullptr if none joined.
    QDialog* Okno(Kalkulacka which);
    // Only when it has been built already.
    QDialog* Hotove(Kalkulacka which) const;
    // The windows the main window owns: calculators and their dialogs.
    Okna* Registr() const { return registr_; }

    // Places every calculator window under the picture band.
    void UmistiOstatni();
    // Where UmistiOstatni puts them.
    shell::Poloha PolohaOstatnich() const;
    // Puts the main window's frame at (left, top), also before the window
    // manager has framed it.
    void PresunNa(int left, int top);
    // Puts the main window where a calculator stored at (left, top) was placed from.
    void ObnovPolohu(int calculatorLeft, int calculatorTop);
    // Opens a calculator: placement, then modal.
    void OtevriKalkulacku(Kalkulacka which);

    // "Obrázky 1:1": the caption and every governed picture after the flag.
    void NastavObrazky();
    void M1NasStretch1Click();
    // "Font tiskárny": the printer font for every later report.
    void M1NasSprint1Click();
    // "Zkušební stránka".
    void M1NasTisk1Click();
    void M1HelpAutor1Click();
    void M1HelpProgr1Click();

    // Steps run on first activation and on closing; the settings file
    // plugs in here. When the activation step returns false (the settings
    // did not load), the rest of the activation waits for the next start.
    std::function<bool()> PriAktivaci;
    std::function<void()> PriZavreni;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int outerHeight() const;
    int clientHeight() const;
    void FormActivate();
    void FormClose();

    struct Vstup {
        QPushButton* button;
        QAction* action;
    };
    std::array<Vstup, static_cast<size_t>(Kalkulacka::Pocet)> vstupy_{};
    std::array<QString, static_cast<size_t>(Kalkulacka::Pocet)> tridy_{};
    Okna* registr_;
    bool activated_ = false;
    void ukazUpozorneni();
    void obnovDleRamu();
    std::optional<shell::Poloha> obnova_;
    int ramObnovy_ = 0;

private:
    // controls, found by their objectName from outside
    QFrame* Panel1;
    Obrazek* Image1; // title banner
    Obrazek* Image2; // emblem
    QPushButton* Hmotnost;
    QPushButton* Rozvin;
    QPushButton* Ohyb;
    QPushButton* Prumery;
    QPushButton* Konec;
    QPushButton* Pruziny;
    QPushButton* Bretez;
    QPushButton* Blana;
    QPushButton* Bremen;
    QPushButton* Bhlp;
    QPushButton* Baprox;
    QAction* M1VypHmot1;
    QAction* M1VypRozv1;
    QAction* M1VypOhyb1;
    QAction* M1VypPruz1;
    QAction* M1VypLana1;
    QAction* M1VypPrum1;
    QAction* M1VypRet1;
    QAction* M1VypRem1;
    QAction* M1Aprox;
    QAction* M1Konec1;
    QAction* M1NasSprint1;
    QAction* M1NasTisk1;
    QAction* M1NasIni1;
    QAction* M1NasStretch1;
    QAction* M1HelpMan1;
    QAction* M1HelpAutor1;
    QAction* M1HelpProgr1;
};

} // namespace mervik
