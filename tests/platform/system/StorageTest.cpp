/*
 * Checks the places where settings and data are kept: a registry stored as files, ini files in
 * GBK, .xls worksheets and shared libraries. The fixture points the settings directory into a
 * temporary folder, so registry keys become files below settings/registry there. Tests write
 * through one object and read back by a differently spelled name, or compare the bytes and files
 * on disk. Failures are judged by the message that FailureOf returns.
 */
#include "platform/system/Environment.h"
#include "platform/system/Gbk.h"
#include "platform/system/IniFile.h"
#include "platform/system/Library.h"
#include "platform/system/Registry.h"
#include "platform/system/Workbook.h"
#include "tests/support/Desk.h"
#include "tests/support/Failure.h"
#include "tests/support/Files.h"

#include <gmock/gmock.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <random>

namespace fs = std::filesystem;
using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

// Each text strains a file format in its own way: nothing at all, outer blanks, line breaks around
// a section header, a comment sign, quotes, a trailing backslash, an equals sign, a character that
// GBK lacks, and a control character. The tests use them as names as well as values. The literal
// with \x10 is split because the hex escape would otherwise take in the digits 41.
const TStringList AwkwardTexts = {"",
                                  " a ",
                                  "1\r\n[b]\nc=2",
                                  "; no comment",
                                  "\"q\"",
                                  "C:\\new\\",
                                  "東|億=",
                                  "😀 甲",
                                  "\x10"
                                  "41\t",
                                  "'"};

class Storage : public testing::Test {
protected:
    Storage() { SetSettingsDirectory(Folder + "settings"); }
    // The body runs before the members are destroyed, so the setting no longer names the temporary
    // folder when Temporary goes.
    ~Storage() override { SetSettingsDirectory(""); }

    // Must stay in front of Folder, which is initialised from its path.
    TTemporaryFolder Temporary;
    const std::string Folder = Temporary.Path;
};

} // namespace

TEST_F(Storage, RegistryNamesIgnoreCaseAndKeysAreErasedWhole) {
    const TRegistryKey key("Root\\Grid\\");
    EXPECT_FALSE(key.Exists());
    key.SubKey("Columns").WriteInteger("Width", -3);
    // A value may bear the same name as a subkey; neither may overwrite the other.
    key.WriteString("Columns", "text");
    // Shares its first letters with Root\Grid, so an erase that went by prefix would take it
    // along.
    TRegistryKey("Root\\Grid2").Create();

    EXPECT_EQ(TRegistryKey("\\ROOT\\grid\\columns").ReadInteger("WIDTH"), -3);
    // The value holds text and no integer, so the default is returned.
    EXPECT_EQ(key.ReadInteger("columns", 7), 7);
    EXPECT_TRUE(key.Erase());
    EXPECT_EQ(key.SubKey("Columns").ReadString("Width", "gone"), "gone");
    EXPECT_TRUE(TRegistryKey("Root\\Grid2").Exists());
}

TEST_F(Storage, RegistryTakesAnyNameAndValueAndStaysInItsFolder) {
    // The name holds slashes, a part longer than the 255 bytes that common file systems allow, and
    // steps upwards. None of this may reach the file system as it stands.
    const TRegistryKey key("/opt/" + std::string(300, 'x') + "/KvGear.ini\\..\\..\\..");
    for (const std::string& text : AwkwardTexts)
        key.WriteString(text, text);
    for (const std::string& text : AwkwardTexts)
        EXPECT_EQ(key.ReadString(text, "missing"), text);

    // From settings/registry two steps up lead to Folder, so a key name taken as a path, with
    // either separator, would erase this file.
    WriteBytes(Folder + "outside", "");
    TRegistryKey("..\\..").Erase();
    TRegistryKey("../..").Erase();
    EXPECT_TRUE(FileExists(Folder + "outside"));
}

