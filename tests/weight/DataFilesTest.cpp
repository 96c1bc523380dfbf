// SPDX-License-Identifier: GPL-3.0-or-later
#include <unistd.h>
#include "common/core/TextFile.h"
#include "weight/core/DataFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace mervik;
using namespace mervik::weight;

namespace {

namespace fs = std::filesystem;

// A temporary directory for the fixtures, removed afterwards.
struct DataFilesTest : ::testing::Test {
    fs::path dir;
    // The directory name joins process id, suite and test name, so test processes running side by
    // side do not touch each other's files. Removing it first clears what an interrupted run with
    // the same id may have left.
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        // Parameterised tests have slashes in their suite and test names, which would otherwise
        // turn into nested directories.
        for (char& c : name)
            if (c == '/') c = '_';
        dir = fs::temp_directory_path() / ("mervik_weight_" + std::to_string(::getpid()) + "_" + name);
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    // lines are UTF-8 here and go to the file in code page 1250
    std::string soubor(const std::string& name, const std::vector<std::string>& lines) {
        const std::string p = (dir / name).string();
        EXPECT_TRUE(PisRadky(p, lines).ok);
        return p;
    }
    // Writes the bytes untouched: binary mode keeps CR, LF and a missing last line end exactly as
    // given. The temporary stream closes at the end of its statement, so the file is complete
    // before the path is returned.
    std::string bajty(const std::string& name, const std::string& bytes) {
        const std::string p = (dir / name).string();
        std::ofstream(p, std::ios::binary) << bytes;
        return p;
    }
};

// Reduces the list to its names, so that content and order are compared in one expectation that
// prints both sides on failure.
std::vector<std::string> nazvy(const std::vector<Material>& m) {
    std::vector<std::string> r;
    for (const auto& x : m) r.push_back(x.nazev);
    return r;
}

std::vector<std::string> oznaceni(const std::vector<Velikost>& v) {
    std::vector<std::string> r;
    for (const auto& x : v) r.push_back(x.oznaceni);
    return r;
}

} // namespace

TEST_F(DataFilesTest, OneMaterial) {
    std::vector<Material> m;
    auto r = NactiMat(soubor("Material.txt", {"Ocel", "7860"}), m);
    EXPECT_TRUE(r.ok);
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].nazev, "Ocel");
    EXPECT_EQ(m[0].hustota, 7860);
}

// Blanks around a name belong to the name and are kept, while blanks around a density are ignored:
// " 8800 " reads as 8800.
TEST_F(DataFilesTest, MaterialNamesKeepTheirCzechLettersAndBlanks) {
    std::vector<Material> m;
    auto r = NactiMat(soubor("Material.txt", {"Měď Cu-ETP", "8930", "  Bronz cínový ", " 8800 "}), m);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(nazvy(m), (std::vector<std::string>{"Měď Cu-ETP", "  Bronz cínový "}));
    EXPECT_EQ(m[1].hustota, 8800);
}

// 400 materials make 800 lines. The last density is 1000 + 399 = 1399, which shows that the end of
// the file was reached in step.
TEST_F(DataFilesTest, ListHoldsEveryMaterialOfALongFile) {
    std::vector<std::string> lines;
    for (int i = 0; i < 400; ++i) {
        lines.push_back("Materiál " + std::to_string(i));
        lines.push_back(std::to_string(1000 + i));
    }
    std::vector<Material> m;
    EXPECT_TRUE(NactiMat(soubor("Material.txt", lines), m).ok);
    ASSERT_EQ(m.size(), 400u);
    EXPECT_EQ(m[399].hustota, 1399);
}

// One broken material file: popis names the case in failure output, and zustane lists the names
// still expected in the list after the error.
struct VadnyMaterial {
    const char* popis;
    std::vector<std::string> lines;
    std::vector<std::string> zustane;
};

class MaterialErrors : public DataFilesTest, public ::testing::WithParamInterface<VadnyMaterial> {};

// The message is the same for each kind of fault, so a caller cannot tell a malformed file from a
// missing one by it. Pairs read before the fault stay in the list.
TEST_P(MaterialErrors, ReportTheFileAndKeepWhatWasRead) {
    const auto& c = GetParam();
    std::vector<Material> m;
    auto r = NactiMat(soubor("Material.txt", c.lines), m);
    EXPECT_FALSE(r.ok) << c.popis;
    EXPECT_EQ(r.zprava, "Chybí soubor Material.txt");
    EXPECT_EQ(nazvy(m), c.zustane) << c.popis;
}

