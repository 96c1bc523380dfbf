// SPDX-License-Identifier: GPL-3.0-or-later
#include "Najdi.h"
#include "Recorder.h"
#include "common/Picture.h"
#include "common/Report.h"
#include "common/core/TextFile.h"
#include "shell/Autor.h"
#include "shell/Mrvbase.h"
#include "shell/Novaver.h"
#include "shell/Progr.h"
#include "shell/Settings.h"
#include "shell/Startup.h"
#include "shell/core/IniFormat.h"
#include "shell/core/ShellValues.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

using namespace mervik;

namespace {
// The main window of the test, as main() holds it.
TFmrvbase* Fmrvbase = nullptr;
} // namespace
using test::child;
namespace fs = std::filesystem;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

// The program started in a folder of its own, as the user starts it.
struct DialogsTest : ::testing::Test {
    test::Recorder rec;
    fs::path dir;
    QString puvodni;

    void SetUp() override {
        puvodni = QDir::currentPath();
        dir = fs::temp_directory_path() / ("mervik_dialogs_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        QDir::setCurrent(QString::fromStdString(dir.string()));
    }
    void TearDown() override {
        konec();
        QDir::setCurrent(puvodni);
        fs::remove_all(dir);
    }
    void start() {
        Fmrvbase = VytvorOkna();
        PripojNastaveni(Fmrvbase);
        Fmrvbase->show();
        // the reminder comes once the main window is on the screen
        QApplication::processEvents();
    }
    void zavri() {
        Fmrvbase->close();
        konec();
    }
    void konec() {
        delete Fmrvbase;
        Fmrvbase = nullptr;
    }
    std::vector<std::string> radky() {
        std::vector<std::string> lines;
        EXPECT_TRUE(CtiRadky(shell::kSouborNastaveni, lines).ok);
        return lines;
    }
    // A file as the program writes it, with lines changed.
    void zapis(std::initializer_list<std::pair<int, const char*>> changes) {
        start();
        zavri();
        auto l = radky();
        for (auto [line, text] : changes) l.at(static_cast<size_t>(line - 1)) = text;
        ASSERT_TRUE(PisRadky(shell::kSouborNastaveni, l).ok);
        rec.log.clear();
    }
    Obrazek* obrazekLan() { return child<Obrazek>(Fmrvbase->Okno(Kalkulacka::Lana), "Obrazek1"); }
};

int pdfPages(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return 0;
    const QByteArray pdf = f.readAll();
    int n = 0;
    for (qsizetype at = pdf.indexOf("/Type /Page"); at >= 0; at = pdf.indexOf("/Type /Page", at + 1))
        if (pdf.mid(at + 11, 1) != "s") ++n;
    return n;
}

std::string radek(const std::vector<std::string>& l, int line) { return l.at(static_cast<size_t>(line - 1)); }

} // namespace

// ------------------------------------------------------------ picture switch

TEST_F(DialogsTest, PictureSwitchCaptionAndPicturesFollowTheFlag) {
    zapis({{4, "1"}});
    EXPECT_EQ(Fmrvbase, nullptr);
    Fmrvbase = VytvorOkna();
    EXPECT_EQ(BezMnemoniky(child<QAction>(Fmrvbase, "M1NasStretch1")->text()), u("Obrázky 1:1"));
    konec();

    start();
    ASSERT_TRUE(child<QAction>(Fmrvbase, "M1NasStretch1")->isEnabled());
    EXPECT_EQ(BezMnemoniky(child<QAction>(Fmrvbase, "M1NasStretch1")->text()), u("Obrázky 1:1 ANO"));
    Obrazek* lano = obrazekLan();
    ASSERT_TRUE(lano);
    EXPECT_FALSE(lano->Roztazeny());

    child<QAction>(Fmrvbase, "M1NasStretch1")->trigger();
    EXPECT_EQ(BezMnemoniky(child<QAction>(Fmrvbase, "M1NasStretch1")->text()), u("Obrázky 1:1 NE"));
    EXPECT_TRUE(lano->Roztazeny());
    // a window built after the switch follows it too
    Obrazek later(QString(), nullptr);
    later.SledujPrepinac();
    EXPECT_TRUE(later.Roztazeny());
    // pictures outside the switch keep their own setting
    Obrazek own;
    EXPECT_FALSE(own.Roztazeny());

    child<QAction>(Fmrvbase, "M1NasStretch1")->trigger();
    EXPECT_EQ(BezMnemoniky(child<QAction>(Fmrvbase, "M1NasStretch1")->text()), u("Obrázky 1:1 ANO"));
    EXPECT_FALSE(lano->Roztazeny());
    EXPECT_FALSE(later.Roztazeny());

    child<QAction>(Fmrvbase, "M1NasStretch1")->trigger();
    zavri();
    EXPECT_EQ(radek(radky(), 8), "1");
}

