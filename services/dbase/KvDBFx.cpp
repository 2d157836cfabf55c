#include "services/dbase/KvDBFx.h"

#include "platform/forms/Application.h"
#include "platform/system/Clock.h"
#include "platform/system/Gbk.h"
#include "platform/system/Numbers.h"

#include <algorithm>

namespace {

/// The record number that stands for the header.
constexpr std::int64_t Header = 0;
constexpr std::size_t HeaderSize = 32;
constexpr TByteRange RecordCountBytes{4, 4};
constexpr TByteRange HeaderLengthBytes{8, 2};
constexpr TByteRange RecordLengthBytes{10, 2};

constexpr std::size_t DescriptorSize = 32;
constexpr std::size_t NameSize = 11;
constexpr std::size_t TypeAt = 11;
constexpr TByteRange FieldLengthBytes{16, 1};
constexpr char DescriptorTerminator = '\r';
constexpr char DeletedMark = '*';
constexpr std::size_t MaxFields = 254;

constexpr TByteRange LockArea{0x40000000, 0xC0000000};
constexpr TByteRange WholeFile{0, 0xFFFFFFFF};
constexpr std::chrono::milliseconds LockPause{10};

/// Numbers are little-endian.
std::uint32_t NumberAt(std::string_view bytes, TByteRange place) {
    std::uint32_t number = 0;
    for (std::size_t at = place.Offset + place.Length; at-- > place.Offset;)
        number = number << 8 | static_cast<unsigned char>(bytes[at]);
    return number;
}

std::string TextOf(std::string_view bytes) {
    return FromGbk(bytes.substr(0, bytes.find('\0')));
}

} // namespace

std::string_view TDbfField::GetData() const {
    if (FOffset + FLength > FTable->FRecord.size())
        FTable->Fail("的字段" + FName + "超出记录长度");
    return std::string_view(FTable->FRecord).substr(FOffset, FLength);
}

std::string TDbfField::AsString() const {
    std::string text = TextOf(GetData());
    text.erase(text.find_last_not_of(' ') + 1);
    // Numbers stand right-aligned in their field.
    if (FType == 'N' || FType == 'F')
        text.erase(0, text.find_first_not_of(' '));
    return text;
}

void TKvDBFx::SetFileName(std::string_view fileName) {
    if (IsOpen())
        throw Exception("文件已经打开");
    FFileName = fileName;
}

void TKvDBFx::Open() {
    if (IsOpen())
        return;
    FStream = std::make_unique<TFileStream>(FFileName, Access, Share);
    try {
        const std::string header = ReadHeader(true);
        FRecordCount = NumberAt(header, RecordCountBytes);
        FHeaderLength = NumberAt(header, HeaderLengthBytes);
        FRecordLength = NumberAt(header, RecordLengthBytes);
        ReadFields();
        if (FRecordLength == 0) // any count of such records would fit into the file
            Fail("不是有效的DBF文件");
        FRecord.assign(FRecordLength, ' ');
        if (FRecordCount > 0)
            GoToRecord(1);
    } catch (...) {
        Close();
        throw;
    }
}

void TKvDBFx::Close() {
    FStream.reset();
    FFields.clear();
    FRecord.clear();
    FRecordCount = FRecordNo = 0;
    FBof = FEof = true;
}

void TKvDBFx::First() {
    GoToRecord(1);
    FBof = true;
}

void TKvDBFx::GoToRecord(std::int64_t recordNo) {
    RequireOpen();
    if (FEof || recordNo > FRecordCount)
        RefreshRecordCount();

    const std::int64_t target = std::max<std::int64_t>(recordNo, 1);
    if (target <= FRecordCount) {
        ReadRecord(target);
    } else if (recordNo > 0) {
        FRecord.assign(FRecordLength, ' ');
        FRecordNo = recordNo;
    }
    FBof = recordNo <= 0 || FRecordCount == 0;
    FEof = target > FRecordCount;
}