// Reading stops at the first bad density: in the first row "Měď" is well formed but comes after
// "2700,5", so only "Ocel" remains. Densities must be whole numbers, so even "7860.0" fails. A
// blank last line counts as a name whose density is missing.
INSTANTIATE_TEST_SUITE_P(Cases, MaterialErrors, ::testing::Values(
    VadnyMaterial{"density with a fraction", {"Ocel", "7860", "Hliník", "2700,5", "Měď", "8930"}, {"Ocel"}},
    VadnyMaterial{"density with a point", {"Ocel", "7860.0"}, {}},
    VadnyMaterial{"text as density", {"Ocel", "7860", "Mosaz", "osm"}, {"Ocel"}},
    VadnyMaterial{"empty density line", {"Ocel", ""}, {}},
    VadnyMaterial{"file ends after a name", {"Ocel", "7860", "Zinek"}, {"Ocel"}},
    VadnyMaterial{"blank line at the end", {"Ocel", "7860", ""}, {"Ocel"}}));

TEST_F(DataFilesTest, MissingMaterialFileGivesAnEmptyList) {
    // Starts with an old entry to show that the list is emptied even when the file cannot be read.
    std::vector<Material> m{{"stará", 1}};
    auto r = NactiMat((dir / "Material.txt").string(), m);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.zprava, "Chybí soubor Material.txt");
    EXPECT_TRUE(m.empty());
}

// No lines means no pairs, which is a valid, empty list, unlike a missing file.
TEST_F(DataFilesTest, EmptyMaterialFileIsNoError) {
    std::vector<Material> m;
    EXPECT_TRUE(NactiMat(bajty("Material.txt", ""), m).ok);
    EXPECT_TRUE(m.empty());
}

TEST_F(DataFilesTest, SectionIsReadAndTheKeyOverwritten) {
    const auto p = soubor("Profily.txt", {"; komentář", "", "CSN 42 5550", "I 80", "758", "I 100", "1060,5",
                                          "*****", "CSN 42 5570", "U 80", "1100", "*****"});
    // The key is passed by reference and holds the last line read afterwards, the terminator. A
    // caller that wants the same section again must set it anew.
    std::string klic = "CSN 42 5550";
    std::vector<Velikost> v;
    auto r = NactiSeznam(p, klic, v);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(klic, "*****");
    // "U 80" follows the terminator and belongs to the next section, so it must not appear.
    EXPECT_EQ(oznaceni(v), (std::vector<std::string>{"I 80", "I 100"}));
    EXPECT_DOUBLE_EQ(v[0].plocha, 758);
    EXPECT_DOUBLE_EQ(v[1].plocha, 1060.5);
}

// The key is matched as the user's file spells it: in code page 1250 on
// disk, with lines of undefined bytes and near misses before it.
TEST_F(DataFilesTest, KeyWithCzechLettersIsFoundAmongNearMisses) {
    // Byte 0x81 has no character in code page 1250, and such lines must neither stop the search
    // nor match. The near misses are the key without its accent and the key one letter short; the
    // latter has a complete section of its own, so a loose match would return "X" with area 1.
    const auto p = bajty("Profily.txt", "Vlastni profily\r\n\x81\x81\x81\r\nVlastn\xed profil\r\nX\r\n1\r\n*****\r\n"
                                        "Vlastn\xed profily\r\nTy\xe8 A\r\n2\r\n*****\r\n\x81\r\n");
    std::string klic = "Vlastní profily";
    std::vector<Velikost> v;
    EXPECT_TRUE(NactiSeznam(p, klic, v).ok);
    EXPECT_EQ(oznaceni(v), (std::vector<std::string>{"Tyč A"}));
    EXPECT_DOUBLE_EQ(v.at(0).plocha, 2);
}

// A key that is itself the terminator opens the section after that line,
// as every other key does.
TEST_F(DataFilesTest, TerminatorAsKeyReadsTheSizesAfterIt) {
    // "I 80" stands before the first terminator and is passed over during the search.
    const auto p = soubor("Profily.txt", {"CSN 42 5550", "I 80", "758", "*****", "U 80", "1100", "*****"});
    std::string klic = "*****";
    std::vector<Velikost> v;
    EXPECT_TRUE(NactiSeznam(p, klic, v).ok);
    EXPECT_EQ(oznaceni(v), (std::vector<std::string>{"U 80"}));
}

// One readable profile file with the entries expected for the key "Uzivatel"; ocekavane and plochy
// run in parallel, one area per designation.
struct Sekce {
    const char* popis;
    std::vector<std::string> lines;
    std::vector<std::string> ocekavane;
    std::vector<double> plochy;
};

class SectionCases : public DataFilesTest, public ::testing::WithParamInterface<Sekce> {};

