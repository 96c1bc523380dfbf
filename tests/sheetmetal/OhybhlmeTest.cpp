// SPDX-License-Identifier: GPL-3.0-or-later
#include "OknaPlechu.h"

#include "Extremni.h"
#include "common/IniBinding.h"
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

const char* const kHodnoty[] = {"Lt",  "La",  "Lb",  "Lc",  "Ld",  "Le",   "Lr1",  "Lr2",  "Lr3",  "Lr4",
                                "Ll",  "Lx1", "Lx2", "Lx3", "Lx4", "Lml",  "Lmx1", "Lmx2", "Lmx3", "Lmx4"};

struct Ohybhlme : OknaPlechu {
    QString v(const char* name) const { return text(oh, name); }
    QStringList vysledky() const {
        QStringList t;
        for (const char* name : kHodnoty) t << v(name);
        return t;
    }
    Obrazek* obrazek(const char* name) const { return child<Obrazek>(oh, name); }
    bool nicNaObrazku() const {
        for (const char* name : {"Image1", "Image2", "Image3", "Image4"})
            if (!obrazek(name)->isHidden()) return false;
        return true;
    }
    void meritko(const char* n1, const char* n2, bool ok = true) {
        odpovez([=](QDialog* d) {
            if (n1) pis(d, "Em1", n1);
            if (n2) pis(d, "Em2", n2);
        }, ok);
        klik(oh, "Bscale");
    }
    void defaultL() {
        potvrd();
        klik(oh, "Lo");
    }
};

} // namespace

TEST_F(Ohybhlme, LProfileWithTheDefaults) {
    oh->show();
    defaultL();
    EXPECT_EQ(rec.log, QStringList{"modal Flzadej"});
    EXPECT_EQ(pole(lz(), "Za")->text(), "100.0");
    EXPECT_EQ(pole(lz(), "Zb")->text(), "100.0");
    EXPECT_EQ(pole(lz(), "Zt")->text(), "1.0");
    EXPECT_EQ(pole(lz(), "Zr")->text(), "1.0");
    EXPECT_EQ(v("Ll"), " 198.1");
    EXPECT_EQ(v("Lx1"), "  99.0");
    EXPECT_EQ(v("Lml"), "198.100");
    EXPECT_EQ(v("Lmx1"), "99.000");
    EXPECT_EQ(v("Label19"), "M 1:1");
    EXPECT_EQ(v("Lt"), "   1.0");
    EXPECT_EQ(v("La"), " 100.0");
    EXPECT_EQ(v("Lb"), " 100.0");
    EXPECT_EQ(v("Lr1"), "   1.0");
    for (const char* name : {"Lc", "Ld", "Le", "Lr2", "Lr3", "Lr4", "Lx2", "Lx3", "Lx4", "Lmx2"})
        EXPECT_EQ(v(name), " ") << name;
    EXPECT_FALSE(obrazek("Image1")->isHidden());
    EXPECT_TRUE(obrazek("Image2")->isHidden() && obrazek("Image3")->isHidden() && obrazek("Image4")->isHidden());
    EXPECT_EQ(rec.beeps, 0);
}

TEST_F(Ohybhlme, DialogsAreBuiltOnFirstNeedOverTheWindow) {
    for (const char* name : {"TFlzadej", "TFuzadej", "TFczadej", "TFobzadej", "TFscal"})
        EXPECT_EQ(okna->Hotove(name), nullptr) << name;
    oh->show();
    defaultL();
    QDialog* l = okna->Hotove("TFlzadej");
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->parentWidget(), oh);
    EXPECT_EQ(okna->Hotove("TFuzadej"), nullptr);
    EXPECT_EQ(okna->Hotove("TFscal"), nullptr);
    meritko("1", "1");
    ASSERT_NE(okna->Hotove("TFscal"), nullptr);
    // the other window asks for the same scale dialog, and has it over itself
    QDialog* scale = okna->Hotove("TFscal");
    EXPECT_EQ(scale->parentWidget(), oh);
    oh->hide();
    ob->show();
    klik(ob, "Bscale");
    EXPECT_EQ(rec.log, (QStringList{"modal Flzadej", "modal Fscal", "modal Fscal"}));
    EXPECT_EQ(okna->Hotove("TFscal"), scale);
    EXPECT_EQ(scale->parentWidget(), ob);
    EXPECT_TRUE(scale->isWindow());
}

