// SPDX-License-Identifier: GPL-3.0-or-later
#include "OknaPlechu.h"

#include "Extremni.h"
#include "common/Picture.h"

#include <QAccessible>
#include <QFrame>
#include <QKeyEvent>
#include <QKeySequence>
#include <QSet>

using namespace mervik;
using mervik::test::child;
using mervik::test::OknaPlechu;

namespace {

const char* const kHodnoty[] = {"Lt",  "R",   "Alfa", "Ma",  "Mb",   "Va",   "Vb",   "Ll",   "Lo",   "Lx",  "Vma",
                                "Vmb", "Vva", "Vvb",  "Lml", "Lmo",  "Lmx",  "Vmma", "Vmmb", "Vmva", "Vmvb"};

struct Obecoh : OknaPlechu {
    QString v(const char* name) const { return text(ob, name); }
    QStringList vysledky() const {
        QStringList t;
        for (const char* name : kHodnoty) t << v(name);
        return t;
    }
    Obrazek* obrazek(const char* name) const { return child<Obrazek>(ob, name); }
    static RadioGroup* skupina(const QWidget* d) { return child<RadioGroup>(d, "RadioZad"); }
    // The dialog with the pair to give (0: A, B; 1: a, b) and the angle.
    void zadej(int pair, const char* alfa = nullptr, const char* first = "100", const char* second = "100") {
        odpovez([=](QDialog* d) {
            if (alfa) pis(d, "Ealfa", alfa);
            skupina(d)->Button(pair)->click();
            pis(d, pair == 0 ? "Eva" : "Ema", first);
            pis(d, pair == 0 ? "Evb" : "Emb", second);
        });
    }
    void meritko(const char* n1, const char* n2) {
        odpovez([=](QDialog* d) {
            pis(d, "Em1", n1);
            pis(d, "Em2", n2);
        });
        klik(ob, "Bscale");
    }
};

struct BendCase {
    bool tupy;
    int pair;
    const char* alfa;
    const char *L, *o, *X1, *first, *second; // first, second: the computed pair
};

} // namespace

