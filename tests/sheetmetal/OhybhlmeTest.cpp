#include "Okna.h"

#include "common/IniBinding.h"
#include "common/Picture.h"

#include <QFrame>
#include <QKeyEvent>

using namespace mervik;
using mervik::test::OknaPlechu;

namespace {

struct Ohybhlme : OknaPlechu {
    QStringList vysledky() const {
        QStringList t;
        for (QLabel* l : {oh->Lt, oh->La, oh->Lb, oh->Lc, oh->Ld, oh->Le, oh->Lr1, oh->Lr2, oh->Lr3, oh->Lr4, oh->Ll,
                          oh->Lx1, oh->Lx2, oh->Lx3, oh->Lx4, oh->Lml, oh->Lmx1, oh->Lmx2, oh->Lmx3, oh->Lmx4})
            t << l->text();
        return t;
    }
    bool nicNaObrazku() const {
        return oh->Image1->isHidden() && oh->Image2->isHidden() && oh->Image3->isHidden() && oh->Image4->isHidden();
    }
    void meritko(const char* n1, const char* n2) {
        odpovez([=, this](QDialog*) {
            pis(sc->Em1, n1);
            pis(sc->Em2, n2);
        });
        oh->Bscale->click();
    }
    void defaultL() {
        potvrd();
        oh->Lo->click();
    }
};

} // namespace

TEST_F(Ohybhlme, LProfileWithTheDefaults) {
    oh->show();
    defaultL();
    EXPECT_EQ(rec.log, QStringList{"modal Flzadej"});
    EXPECT_EQ(lz->Za->text(), "100.0");
    EXPECT_EQ(lz->Zb->text(), "100.0");
    EXPECT_EQ(lz->Zt->text(), "1.0");
    EXPECT_EQ(lz->Zr->text(), "1.0");
    EXPECT_EQ(oh->Ll->text(), " 198.1");
    EXPECT_EQ(oh->Lx1->text(), "  99.0");
    EXPECT_EQ(oh->Lml->text(), "198.100");
    EXPECT_EQ(oh->Lmx1->text(), "99.000");
    EXPECT_EQ(oh->Label19->text(), "M 1:1");
    EXPECT_EQ(oh->Lt->text(), "   1.0");
    EXPECT_EQ(oh->La->text(), " 100.0");
    EXPECT_EQ(oh->Lb->text(), " 100.0");
    EXPECT_EQ(oh->Lr1->text(), "   1.0");
    for (QLabel* l : {oh->Lc, oh->Ld, oh->Le, oh->Lr2, oh->Lr3, oh->Lr4, oh->Lx2, oh->Lx3, oh->Lx4, oh->Lmx2})
        EXPECT_EQ(l->text(), " ") << l->objectName().toStdString();
    EXPECT_FALSE(oh->Image1->isHidden());
    EXPECT_TRUE(oh->Image2->isHidden() && oh->Image3->isHidden() && oh->Image4->isHidden());
    EXPECT_EQ(rec.beeps, 0);
}

TEST_F(Ohybhlme, ScaleOneToTwoHalvesTheScaledColumnAtOnce) {
    oh->show();
    defaultL();
    meritko("1", "2");
    EXPECT_EQ(rec.log, (QStringList{"modal Flzadej", "modal Fscal"})); // the shape dialog is not reopened
    EXPECT_EQ(sc->Em1->text(), "1.0");
    EXPECT_EQ(sc->Em2->text(), "2.0");
    EXPECT_EQ(oh->Label19->text(), "M 1:2");
    EXPECT_EQ(ob->Label18->text(), "M 1:2"); // one scale for both windows
    EXPECT_EQ(Merit.k, 0.5);
    EXPECT_EQ(oh->Ll->text(), " 198.1");
    EXPECT_EQ(oh->Lml->text(), "99.050");
    EXPECT_EQ(oh->Lmx1->text(), "49.500");
}

TEST_F(Ohybhlme, AScaleWithoutSenseGoesBackToOneToOne) {
    const char* cases[][2] = {{"0", "5"}, {"5", "0"}, {"-1", "2"}, {"2", "-0.5"}, {"abc", "2"}, {"1", "1e-320"}, {"1e300", "1"}};
    for (auto& c : cases) {
        Merit = {};
        oh->show();
        defaultL();
        meritko("3", "1");
        ASSERT_EQ(oh->Lml->text(), "594.300");
        meritko(c[0], c[1]);
        EXPECT_EQ(sc->Em1->text(), "1.0") << c[0] << ":" << c[1];
        EXPECT_EQ(sc->Em2->text(), "1.0");
        EXPECT_EQ(oh->Label19->text(), "M 1:1");
        EXPECT_EQ(Merit.k, 1);
        EXPECT_EQ(oh->Lml->text(), "198.100");
        EXPECT_TRUE(rec.messages.isEmpty());
        oh->hide();
    }
}