TEST_F(Ohybhlme, ScaleOneToTwoHalvesTheScaledColumnAtOnce) {
    oh->show();
    defaultL();
    meritko("1", "2");
    EXPECT_EQ(rec.log, (QStringList{"modal Flzadej", "modal Fscal"})); // the shape dialog is not reopened
    EXPECT_EQ(pole(sc(), "Em1")->text(), "1.0");
    EXPECT_EQ(pole(sc(), "Em2")->text(), "2.0");
    EXPECT_EQ(v("Label19"), "M 1:2");
    EXPECT_EQ(text(ob, "Label18"), "M 1:2"); // one scale for both windows
    EXPECT_EQ(Merit.k, 0.5);
    EXPECT_EQ(v("Ll"), " 198.1");
    EXPECT_EQ(v("Lml"), "99.050");
    EXPECT_EQ(v("Lmx1"), "49.500");
}

TEST_F(Ohybhlme, AScaleWithoutSenseGoesBackToOneToOne) {
    const char* cases[][2] = {{"0", "5"}, {"5", "0"}, {"-1", "2"}, {"2", "-0.5"}, {"abc", "2"}};
    for (auto& c : cases) {
        Merit = {};
        oh->show();
        defaultL();
        meritko("3", "1");
        ASSERT_EQ(v("Lml"), "594.300");
        meritko(c[0], c[1]);
        EXPECT_EQ(pole(sc(), "Em1")->text(), "1.0") << c[0] << ":" << c[1];
        EXPECT_EQ(pole(sc(), "Em2")->text(), "1.0");
        EXPECT_EQ(v("Label19"), "M 1:1");
        EXPECT_EQ(Merit.k, 1);
        EXPECT_EQ(v("Lml"), "198.100");
        EXPECT_TRUE(rec.messages.isEmpty());
        oh->hide();
    }
}

TEST_F(Ohybhlme, AScaleThatCannotBeShownIsRefusedInTheDialogAndTheResultsStay) {
    // a factor that takes every result out of range, or a number with no
    // place in the caption
    const char* cases[][2] = {{"1e10", "1e-10"}, {"1", "1e-320"}, {"1e300", "1"}, {"1", "0.00000000001"},
                              {"1e12", "1"}};
    oh->show();
    defaultL();
    meritko("3", "1");
    for (auto& c : cases) {
        rec.messages.clear();
        rec.beeps = 0;
        bool stillOpen = false;
        odpovez([&](QDialog* d) {
            pis(d, "Em1", c[0]);
            pis(d, "Em2", c[1]);
            d->findChild<QPushButton*>("Ok")->click();
            stillOpen = d->isVisible();
            EXPECT_EQ(pole(d, "Em1")->text(), c[0]); // left to be put right
        }, false);
        klik(oh, "Bscale");
        EXPECT_TRUE(stillOpen) << c[0] << ":" << c[1];
        EXPECT_EQ(rec.messages, QStringList{QString::fromUtf8("Zadané hodnoty jsou mimo rozsah výpočtu.")});
        EXPECT_EQ(rec.beeps, 1);
        EXPECT_EQ(Merit.n1, 3);
        EXPECT_EQ(Merit.k, 3);
        EXPECT_EQ(v("Label19"), "M 3:1");
        EXPECT_EQ(v("Ll"), " 198.1");
        EXPECT_EQ(v("Lml"), "594.300");
    }
}

TEST_F(Ohybhlme, TinyScaleShowsItsNumbersAsGiven) {
    oh->show();
    defaultL();
    meritko("0.01", "1");
    EXPECT_EQ(v("Label19"), "M 0.01:1");
    EXPECT_EQ(text(ob, "Label18"), "M 0.01:1");
    EXPECT_EQ(pole(sc(), "Em1")->text(), "0.01");
    EXPECT_EQ(v("Lml"), " 1.981");
    // confirmed again as it stands, the scale is the same
    meritko(nullptr, nullptr);
    EXPECT_EQ(Merit.n1, 0.01);
    EXPECT_EQ(v("Label19"), "M 0.01:1");
    meritko("1", "0.005");
    EXPECT_EQ(v("Label19"), "M 1:0.005");
    EXPECT_EQ(v("Lmx1"), "19800.000");
}

