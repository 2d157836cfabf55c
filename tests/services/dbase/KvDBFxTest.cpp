/*
 * Reads a small DBF table through TKvDBFx and checks navigation, field texts, state errors,
 * damaged files and locking against other programs. The fixture writes a fresh copy of the table
 * to a scratch file for each test, but leaves it closed. Tests open it as it is, or pass changed
 * bytes to Open, which closes the table, rewrites the file and opens it again. Walk then reads all
 * records as text for comparison with Records. TOtherProgram supplies the competing locks from a
 * second process.
 */
#include "services/dbase/KvDBFx.h"

#include "tests/support/Failure.h"
#include "tests/support/Files.h"
#include "tests/support/UiTest.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The fixture: four fields and three records, the second of them deleted.
constexpr std::size_t HeaderLength = 32 + 4 * 32 + 1;
// One byte for the deletion mark and then the widths of the four fields, 35 bytes in all.
constexpr std::size_t RecordLength = 1 + 6 + 12 + 8 + 8;
// Lies far behind the end of the file; a lock may cover bytes that do not exist, so it keeps
// nobody from the data itself.
constexpr off_t LockArea = 0x40000000;

/// Another process, which holds a lock on one byte of a file for as long as the object lives.
class TOtherProgram {
public:
    // Returns only after the child has reported on its lock, so a test can count on the lock from
    // its next line on.
    TOtherProgram(const std::string& path, off_t offset) {
        int ends[2];
        EXPECT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
        // A second process is needed because locks of this kind belong to a process and never
        // block their own holder.
        FProcess = fork();
        char locked = 0;
        if (FProcess == 0) {
            // Were this end left open in the child, its read below would never see the parent
            // close the line.
            close(ends[0]);
            const int file = open(path.c_str(), O_RDWR);
            locked = lseek(file, offset, SEEK_SET) == offset && lockf(file, F_TLOCK, 1) == 0;
            // The read ends when the parent closes its end, and the lock goes with the process.
            // _exit leaves the test objects and buffers inherited from the parent alone.
            _exit(write(ends[1], &locked, 1) + read(ends[1], &locked, 1));
        }
        close(ends[1]);
        FLine = ends[0];
        EXPECT_TRUE(read(FLine, &locked, 1) == 1 && locked);
    }

    ~TOtherProgram() {
        // Closing the line lets the child finish; waiting for it makes sure that the lock is gone
        // when the destructor returns.
        close(FLine);
        waitpid(FProcess, nullptr, 0);
    }

private:
    pid_t FProcess;
    int FLine;
};

class DbfReader : public UiTest {
protected:
    DbfReader() {
        WriteBytes(Path, Whole);
        Table.SetFileName(Path);
    }

    void Open(const std::string& bytes) {
        Table.Close();
        WriteBytes(Path, bytes);
        Table.Open();
    }

    // Numbers in a DBF header have their low byte first. The places used are 4 for the record
    // count, 8 for the header length and 10 for the record length.
    std::string Patched(std::size_t at, std::uint16_t number) const {
        return std::string(Whole).replace(at, 2, {char(number), char(number >> 8)});
    }

    // Leaves the table behind its last record. The semicolon joins the values because one of them
    // contains "|".
    TStringList Walk() {
        TStringList records;
        for (Table.First(); !Table.Eof(); Table.Next()) {
            TStringList values;
            for (const TDbfField& field : Table.Fields())
                values.push_back(field.AsString());
            records.push_back(Join(values, ";"));
        }
        return records;
    }

    const std::string Whole = ReadBytes(FIXTURE_DIR "/holdings.dbf");
    const std::string Path = ScratchFile("holdings.dbf");
    // The second record is marked as deleted, yet a walk still returns it.
    const TStringList Records = {"000300;東方億元;1200;10.500", "600001;已删除;-5;0.000",
                                 "600002;甲|乙;0;2.675"};
    TKvDBFx Table;
};

} // namespace

