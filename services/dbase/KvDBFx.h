#pragma once

#include "platform/system/FileStream.h"

#include <chrono>
#include <memory>

class TKvDBFx;

/// A column of a dBase table. It reads the table's current record, and lives until that is closed.
class TDbfField {
public:
    const std::string& Name() const { return FName; }
    /// The type letter: 'C' text, 'N' and 'F' numbers, 'D' dates, 'M' memos and others.
    char Type() const { return FType; }

    /// The raw bytes. All three raise when the field reaches past the end of the record.
    std::string_view GetData() const;
    /// Without trailing blanks; a number (type N or F) also without the blanks that pad it in
    /// front.
    std::string AsString() const;

private:
    friend class TKvDBFx;
    TDbfField(const TKvDBFx& table, std::string name, char type, std::size_t offset,
              std::size_t length)
        : FTable(&table), FName(std::move(name)), FType(type), FOffset(offset), FLength(length) {}

    const TKvDBFx* FTable;
    std::string FName;
    char FType;
    std::size_t FOffset;
    std::size_t FLength;
};

/// What is locked during a read.
enum class TDbfLockMode {
    Table,  ///< the range above the data in which dBase programs take their locks
    Record, ///< the record's own place in that range
    File,
    None,
};

/// Reads a dBase table that other programs may be writing. Deleted records are read like others,
/// and say so.
class TKvDBFx {
public:
    TKvDBFx() = default;
    TKvDBFx(const TKvDBFx&) = delete;
    TKvDBFx& operator=(const TKvDBFx&) = delete;

    void SetFileName(std::string_view fileName);
    /// Goes to the first record. A failure leaves the table closed.
    void Open();
    void Close();
    bool IsOpen() const { return FStream != nullptr; }

    void First();
    void Next() { GoToRecord(FRecordNo + 1); }
    /// Records count from 1. Behind the last one every field is blank.
    void GoToRecord(std::int64_t recordNo);

    bool Bof() const { return FBof; }
    bool Eof() const { return FEof; }
    std::int64_t RecordNo() const { return FRecordNo; }
    std::int64_t RecordCount() const { return FRecordCount; }
    /// Whether the current record is marked deleted.
    bool Deleted() const;

    const std::vector<TDbfField>& Fields() const { return FFields; }
    /// The name ignores case.
    const TDbfField& FieldByName(std::string_view name) const;

    // Settings, to be changed while the table is closed.
    TFileAccess Access = TFileAccess::ReadWrite;
    TFileShare Share = TFileShare::Shared;
    TDbfLockMode LockMode = TDbfLockMode::Table;
    std::chrono::milliseconds LockTimeout{4000};
    /// Moving between records takes no locks.
    bool NoLockNavigation = false;

private:
    friend class TDbfField;

    void RequireOpen() const;
    [[noreturn]] void Fail(std::string_view what) const;

    TByteRange PlaceOf(std::int64_t recordNo) const;
    TByteRange LockRecord(std::int64_t recordNo);
    std::string Read(std::int64_t recordNo, bool locked);
    std::string ReadHeader(bool locked);
    void ReadFields();
    void RefreshRecordCount();
    void ReadRecord(std::int64_t recordNo);

    std::string FFileName;
    std::unique_ptr<TFileStream> FStream;
    std::size_t FHeaderLength = 0;
    std::size_t FRecordLength = 0;
    std::int64_t FRecordCount = 0;
    std::vector<TDbfField> FFields;
    std::string FRecord;
    std::int64_t FRecordNo = 0;
    bool FBof = true;
    bool FEof = true;
};
