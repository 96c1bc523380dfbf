// SPDX-License-Identifier: GPL-3.0-or-later
#include "Recorder.h"
#include "common/Okna.h"
#include "common/Widgets.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace mervik;

namespace {

// Drives the Qt widgets and the window registry the way a user or a screen reader meets them,
// through roles, focus, clicks, keys, sizes and tooltips. The helpers turn a widget into a value
// to compare, and give NoRole or an empty string where Qt has no accessible interface, so a
// missing one fails an expectation instead of dereferencing null. The window test counts
// constructions with a static counter and a static hook, and sets both itself.
QAccessible::Role role(QWidget* w) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return a ? a->role() : QAccessible::NoRole;
}

QString accessibleText(QWidget* w, QAccessible::Text t) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(t) : QString();
}

int tabStops(const RadioGroup& g) {
    int n = 0;
    for (int i = 0; i < g.Count(); ++i) n += (g.Button(i)->focusPolicy() & Qt::TabFocus) ? 1 : 0;
    return n;
}

} // namespace

TEST(RadioGroup, ButtonsAreRadioButtonsAndTheGroupIsOneTabStop) {
    RadioGroup g("Typ", {"a", "b", "c"});
    for (int i = 0; i < g.Count(); ++i) EXPECT_EQ(role(g.Button(i)), QAccessible::RadioButton) << i;
    // With -1 no button is selected, and the first one must still hold the tab stop or Tab could
    // not enter the group. Going 0, 2, 1 then shows the stop moving forward and back with the
    // selection.
    for (int index : {-1, 0, 2, 1}) {
        g.SetItemIndex(index);
        EXPECT_EQ(tabStops(g), 1) << index;
        EXPECT_TRUE(g.Button(index < 0 ? 0 : index)->focusPolicy() & Qt::TabFocus) << index;
    }
}

TEST(RadioGroup, NoSelectionUnchecksEveryButtonAndClicksOnlyOnChange) {
    RadioGroup g("Typ", {"a", "b"});
    int clicks = 0;
    QObject::connect(&g, &RadioGroup::Click, [&] { ++clicks; });
    g.SetItemIndex(1);
    // The same index again leaves the count at 1: Click reports a change, not a call. Clearing
    // with -1 is a change too, hence 2 below.
    g.SetItemIndex(1);
    EXPECT_EQ(clicks, 1);
    g.SetItemIndex(-1);
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(g.Button(0)->isChecked());
    EXPECT_FALSE(g.Button(1)->isChecked());
    g.Button(0)->click();
    EXPECT_EQ(g.ItemIndex(), 0);
    EXPECT_TRUE(g.Button(0)->isChecked());
    EXPECT_FALSE(g.Button(1)->isChecked());
}

TEST(RadioGroup, ArrowKeysMoveTheSelectionAndRunTheClick) {
    QDialog d;
    auto* l = new QVBoxLayout(&d);
    auto* g = new RadioGroup("Typ", {"a", "b", "c"}, &d);
    l->addWidget(g);
    g->SetItemIndex(0);
    d.show();
    QApplication::setActiveWindow(&d);
    g->Button(0)->setFocus();
    int clicks = 0;
    // Connected after the first selection, so the expected count of 1 belongs to the key press
    // alone.
    QObject::connect(g, &RadioGroup::Click, [&] { ++clicks; });
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(g->Button(0), &down);
    EXPECT_EQ(g->ItemIndex(), 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(tabStops(*g), 1);
    EXPECT_TRUE(g->Button(1)->focusPolicy() & Qt::TabFocus);
}

TEST(HodnotaPopisek, ScreenReaderHearsTheValueAndTheCaptionDescribesIt) {
    QWidget w;
    QLabel caption("Hmotnost [kg]:", &w);
    HodnotaPopisek* v = NovyVysledek("Hmot", &w);
    v->NastavPopis(&caption);
    v->setText("12.345");
    EXPECT_EQ(accessibleText(v, QAccessible::Name), "12.345");
    EXPECT_EQ(accessibleText(v, QAccessible::Description), "Hmotnost [kg]:");
    EXPECT_EQ(caption.buddy(), v);
    v->setText("7.000");
    EXPECT_EQ(accessibleText(v, QAccessible::Name), "7.000");
}

TEST(HodnotaPopisek, LongValueNeverWidensItAndIsWholeInTheTooltip) {
    QDialog d;
    auto* l = new QVBoxLayout(&d);
    // Ties the dialog to the size hint of its layout, so a label that asked for more width would
    // show up as a larger dialog.
    l->setSizeConstraint(QLayout::SetFixedSize);
    HodnotaPopisek* v = NovyVysledek("Hmot", &d);
    l->addWidget(v);
    v->setText("1.000");
    d.show();
    const QSize before = d.size();
    EXPECT_TRUE(v->toolTip().isEmpty());
    const QString longValue = "123456789012345678901234567890.000";
    v->setText(longValue);
    // The layout answers a changed hint through posted events; without this the size would be
    // compared before it could change.
    QApplication::processEvents();
    EXPECT_EQ(d.size(), before);
    EXPECT_TRUE(v->Zkraceno());
    EXPECT_EQ(v->toolTip(), longValue);
    EXPECT_EQ(v->text(), longValue);
    v->setText("2.000");
    EXPECT_TRUE(v->toolTip().isEmpty());
}

TEST(HodnotaPopisek, PatternSetsTheWidthOfItsPlace) {
    HodnotaPopisek v;
    v.NastavVzor("NEVYHOVUJE");
    // Read while the text is still empty, so the pattern alone has to reserve the width.
    const int w = v.sizeHint().width();
    v.setText("NEVYHOVUJE");
    EXPECT_EQ(v.sizeHint().width(), w);
    EXPECT_GE(w, v.fontMetrics().horizontalAdvance("NEVYHOVUJE"));
}

namespace {
class Pokusne : public QDialog {
    Q_OBJECT
public:
    explicit Pokusne(QWidget* parent) : QDialog(parent) { ++built; }
    static inline int built = 0;
};
} // namespace

TEST(Okna, WindowIsBuiltOnFirstNeedOnceAndFoundFromItsChildren) {
    QWidget owner;
    auto* okna = new Okna(&owner);
    okna->Pripoj<Pokusne>();
    Pokusne::built = 0;
    int hooked = 0;
    Okna::PoVytvoreni = [&](QDialog*) { ++hooked; };
    // Looks without building, which is why the counter must still be 0 afterwards; Dej is what
    // builds.
    EXPECT_EQ(okna->Hotove("Pokusne"), nullptr);
    EXPECT_EQ(Pokusne::built, 0);
    QWidget child(&owner);
    ASSERT_EQ(Vlastnik(&child), okna);
    Pokusne* a = Vlastnik(&child)->Dej<Pokusne>();
    Pokusne* b = okna->Dej<Pokusne>();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a->parentWidget(), &owner);
    EXPECT_EQ(Pokusne::built, 1);
    EXPECT_EQ(hooked, 1);
    EXPECT_EQ(okna->Dej("Neni"), nullptr);
    EXPECT_EQ(okna->Dej("Pokusne"), a);
    EXPECT_EQ(okna->Dej("mervik::Pokusne"), a);
    // The hook is static and refers to a local counter, so it must not stay set after the test.
    Okna::PoVytvoreni = nullptr;
}

#include "WidgetsTest.moc"