TEST_F(Ohybhlme, ScaleCaptionDropsAWholeNumbersDecimal) {
    oh->show();
    meritko("2.5", "10");
    EXPECT_EQ(v("Label19"), "M 2.5:10");
    EXPECT_EQ(Merit.k, 0.25);
}

TEST_F(Ohybhlme, CancelledScaleKeepsTheScaleAndItsFields) {
    oh->show();
    meritko("1", "5");
    odpovez([&](QDialog* d) {
        EXPECT_EQ(pole(d, "Em1")->text(), "1.0"); // the dialog shows the scale in use
        EXPECT_EQ(pole(d, "Em2")->text(), "5.0");
        pis(d, "Em1", "7");
    }, false);
    klik(oh, "Bscale");
    EXPECT_EQ(v("Label19"), "M 1:5");
    EXPECT_EQ(Merit.k, 0.2);
    EXPECT_EQ(pole(sc(), "Em1")->text(), "1.0");
    // the settings file keeps the scale in use
    EXPECT_EQ(IniVazby::Instance().Najdi(49)->cti(), "1.0");
    EXPECT_EQ(IniVazby::Instance().Najdi(50)->cti(), "5.0");
    EXPECT_EQ(rec.beeps, 0);
}

TEST_F(Ohybhlme, CancelAfterAResultLeavesNoResultAndNoPicture) {
    oh->show();
    defaultL();
    ASSERT_EQ(v("Ll"), " 198.1");
    zrus();
    klik(oh, "Co");
    EXPECT_EQ(rec.beeps, 1);
    EXPECT_EQ(vysledky(), QStringList(20, " "));
    EXPECT_TRUE(nicNaObrazku());
    EXPECT_FALSE(cz()->Potvrzeno);
    // nothing on show, so a new scale recomputes nothing
    meritko("1", "2");
    EXPECT_EQ(vysledky(), QStringList(20, " "));
    EXPECT_EQ(rec.log.last(), "modal Fscal");
    EXPECT_TRUE(rec.messages.isEmpty());
}

TEST_F(Ohybhlme, EscapeInADialogIsCancel) {
    lz()->show();
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(lz(), &esc);
    EXPECT_EQ(rec.beeps, 1);
    EXPECT_FALSE(lz()->Potvrzeno);
    EXPECT_TRUE(lz()->isHidden());
}

TEST_F(Ohybhlme, UProfileWithTwoMillimetreSheet) {
    oh->show();
    odpovez([&](QDialog* d) {
        pis(d, "Za", "50");
        pis(d, "Zb", "100");
        pis(d, "Zc", "50");
        pis(d, "Zt", "2");
        pis(d, "Zr1", "3");
        pis(d, "Zr2", "3");
    });
    klik(oh, "Uo");
    EXPECT_EQ(rec.log, QStringList{"modal Fuzadej"});
    EXPECT_EQ(v("Ll"), " 191.6");
    EXPECT_EQ(v("Lx1"), "  47.9");
    EXPECT_EQ(v("Lx2"), "  47.9");
    EXPECT_EQ(v("Lml"), "191.600");
    EXPECT_EQ(v("Lmx2"), "47.900");
    EXPECT_EQ(v("Lt"), "   2.0");
    EXPECT_EQ(v("Lc"), "  50.0");
    EXPECT_EQ(v("Lr1"), "   3.0");
    EXPECT_EQ(v("Lr2"), "   3.0");
    EXPECT_EQ(v("Lx3"), " ");
    EXPECT_FALSE(obrazek("Image2")->isHidden());
    // the Z takes the same dialog and computation, with its own picture
    klik(oh, "Zo");
    EXPECT_EQ(rec.log.last(), "modal Fuzadej");
    EXPECT_EQ(v("Ll"), " 191.6");
    EXPECT_FALSE(obrazek("Image3")->isHidden());
    EXPECT_TRUE(obrazek("Image2")->isHidden());
}

TEST_F(Ohybhlme, CutDeductionIsUsed) {
    oh->show();
    odpovez([&](QDialog* d) { pis(d, "Zr", "0"); });
    klik(oh, "Lo");
    EXPECT_EQ(v("Ll"), " 198.6"); // 200 - 1.4
    EXPECT_EQ(v("Lx1"), "  99.3");
}