TEST_F(DialogsTest, PictureFlagFromTheFileAppliesAtStartUp) {
    zapis({{4, "1"}, {8, "1"}});
    start();
    EXPECT_EQ(BezMnemoniky(child<QAction>(Fmrvbase, "M1NasStretch1")->text()), u("Obrázky 1:1 NE"));
    ASSERT_TRUE(obrazekLan());
    EXPECT_TRUE(obrazekLan()->Roztazeny());
    // "Reset INI" puts the flag back to 0, and the menu and the pictures with it
    child<QAction>(Fmrvbase, "M1NasIni1")->trigger();
    EXPECT_EQ(BezMnemoniky(child<QAction>(Fmrvbase, "M1NasStretch1")->text()), u("Obrázky 1:1 ANO"));
    EXPECT_FALSE(obrazekLan()->Roztazeny());
}

// ------------------------------------------------------------ printer font

TEST_F(DialogsTest, CancelledFontDialogLeavesLines5To7) {
    zapis({{4, "1"}, {5, "11"}, {6, "0"}, {7, "Liberation Mono"}});
    start();
    QString offered;
    int offeredSize = 0;
    rec.onFont = [&](QFont& f) {
        offered = f.family();
        offeredSize = f.pointSize();
        f = QFont("Liberation Serif", 20); // what the user had picked before cancelling
        return false;
    };
    child<QAction>(Fmrvbase, "M1NasSprint1")->trigger();
    EXPECT_EQ(rec.log, QStringList{"font"});
    EXPECT_EQ(offered, "Liberation Mono");
    EXPECT_EQ(offeredSize, 11);
    EXPECT_EQ(PismoTiskarny().nazev, "Liberation Mono");
    EXPECT_EQ(PismoTiskarny().velikost, 11);
    zavri();
    const auto l = radky();
    EXPECT_EQ(radek(l, 5), "11");
    EXPECT_EQ(radek(l, 6), "0");
    EXPECT_EQ(radek(l, 7), "Liberation Mono");
}

TEST_F(DialogsTest, ChosenFontIsUsedByTheNextReportAndSaved) {
    zapis({{4, "1"}});
    start();
    rec.onFont = [](QFont& f) {
        f = QFont("Liberation Sans", 14);
        return true;
    };
    child<QAction>(Fmrvbase, "M1NasSprint1")->trigger();
    EXPECT_EQ(PismoTiskarny().nazev, "Liberation Sans");
    EXPECT_EQ(PismoTiskarny().velikost, 14);
    EXPECT_EQ(PismoProTisk(PismoTiskarny()).pointSize(), 14);
    zavri();
    const auto l = radky();
    EXPECT_EQ(radek(l, 5), "14");
    EXPECT_EQ(radek(l, 6), "238");
    EXPECT_EQ(radek(l, 7), "Liberation Sans");
}

// ------------------------------------------------------------ test page