TEST_F(Ohybhlme, ScaleCaptionDropsAWholeNumbersDecimal) {
    oh->show();
    meritko("2.5", "10");
    EXPECT_EQ(oh->Label19->text(), "M 2.5:10");
    EXPECT_EQ(Merit.k, 0.25);
}

TEST_F(Ohybhlme, CancelledScaleKeepsTheScaleAndItsFields) {
    oh->show();
    meritko("1", "5");
    odpovez([&](QDialog*) {
        EXPECT_EQ(sc->Em1->text(), "1.0"); // the dialog shows the scale in use
        EXPECT_EQ(sc->Em2->text(), "5.0");
        pis(sc->Em1, "7");
    }, false);
    oh->Bscale->click();
    EXPECT_EQ(oh->Label19->text(), "M 1:5");
    EXPECT_EQ(Merit.k, 0.2);
    EXPECT_EQ(sc->Em1->text(), "1.0"); // so that the settings file keeps the scale in use
    EXPECT_EQ(rec.beeps, 0);
}

TEST_F(Ohybhlme, CancelAfterAResultLeavesNoResultAndNoPicture) {
    oh->show();
    defaultL();
    ASSERT_EQ(oh->Ll->text(), " 198.1");
    zrus();
    oh->Co->click();
    EXPECT_EQ(rec.beeps, 1);
    EXPECT_EQ(vysledky(), QStringList(20, " "));
    EXPECT_TRUE(nicNaObrazku());
    EXPECT_FALSE(cz->Potvrzeno);
    // nothing on show, so a new scale recomputes nothing
    meritko("1", "2");
    EXPECT_EQ(vysledky(), QStringList(20, " "));
    EXPECT_EQ(rec.log.last(), "modal Fscal");
    EXPECT_TRUE(rec.messages.isEmpty());
}

TEST_F(Ohybhlme, EscapeInADialogIsCancel) {
    lz->show();
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(lz.get(), &esc);
    EXPECT_EQ(rec.beeps, 1);
    EXPECT_FALSE(lz->Potvrzeno);
    EXPECT_TRUE(lz->isHidden());
}

TEST_F(Ohybhlme, UProfileWithTwoMillimetreSheet) {
    oh->show();
    odpovez([&](QDialog*) {
        pis(uz->Za, "50");
        pis(uz->Zb, "100");
        pis(uz->Zc, "50");
        pis(uz->Zt, "2");
        pis(uz->Zr1, "3");
        pis(uz->Zr2, "3");
    });
    oh->Uo->click();
    EXPECT_EQ(rec.log, QStringList{"modal Fuzadej"});
    EXPECT_EQ(oh->Ll->text(), " 191.6");
    EXPECT_EQ(oh->Lx1->text(), "  47.9");
    EXPECT_EQ(oh->Lx2->text(), "  47.9");
    EXPECT_EQ(oh->Lml->text(), "191.600");
    EXPECT_EQ(oh->Lmx2->text(), "47.900");
    EXPECT_EQ(oh->Lt->text(), "   2.0");
    EXPECT_EQ(oh->Lc->text(), "  50.0");
    EXPECT_EQ(oh->Lr1->text(), "   3.0");
    EXPECT_EQ(oh->Lr2->text(), "   3.0");
    EXPECT_EQ(oh->Lx3->text(), " ");
    EXPECT_FALSE(oh->Image2->isHidden());
    // the Z takes the same dialog and computation, with its own picture
    oh->Zo->click();
    EXPECT_EQ(rec.log.last(), "modal Fuzadej");
    EXPECT_EQ(oh->Ll->text(), " 191.6");
    EXPECT_FALSE(oh->Image3->isHidden());
    EXPECT_TRUE(oh->Image2->isHidden());
}

TEST_F(Ohybhlme, CutDeductionIsUsed) {
    oh->show();
    odpovez([&](QDialog*) { pis(lz->Zr, "0"); });
    oh->Lo->click();
    EXPECT_EQ(oh->Ll->text(), " 198.6"); // 200 - 1.4
    EXPECT_EQ(oh->Lx1->text(), "  99.3");
}