TEST_F(Storage, RegistryThatCannotBeWrittenSaysWhyAndKeepsWhatItHas) {
    const TRegistryKey key("Root");
    key.WriteInteger("n", 1);
    {
        // Lives only in this block, so the write inside fails with EFBIG and the accesses after it
        // work again.
        const TFullDisk full;
        EXPECT_THAT(FailureOf([&] { key.WriteInteger("n", 2); }),
                    AllOf(StartsWith("无法写入文件" + Folder + "settings/registry/root/n.value："),
                          EndsWith(std::strerror(EFBIG))));
    }
    EXPECT_EQ(key.ReadInteger("n"), 1);
    // A single entry shows that the failed write left no temporary or partial file beside n.value.
    EXPECT_EQ(std::distance(fs::directory_iterator(Folder + "settings/registry/root"), {}), 1);

    WriteBytes(Folder + "no folder", "");
    // A plain file now stands where a folder is needed, so nothing can be created below it. The
    // key was made earlier, yet its messages name the new place: the directory is looked up at
    // each access.
    SetSettingsDirectory(Folder + "no folder");
    for (const auto& write :
         {std::function([&] { key.Create(); }), std::function([&] { key.WriteInteger("n", 2); })})
        EXPECT_THAT(FailureOf(write), StartsWith("无法写入文件" + Folder + "no folder/registry/"));
    EXPECT_EQ(key.ReadInteger("n", 9), 9);
}

TEST_F(Storage, IniFileKeepsWhatTheHostHasInIt) {
    // In GBK the second byte of "乚" is "]".
    const std::string head =
        ToGbk("; 注释\r\n[乚Host]\r\n Path = \"C:\\new\" \r\nodd ") + "\xFF\r\n";
    // The head ends in a line with the byte 0xFF, which is no GBK, and the last line has no line
    // end. Lines that are not written to must come back byte for byte.
    WriteBytes(Folder + "kvgear.ini", head + "[Wave]\r\nA=1\r\n\r\n[Last]\r\nB=2");

    // The file on disk is named in lower case, so it has to be found whatever the case of the
    // name.
    const TIniFile ini(Folder + "KvGear.ini");
    EXPECT_EQ(ini.ReadString("乚host", "PATH"), "C:\\new");
    EXPECT_EQ(ini.ReadString("Wave", "B", "none"), "none");
    ini.WriteString("wave", "A", "5");
    // A new name goes behind the last entry of its section and before the blank line. A new
    // section goes to the end of the file, once B=2 has got its line end.
    ini.WriteString("wave", "641", "警");
    ini.WriteString("New", "C", "3");
    EXPECT_EQ(ReadBytes(Folder + "kvgear.ini"),
              head + ToGbk("[Wave]\r\nA=5\r\n641=警\r\n\r\n[Last]\r\nB=2\r\n[New]\r\nC=3\r\n"));
}

TEST_F(Storage, IniFileReadsBackAnyNameAndValue) {
    const TIniFile ini(Folder + "new.ini");
    for (const std::string& text : AwkwardTexts)
        ini.WriteString(text, text, text);
    for (const std::string& text : AwkwardTexts)
        EXPECT_EQ(ini.ReadString(text, text, "missing"), text);
    // One of the texts contains the line [b]; written without escaping, it would have opened a
    // section.
    EXPECT_FALSE(ini.SectionExists("b"));
}

TEST_F(Storage, IniFileReportsAFailedWrite) {
    EXPECT_THAT(FailureOf([&] { TIniFile(Folder + "missing/a.ini").WriteString("a", "b", "1"); }),
                HasSubstr("a.ini"));
}

TEST_F(Storage, WorksheetGivesItsCellsAsTexts) {
    const TWorksheet sheet(FIXTURE_DIR "/cells.xls");
    TStringList rows;
    for (int row = 1; row <= sheet.RowCount(); ++row)
        rows.push_back(Join({sheet.Cell(row, 1), sheet.Cell(row, 2), sheet.Cell(row, 3)}, "|"));
    EXPECT_THAT(rows, testing::ElementsAre("类型|代码|比例", "1|000300|0.075", "-2||1234567.891",
                                           "7.5||3000000000"));
    // Cells outside the sheet read as empty and do not raise, and neither do row 0 and column 0,
    // although counting starts at 1.
    EXPECT_EQ(sheet.Cell(0, 0) + sheet.Cell(1, 4) + sheet.Cell(5, 1), "");
}

