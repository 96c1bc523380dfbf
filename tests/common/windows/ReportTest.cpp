// SPDX-License-Identifier: GPL-3.0-or-later
#include "Recorder.h"
#include "common/Report.h"

#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>

#include <csignal>
#include <sys/resource.h>

using namespace mervik;

namespace {

// Follows a report to a file and to a printer. test::Recorder answers the dialogs: a test sets the
// answers or the onPrint hook first, calls UlozZpravu or TiskniZpravu, then checks the order of
// the log entries and the bytes or PDF left in a temporary directory. The page layout is tested
// without a printer, through RozvrhniStranky and a made-up width function. Checks on printed text
// need pdftotext and are skipped where it is not installed.
QByteArray slurp(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

void spit(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    // A failed ASSERT returns from this helper only, which is why it must be void; the calling
    // test goes on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// ---------------------------------------------------------------- layout

struct LayoutCase {
    const char* name;
    QStringList lines;
    // In the unit of the width function, not in characters; the two agree here only because
    // LayoutTest gives each character a width of one.
    double rowWidth;
    int rowsPerPage;
    QList<QStringList> pages;
};

QString repeat(const char* s, int n) { return QString::fromUtf8(s).repeated(n); }

class LayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(LayoutTest, RowsAndPages) {
    const auto& c = GetParam();
    // one unit a character, as a fixed-pitch font
    auto width = [](const QString& s) { return static_cast<double>(s.size()); };
    EXPECT_EQ(RozvrhniStranky(c.lines, width, c.rowWidth, c.rowsPerPage), c.pages);
}

const QString k80 = repeat("0123456789", 8);

// Rows are counted after wrapping: at width 5 with 3 rows a page, "cccccddd" puts "ccccc" in the
// third row and "ddd" on the next page. A character wider than the row still gets a row of its
// own, so wrapping cannot stall, and a report without lines gives one empty page, not zero pages.
INSTANTIATE_TEST_SUITE_P(
    Report, LayoutTest,
    ::testing::Values(
        LayoutCase{"ShortLinesOnOnePage", {"a", "bc", "d"}, 80, 70, {{"a", "bc", "d"}}},
        LayoutCase{"EmptyLinesKeepTheirRows", {"a", "", "", "b"}, 80, 70, {{"a", "", "", "b"}}},
        LayoutCase{"ALineAsWideAsThePageStaysWhole", {k80}, 80, 70, {{k80}}},
        LayoutCase{"OneCharacterMoreWraps", {k80 + "X"}, 80, 70, {{k80, "X"}}},
        LayoutCase{"ALongLineTakesAsManyRowsAsItNeeds", {k80 + k80 + "abc"}, 80, 70, {{k80, k80, "abc"}}},
        LayoutCase{"AFullPageContinuesOnANewOne", {"1", "2", "3", "4", "5", "6", "7"}, 80, 3,
                   {{"1", "2", "3"}, {"4", "5", "6"}, {"7"}}},
        LayoutCase{"AWrappedLineCanCrossThePageBreak", {"a", "b", "cccccddd"}, 5, 3, {{"a", "b", "ccccc"}, {"ddd"}}},
        LayoutCase{"CharactersNotBytes", {QString::fromUtf8("Zatížení lana")}, 4, 70,
                   {{QString::fromUtf8("Zatí"), QString::fromUtf8("žení"), QString::fromUtf8(" lan"), "a"}}},
        LayoutCase{"ARowNarrowerThanACharacterStillMovesOn", {"ab"}, 0.5, 70, {{"a", "b"}}},
        LayoutCase{"NoLinesIsOneEmptyPage", {}, 80, 70, {{}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Report, LayoutMeasuresTheFontNotTheCharacterCount) {
    // a proportional font: "W" is three units wide, everything else one
    auto width = [](const QString& s) { return static_cast<double>(s.size() + 2 * s.count('W')); };
    // "WW" measures exactly 6 and fills the row. A count of characters would have kept all five in
    // one row.
    EXPECT_EQ(RozvrhniStranky({"WWiii"}, width, 6, 70), (QList<QStringList>{{"WW", "iii"}}));
}

TEST(Report, PrinterFontDefaultsToFixedPitchNinePoints) {
    const TiskovePismo pismo;
    EXPECT_EQ(pismo.nazev, "Courier New");
    EXPECT_EQ(pismo.velikost, 9);
    EXPECT_EQ(pismo.znakovaSada, 238);
    const QFont f = PismoProTisk(pismo);
    EXPECT_EQ(f.pointSize(), 9);
    // QFontInfo describes the font really chosen, so this also covers a system where Courier New
    // is replaced by another font.
    EXPECT_TRUE(QFontInfo(f).fixedPitch());
}

// ---------------------------------------------------------------- save path

struct SaveTest : ::testing::Test {
    test::Recorder rec;
    QTemporaryDir dir;
    QString file(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    const ReportLines report{"Výpočet ocelových lan", "", "Zatížení lana: 1.000 kN"};
    // The literals are split where the next letter, e or c, is a hex digit and would be taken into
    // the escape before it.
    const QByteArray reportBytes = QByteArray("V\xFDpo\xE8" "et ocelov\xFD" "ch lan\r\n\r\nZat\xED\x9E" "en\xED lana: 1.000 kN\r\n");
    // The entry the recorder makes for one save dialog: title, offered name, file type and
    // pattern. A change to any of them fails the tests that compare the log.
    const QString saveLog = QString::fromUtf8("save: Ulož výpočet lan jako ...|Lana.txt|Textový soubor|*.txt");
    bool save() {
        return UlozZpravu(nullptr, "Lana.txt", QString::fromUtf8("Ulož výpočet lan jako ..."), report);
    }
};

TEST_F(SaveTest, CancelWritesNothing) {
    // With no answer queued, the save dialog counts as cancelled.
    EXPECT_FALSE(save());
    EXPECT_EQ(rec.log, QStringList{saveLog});
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(SaveTest, NewFileInCodePage1250WithCrLf) {
    rec.saveAnswers = {file("Lana.txt")};
    EXPECT_TRUE(save());
    EXPECT_EQ(slurp(file("Lana.txt")), reportBytes);
    EXPECT_EQ(rec.log, QStringList{saveLog});
}

TEST_F(SaveTest, EveryDialogOffersTheDefaultName) {
    // The first save creates jine.txt, so only the second one has to ask about replacing it. Both
    // entries in the log still offer Lana.txt: the name picked last time is not carried over.
    rec.saveAnswers = {file("jine.txt"), file("jine.txt")};
    rec.questionAnswers = {true};
    save();
    save();
    EXPECT_EQ(rec.log, (QStringList{saveLog, saveLog, "beep",
                                    QString::fromUtf8("question: Soubor ") + file("jine.txt") +
                                        QString::fromUtf8(" už existuje. Chceš jej nahradit?")}));
}

TEST_F(SaveTest, ExistingFileIsKeptOnCancelAndReplacedOnOk) {
    // Much longer than the new report, so writing over it without shortening the file would leave
    // a visible tail.
    const QByteArray old = QByteArray("old report, longer than the new one\r\n").repeated(20);
    spit(file("Lana.txt"), old);
    const QString question = QString::fromUtf8("question: Soubor ") + file("Lana.txt") +
                             QString::fromUtf8(" už existuje. Chceš jej nahradit?");

    rec.saveAnswers = {file("Lana.txt")};
    rec.questionAnswers = {false};
    EXPECT_FALSE(save());
    EXPECT_EQ(rec.log, (QStringList{saveLog, "beep", question}));
    EXPECT_EQ(slurp(file("Lana.txt")), old);

    rec.log.clear();
    rec.saveAnswers = {file("Lana.txt")};
    rec.questionAnswers = {true};
    EXPECT_TRUE(save());
    EXPECT_EQ(rec.log, (QStringList{saveLog, "beep", question}));
    EXPECT_EQ(slurp(file("Lana.txt")), reportBytes);
    // Hidden files are listed too, because temporary files have names that start with a dot.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Lana.txt"});
}

TEST_F(SaveTest, FileThatCannotBeCreatedGivesAnError) {
    // The directory does not exist and is not created. There is no file to replace either, so no
    // question comes and the error is the second entry.
    rec.saveAnswers = {dir.filePath("missing/Lana.txt")};
    EXPECT_FALSE(save());
    ASSERT_EQ(rec.log.size(), 2);
    EXPECT_TRUE(rec.log[1].startsWith("error: "));
    EXPECT_TRUE(rec.messages[0].contains(dir.filePath("missing/Lana.txt")));
}

TEST_F(SaveTest, AWriteThatFailsHalfwayKeepsTheReportItWasToReplace) {
    const QByteArray good("the good report\r\n");
    spit(file("Lana.txt"), good);
    rec.saveAnswers = {file("Lana.txt")};
    rec.questionAnswers = {true};
    // With CRLF these lines make 16000 bytes, so the write breaks off long before its end.
    ReportLines big(200, std::string(78, 'x'));

    // the disk "fills up" after 100 bytes of any new file
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    // The signal for exceeding the limit would otherwise end the test program; ignored, it turns
    // into a write error. The old handler is kept and put back below.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    small.rlim_cur = 100;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool ok = UlozZpravu(nullptr, "Lana.txt", "t", big);
    // Restored before the checks, since the limit holds for the whole process and would also hit
    // test output sent to a file.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(ok);
    ASSERT_FALSE(rec.messages.isEmpty());
    EXPECT_TRUE(rec.log.last().startsWith("error: "));
    EXPECT_EQ(slurp(file("Lana.txt")), good);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Lana.txt"});
}

// A report the user made read-only is not replaced behind their back.
TEST_F(SaveTest, ReadOnlyFileIsKeptAndTheErrorShown) {
    const QByteArray old("the kept report\r\n");
    spit(file("Lana.txt"), old);
    QFile::setPermissions(file("Lana.txt"), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    rec.saveAnswers = {file("Lana.txt")};
    rec.questionAnswers = {true};
    EXPECT_FALSE(save());
    ASSERT_FALSE(rec.log.isEmpty());
    EXPECT_EQ(rec.log.last(), QString::fromUtf8("error: Chyba při zápisu do souboru ") + file("Lana.txt") + ".");
    EXPECT_EQ(slurp(file("Lana.txt")), old);
    const auto mode = std::filesystem::status(file("Lana.txt").toStdString()).permissions();
    EXPECT_EQ(mode, std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                        std::filesystem::perms::others_read);
    // A refused save must not leave a temporary file next to the kept report either.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Lana.txt"});
}

// ---------------------------------------------------------------- print path

int pdfPages(const QByteArray& pdf) {
    int n = 0;
    // The page tree is marked "/Type /Pages", so a match followed by an s is not a page. The
    // searched text is 11 characters long, hence at + 11.
    for (qsizetype at = pdf.indexOf("/Type /Page"); at >= 0; at = pdf.indexOf("/Type /Page", at + 1))
        if (pdf.mid(at + 11, 1) != "s") ++n;
    return n;
}

// The text of one page (0 = all), empty rows dropped; runs of blanks count
// as one, as the reader only guesses the columns.
QStringList pdfText(const QString& pdf, int page = 0) {
    QStringList args{"-layout", "-enc", "UTF-8"};
    if (page > 0) args << "-f" << QString::number(page) << "-l" << QString::number(page);
    // The dash as output name sends the text to standard output, where it is read below.
    args << pdf << "-";
    QProcess p;
    p.start("pdftotext", args);
    p.waitForFinished();
    QStringList rows;
    for (QString row : QString::fromUtf8(p.readAllStandardOutput()).split('\n')) {
        row = row.simplified();
        if (!row.isEmpty()) rows << row;
    }
    return rows;
}

bool havePdfToText() { return !QStandardPaths::findExecutable("pdftotext").isEmpty(); }

struct PrintTest : ::testing::Test {
    test::Recorder rec;
    QTemporaryDir dir;
    QString pdf() const { return dir.filePath("zprava.pdf"); }
    void SetUp() override {
        // The printer font is shared by the whole program. It is reset before and after each test,
        // so the 18 points of one test do not change the page count of another.
        PismoTiskarny() = TiskovePismo{};
        // Plays the user accepting the print dialog: the printer is pointed at a PDF file and true
        // lets the printing go on. A test that needs another outcome replaces the hook before it
        // prints.
        rec.onPrint = [this](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf());
            return true;
        };
    }
    void TearDown() override { PismoTiskarny() = TiskovePismo{}; }
};

ReportLines numbered(int n) {
    ReportLines lines;
    for (int i = 1; i <= n; ++i) lines.push_back("Řádek " + std::to_string(i));
    return lines;
}

TEST_F(PrintTest, CancelPrintsNothing) {
    // Without a hook the print dialog counts as cancelled, and no error message may follow.
    rec.onPrint = nullptr;
    EXPECT_FALSE(TiskniZpravu(nullptr, numbered(3)));
    EXPECT_EQ(rec.log, QStringList{"print"});
}

TEST_F(PrintTest, ShortReportIsOnePageInOneFile) {
    EXPECT_TRUE(TiskniZpravu(nullptr, numbered(10)));
    EXPECT_EQ(rec.log, QStringList{"print"});
    const QByteArray bytes = slurp(pdf());
    ASSERT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_EQ(pdfPages(bytes), 1);
}

TEST_F(PrintTest, MoreLinesThanAPageHoldsGoOnASecondPage) {
    ASSERT_TRUE(TiskniZpravu(nullptr, numbered(150)));
    EXPECT_EQ(pdfPages(slurp(pdf())), 2);
    if (!havePdfToText()) GTEST_SKIP() << "pdftotext is not installed";
    const QStringList first = pdfText(pdf(), 1), second = pdfText(pdf(), 2);
    ASSERT_GT(first.size(), 50);
    // Together with the loop below this shows that no line is lost or printed twice at the page
    // break.
    EXPECT_EQ(first.size() + second.size(), 150);
    QStringList all = first + second;
    for (int i = 0; i < all.size(); ++i) EXPECT_EQ(all[i], QString::fromUtf8("Řádek %1").arg(i + 1));
}

TEST_F(PrintTest, BiggerFontTakesMorePages) {
    PismoTiskarny().velikost = 18;
    ASSERT_TRUE(TiskniZpravu(nullptr, numbered(150)));
    EXPECT_GE(pdfPages(slurp(pdf())), 3); // twice the rows of 9 points, which take two pages
}

TEST_F(PrintTest, LinesInOrderFromTheLeftAndTheLongOneWrapped) {
    const std::string longLine = "Dlouhý " + std::string(200, 'x') + " konec";
    const ReportLines report{"Výpočet ocelových lan", "", "  odsazeno", longLine, "poslední"};
    ASSERT_TRUE(TiskniZpravu(nullptr, report));
    if (!havePdfToText()) GTEST_SKIP() << "pdftotext is not installed";
    const QStringList rows = pdfText(pdf());
    ASSERT_GE(rows.size(), 5);
    EXPECT_EQ(rows[0], QString::fromUtf8("Výpočet ocelových lan"));
    EXPECT_EQ(rows[1], "odsazeno");
    EXPECT_EQ(rows.last(), QString::fromUtf8("poslední"));
    // the long line fills whole rows and continues from the left edge
    const QStringList wrapped = rows.mid(2, rows.size() - 3);
    ASSERT_GE(wrapped.size(), 2);
    // pdfText trims each row, so joining gives the line back only while no row break falls beside
    // one of its two blanks.
    EXPECT_EQ(wrapped.join(""), QString::fromStdString(longLine));
    // The last row is left out, since it holds just the remainder and may be shorter.
    for (int i = 0; i + 1 < wrapped.size(); ++i) EXPECT_EQ(wrapped[i].size(), wrapped[0].size());
    EXPECT_GT(wrapped[0].size(), 80);
}

TEST_F(PrintTest, PrinterThatCannotStartGivesAnError) {
    // The dialog is accepted, but the PDF would go into a directory that does not exist, so the
    // failure comes when printing starts and has to be shown, unlike a cancel.
    rec.onPrint = [this](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath("missing/zprava.pdf"));
        return true;
    };
    EXPECT_FALSE(TiskniZpravu(nullptr, numbered(3)));
    ASSERT_EQ(rec.log.size(), 2);
    EXPECT_TRUE(rec.log[1].startsWith("error: "));
}

} // namespace
