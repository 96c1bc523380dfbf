#include "Okna.h"

#include "common/Picture.h"

#include <QKeyEvent>

using namespace mervik;
using mervik::test::OknaPlechu;

namespace {

struct Obecoh : OknaPlechu {
    QStringList vysledky() const {
        QStringList t;
        for (QLabel* l : {ob->Lt, ob->R, ob->Alfa, ob->Ma, ob->Mb, ob->Va, ob->Vb, ob->Ll, ob->Lo, ob->Lx, ob->Vma,
                          ob->Vmb, ob->Vva, ob->Vvb, ob->Lml, ob->Lmo, ob->Lmx, ob->Vmma, ob->Vmmb, ob->Vmva, ob->Vmvb})
            t << l->text();
        return t;
    }
    // The dialog with the pair to give (0: A, B; 1: a, b) and the angle.
    void zadej(int pair, const char* alfa = nullptr, const char* first = "100", const char* second = "100") {
        odpovez([=, this](QDialog*) {
            if (alfa) pis(obz->Ealfa, alfa);
            obz->RadioZad->Button(pair)->click();
            pis(pair == 0 ? obz->Eva : obz->Ema, first);
            pis(pair == 0 ? obz->Evb : obz->Emb, second);
        });
    }
    void meritko(const char* n1, const char* n2) {
        odpovez([=, this](QDialog*) {
            pis(sc->Em1, n1);
            pis(sc->Em2, n2);
        });
        ob->Bscale->click();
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
        (c.tupy ? ob->Tup : ob->Ostr)->click();
        EXPECT_EQ(rec.log.last(), "modal Fobzadej");
        EXPECT_EQ(ob->Ll->text(), c.L);
        EXPECT_EQ(ob->Lo->text(), c.o);
        EXPECT_EQ(ob->Lx->text(), c.X1);
        EXPECT_EQ(ob->Lt->text(), "   1.0");
        EXPECT_EQ(ob->R->text(), "   1.0");
        if (c.pair == 0) {
            EXPECT_EQ(ob->Va->text(), " 100.0");
            EXPECT_EQ(ob->Vb->text(), " 100.0");
            EXPECT_EQ(ob->Vma->text(), c.first);
            EXPECT_EQ(ob->Vmb->text(), c.second);
            for (QLabel* l : {ob->Ma, ob->Mb, ob->Vva, ob->Vvb, ob->Vmva, ob->Vmvb}) EXPECT_EQ(l->text(), " ");
        } else {
            EXPECT_EQ(ob->Ma->text(), " 100.0");
            EXPECT_EQ(ob->Mb->text(), " 100.0");
            EXPECT_EQ(ob->Vva->text(), c.first);
            EXPECT_EQ(ob->Vvb->text(), c.second);
            for (QLabel* l : {ob->Va, ob->Vb, ob->Vma, ob->Vmb, ob->Vmma, ob->Vmmb}) EXPECT_EQ(l->text(), " ");
        }
        EXPECT_EQ(ob->Lml->text(), QString(c.L).trimmed() + "00");
        EXPECT_EQ(ob->Image1->isHidden(), c.tupy);
        EXPECT_EQ(ob->Image2->isHidden(), !c.tupy);
        ob->hide();
    }
    EXPECT_EQ(rec.beeps, 0);
}

TEST_F(Obecoh, ObtuseBendOfOneHundredThirtyFiveWithBothPairs) {
    ob->show();
    zadej(0, "135");
    ob->Tup->click();
    EXPECT_EQ(ob->Alfa->text(), " 135.0");
    EXPECT_EQ(ob->Vma->text(), "  99.2");
    EXPECT_EQ(ob->Ll->text(), " 199.4");
    zadej(1, "135");
    ob->Tup->click();
    EXPECT_EQ(ob->Vva->text(), " 100.7");
    EXPECT_EQ(ob->Vvb->text(), " 100.7");
    EXPECT_EQ(ob->Ll->text(), " 201.0");
    EXPECT_EQ(ob->Lx->text(), " 100.5");
    EXPECT_EQ(ob->Lmx->text(), "100.500");
}

TEST_F(Obecoh, DialogOpensWithAnAngleThatSuitsTheCommand) {
    const struct {
        bool tupy;
        const char* before;
        const char* opens;
    } cases[] = {{false, "120", "45.0"}, {false, "30", "30.0"}, {false, "90", "90.0"}, {false, "0", "45.0"},
                 {true, "45", "135.0"},  {true, "170", "170.0"}, {true, "90", "135.0"}, {true, "180", "180.0"},
                 {true, "x", "135.0"}};
    ob->show();
    for (const auto& c : cases) {
        pis(obz->Ealfa, c.before);
        QString seen;
        odpovez([&](QDialog*) { seen = obz->Ealfa->text(); });
        (c.tupy ? ob->Tup : ob->Ostr)->click();
        EXPECT_EQ(seen, c.opens) << c.before;
    }
}

TEST_F(Obecoh, AngleTypedInTheDialogIsUsedAsTyped) {
    ob->show();
    pis(obz->Ealfa, "120");
    zadej(0, "120");
    ob->Ostr->click();
    EXPECT_EQ(obz->Ealfa->text(), "120.0");
    EXPECT_EQ(ob->Alfa->text(), " 120.0");
    EXPECT_EQ(ob->Lo->text(), "   1.3"); // acute formulas with 120
    EXPECT_EQ(ob->Ll->text(), " 197.3");
}

TEST_F(Obecoh, ScaleChangeRepeatsTheCaseOnShow) {
    ob->show();
    potvrd();
    ob->Ostr->click();
    meritko("1", "2");
    EXPECT_EQ(rec.log, (QStringList{"modal Fobzadej", "modal Fscal"}));
    EXPECT_EQ(ob->Label18->text(), "M 1:2");
    EXPECT_EQ(oh->Label19->text(), "M 1:2");
    EXPECT_EQ(ob->Ll->text(), " 199.1");
    EXPECT_EQ(ob->Lml->text(), "99.550");
    EXPECT_EQ(ob->Lmo->text(), " 1.550");
    EXPECT_EQ(ob->Lmx->text(), "49.750");
    EXPECT_EQ(ob->Vmma->text(), "49.000");
    EXPECT_EQ(ob->Vmmb->text(), "49.000");
    // an obtuse result is repeated as obtuse
    potvrd();
    ob->Tup->click();
    meritko("2", "1");
    EXPECT_EQ(ob->Ll->text(), " 199.4");
    EXPECT_EQ(ob->Lml->text(), "398.800");
}

TEST_F(Obecoh, CancelLeavesNoResultAndNoPicture) {
    ob->show();
    potvrd();
    ob->Ostr->click();
    ASSERT_EQ(ob->Ll->text(), " 199.1");
    const auto before = obz->Zadani;
    odpovez([&](QDialog*) { pis(obz->Eva, "5"); }, false);
    ob->Tup->click();
    EXPECT_EQ(rec.beeps, 1);
    EXPECT_EQ(vysledky(), QStringList(21, " "));
    EXPECT_TRUE(ob->Image1->isHidden());
    EXPECT_TRUE(ob->Image2->isHidden());
    EXPECT_EQ(obz->Zadani.A, before.A);
    // nothing on show: the scale recomputes nothing
    meritko("1", "2");
    EXPECT_EQ(vysledky(), QStringList(21, " "));
}

TEST_F(Obecoh, PairNotChosenKeepsWhatItHeld) {
    ob->show();
    zadej(1, nullptr, "70", "80");
    ob->Ostr->click();
    ASSERT_EQ(obz->Zadani.a, 70);
    zadej(0, nullptr, "50", "60");
    ob->Ostr->click();
    EXPECT_EQ(obz->Zadani.A, 50);
    EXPECT_EQ(obz->Zadani.a, 70);
    EXPECT_EQ(obz->Ema->text(), "70.0");
}

TEST_F(Obecoh, KnownPairChoosesTheVisibleFields) {
    obz->show();
    EXPECT_EQ(obz->RadioZad->ItemIndex(), 0);
    EXPECT_FALSE(obz->Eva->isHidden());
    EXPECT_FALSE(obz->Evb->isHidden());
    EXPECT_TRUE(obz->Ema->isHidden());
    EXPECT_TRUE(obz->Emb->isHidden());
    obz->RadioZad->Button(1)->click();
    EXPECT_TRUE(obz->Eva->isHidden());
    EXPECT_FALSE(obz->Ema->isHidden());
    EXPECT_FALSE(obz->Emb->isHidden());
    EXPECT_EQ(obz->RadioZad->title(), QString::fromUtf8("Které hodnoty známe ?"));
    EXPECT_EQ(obz->RadioZad->Button(1)->text(), "Hodnoty a,b");
}

TEST_F(Obecoh, ResultOutOfRangeGivesAMessageAndNoResult) {
    ob->show();
    zadej(0, "1e300");
    ob->Ostr->click();
    EXPECT_EQ(rec.messages, QStringList{QString::fromUtf8("Zadané hodnoty jsou mimo rozsah výpočtu.")});
    EXPECT_EQ(vysledky(), QStringList(21, " "));
}

TEST_F(Obecoh, ActivationClearsAndSizesTheWindow) {
    ob->show();
    potvrd();
    ob->Tup->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(ob->Image2->geometry().topLeft(), QPoint(7, 7));
    Merit.n1 = 1;
    Merit.n2 = 4;
    ob->hide();
    ob->show();
    EXPECT_EQ(vysledky(), QStringList(21, " "));
    EXPECT_TRUE(ob->Image1->isHidden());
    EXPECT_TRUE(ob->Image2->isHidden());
    EXPECT_EQ(ob->Label18->text(), "M 1:4");
    EXPECT_EQ(ob->Panel1->size(), QSize(329 + 15, 353 + 15));
    const QRect p = ob->Panel1->geometry();
    EXPECT_EQ(p.x() + p.width() + 8, ob->width());
    EXPECT_EQ(p.y() + p.height() + 8, ob->height());
    const QRect k = ob->Konec->geometry();
    EXPECT_EQ(k.x() + k.width() + 8, ob->width());
}

TEST_F(Obecoh, DialogOpensOnTheWindowsCorner) {
    ob->move(90, 140);
    ob->show();
    QPoint seen;
    odpovez([&](QDialog* d) { seen = d->pos(); });
    ob->Ostr->click();
    EXPECT_EQ(seen, ob->pos());
}

TEST_F(Obecoh, CaptionsAndHelp) {
    EXPECT_EQ(ob->windowTitle(), QString::fromUtf8("Výpočet rozvinuté délky pro obecný ohyb"));
    EXPECT_EQ(obz->windowTitle(), QString::fromUtf8("Zadání obecného ohybu"));
    EXPECT_EQ(ob->Ostr->text(), QString::fromUtf8("Ostrý úhel"));
    EXPECT_EQ(ob->Tup->text(), QString::fromUtf8("Tupý úhel"));
    EXPECT_EQ(obz->Ealfa->accessibleName(), QString::fromUtf8("Úhel ohybu Alfa [deg] :"));
    EXPECT_EQ(obz->Emb->accessibleName(), "Rameno b [mm] :");
    EXPECT_EQ(ob->Alfa->accessibleName(), "Alfa [deg]");
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QCoreApplication::sendEvent(ob.get(), &f1);
    EXPECT_EQ(rec.log.last(), "help context 4");
}
