// SPDX-License-Identifier: GPL-3.0-or-later
#include "Najdi.h"
#include "help/viewer/Prohlizec.h"

#include "common/core/TextFile.h"

#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QUrl>

#include <gtest/gtest.h>

using namespace mervik::help;

namespace {

// Drives the viewer window the way its user and its callers do, on a small help file written to a
// temporary directory before each test. Requests go in through Zobraz, which returns the id of the
// topic shown or a message starting with "!". The tests then look up the child widgets by object
// name and check that list, text, buttons and Zobrazene agree with that answer. Clicks and link
// signals are sent straight to the widgets, so the tests never wait for real input.
struct ProhlizecTest : ::testing::Test {
    QTemporaryDir dir;
    // Built from dir, and members are initialised in the order they are declared, so dir has to
    // stay above it.
    QString soubor = dir.filePath("Mervik2.hlp");
    TFprohlizec w;

    void SetUp() override {
        // Three topics in file order. Only pruziny carries a context number, 13, and obsah comes
        // first and links to the other two.
        Zapis({"@topic obsah", "@title Obsah nápovědy", "Viz [[pruziny]] a [[oko]].", "@topic pruziny 13",
               "@title Výpočet pružin", "Pružiny dle ČSN 02 6001.", "@topic oko", "@title Závěsná oka",
               "Půloko a obyčejné oko."});
    }
    void Zapis(const std::vector<std::string>& radky) {
        // ASSERT_TRUE returns from this helper only; a failed write is recorded, but a test that
        // calls Zapis itself runs on.
        ASSERT_TRUE(mervik::PisRadky(soubor.toStdString(), radky).ok);
    }
    // Gives the topic id kept under Qt::UserRole, as the visible text of a row is the title. With
    // no current row the result is an empty string.
    QString Vybrane() const {
        return mervik::test::child<QListWidget>(&w, "Seznam")->currentItem() ? mervik::test::child<QListWidget>(&w, "Seznam")->currentItem()->data(Qt::UserRole).toString() : QString();
    }
};

} // namespace

TEST_F(ProhlizecTest, ContentsListsTheTopicsAndShowsTheFirst) {
    EXPECT_EQ(w.Zobraz({soubor, "contents"}), "obsah");
    EXPECT_TRUE(w.isVisible());
    ASSERT_EQ(mervik::test::child<QListWidget>(&w, "Seznam")->count(), 3);
    EXPECT_EQ(mervik::test::child<QListWidget>(&w, "Seznam")->item(1)->text(), QString::fromUtf8("Výpočet pružin"));
    EXPECT_EQ(Vybrane(), "obsah");
    EXPECT_TRUE(mervik::test::child<QTextBrowser>(&w, "Text")->toPlainText().startsWith(QString::fromUtf8("Obsah nápovědy")));
    EXPECT_TRUE(w.windowTitle().contains(QString::fromUtf8("Obsah nápovědy")));
    // The first page shown has nothing before it, so it must not count as a step back.
    EXPECT_FALSE(mervik::test::child<QPushButton>(&w, "Bzpet")->isEnabled());
}

TEST_F(ProhlizecTest, ContextAndTopicRequestsShowTheirTopic) {
    // The number 13 leads to pruziny through its "@topic pruziny 13" line.
    EXPECT_EQ(w.Zobraz({soubor, "context", "13"}), "pruziny");
    EXPECT_TRUE(mervik::test::child<QTextBrowser>(&w, "Text")->toPlainText().contains(QString::fromUtf8("ČSN 02 6001")));
    EXPECT_EQ(Vybrane(), "pruziny");
    EXPECT_EQ(w.Zobraz({soubor, "topic", "oko"}), "oko");
    EXPECT_EQ(Vybrane(), "oko");
}

TEST_F(ProhlizecTest, LinksListAndHistoryMoveBetweenTopics) {
    w.Zobraz({soubor, "contents"});
    // Links between topics use the scheme "tema:" followed by the topic id.
    emit mervik::test::child<QTextBrowser>(&w, "Text")->anchorClicked(QUrl("tema:oko"));
    EXPECT_EQ(w.Zobrazene(), "oko");
    EXPECT_EQ(Vybrane(), "oko");
    // Picking a row is a visit like any other, so the history is now obsah, oko, pruziny.
    mervik::test::child<QListWidget>(&w, "Seznam")->setCurrentRow(1);
    EXPECT_EQ(w.Zobrazene(), "pruziny");
    mervik::test::child<QPushButton>(&w, "Bzpet")->click();
    EXPECT_EQ(w.Zobrazene(), "oko");
    // Going back also moves the selection in the list. If that counted as a new visit, the next
    // step back would not reach obsah.
    EXPECT_EQ(Vybrane(), "oko");
    mervik::test::child<QPushButton>(&w, "Bzpet")->click();
    EXPECT_EQ(w.Zobrazene(), "obsah");
    EXPECT_FALSE(mervik::test::child<QPushButton>(&w, "Bzpet")->isEnabled());
    mervik::test::child<QPushButton>(&w, "Bvpred")->click();
    EXPECT_EQ(w.Zobrazene(), "oko");
    // Forward from obsah gives oko, and pruziny still lies ahead.
    EXPECT_TRUE(mervik::test::child<QPushButton>(&w, "Bvpred")->isEnabled());
    mervik::test::child<QPushButton>(&w, "Bobsah")->click();
    EXPECT_EQ(w.Zobrazene(), "obsah");
    // The contents button makes a new visit, so pruziny is dropped from the way forward.
    EXPECT_FALSE(mervik::test::child<QPushButton>(&w, "Bvpred")->isEnabled());
}