TEST_F(DbfReader, ReadsTheTableOfAnotherWriter) {
    Table.Open();
    const TDbfField& amount = Table.FieldByName("aMount");
    EXPECT_EQ(amount.AsString(), "1200");
    EXPECT_EQ(Walk(), Records);
    // The field reference is still valid after the walk, but behind the last record there is no
    // value to give.
    EXPECT_EQ(amount.AsString(), "");
    EXPECT_FALSE(Table.Bof());
    EXPECT_FALSE(Table.Deleted()) << "behind the last record";
    std::vector<bool> deleted;
    for (Table.First(); !Table.Eof(); Table.Next())
        deleted.push_back(Table.Deleted());
    EXPECT_THAT(deleted, testing::ElementsAre(false, true, false));
    EXPECT_EQ(std::string(1, Table.FieldByName("price").Type()) + amount.Type() +
                  Table.FieldByName("code").Type(),
              "NNC");

    // A number before the first record leads to the first one and sets Bof, while its values stay
    // readable.
    Table.GoToRecord(-1);
    EXPECT_TRUE(Table.Bof() && !Table.Eof());
    EXPECT_EQ(amount.AsString(), "1200");
}

TEST_F(DbfReader, OnlyANumberLosesTheBlanksInFrontOfIt) {
    // The third field, "amount", holds "    1200" in the first record; its type is byte 11 of its
    // descriptor.
    constexpr std::size_t AmountType = 32 + 2 * 32 + 11;
    const std::pair<char, const char*> cases[] = {{'N', "1200"}, {'F', "1200"}, {'C', "    1200"}};
    for (const auto& [type, text] : cases) {
        Open(std::string(Whole).replace(AmountType, 1, 1, type));
        EXPECT_EQ(Table.FieldByName("amount").AsString(), text) << type;
    }
    // The code begins one byte behind the header, after the deletion mark. It is a character
    // field, so its blanks stay.
    Open(std::string(Whole).replace(HeaderLength + 1, 6, "  0300"));
    EXPECT_EQ(Table.FieldByName("code").AsString(), "  0300");
}

TEST_F(DbfReader, RefusesWhatItsStateDoesNotAllow) {
    EXPECT_EQ(FailureOf([&] { Table.Next(); }), "文件尚未打开");
    Table.Open();
    EXPECT_EQ(FailureOf([&] { Table.SetFileName("other"); }), "文件已经打开");
    EXPECT_EQ(FailureOf([&] { Table.FieldByName("x"); }), Path + "找不到字段x");

    TKvDBFx second;
    // The first path is still open in Table, so exclusive use is refused; the missing file must
    // give the same kind of message.
    second.Share = TFileShare::Exclusive;
    for (const std::string& path : {Path, ScratchFile("missing.dbf")}) {
        second.SetFileName(path);
        EXPECT_THAT(FailureOf([&] { second.Open(); }), StartsWith("无法打开文件" + path));
    }
}

TEST_F(DbfReader, SeesRecordsAppendedToAnEmptyTable) {
    // A record count of zero and a cut right behind the header leave a table without records.
    Open(Patched(4, 0).substr(0, HeaderLength));
    Table.First();
    EXPECT_TRUE(Table.Bof() && Table.Eof());
    // The file grows while the table is open, so the walk must notice the new record count without
    // a reopening.
    WriteBytes(Path, Whole);
    EXPECT_EQ(Walk(), Records);
}

TEST_F(DbfReader, OpensATableWhoseHeaderRunsOn) {
    // Records start where the header length says, here at byte 424 or 9161, and not right behind
    // the last field descriptor.
    for (const std::size_t more : {263, 9000}) {
        Open(Patched(8, HeaderLength + more).insert(HeaderLength, more, 'x'));
        EXPECT_EQ(Walk(), Records);
    }
}