TEST_F(Ohybhlme, CProfileAndItsScaledColumn) {
    oh->show();
    potvrd();
    klik(oh, "Co");
    EXPECT_EQ(v("Ll"), " 312.4");
    EXPECT_EQ(v("Lx1"), "   9.0");
    EXPECT_EQ(v("Lx2"), " 107.1");
    EXPECT_EQ(v("Lx3"), "   9.0");
    EXPECT_EQ(v("Lx4"), " 107.1");
    EXPECT_EQ(v("La"), "  10.0");
    EXPECT_EQ(v("Le"), "  10.0");
    EXPECT_EQ(v("Lr4"), "   1.0");
    EXPECT_FALSE(obrazek("Image4")->isHidden());
    meritko("1", "10");
    EXPECT_EQ(v("Lml"), "31.240");
    EXPECT_EQ(v("Lmx1"), " 0.900");
    EXPECT_EQ(v("Lmx4"), "10.710");
}

TEST_F(Ohybhlme, TypedValueIsUsedAndShownWithOneDecimal) {
    oh->show();
    odpovez([&](QDialog* d) { pis(d, "Zt", "1.25"); });
    klik(oh, "Lo");
    EXPECT_EQ(pole(lz(), "Zt")->text(), "1.3");
    EXPECT_EQ(v("Ll"), " 197.8"); // deduction 2.2 from 1.25
    // confirming again reads the rewritten text
    potvrd();
    klik(oh, "Lo");
    EXPECT_EQ(v("Ll"), " 197.7"); // deduction 2.3 from 1.3
}

TEST_F(Ohybhlme, TextThatIsNoNumberIsTakenAsRead) {
    oh->show();
    odpovez([&](QDialog* d) {
        pis(d, "Za", "abc");
        pis(d, "Zb", "4,4");
    });
    klik(oh, "Lo");
    EXPECT_EQ(pole(lz(), "Za")->text(), "0.0");
    EXPECT_EQ(pole(lz(), "Zb")->text(), "4.0");
    EXPECT_EQ(v("Ll"), "   2.1");
    EXPECT_EQ(v("Lx1"), "   3.0"); // 4 - 0.95
    EXPECT_TRUE(rec.messages.isEmpty());
}

TEST_F(Ohybhlme, ResultOutOfRangeGivesAMessageAndNoResult) {
    oh->show();
    odpovez([&](QDialog* d) {
        pis(d, "Za", "1e308");
        pis(d, "Zb", "1e308");
    });
    klik(oh, "Lo");
    ASSERT_EQ(rec.messages, QStringList{QString::fromUtf8("Zadané hodnoty jsou mimo rozsah výpočtu.")});
    EXPECT_EQ(rec.beeps, 1);
    EXPECT_EQ(vysledky(), QStringList(20, " "));
}

TEST_F(Ohybhlme, NumberTooLargeToWriteOutIsRefusedInTheDialog) {
    oh->show();
    const auto before = lz()->Zadani;
    bool stillOpen = false;
    odpovez([&](QDialog* d) {
        pis(d, "Za", "5");
        pis(d, "Zb", "1e200");
        d->findChild<QPushButton*>("Ok")->click();
        stillOpen = d->isVisible();
    }, false);
    klik(oh, "Lo");
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(rec.messages, QStringList{QString::fromUtf8("Zadané hodnoty jsou mimo rozsah výpočtu.")});
    EXPECT_EQ(pole(lz(), "Zb")->text(), "1e200"); // as typed, not 201 digits
    EXPECT_EQ(lz()->focusWidget(), pole(lz(), "Zb")); // to be put right
    EXPECT_EQ(lz()->Zadani.A, before.A); // nothing is stored
    EXPECT_FALSE(lz()->Potvrzeno);
}

TEST_F(Ohybhlme, RefusedResultLeavesTheEarlierOneOnShowWithItsPicture) {
    oh->show();
    defaultL();
    const QStringList shown = vysledky();
    odpovez([&](QDialog* d) {
        pis(d, "Za", "9e11");
        pis(d, "Zb", "9e11");
    });
    klik(oh, "Uo");
    EXPECT_EQ(rec.messages, QStringList{QString::fromUtf8("Zadané hodnoty jsou mimo rozsah výpočtu.")});
    EXPECT_EQ(rec.beeps, 1);
    EXPECT_EQ(vysledky(), shown);
    EXPECT_FALSE(obrazek("Image1")->isHidden());
    EXPECT_TRUE(obrazek("Image2")->isHidden());
    // a new scale redraws the L on show, not the U refused
    meritko("1", "2");
    EXPECT_EQ(v("Lml"), "99.050");
    EXPECT_EQ(v("Lx2"), " ");
    EXPECT_EQ(rec.messages.size(), 1);
}