TEST_F(Ohybhlme, CProfileAndItsScaledColumn) {
    oh->show();
    potvrd();
    oh->Co->click();
    EXPECT_EQ(oh->Ll->text(), " 312.4");
    EXPECT_EQ(oh->Lx1->text(), "   9.0");
    EXPECT_EQ(oh->Lx2->text(), " 107.1");
    EXPECT_EQ(oh->Lx3->text(), "   9.0");
    EXPECT_EQ(oh->Lx4->text(), " 107.1");
    EXPECT_EQ(oh->La->text(), "  10.0");
    EXPECT_EQ(oh->Le->text(), "  10.0");
    EXPECT_EQ(oh->Lr4->text(), "   1.0");
    EXPECT_FALSE(oh->Image4->isHidden());
    meritko("1", "10");
    EXPECT_EQ(oh->Lml->text(), "31.240");
    EXPECT_EQ(oh->Lmx1->text(), " 0.900");
    EXPECT_EQ(oh->Lmx4->text(), "10.710");
}

TEST_F(Ohybhlme, TypedValueIsUsedAndShownWithOneDecimal) {
    oh->show();
    odpovez([&](QDialog*) { pis(lz->Zt, "1.25"); });
    oh->Lo->click();
    EXPECT_EQ(lz->Zt->text(), "1.3");
    EXPECT_EQ(oh->Ll->text(), " 197.8"); // deduction 2.2 from 1.25
    // confirming again reads the rewritten text
    potvrd();
    oh->Lo->click();
    EXPECT_EQ(oh->Ll->text(), " 197.7"); // deduction 2.3 from 1.3
}

TEST_F(Ohybhlme, TextThatIsNoNumberIsTakenAsRead) {
    oh->show();
    odpovez([&](QDialog*) {
        pis(lz->Za, "abc");
        pis(lz->Zb, "4,4");
    });
    oh->Lo->click();
    EXPECT_EQ(lz->Za->text(), "0.0");
    EXPECT_EQ(lz->Zb->text(), "4.0");
    EXPECT_EQ(oh->Ll->text(), "   2.1");
    EXPECT_EQ(oh->Lx1->text(), "   3.0"); // 4 - 0.95
    EXPECT_TRUE(rec.messages.isEmpty());
}

TEST_F(Ohybhlme, ResultOutOfRangeGivesAMessageAndNoResult) {
    oh->show();
    odpovez([&](QDialog*) {
        pis(lz->Za, "1e308");
        pis(lz->Zb, "1e308");
    });
    oh->Lo->click();
    ASSERT_EQ(rec.messages, QStringList{QString::fromUtf8("Zadané hodnoty jsou mimo rozsah výpočtu.")});
    EXPECT_EQ(rec.beeps, 1);
    EXPECT_EQ(vysledky(), QStringList(20, " "));
}

TEST_F(Ohybhlme, ScaledValueOutOfRangeGivesAMessage) {
    oh->show();
    odpovez([&](QDialog*) { pis(lz->Za, "1e9"); });
    oh->Lo->click();
    ASSERT_TRUE(rec.messages.isEmpty());
    meritko("1e10", "1");
    EXPECT_EQ(rec.messages.size(), 1);
    EXPECT_EQ(oh->Lml->text(), " ");
}

TEST_F(Ohybhlme, ActivationClearsAndSizesTheWindow) {
    oh->show();
    defaultL();
    QCoreApplication::processEvents();
    EXPECT_EQ(oh->Image1->geometry().topLeft(), QPoint(7, 7));
    oh->hide();
    oh->show();
    EXPECT_EQ(vysledky(), QStringList(20, " "));
    EXPECT_TRUE(nicNaObrazku());
    EXPECT_EQ(oh->Label19->text(), "M 1:1");
    EXPECT_EQ(oh->Panel1->size(), QSize(329 + 15, 353 + 15));
    const QRect p = oh->Panel1->geometry();
    EXPECT_EQ(p.x() + p.width() + 8, oh->width());
    EXPECT_EQ(p.y() + p.height() + 8, oh->height());
    const QRect k = oh->Konec->geometry();
    EXPECT_EQ(k.x() + k.width() + 8, oh->width());
}

TEST_F(Ohybhlme, DialogsOpenOnTheWindowsCorner) {
    oh->move(120, 70);
    oh->show();
    QList<QPoint> seen;
    odpovez([&](QDialog* d) { seen << d->pos(); });
    oh->Lo->click();
    oh->Uo->click();
    oh->Co->click();
    oh->Bscale->click();
    ob->show();
    ob->Bscale->click(); // the scale dialog goes to this window's corner from the other one too
    ASSERT_EQ(seen.size(), 5);
    for (const QPoint& p : seen) EXPECT_EQ(p, oh->pos());
}