bool TKvDBFx::Deleted() const {
    return !FEof && !FRecord.empty() && FRecord[0] == DeletedMark;
}

const TDbfField& TKvDBFx::FieldByName(std::string_view name) const {
    RequireOpen();
    for (const TDbfField& field : FFields)
        if (SameText(field.Name(), name))
            return field;
    Fail(Concat("找不到字段", name));
}

void TKvDBFx::RequireOpen() const {
    if (!IsOpen())
        throw Exception("文件尚未打开");
}

void TKvDBFx::Fail(std::string_view what) const {
    throw Exception(Concat(FFileName, what));
}

TByteRange TKvDBFx::PlaceOf(std::int64_t recordNo) const {
    if (recordNo == Header)
        return {0, HeaderSize};
    return {FHeaderLength + static_cast<std::uint64_t>(recordNo - 1) * FRecordLength,
            FRecordLength};
}

TByteRange TKvDBFx::LockRecord(std::int64_t recordNo) {
    TByteRange range = LockMode == TDbfLockMode::File ? WholeFile : LockArea;
    if (LockMode == TDbfLockMode::Record && recordNo != Header)
        range = {LockArea.Offset + PlaceOf(recordNo).Offset, FRecordLength};

    const auto start = Clock().Elapsed();
    while (!FStream->TryLock(range)) {
        if (Clock().Elapsed() - start >= LockTimeout)
            Fail("加锁失败");
        ProcessMessages();
        RequireOpen(); // a handler may have closed the table
        Clock().Sleep(LockPause);
    }
    return range;
}

std::string TKvDBFx::Read(std::int64_t recordNo, bool locked) {
    RequireOpen();
    if (!locked || LockMode == TDbfLockMode::None)
        return FStream->Read(PlaceOf(recordNo));
    const TByteRange lock = LockRecord(recordNo);
    std::string bytes = FStream->Read(PlaceOf(recordNo));
    FStream->Unlock(lock);
    return bytes;
}

std::string TKvDBFx::ReadHeader(bool locked) {
    std::string header = Read(Header, locked);
    if (header.size() < HeaderSize)
        Fail("不是有效的DBF文件");
    return header;
}

void TKvDBFx::ReadFields() {
    const std::size_t room = (std::max(FHeaderLength, HeaderSize) - HeaderSize) / DescriptorSize;
    const std::string descriptors = FStream->Read({HeaderSize, room * DescriptorSize});

    // Some programs let the header run on behind the terminator.
    std::size_t count = room;
    for (std::size_t at = 0; at < descriptors.size() && count == room; at += DescriptorSize)
        if (descriptors[at] == DescriptorTerminator)
            count = at / DescriptorSize;
    if (count == 0 || count > MaxFields)
        Fail("的字段个数无效");
    if (descriptors.size() < count * DescriptorSize)
        Fail("的字段个数错误");

    std::size_t offset = 1; // behind the deletion flag
    for (std::size_t index = 0; index < count; ++index) {
        const std::string descriptor = descriptors.substr(index * DescriptorSize, DescriptorSize);
        const std::size_t length = NumberAt(descriptor, FieldLengthBytes);
        FFields.push_back(TDbfField(*this, TextOf(descriptor.substr(0, NameSize)),
                                    descriptor[TypeAt], offset, length));
        offset += length;
    }
}

/// Makes the records visible that another program has appended.
void TKvDBFx::RefreshRecordCount() {
    try {
        FRecordCount = NumberAt(ReadHeader(!NoLockNavigation), RecordCountBytes);
    } catch (const Exception&) {
        // The records known so far are still good.
    }
}

void TKvDBFx::ReadRecord(std::int64_t recordNo) {
    std::string record = Read(recordNo, !NoLockNavigation);
    if (record.size() < FRecordLength)
        Fail("记录号超出范围(" + IntToStr(recordNo) + ")");
    FRecord = std::move(record);
    FRecordNo = recordNo;
}