TEST_F(DialogsTest, TestPageIsOneJobOfSeventyLinesWithTheRuler) {
    zapis({{4, "1"}});
    start();
    ASSERT_TRUE(child<QAction>(Fmrvbase, "M1NasTisk1")->isEnabled());
    child<QAction>(Fmrvbase, "M1NasTisk1")->trigger(); // cancelled: nothing printed
    EXPECT_EQ(rec.log, QStringList{"print"});

    QTemporaryDir out;
    const QString pdf = out.filePath("stranka.pdf");
    int jobs = 0;
    rec.onPrint = [&](QPrinter& p) {
        ++jobs;
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pdf);
        return true;
    };
    child<QAction>(Fmrvbase, "M1NasTisk1")->trigger();
    EXPECT_EQ(jobs, 1);
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_EQ(pdfPages(pdf), 1);
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
    QProcess p;
    p.start("pdftotext", {"-layout", "-enc", "UTF-8", pdf, "-"});
    p.waitForFinished();
    QStringList rows;
    for (const QString& row : QString::fromUtf8(p.readAllStandardOutput()).split('\n'))
        if (!row.trimmed().isEmpty()) rows << row;
    ASSERT_EQ(rows.size(), 70 - 5); // the five empty lines have no text
    EXPECT_EQ(rows.first().simplified(), u("Zkušební stránka výstupu na tiskárnu z programu Mervik"));
    const QString tens = rows[8], units = rows[9];
    EXPECT_EQ(tens.trimmed(), "11111111112222222222333333333344444444445555555555666666666677777777778");
    EXPECT_EQ(units.trimmed(), "12345678901234567890123456789012345678901234567890123456789012345678901234567890");
    // in the fixed-pitch font the tens stand over the units of their columns
    EXPECT_EQ(tens.indexOf('1') - units.indexOf('1'), 9);
    EXPECT_EQ(tens.lastIndexOf('8'), units.lastIndexOf('0'));
    EXPECT_EQ(rows[10].simplified(), u("Toto je řádek číslo 16"));
    for (int n = 17; n <= 69; ++n) EXPECT_EQ(rows[n - 6].trimmed(), QString::number(n));
    EXPECT_EQ(rows.last().simplified(), u("Toto je řádek číslo 70"));
}

// ------------------------------------------------------------ reminder

TEST_F(DialogsTest, ReminderWithTheBoxTickedComesNoMore) {
    start();
    // a fresh install: the reminder, then "O autorovi" from its OK
    ASSERT_EQ(rec.log, QStringList{"modal FNovaver"});
    auto* reminder = Fmrvbase->Registr()->Dej<TFNovaver>();
    ASSERT_TRUE(reminder);
    EXPECT_EQ(reminder->windowTitle(), u("Mervik - upozornění"));
    rec.log.clear();
    rec.onModal = [](QDialog*) { return QDialog::Accepted; };
    reminder->show();
    EXPECT_EQ(rec.log, QStringList{"beep"});
    auto* chnv = child<QCheckBox>(reminder, "Chnv");
    ASSERT_TRUE(chnv);
    EXPECT_EQ(chnv->text(), u("&Příště už tento dialog nezobrazovat"));
    EXPECT_TRUE(reminder->findChild<QLabel*>("Label1")->font().underline());
    chnv->setChecked(true);
    child<QPushButton>(reminder, "Ok")->click();
    EXPECT_EQ(rec.log, (QStringList{"beep", "modal Fautor"}));
    EXPECT_EQ(reminder->result(), QDialog::Accepted);
    EXPECT_EQ(shell::Shell.Nezobrazovat, 1);
    zavri();
    EXPECT_EQ(radek(radky(), 4), "1");

    rec.log.clear();
    start();
    EXPECT_TRUE(rec.log.isEmpty());
}

TEST_F(DialogsTest, ReminderClosedWithoutTheBoxComesAgain) {
    start();
    auto* reminder = Fmrvbase->Registr()->Dej<TFNovaver>();
    child<QPushButton>(reminder, "Ok")->click();
    EXPECT_EQ(rec.log, (QStringList{"modal FNovaver", "modal Fautor"}));
    EXPECT_EQ(shell::Shell.Nezobrazovat, 0);
    zavri();
    EXPECT_EQ(radek(radky(), 4), "0");
    rec.log.clear();
    start();
    EXPECT_EQ(rec.log, QStringList{"modal FNovaver"});
}

TEST_F(DialogsTest, FailedLoadShowsNoReminder) {
    zapis({{51, "x"}});
    start();
    ASSERT_EQ(rec.log.size(), 1);
    EXPECT_TRUE(rec.log[0].startsWith("error: "));
}

// ------------------------------------------------------------ about dialogs

struct AboutCase {
    const char* menu;
    const char* objectName;
    const char* caption;
    int help;
    const char* picture; // the main window's picture it shows
};

class AboutTest : public DialogsTest, public ::testing::WithParamInterface<AboutCase> {};