TEST_F(Ohybhlme, PicturesAreTheDrawingsAtTheirSize) {
    for (Obrazek* p : {oh->Image1, oh->Image2, oh->Image3, oh->Image4, ob->Image1, ob->Image2}) {
        EXPECT_EQ(p->sizeHint(), QSize(329, 353)) << p->Zdroj().toStdString();
        EXPECT_EQ(p->size(), QSize(329, 353));
    }
    EXPECT_EQ(oh->Image1->Zdroj(), ":/sheetmetal/profil_l.svg");
    EXPECT_EQ(oh->Image4->Zdroj(), ":/sheetmetal/profil_c.svg");
}

TEST_F(Ohybhlme, RememberedInputsAreBoundToTheirLines) {
    auto& ini = IniVazby::Instance();
    const struct {
        int line;
        QLineEdit* edit;
        const char* text;
    } lines[] = {
        {21, lz->Za, "100"}, {22, lz->Zb, "100"}, {23, lz->Zt, "1"},    {24, lz->Zr, "1"},
        {25, uz->Za, "100"}, {26, uz->Zb, "100"}, {27, uz->Zc, "100"},  {28, uz->Zt, "1"},
        {29, uz->Zr1, "1"},  {30, uz->Zr2, "1"},  {31, cz->Za, "10"},   {32, cz->Zb, "100"},
        {33, cz->Zc, "100"}, {34, cz->Zd, "100"}, {35, cz->Ze, "10"},   {36, cz->Zt, "1"},
        {37, cz->Zr1, "1"},  {38, cz->Zr2, "1"},  {39, cz->Zr3, "1"},   {40, cz->Zr4, "1"},
        {41, obz->Et, "1"},  {42, obz->Er, "1"},  {43, obz->Ealfa, "45"}, {44, obz->Eva, "100"},
        {45, obz->Evb, "100"}, {46, obz->Ema, "100"}, {47, obz->Emb, "100"}, {49, sc->Em1, "1"},
        {50, sc->Em2, "1"},
    };
    for (const auto& l : lines) {
        const IniVazba* v = ini.Najdi(l.line);
        ASSERT_TRUE(v && v->cti && v->pis) << l.line;
        EXPECT_EQ(v->cti(), l.text) << l.line; // the default is in the field
        v->pis("7.5 x");
        EXPECT_EQ(l.edit->text(), "7.5 x") << l.line; // verbatim
    }
}

TEST_F(Ohybhlme, ScaleIsTakenFromTheSettingsAfterLineFifty) {
    auto& ini = IniVazby::Instance();
    ini.Najdi(49)->pis("2.5");
    ini.Najdi(50)->pis("  10xyz"); // read leniently
    ini.SpustPoNacteni(50);
    EXPECT_EQ(Merit.n1, 2.5);
    EXPECT_EQ(Merit.n2, 10);
    oh->show();
    EXPECT_EQ(oh->Label19->text(), "M 2.5:10");
    EXPECT_EQ(Merit.k, 0.25);
    oh->hide();
    // a stored scale that cannot be used is 1 : 1
    ini.Najdi(50)->pis("0");
    ini.SpustPoNacteni(50);
    oh->show();
    EXPECT_EQ(oh->Label19->text(), "M 1:1");
    EXPECT_EQ(Merit.k, 1);
}

TEST_F(Ohybhlme, CaptionsAndHelp) {
    EXPECT_EQ(oh->windowTitle(), QString::fromUtf8("Výpočet rozvinuté délky plechů"));
    EXPECT_EQ(lz->windowTitle(), "L - profil");
    EXPECT_EQ(uz->windowTitle(), "U - profil nebo Z - profil");
    EXPECT_EQ(cz->windowTitle(), "C - profil");
    EXPECT_EQ(sc->windowTitle(), QString::fromUtf8("Zadej měřítko"));
    EXPECT_EQ(oh->Bscale->text(), QString::fromUtf8("Měřítko"));
    EXPECT_EQ(oh->Lo->text(), "L - profil");
    EXPECT_EQ(uz->Zc->accessibleName(), "Strana C {mm} :");
    EXPECT_EQ(cz->Zr4->accessibleName(), QString::fromUtf8("Poloměr ohybu R4 [mm] :"));
    EXPECT_EQ(lz->Zt->accessibleName(), QString::fromUtf8("Síla materiálu t [mm] :"));
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QCoreApplication::sendEvent(oh.get(), &f1);
    EXPECT_EQ(rec.log.last(), "help context 3");
}