TEST_F(ProhlizecTest, UnknownTopicSaysSoInCzechAndLeadsBackToTheContents) {
    const QString odpoved = w.Zobraz({soubor, "topic", "remeny"});
    EXPECT_TRUE(odpoved.startsWith("!"));
    EXPECT_TRUE(w.Zobrazene().isEmpty());
    EXPECT_TRUE(mervik::test::child<QTextBrowser>(&w, "Text")->toPlainText().contains(QString::fromUtf8("Soubor nápovědy nemá téma „remeny“.")));
    // No row may stay selected, since no topic is shown, yet the list keeps its three entries so
    // the user can go on from there.
    EXPECT_EQ(mervik::test::child<QListWidget>(&w, "Seznam")->currentItem(), nullptr);
    EXPECT_EQ(mervik::test::child<QListWidget>(&w, "Seznam")->count(), 3);
    emit mervik::test::child<QTextBrowser>(&w, "Text")->anchorClicked(QUrl("tema:obsah"));
    EXPECT_EQ(w.Zobrazene(), "obsah");
}

TEST_F(ProhlizecTest, MissingFileSaysSoInCzech) {
    // The folder "nic" is never made, so opening the file has to fail.
    const QString chybi = QDir(dir.path()).filePath("nic/Mervik2.hlp");
    const QString odpoved = w.Zobraz({chybi, "context", "13"});
    EXPECT_TRUE(odpoved.startsWith(QString::fromUtf8("!Soubor nápovědy nelze načíst.")));
    EXPECT_TRUE(mervik::test::child<QTextBrowser>(&w, "Text")->toPlainText().contains(chybi));
    EXPECT_EQ(mervik::test::child<QListWidget>(&w, "Seznam")->count(), 0);
    EXPECT_FALSE(mervik::test::child<QPushButton>(&w, "Bobsah")->isEnabled());
    mervik::test::child<QPushButton>(&w, "Bobsah")->click(); // nothing to go to, nothing breaks
    EXPECT_TRUE(w.Zobrazene().isEmpty());
}

TEST_F(ProhlizecTest, EveryRequestReadsTheFileAnew) {
    w.Zobraz({soubor, "contents"});
    // Replaces the file while the window is open. The topic remeny exists only in the new text, so
    // a window that kept its first reading would answer with a message.
    Zapis({"@topic obsah", "@title Nový obsah", "text", "@topic remeny", "@title Řemeny", "text"});
    EXPECT_EQ(w.Zobraz({soubor, "topic", "remeny"}), "remeny");
    EXPECT_EQ(mervik::test::child<QListWidget>(&w, "Seznam")->count(), 2);
    EXPECT_EQ(mervik::test::child<QListWidget>(&w, "Seznam")->item(0)->text(), QString::fromUtf8("Nový obsah"));
}

TEST_F(ProhlizecTest, BadRequestGivesAMessage) {
    EXPECT_TRUE(w.Zobraz({}).startsWith(QString::fromUtf8("!Nebyl zadán soubor nápovědy.")));
    // The request is bad but names a readable file, so its topics are still listed.
    EXPECT_TRUE(w.Zobraz({soubor, "index"}).startsWith(QString::fromUtf8("!Neznámý požadavek")));
    EXPECT_EQ(mervik::test::child<QListWidget>(&w, "Seznam")->count(), 3); // the file itself was fine
}

TEST_F(ProhlizecTest, TableHeadingsFollowThePaletteSoADarkOneStaysReadable) {
    QPalette dark = w.palette();
    dark.setColor(QPalette::AlternateBase, QColor(40, 40, 40));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    w.setPalette(dark);
    // Nothing but setPalette was called, so the window itself has to rebuild the style sheet. In
    // hexadecimal 40 is 28 and 230 is e6, which gives the two colours expected below.
    const QString css = mervik::test::child<QTextBrowser>(&w, "Text")->document()->defaultStyleSheet();
    EXPECT_TRUE(css.contains("th { background-color: #282828; color: #e6e6e6; }")) << css.toStdString();
}