TEST_P(SectionCases, GiveTheEntries) {
    const auto& c = GetParam();
    std::string klic = "Uzivatel";
    std::vector<Velikost> v;
    auto r = NactiSeznam(soubor("Profily.txt", c.lines), klic, v);
    EXPECT_TRUE(r.ok) << c.popis;
    EXPECT_EQ(oznaceni(v), c.ocekavane) << c.popis;
    // Stops the test on a length mismatch, since the loop below indexes both lists together.
    ASSERT_EQ(v.size(), c.plochy.size());
    for (size_t i = 0; i < v.size(); ++i) EXPECT_DOUBLE_EQ(v[i].plocha, c.plochy[i]) << c.popis;
}

// A section that is absent or has no sizes is not an error: the result is ok and holds one entry,
// "Chybí data", with area 0. A caller therefore cannot detect it by an empty list. The key must
// equal the whole line, including case and blanks, so "Uzivatel je poslední" opens nothing, and of
// two equal keys the first wins.
INSTANTIATE_TEST_SUITE_P(Cases, SectionCases, ::testing::Values(
    Sekce{"another section's key only", {"CSN 42 5550", "I 80", "758", "*****"}, {"Chybí data"}, {0}},
    Sekce{"a section without sizes", {"Uzivatel", "*****"}, {"Chybí data"}, {0}},
    Sekce{"the same key twice", {"Uzivatel", "A", "1", "*****", "Uzivatel", "B", "2", "*****"}, {"A"}, {1}},
    Sekce{"text before the first key",
          {"Plochy v mm2", "Uzivatel je poslední", "", "Uzivatel", "Pás 50x8", "400", "*****"}, {"Pás 50x8"}, {400}},
    Sekce{"a key with a trailing blank is another key", {"Uzivatel ", "A", "1", "*****"}, {"Chybí data"}, {0}},
    Sekce{"a key in other case is another key", {"uzivatel", "A", "1", "*****"}, {"Chybí data"}, {0}},
    Sekce{"decimal comma, point, exponent and blanks",
          {"Uzivatel", "a", "12,5", "b", "12.25", "c", " 1e3 ", "d", "-3", "*****"}, {"a", "b", "c", "d"},
          {12.5, 12.25, 1000, -3}},
    Sekce{"a terminator after the section starts nothing",
          {"Uzivatel", "A", "1", "*****", "*****", "B", "2", "*****"}, {"A"}, {1}}));

// One broken section and the designations that must survive it.
struct VadnaSekce {
    const char* popis;
    std::vector<std::string> lines;
    std::vector<std::string> zustane;
};

class SectionErrors : public DataFilesTest, public ::testing::WithParamInterface<VadnaSekce> {};

// Entries are added as their areas are read, so those before the fault remain, and the placeholder
// used for a missing section does not appear.
TEST_P(SectionErrors, ReportTheFileAndKeepWhatWasRead) {
    const auto& c = GetParam();
    std::string klic = "Uzivatel";
    std::vector<Velikost> v;
    auto r = NactiSeznam(soubor("Profily.txt", c.lines), klic, v);
    EXPECT_FALSE(r.ok) << c.popis;
    EXPECT_EQ(r.zprava, "Chybí soubor Profily.txt");
    EXPECT_EQ(oznaceni(v), c.zustane) << c.popis;
}

// The terminator is required: in the first row both pairs are complete, yet the end of the file
// without "*****" is an error. A designation whose area cannot be read is dropped with it, as "B"
// is before "dva". "1e999" has the form of a number but exceeds the range of a double.
INSTANTIATE_TEST_SUITE_P(Cases, SectionErrors, ::testing::Values(
    VadnaSekce{"file ends inside the section", {"Uzivatel", "A", "1", "B", "2"}, {"A", "B"}},
    VadnaSekce{"file ends after the key", {"Uzivatel"}, {}},
    VadnaSekce{"file ends after a designation", {"Uzivatel", "A", "1", "B"}, {"A"}},
    VadnaSekce{"area that is no number", {"Uzivatel", "A", "1", "B", "dva", "*****"}, {"A"}},
    VadnaSekce{"area with two separators", {"Uzivatel", "A", "1,000.5", "*****"}, {}},
    VadnaSekce{"area with a unit", {"Uzivatel", "A", "758 mm2", "*****"}, {}},
    VadnaSekce{"empty area line", {"Uzivatel", "A", "", "*****"}, {}},
    VadnaSekce{"area out of range", {"Uzivatel", "A", "1e999", "*****"}, {}}));