TEST_F(Ohybhlme, ScaledValueOutOfRangeRefusesTheScaledColumnOnly) {
    oh->show();
    odpovez([&](QDialog* d) { pis(d, "Za", "1e9"); });
    klik(oh, "Lo");
    ASSERT_TRUE(rec.messages.isEmpty());
    ASSERT_EQ(v("Ll"), "1000000098.1");
    meritko("1e10", "1");
    EXPECT_EQ(rec.messages.size(), 1);
    EXPECT_EQ(v("Label19"), "M 10000000000:1");
    EXPECT_EQ(v("Lml"), " ");
    EXPECT_EQ(v("Lmx1"), " ");
    // the full-size results stay
    EXPECT_EQ(v("Ll"), "1000000098.1");
    EXPECT_EQ(v("Lx1"), "  99.0");
    EXPECT_EQ(v("La"), "1000000000.0");
    // and a smaller scale brings the column back
    meritko("1", "1");
    EXPECT_EQ(v("Lml"), "1000000098.100");
}

TEST_F(Ohybhlme, ActivationClearsAndSizesTheWindow) {
    oh->show();
    defaultL();
    QCoreApplication::processEvents();
    EXPECT_EQ(obrazek("Image1")->geometry().topLeft(), QPoint(7, 7));
    oh->hide();
    oh->show();
    EXPECT_EQ(vysledky(), QStringList(20, " "));
    EXPECT_TRUE(nicNaObrazku());
    EXPECT_EQ(v("Label19"), "M 1:1");
    auto* panel1 = child<QFrame>(oh, "Panel1");
    EXPECT_EQ(panel1->size(), QSize(329 + 15, 353 + 15));
    const QRect p = panel1->geometry();
    EXPECT_EQ(p.x() + p.width() + 8, oh->width());
    EXPECT_EQ(p.y() + p.height() + 8, oh->height());
    const QRect k = child<QPushButton>(oh, "Konec")->geometry();
    EXPECT_EQ(k.x() + k.width() + 8, oh->width());
}

TEST_F(Ohybhlme, DialogsOpenOnTheWindowsCorner) {
    oh->move(120, 70);
    oh->show();
    QList<QPoint> seen;
    odpovez([&](QDialog* d) { seen << d->pos(); });
    klik(oh, "Lo");
    klik(oh, "Uo");
    klik(oh, "Co");
    klik(oh, "Bscale");
    ob->show();
    klik(ob, "Bscale"); // the scale dialog goes to this window's corner from the other one too
    ASSERT_EQ(seen.size(), 5);
    for (const QPoint& p : seen) EXPECT_EQ(p, oh->pos());
}

TEST_F(Ohybhlme, PicturesAreTheDrawingsAtTheirSize) {
    QList<Obrazek*> pictures;
    for (const char* name : {"Image1", "Image2", "Image3", "Image4"}) pictures << obrazek(name);
    for (const char* name : {"Image1", "Image2"}) pictures << child<Obrazek>(ob, name);
    for (Obrazek* p : pictures) {
        EXPECT_EQ(p->sizeHint(), QSize(329, 353)) << p->Zdroj().toStdString();
        EXPECT_EQ(p->size(), QSize(329, 353));
    }
    EXPECT_EQ(obrazek("Image1")->Zdroj(), ":/sheetmetal/profil_l.svg");
    EXPECT_EQ(obrazek("Image4")->Zdroj(), ":/sheetmetal/profil_c.svg");
}