TEST_P(AboutTest, ShownCentredWithTheMainWindowsPictureAndOkTheOnlyWayOut) {
    const auto& c = GetParam();
    zapis({{4, "1"}});
    start();
    QAction* item = Fmrvbase->findChild<QAction*>(c.menu);
    ASSERT_TRUE(item && item->isEnabled());
    QDialog* shown = nullptr;
    rec.onModal = [&](QDialog* d) {
        shown = d;
        return d->exec();
    };
    // the dialog closes itself from inside its own modal loop
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(shown);
        EXPECT_TRUE(shown->isVisible());
        EXPECT_EQ(shown->windowTitle(), u(c.caption));
        const QRect screen = shown->screen()->availableGeometry();
        EXPECT_LE(std::abs(shown->frameGeometry().center().x() - screen.center().x()), 1);
        EXPECT_LE(std::abs(shown->frameGeometry().center().y() - screen.center().y()), 1);
        auto* pic = child<Obrazek>(shown, "Image1");
        if (pic) {
            EXPECT_EQ(pic->Zdroj(), Fmrvbase->findChild<Obrazek*>(c.picture)->Zdroj());
        }
        QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        QApplication::sendEvent(shown, &f1);
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(shown, &esc);
        shown->close();
        EXPECT_TRUE(shown->isVisible()); // neither Escape nor closing gets out
        child<QPushButton>(shown, "Ok")->click();
    });
    item->trigger();
    ASSERT_TRUE(shown);
    EXPECT_FALSE(shown->isVisible());
    EXPECT_EQ(shown->result(), QDialog::Accepted);
    EXPECT_EQ(shown->objectName(), c.objectName);
    EXPECT_EQ(rec.log, (QStringList{QString("modal ") + c.objectName, QString("help context %1").arg(c.help)}));
}

INSTANTIATE_TEST_SUITE_P(
    Shell, AboutTest,
    ::testing::Values(AboutCase{"M1HelpAutor1", "Fautor", "O autorovi", 9, "Image2"},
                      AboutCase{"M1HelpProgr1", "Fprogr", "O programu", 8, "Image1"}),
    [](const auto& info) { return std::string(info.param.objectName); });

TEST_F(DialogsTest, AboutProgramPointsToTheHelp) {
    Fmrvbase = VytvorOkna();
    auto* d = Fmrvbase->Registr()->Dej<TFprogr>();
    ASSERT_TRUE(d);
    auto* vice = child<QLabel>(d, "Vice");
    ASSERT_TRUE(vice);
    EXPECT_EQ(vice->text(), u("Více se dozvíte po stisku klávesy F1"));
    EXPECT_TRUE(vice->font().bold());
    EXPECT_EQ(child<QPushButton>(d, "Ok")->text(), "&Ok");
}

// ------------------------------------------------------------ placement

TEST_F(DialogsTest, FirstAndSecondOpeningsLandAtTheSamePlace) {
    zapis({{4, "1"}});
    start();
    Fmrvbase->move(100, 50);
    QList<QPoint> seen;
    rec.onModal = [&](QDialog* d) {
        d->show();
        QApplication::processEvents();
        seen << d->frameGeometry().topLeft();
        d->hide();
        return 0;
    };
    child<QPushButton>(Fmrvbase, "Prumery")->click();
    child<QPushButton>(Fmrvbase, "Prumery")->click();
    ASSERT_EQ(seen.size(), 2);
    const QRect main = Fmrvbase->frameGeometry();
    EXPECT_EQ(seen[0], QPoint(main.left(), main.top() + main.height() - Fmrvbase->centralWidget()->height() + 92));
    EXPECT_EQ(seen[1], seen[0]);
}

TEST_F(DialogsTest, ForeignHeaderPutsTheMainWindowWhereResetDoes) {
    zapis({{1, "Inicializační soubor Mervik V 1.5"}, {2, "300"}, {3, "400"}});
    Fmrvbase = VytvorOkna();
    PripojNastaveni(Fmrvbase);
    Fmrvbase->move(200, 100);
    Fmrvbase->show();
    EXPECT_EQ(Fmrvbase->frameGeometry().topLeft(), QPoint(0, 0));
}