TEST_F(Storage, AWorkbookGivesPercentagesAsItShowsThem) {
    // Written by an office suite: 0.125 in a percent format, "12.5%" typed, a formula in a
    // percent format, and a figure and a code that are no percentages.
    const TWorksheet sheet(FIXTURE_DIR "/stop-loss-percent.xls");
    EXPECT_EQ(Join({sheet.Cell(2, 11), sheet.Cell(2, 12), sheet.Cell(2, 14), sheet.Cell(3, 10),
                    sheet.Cell(2, 8), sheet.Cell(2, 7)},
                   "|"),
              "12.5%|12.5%|25%|7.25%|8.5|009201");
    // 400 rows whose records lie in the file's sectors in reverse order.
    const TWorksheet scattered(FIXTURE_DIR "/stop-loss-scattered.xls");
    EXPECT_EQ(Join({scattered.Cell(2, 11), scattered.Cell(2, 12), scattered.Cell(401, 14),
                    scattered.Cell(401, 10), scattered.Cell(401, 7)},
                   "|"),
              "12.5%|6%|14%|7.25|600399");
    // Column letters count without a zero: 26 is Z, 27 is AA, and 256 is 9 * 26 + 22, hence IV.
    EXPECT_EQ(Join({CellName(3, 11), CellName(1, 26), CellName(7, 27), CellName(2, 256)}, " "),
              "K3 Z1 AA7 IV2");
}

TEST_F(Storage, ALongSheetIsReadAsShownToItsLastRow) {
    // Written by an office suite: past some 64 KB the file's allocation table stands between the
    // sheet's records, so that the sheet does not lie in the file in one piece. Each row holds
    // 0.125 in a percent format and a plain 0.5; the last row also =0.0625*2 in a percent format
    // and =7*2.
    const TWorksheet sheet(FIXTURE_DIR "/percent-long.xls");
    ASSERT_EQ(sheet.RowCount(), 1202);
    // Misread cells are collected first, so a fault in reading gives one report with their names
    // instead of up to 1201 separate ones.
    TStringList misread;
    for (int row = 2; row <= sheet.RowCount(); ++row)
        if (sheet.Cell(row, 2) != "12.5%" || sheet.Cell(row, 3) != "0.5")
            misread.push_back(Concat(CellName(row, 2), "=", sheet.Cell(row, 2)));
    EXPECT_THAT(misread, testing::IsEmpty()) << misread.size() << " rows";
    EXPECT_EQ(sheet.Cell(1202, 4) + "|" + sheet.Cell(1202, 5), "12.5%|14");
}

TEST_F(Storage, DamagedWorkbooksRaiseAndNeverCrash) {
    const std::string path = Folder + "damaged.xls";
    const std::string whole = ReadBytes(FIXTURE_DIR "/cells.xls");
    // The braces matter: TWorksheet(path) as a statement would declare a variable named path and
    // open nothing.
    const auto open = [&] { TWorksheet{path}; };
    // The file does not exist yet, which must be told apart from a damaged one.
    EXPECT_THAT(FailureOf(open), HasSubstr("无法打开"));
    for (const std::string& bytes : {std::string(), std::string("a,b\n"), whole.substr(0, 1500)}) {
        WriteBytes(path, bytes);
        EXPECT_THAT(FailureOf(open), HasSubstr("已损坏"));
    }

    std::mt19937 random(1);
    for (int round = 0; round < 40; ++round) {
        std::string bytes = whole;
        // Spoils up to eight bytes among the first 2400, so the fixture must be at least that
        // long.
        for (int hit = 0; hit < 8; ++hit)
            bytes[random() % 2400] = random();
        WriteBytes(path, bytes);
        // A spoiled file may still open, so the result is not looked at; the round only has to end
        // without a crash. The fixed seed makes a failing round repeatable.
        FailureOf(open);
    }
}

TEST_F(Storage, LibraryGivesItsExportsOrTheReasonWhyNot) {
    const TLibrary maths("libm.so.6");
    EXPECT_EQ(maths.Find<double(double)>("floor")(2.5), 2);
    // A missing export gives null instead of raising, so callers have to test the result.
    EXPECT_EQ(maths.Find<void()>("NoSuchExport"), nullptr);
    WriteBytes(Folder + "text.so", "no library");
    // The message has the lower-case name of the existing file, so it was found despite the
    // capitals and then refused as no library.
    EXPECT_THAT(FailureOf([&] { TLibrary(Folder + "TEXT.so"); }), HasSubstr("text.so"));
}
