// SPDX-License-Identifier: GPL-3.0-or-later
// Small pieces every window is built from.
#pragma once

#include "common/core/Numbers.h"

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QRadioButton>

#include <functional>
#include <optional>

class QBoxLayout;
class QButtonGroup;
class QPushButton;

namespace mervik {

// A titled group of radio buttons with one selected index. Setting the
// index in code runs the same click behaviour as a user's click, but only
// when the selection changes.
class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit RadioGroup(const QString& title, const QStringList& items, QWidget* parent = nullptr,
                        int columns = 1);
    int ItemIndex() const { return index_; }
    int Count() const { return static_cast<int>(buttons_.size()); }
    void SetItemIndex(int index);
    QRadioButton* Button(int i) const { return buttons_.value(i); }
signals:
    void Click();

private:
    void select(int index);
    // one Tab stop: the selected button, or the first while none is
    void tabStop();
    QList<QRadioButton*> buttons_;
    int index_ = -1;
};

// A radio group named as the window names it; its buttons are name_0, name_1, ...
RadioGroup* NovaSkupina(const QString& name, const QString& caption, const QStringList& items, QWidget* parent,
                        int columns = 1);

// A button of a window's button row, added to the row. Enter presses the
// window's default button only, so none is an auto-default one.
QPushButton* TlacitkoRady(QBoxLayout* row, const QString& name, const QString& caption, QWidget* parent);

// The small "?" button beside a caption that shows its explanation.
QPushButton* Otaznik(const QString& name, QWidget* parent);

// A control shown and hidden with the choices keeps its place, so the page
// keeps its size.
void DrzMisto(QWidget* w);

// Runs the handler when the focus leaves the widget for another control of
// the same window, as a field's exit event does. A handler that opens a
// message box does not run itself again.
void PriOdchodu(QWidget* field, std::function<void()> handler);

// Verdict text coloured green for a pass, red for a failure.
void NastavVerdikt(QLabel* label, const QString& text);
// Text colour of a label (RGB given by the windows).
void NastavBarvu(QLabel* label, const QColor& color);
inline const QColor kZelena(0, 255, 0);
inline const QColor kCervena(255, 0, 0);
inline const QColor kZluta(255, 255, 0);

// An edit field with its caption as buddy, so the accessible name of the
// field is what the user reads beside it.
// A caption as it is read: the mnemonic marks taken out ("&&" stays "&").
QString BezMnemoniky(const QString& caption);
QLineEdit* NoveEdit(const QString& objectName, QLabel* caption, QWidget* parent = nullptr);

// Reads the typed number and writes it back in the field's format. Nothing
// when it is out of range; the field then keeps what was typed.
std::optional<double> PrepisPole(QLineEdit* field, int decimals);
QLabel* NovyPopisek(const QString& text, QWidget* parent = nullptr);

// A result label. A screen reader hears the value it shows (no accessible
// name is set, so the text is the name); its row's caption is the
// description. Its width comes from a pattern text, never from the value,
// so a long value cannot widen the window: it is elided on screen and
// shown whole in the tooltip.
class HodnotaPopisek : public QLabel {
    Q_OBJECT
public:
    explicit HodnotaPopisek(QWidget* parent = nullptr);
    // Hides QLabel::setText so that the tooltip follows the value.
    void setText(const QString& text);
    // The caption of the row: description, and its buddy is this label.
    void NastavPopis(QLabel* caption);
    void NastavPopis(const QString& caption);
    // The widest text the label is laid out for.
    void NastavVzor(const QString& pattern);
    bool Zkraceno() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    void obnovTip();
    QString vzor_ = QStringLiteral("00000000.000");
};

// A result label: bold and right-aligned where the window asks for it.
HodnotaPopisek* NovyVysledek(const QString& objectName, QWidget* parent = nullptr, bool bold = true);

// Base of every calculator window and input dialog: fixed size from its
// layout, no title-bar buttons, F1 opens the help at its context number.
class CalcWindow : public QDialog {
    Q_OBJECT
public:
    CalcWindow(const QString& objectName, const QString& caption, int helpContext, QWidget* parent = nullptr);
    int HelpContext() const { return helpContext_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // A closed window gives back the image Qt keeps of it for painting.
    void hideEvent(QHideEvent* event) override;
    // Runs every time the window is shown, as the window's activation.
    virtual void FormActivate() {}

private:
    int helpContext_;
};

} // namespace mervik