TEST_F(Obecoh, WorkedExamples) {
    const BendCase cases[] = {
        {false, 0, nullptr, " 199.1", "   3.1", "  99.5", "  98.0", "  98.0"}, // acute, the defaults
        {false, 1, nullptr, " 203.1", "   3.1", " 101.5", " 102.0", " 102.0"},
        {true, 0, nullptr, " 199.4", "   1.0", "  99.7", "  99.2", "  99.2"},  // obtuse, opens with 135
        {true, 1, nullptr, " 201.0", "   1.0", " 100.5", " 100.7", " 100.7"},
        // the two cases do not meet at 90 degrees
        {false, 1, "90", " 202.0", "   2.0", " 101.0", " 102.0", " 102.0"},
        {true, 1, "90.01", " 202.0", "   2.0", " 101.0", " 101.4", " 101.4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.tupy ? "obtuse " : "acute ") + std::to_string(c.pair) + " " + (c.alfa ? c.alfa : ""));
        ob->show();
        zadej(c.pair, c.alfa);
        klik(ob, c.tupy ? "Tup" : "Ostr");
        EXPECT_EQ(rec.log.last(), "modal Fobzadej");
        EXPECT_EQ(v("Ll"), c.L);
        EXPECT_EQ(v("Lo"), c.o);
        EXPECT_EQ(v("Lx"), c.X1);
        EXPECT_EQ(v("Lt"), "   1.0");
        EXPECT_EQ(v("R"), "   1.0");
        if (c.pair == 0) {
            EXPECT_EQ(v("Va"), " 100.0");
            EXPECT_EQ(v("Vb"), " 100.0");
            EXPECT_EQ(v("Vma"), c.first);
            EXPECT_EQ(v("Vmb"), c.second);
            for (const char* name : {"Ma", "Mb", "Vva", "Vvb", "Vmva", "Vmvb"}) EXPECT_EQ(v(name), " ") << name;
        } else {
            EXPECT_EQ(v("Ma"), " 100.0");
            EXPECT_EQ(v("Mb"), " 100.0");
            EXPECT_EQ(v("Vva"), c.first);
            EXPECT_EQ(v("Vvb"), c.second);
            for (const char* name : {"Va", "Vb", "Vma", "Vmb", "Vmma", "Vmmb"}) EXPECT_EQ(v(name), " ") << name;
        }
        EXPECT_EQ(v("Lml"), QString(c.L).trimmed() + "00");
        EXPECT_EQ(obrazek("Image1")->isHidden(), c.tupy);
        EXPECT_EQ(obrazek("Image2")->isHidden(), !c.tupy);
        ob->hide();
    }
    EXPECT_EQ(rec.beeps, 0);
}

TEST_F(Obecoh, ObtuseBendOfOneHundredThirtyFiveWithBothPairs) {
    ob->show();
    zadej(0, "135");
    klik(ob, "Tup");
    EXPECT_EQ(v("Alfa"), " 135.0");
    EXPECT_EQ(v("Vma"), "  99.2");
    EXPECT_EQ(v("Ll"), " 199.4");
    zadej(1, "135");
    klik(ob, "Tup");
    EXPECT_EQ(v("Vva"), " 100.7");
    EXPECT_EQ(v("Vvb"), " 100.7");
    EXPECT_EQ(v("Ll"), " 201.0");
    EXPECT_EQ(v("Lx"), " 100.5");
    EXPECT_EQ(v("Lmx"), "100.500");
}

TEST_F(Obecoh, DialogOpensWithAnAngleThatSuitsTheCommand) {
    const struct {
        bool tupy;
        const char* before;
        const char* opens;
    } cases[] = {{false, "120", "45.0"}, {false, "30", "30.0"}, {false, "90", "90.0"}, {false, "0", "45.0"},
                 {true, "45", "135.0"},  {true, "170", "170.0"}, {true, "90", "135.0"}, {true, "180", "180.0"},
                 {true, "x", "135.0"},   {false, "1e200", "45.0"}};
    ob->show();
    for (const auto& c : cases) {
        pis(obz(), "Ealfa", c.before);
        QString seen;
        odpovez([&](QDialog* d) { seen = pole(d, "Ealfa")->text(); });
        klik(ob, c.tupy ? "Tup" : "Ostr");
        EXPECT_EQ(seen, c.opens) << c.before;
    }
}

TEST_F(Obecoh, AngleTypedInTheDialogIsUsedAsTyped) {
    ob->show();
    pis(obz(), "Ealfa", "120");
    zadej(0, "120");
    klik(ob, "Ostr");
    EXPECT_EQ(pole(obz(), "Ealfa")->text(), "120.0");
    EXPECT_EQ(v("Alfa"), " 120.0");
    EXPECT_EQ(v("Lo"), "   1.3"); // acute formulas with 120
    EXPECT_EQ(v("Ll"), " 197.3");
}

TEST_F(Obecoh, ScaleChangeRepeatsTheCaseOnShow) {
    ob->show();
    potvrd();
    klik(ob, "Ostr");
    meritko("1", "2");
    EXPECT_EQ(rec.log, (QStringList{"modal Fobzadej", "modal Fscal"}));
    EXPECT_EQ(v("Label18"), "M 1:2");
    EXPECT_EQ(text(oh, "Label19"), "M 1:2");
    EXPECT_EQ(v("Ll"), " 199.1");
    EXPECT_EQ(v("Lml"), "99.550");
    EXPECT_EQ(v("Lmo"), " 1.550");
    EXPECT_EQ(v("Lmx"), "49.750");
    EXPECT_EQ(v("Vmma"), "49.000");
    EXPECT_EQ(v("Vmmb"), "49.000");
    // an obtuse result is repeated as obtuse
    potvrd();
    klik(ob, "Tup");
    meritko("2", "1");
    EXPECT_EQ(v("Ll"), " 199.4");
    EXPECT_EQ(v("Lml"), "398.800");
}

TEST_F(Obecoh, CancelLeavesNoResultAndNoPicture) {
    ob->show();
    potvrd();
    klik(ob, "Ostr");
    ASSERT_EQ(v("Ll"), " 199.1");
    const auto before = obz()->Zadani;
    odpovez([&](QDialog* d) { pis(d, "Eva", "5"); }, false);
    klik(ob, "Tup");
    EXPECT_EQ(rec.beeps, 1);
    EXPECT_EQ(vysledky(), QStringList(21, " "));
    EXPECT_TRUE(obrazek("Image1")->isHidden());
    EXPECT_TRUE(obrazek("Image2")->isHidden());
    EXPECT_EQ(obz()->Zadani.A, before.A);
    // nothing on show: the scale recomputes nothing
    meritko("1", "2");
    EXPECT_EQ(vysledky(), QStringList(21, " "));
}

TEST_F(Obecoh, PairNotChosenKeepsWhatItHeld) {
    ob->show();
    zadej(1, nullptr, "70", "80");
    klik(ob, "Ostr");
    ASSERT_EQ(obz()->Zadani.a, 70);
    zadej(0, nullptr, "50", "60");
    klik(ob, "Ostr");
    EXPECT_EQ(obz()->Zadani.A, 50);
    EXPECT_EQ(obz()->Zadani.a, 70);
    EXPECT_EQ(pole(obz(), "Ema")->text(), "70.0");
}

TEST_F(Obecoh, KnownPairChoosesTheVisibleFields) {
    TFobzadej* d = obz();
    d->show();
    EXPECT_EQ(skupina(d)->ItemIndex(), 0);
    EXPECT_FALSE(pole(d, "Eva")->isHidden());
    EXPECT_FALSE(pole(d, "Evb")->isHidden());
    EXPECT_TRUE(pole(d, "Ema")->isHidden());
    EXPECT_TRUE(pole(d, "Emb")->isHidden());
    skupina(d)->Button(1)->click();
    EXPECT_TRUE(pole(d, "Eva")->isHidden());
    EXPECT_FALSE(pole(d, "Ema")->isHidden());
    EXPECT_FALSE(pole(d, "Emb")->isHidden());
    EXPECT_EQ(BezMnemoniky(skupina(d)->title()), QString::fromUtf8("Které hodnoty známe ?"));
    EXPECT_EQ(skupina(d)->Button(1)->text(), "Hodnoty a,b");
}

TEST_F(Obecoh, SwitchingThePairKeepsEveryRowWhereItWas) {
    TFobzadej* d = obz();
    d->show();
    QCoreApplication::processEvents();
    auto rows = [&] {
        QList<QRect> r{QRect(QPoint(), d->size())};
        for (QLabel* l : d->findChildren<QLabel*>()) r << l->geometry();
        for (const char* name : {"Eva", "Evb", "Ema", "Emb"}) r << pole(d, name)->geometry();
        return r;
    };
    const auto before = rows();
    skupina(d)->Button(1)->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(rows(), before);
    skupina(d)->Button(0)->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(rows(), before);
    // the pair shown has the place of the pair hidden
    EXPECT_NE(pole(d, "Eva")->geometry().top(), pole(d, "Ema")->geometry().top());
}

TEST_F(Obecoh, ResultOutOfRangeGivesAMessageAndNoResult) {
    ob->show();
    zadej(0, "1e300");
    klik(ob, "Ostr");
    EXPECT_EQ(rec.messages, QStringList{QString::fromUtf8("Zadané hodnoty jsou mimo rozsah výpočtu.")});
    EXPECT_EQ(vysledky(), QStringList(21, " "));
}

TEST_F(Obecoh, RefusedResultLeavesTheEarlierOneOnShow) {
    ob->show();
    potvrd();
    klik(ob, "Tup");
    const QStringList shown = vysledky();
    ASSERT_EQ(v("Ll"), " 199.4");
    zadej(0, nullptr, "5e11", "100");
    klik(ob, "Ostr");
    EXPECT_EQ(rec.messages, QStringList{QString::fromUtf8("Zadané hodnoty jsou mimo rozsah výpočtu.")});
    EXPECT_EQ(vysledky(), shown);
    EXPECT_TRUE(obrazek("Image1")->isHidden());
    EXPECT_FALSE(obrazek("Image2")->isHidden());
    // the obtuse result on show is the one a new scale repeats
    meritko("1", "2");
    EXPECT_EQ(v("Lml"), "99.700");
    EXPECT_EQ(v("Vmma"), "49.600");
    EXPECT_EQ(rec.messages.size(), 1);
}

TEST_F(Obecoh, ScaledValueOutOfRangeRefusesTheScaledColumnOnly) {
    ob->show();
    zadej(1, nullptr, "1e9", "100");
    klik(ob, "Ostr");
    ASSERT_TRUE(rec.messages.isEmpty());
    const QString L = v("Ll");
    meritko("1e10", "1");
    EXPECT_EQ(rec.messages.size(), 1);
    EXPECT_EQ(v("Ll"), L);
    EXPECT_EQ(v("Vva"), "1000000002.0");
    for (const char* name : {"Lml", "Lmo", "Lmx", "Vmva", "Vmvb"}) EXPECT_EQ(v(name), " ") << name;
}

TEST_F(Obecoh, ActivationClearsAndSizesTheWindow) {
    ob->show();
    potvrd();
    klik(ob, "Tup");
    QCoreApplication::processEvents();
    EXPECT_EQ(obrazek("Image2")->geometry().topLeft(), QPoint(7, 7));
    Merit.n1 = 1;
    Merit.n2 = 4;
    ob->hide();
    ob->show();
    EXPECT_EQ(vysledky(), QStringList(21, " "));
    EXPECT_TRUE(obrazek("Image1")->isHidden());
    EXPECT_TRUE(obrazek("Image2")->isHidden());
    EXPECT_EQ(v("Label18"), "M 1:4");
    auto* panel1 = child<QFrame>(ob, "Panel1");
    EXPECT_EQ(panel1->size(), QSize(329 + 15, 353 + 15));
    const QRect p = panel1->geometry();
    EXPECT_EQ(p.x() + p.width() + 8, ob->width());
    EXPECT_EQ(p.y() + p.height() + 8, ob->height());
    const QRect k = child<QPushButton>(ob, "Konec")->geometry();
    EXPECT_EQ(k.x() + k.width() + 8, ob->width());
}

TEST_F(Obecoh, DialogOpensOnTheWindowsCorner) {
    ob->move(90, 140);
    ob->show();
    QPoint seen;
    odpovez([&](QDialog* d) { seen = d->pos(); });
    klik(ob, "Ostr");
    EXPECT_EQ(seen, ob->pos());
}

TEST_F(Obecoh, CaptionsAndHelp) {
    EXPECT_EQ(ob->windowTitle(), QString::fromUtf8("Výpočet rozvinuté délky pro obecný ohyb"));
    EXPECT_EQ(obz()->windowTitle(), QString::fromUtf8("Zadání obecného ohybu"));
    EXPECT_EQ(BezMnemoniky(child<QPushButton>(ob, "Ostr")->text()), QString::fromUtf8("Ostrý úhel"));
    EXPECT_EQ(BezMnemoniky(child<QPushButton>(ob, "Tup")->text()), QString::fromUtf8("Tupý úhel"));
    EXPECT_EQ(pole(obz(), "Ealfa")->accessibleName(), QString::fromUtf8("Úhel ohybu Alfa [deg] :"));
    EXPECT_EQ(pole(obz(), "Emb")->accessibleName(), "Rameno b [mm] :");
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QCoreApplication::sendEvent(ob, &f1);
    EXPECT_EQ(rec.log.last(), "help context 4");
}

TEST_F(Obecoh, ResultsReadAsTheirValuesAndThePairsAreRadioButtons) {
    ob->show();
    potvrd();
    klik(ob, "Ostr");
    const struct {
        const char* name;
        const char* caption;
    } cases[] = {{"Alfa", "Alfa [deg]"}, {"Ll", "L"}, {"Lo", "o"}, {"Vma", "a"}, {"Lmx", "X1 v měřítku"},
                 {"Vmvb", "B v měřítku"}, {"Label18", "Měřítko"}};
    for (const auto& c : cases) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(child<QLabel>(ob, c.name));
        ASSERT_NE(a, nullptr) << c.name;
        EXPECT_EQ(a->text(QAccessible::Name), v(c.name)) << c.name;
        EXPECT_EQ(a->text(QAccessible::Description), QString::fromUtf8(c.caption)) << c.name;
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(child<QLabel>(ob, "Ll"))->text(QAccessible::Name), " 199.1");
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(QAccessible::queryAccessibleInterface(skupina(obz())->Button(i))->role(), QAccessible::RadioButton);
}