TEST_F(DataFilesTest, MissingProfileFileGivesAnEmptyList) {
    std::string klic = "Uzivatel";
    // An old entry again, to show that it is cleared. Here the list ends up empty, whereas a
    // readable file without the key gives the "Chybí data" entry.
    std::vector<Velikost> v{{"stará", 1}};
    auto r = NactiSeznam((dir / "Profily.txt").string(), klic, v);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.zprava, "Chybí soubor Profily.txt");
    EXPECT_TRUE(v.empty());
}

// Size 299 has the area "299,5", so the last check covers both the count and the decimal comma far
// into the section.
TEST_F(DataFilesTest, SectionOfMoreThanTwoHundredFiftyFiveSizesIsReadWhole) {
    std::vector<std::string> lines{"Uzivatel"};
    for (int i = 0; i < 300; ++i) {
        lines.push_back("P " + std::to_string(i));
        lines.push_back(std::to_string(i) + ",5");
    }
    lines.push_back("*****");
    std::string klic = "Uzivatel";
    std::vector<Velikost> v;
    EXPECT_TRUE(NactiSeznam(soubor("Profily.txt", lines), klic, v).ok);
    ASSERT_EQ(v.size(), 300u);
    EXPECT_DOUBLE_EQ(v[299].plocha, 299.5);
}

// The raw bytes 0xE8 and 0xE1 must come back as "č" and "á" in UTF-8. No carriage return may stay
// on the lines, or the key and the terminator would not match.
TEST_F(DataFilesTest, CrLfAndCodePage1250OnDisk) {
    // "Chybí" in code page 1250 has 0xED for the i with acute
    const auto p = bajty("Profily.txt", "Uzivatel\r\nTy\xe8 \xe8tvercov\xe1\r\n1,5\r\n*****\r\n");
    std::string klic = "Uzivatel";
    std::vector<Velikost> v;
    EXPECT_TRUE(NactiSeznam(p, klic, v).ok);
    EXPECT_EQ(oznaceni(v), (std::vector<std::string>{"Tyč čtvercová"}));
}

// A file cut by a failed copy or a full disk: the last line lacks its line end.
TEST_F(DataFilesTest, MaterialFileCutInItsLastLine) {
    // A last line counts only when its line end is there. The first case shows why: "2" is a valid
    // density by itself, and accepting it would list aluminium with 2 instead of 2700. A lone CR
    // does not complete the line either, while a lone LF does. In each cut case the earlier pair
    // is kept.
    const struct {
        const char* popis;
        const char* bytes;
        bool ok;
        std::vector<std::string> nazvy;
    } cases[] = {
        {"cut in the density", "Ocel\r\n7860\r\nHlin\xEDk\r\n2", false, {"Ocel"}},
        {"cut in the name", "Ocel\r\n7860\r\nHli", false, {"Ocel"}},
        {"cut in the line end", "Ocel\r\n7860\r\nHlin\xEDk\r\n2700\r", false, {"Ocel"}},
        {"whole", "Ocel\r\n7860\r\nHlin\xEDk\r\n2700\r\n", true, {"Ocel", "Hliník"}},
        {"whole, LF alone", "Ocel\n7860\n", true, {"Ocel"}},
    };
    for (const auto& c : cases) {
        std::vector<Material> m;
        auto r = NactiMat(bajty("Material.txt", c.bytes), m);
        EXPECT_EQ(r.ok, c.ok) << c.popis;
        if (!c.ok) {
            EXPECT_EQ(r.zprava, "Chybí soubor Material.txt") << c.popis;
        }
        EXPECT_EQ(nazvy(m), c.nazvy) << c.popis;
    }
}

// What a modern editor saves: UTF-8 with a byte-order mark.
TEST_F(DataFilesTest, FilesWithAByteOrderMarkReadAsUtf8) {
    // The mark switches decoding to UTF-8 for the whole file: C3 AD is "í" here, where code page
    // 1250 would give two characters. The mark must not become part of the first name.
    std::vector<Material> m;
    EXPECT_TRUE(NactiMat(bajty("Material.txt", "\xEF\xBB\xBFHlin\xC3\xADk\r\n2700\r\nM\xC4\x9B\xC4\x8F\r\n8930\r\n"), m).ok);
    EXPECT_EQ(nazvy(m), (std::vector<std::string>{"Hliník", "Měď"}));

    // the key on the first line still matches
    std::string klic = "Uzivatel";
    std::vector<Velikost> v;
    // If the three mark bytes stayed on the first line, it would differ from the key and the
    // result would be the "Chybí data" entry.
    EXPECT_TRUE(NactiSeznam(bajty("Profily.txt", "\xEF\xBB\xBFUzivatel\r\nTy\xC4\x8D\r\n1,5\r\n*****\r\n"), klic, v).ok);
    EXPECT_EQ(oznaceni(v), std::vector<std::string>{"Tyč"});
}