TEST_F(Ohybhlme, RememberedInputsAreBoundToTheirLines) {
    auto& ini = IniVazby::Instance();
    const struct {
        int line;
        QWidget* dialog;
        const char* field;
        const char* text;
    } lines[] = {
        {21, lz(), "Za", "100"},    {22, lz(), "Zb", "100"},     {23, lz(), "Zt", "1"},      {24, lz(), "Zr", "1"},
        {25, uz(), "Za", "100"},    {26, uz(), "Zb", "100"},     {27, uz(), "Zc", "100"},    {28, uz(), "Zt", "1"},
        {29, uz(), "Zr1", "1"},     {30, uz(), "Zr2", "1"},      {31, cz(), "Za", "10"},     {32, cz(), "Zb", "100"},
        {33, cz(), "Zc", "100"},    {34, cz(), "Zd", "100"},     {35, cz(), "Ze", "10"},     {36, cz(), "Zt", "1"},
        {37, cz(), "Zr1", "1"},     {38, cz(), "Zr2", "1"},      {39, cz(), "Zr3", "1"},     {40, cz(), "Zr4", "1"},
        {41, obz(), "Et", "1"},     {42, obz(), "Er", "1"},      {43, obz(), "Ealfa", "45"}, {44, obz(), "Eva", "100"},
        {45, obz(), "Evb", "100"},  {46, obz(), "Ema", "100"},   {47, obz(), "Emb", "100"},
        // the scale's lines belong to the scale itself
        {49, nullptr, nullptr, "1"}, {50, nullptr, nullptr, "1"},
    };
    for (const auto& l : lines) {
        const IniVazba* v = ini.Najdi(l.line);
        ASSERT_TRUE(v && v->cti && v->pis) << l.line;
        EXPECT_EQ(v->cti(), l.text) << l.line; // the default is in the field
        v->pis("7.5 x");
        if (l.dialog) {
            EXPECT_EQ(pole(l.dialog, l.field)->text(), "7.5 x") << l.line; // verbatim
        }
        EXPECT_EQ(v->cti(), "7.5 x") << l.line;
    }
}

TEST_F(Ohybhlme, ScaleIsTakenFromTheSettingsAfterLineFifty) {
    auto& ini = IniVazby::Instance();
    ini.Najdi(49)->pis("2.5");
    ini.Najdi(50)->pis("  10xyz"); // read leniently
    ini.SpustPoNacteni(50);
    EXPECT_EQ(Merit.n1, 2.5);
    EXPECT_EQ(Merit.n2, 10);
    // no dialog needed for that
    EXPECT_EQ(okna->Hotove("TFscal"), nullptr);
    oh->show();
    EXPECT_EQ(v("Label19"), "M 2.5:10");
    EXPECT_EQ(Merit.k, 0.25);
    // the dialog opens with the scale read
    QStringList shown;
    odpovez([&](QDialog* d) { shown << pole(d, "Em1")->text() << pole(d, "Em2")->text(); }, false);
    klik(oh, "Bscale");
    EXPECT_EQ(shown, (QStringList{"2.5", "10.0"}));
    // written back as read while no scale is confirmed
    EXPECT_EQ(ini.Najdi(50)->cti(), "  10xyz");
    oh->hide();
    // a stored scale that cannot be used is 1 : 1
    for (const char* stored : {"0", "1e-300", "x"}) {
        ini.Najdi(50)->pis(stored);
        ini.SpustPoNacteni(50);
        oh->show();
        EXPECT_EQ(v("Label19"), "M 1:1") << stored;
        EXPECT_EQ(Merit.k, 1);
        oh->hide();
    }
}

TEST_F(Ohybhlme, ScaleFromTheSettingsReachesAWindowBuiltLater) {
    QWidget owner;
    Okna* later = test::RegistrPlechu(&owner);
    IniVazby::Instance().Najdi(49)->pis("1");
    IniVazby::Instance().Najdi(50)->pis("20");
    IniVazby::Instance().SpustPoNacteni(50);
    auto* w = later->Dej<TFobecoh>();
    EXPECT_EQ(text(w, "Label18"), "M 1:20");
}

TEST_F(Ohybhlme, CaptionsAndHelp) {
    EXPECT_EQ(oh->windowTitle(), QString::fromUtf8("Výpočet rozvinuté délky plechů"));
    EXPECT_EQ(lz()->windowTitle(), "L - profil");
    EXPECT_EQ(uz()->windowTitle(), "U - profil nebo Z - profil");
    EXPECT_EQ(cz()->windowTitle(), "C - profil");
    EXPECT_EQ(sc()->windowTitle(), QString::fromUtf8("Zadej měřítko"));
    EXPECT_EQ(BezMnemoniky(child<QPushButton>(oh, "Bscale")->text()), QString::fromUtf8("Měřítko"));
    EXPECT_EQ(BezMnemoniky(child<QPushButton>(oh, "Lo")->text()), "L - profil");
    EXPECT_EQ(BezMnemoniky(child<QPushButton>(lz(), "Cancel")->text()), "Cancel");
    EXPECT_EQ(pole(uz(), "Zc")->accessibleName(), "Strana C {mm} :");
    EXPECT_EQ(pole(cz(), "Zr4")->accessibleName(), QString::fromUtf8("Poloměr ohybu R4 [mm] :"));
    EXPECT_EQ(pole(lz(), "Zt")->accessibleName(), QString::fromUtf8("Síla materiálu t [mm] :"));
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QCoreApplication::sendEvent(oh, &f1);
    EXPECT_EQ(rec.log.last(), "help context 3");
}