TEST_F(Obecoh, MnemonicsAreUniqueInEveryWindow) {
    for (QWidget* w : QList<QWidget*>{ob, obz()}) {
        QStringList keys;
        for (QPushButton* b : w->findChildren<QPushButton*>())
            if (b->window() == w) keys << QKeySequence::mnemonic(b->text()).toString();
        for (QLabel* l : w->findChildren<QLabel*>())
            if (l->window() == w && l->buddy()) keys << QKeySequence::mnemonic(l->text()).toString();
        for (QGroupBox* g : w->findChildren<QGroupBox*>())
            if (g->window() == w) keys << QKeySequence::mnemonic(g->title()).toString();
        keys.removeAll(QString());
        EXPECT_EQ(keys.size(), QSet<QString>(keys.begin(), keys.end()).size())
            << w->objectName().toStdString() << ": " << keys.join(" ").toStdString();
    }
}

TEST_F(Obecoh, AbsurdInputsKeepTheWindowWholeAndReadable) {
    ob->show();
    QCoreApplication::processEvents();
    const QSize size = ob->size();
    QStringList failures;
    TFobzadej* d = obz();
    const QStringList fields{"Et", "Er", "Ealfa", "Eva", "Evb", "Ema", "Emb"};
    const QStringList defaults{"1", "1", "45", "100", "100", "100", "100"};
    for (int pair = 0; pair < 2; ++pair) {
        for (const char* button : {"Ostr", "Tup"}) {
            skupina(d)->SetItemIndex(pair);
            failures << test::ProverExtremni({d, fields, [&] {
                                                  potvrdZadane();
                                                  klik(ob, button);
                                                  QCoreApplication::processEvents();
                                                  if (ob->size() != size) failures << "window size changed";
                                                  failures << test::VadneTexty(ob);
                                              },
                                              [&] {
                                                  for (int i = 0; i < fields.size(); ++i)
                                                      pole(d, fields[i].toLatin1().constData())->setText(defaults[i]);
                                              }});
        }
    }
    EXPECT_TRUE(failures.isEmpty()) << failures.join("\n").toStdString();
}