TEST_F(DbfReader, NamesTheDamageAndStaysClosed) {
    // The cuts fall one byte short of the fixed 32-byte header, inside the third field descriptor,
    // and inside the first record. The last one fails already in Open, which therefore reads
    // record 1.
    const std::pair<std::string, const char*> cases[] = {
        {Whole.substr(0, 31), "不是有效的DBF文件"},
        {Patched(10, 0), "不是有效的DBF文件"},
        {Patched(8, 32), "的字段个数无效"},
        {Patched(8, 0), "的字段个数无效"},
        {Patched(8, 32 * 256).substr(0, 100), "的字段个数无效"},
        {Whole.substr(0, 100), "的字段个数错误"},
        {Whole.substr(0, HeaderLength + 5), "记录号超出范围(1)"},
    };
    for (const auto& damage : cases) {
        EXPECT_EQ(FailureOf([&] { Open(damage.first); }), Path + damage.second);
        EXPECT_FALSE(Table.IsOpen());
    }
}

TEST_F(DbfReader, GivesNoPartOfABrokenRecord) {
    Open(Whole.substr(0, HeaderLength + RecordLength + 10));
    EXPECT_EQ(FailureOf([&] { Table.Next(); }), Path + "记录号超出范围(2)");
    // The failed step leaves the first record in place and readable.
    EXPECT_EQ(Table.FieldByName("code").AsString(), "000300");

    // With the record one byte shorter, the last field, price, no longer fits and raises, while
    // the fields before it still read.
    Open(Patched(10, RecordLength - 1));
    EXPECT_EQ(Table.FieldByName("amount").AsString(), "1200");
    EXPECT_THROW(Table.FieldByName("price").AsString(), Exception);
}

TEST_F(DbfReader, SurvivesEveryCutAndEverySpoiledByte) {
    const auto read = [&](const std::string& bytes) {
        Open(bytes);
        Walk();
    };
    for (std::size_t at = 0; at < HeaderLength + 3 * RecordLength; ++at) {
        // The header still promises three records, so any cut before the end of the third must
        // raise.
        EXPECT_THROW(read(Whole.substr(0, at)), Exception) << at;
        // A spoiled byte may go unnoticed, for instance inside a value, so only survival is
        // checked here.
        for (const char byte : {'\0', '\xFF'})
            FailureOf([&] { read(std::string(Whole).replace(at, 1, 1, byte)); });
    }
}

TEST_F(DbfReader, WaitsForAnotherProgramsLockUntilTheTimeout) {
    std::optional<TOtherProgram> other(std::in_place, Path, LockArea + 5);
    EXPECT_EQ(FailureOf([&] { Table.Open(); }), Path + "加锁失败");
    EXPECT_EQ(Time.Elapsed(), 4000ms);

    // The posted call runs while Open waits for the lock, so waiting has to process messages;
    // otherwise the lock would stay until the timeout.
    Application().Post([&] { other.reset(); });
    Table.Open();
    other.emplace(Path, LockArea); // no lock is kept between reads
    EXPECT_EQ(FailureOf([&] { Table.Next(); }), Path + "加锁失败");
    Table.NoLockNavigation = true;
    EXPECT_EQ(Walk(), Records);
}

TEST_F(DbfReader, EachLockModeRespectsItsOwnRange) {
    // Each case gives a lock mode, the byte that the other program holds, and whether Next is
    // blocked by it. Next goes to record 2, which starts at 161 + 35 = 196: a lock on that place
    // blocks it, while one on record 3, at 231, does not.
    const struct {
        TDbfLockMode Mode;
        off_t Held;
        bool Blocked;
    } cases[] = {
        {TDbfLockMode::Table, 0, false},
        {TDbfLockMode::File, 0, true},
        {TDbfLockMode::Record, LockArea + HeaderLength + RecordLength, true},
        {TDbfLockMode::Record, LockArea + HeaderLength + 2 * RecordLength, false},
        {TDbfLockMode::None, LockArea, false},
    };
    for (const auto& lock : cases) {
        Table.LockMode = lock.Mode;
        Open(Whole);
        // Taken only after Open has read the first record, so Next is the call that meets the
        // lock.
        const TOtherProgram other(Path, lock.Held);
        EXPECT_EQ(FailureOf([&] { Table.Next(); }) == Path + "加锁失败", lock.Blocked) << lock.Held;
    }
}