TEST_F(Ohybhlme, ResultsReadAsTheirValuesWithTheirCaptions) {
    oh->show();
    defaultL();
    const struct {
        const char* name;
        const char* caption;
    } cases[] = {{"Ll", "L"},   {"Lx1", "X1"}, {"Lml", "L v měřítku"}, {"Lmx1", "X1 v měřítku"},
                 {"Lt", "t"},   {"La", "A"},   {"Lr1", "R1"},          {"Label19", "Měřítko"}};
    for (const auto& c : cases) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(child<QLabel>(oh, c.name));
        ASSERT_NE(a, nullptr) << c.name;
        EXPECT_EQ(a->text(QAccessible::Name), v(c.name)) << c.name;
        EXPECT_EQ(a->text(QAccessible::Description), QString::fromUtf8(c.caption)) << c.name;
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(child<QLabel>(oh, "Lml"))->text(QAccessible::Name), "198.100");
}

TEST_F(Ohybhlme, AbsurdInputsKeepTheWindowsWholeAndReadable) {
    oh->show();
    QCoreApplication::processEvents();
    const QSize size = oh->size();
    QStringList failures;
    auto press = [&](const char* button) {
        return [&, button] {
            potvrdZadane();
            klik(oh, button);
            QCoreApplication::processEvents();
            if (oh->size() != size) failures << QStringLiteral("window size changed by %1").arg(button);
            for (const QString& bad : test::VadneTexty(oh)) failures << bad;
        };
    };
    const struct {
        QDialog* dialog;
        const char* button;
        QStringList fields;
        QStringList defaults;
    } dialogs[] = {
        {lz(), "Lo", {"Za", "Zb", "Zt", "Zr"}, {"100", "100", "1", "1"}},
        {uz(), "Uo", {"Za", "Zb", "Zc", "Zt", "Zr1", "Zr2"}, {"100", "100", "100", "1", "1", "1"}},
        {cz(), "Co", {"Za", "Zb", "Zc", "Zd", "Ze", "Zt", "Zr1", "Zr2", "Zr3", "Zr4"},
         {"10", "100", "100", "100", "10", "1", "1", "1", "1", "1"}},
        {sc(), "Bscale", {"Em1", "Em2"}, {"1", "1"}},
    };
    for (const auto& d : dialogs) {
        failures << test::ProverExtremni({d.dialog, d.fields, press(d.button), [&] {
                                              for (int i = 0; i < d.fields.size(); ++i)
                                                  pole(d.dialog, d.fields[i].toLatin1().constData())
                                                      ->setText(d.defaults[i]);
                                          }});
    }
    EXPECT_TRUE(failures.isEmpty()) << failures.join("\n").toStdString();
}

TEST_F(Ohybhlme, MnemonicsAreUniqueInEveryWindow) {
    for (QWidget* w : QList<QWidget*>{oh, lz(), uz(), cz(), sc()}) {
        QStringList keys;
        // the dialogs over a window are windows of their own
        for (QPushButton* b : w->findChildren<QPushButton*>())
            if (b->window() == w) keys << QKeySequence::mnemonic(b->text()).toString();
        for (QLabel* l : w->findChildren<QLabel*>())
            if (l->window() == w && l->buddy()) keys << QKeySequence::mnemonic(l->text()).toString();
        keys.removeAll(QString());
        EXPECT_EQ(keys.size(), QSet<QString>(keys.begin(), keys.end()).size())
            << w->objectName().toStdString() << ": " << keys.join(" ").toStdString();
        for (QPushButton* b : w->findChildren<QPushButton*>())
            if (b->window() == w) {
                EXPECT_FALSE(QKeySequence::mnemonic(b->text()).isEmpty()) << b->objectName().toStdString();
            }
    }
}
