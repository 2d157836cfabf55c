#pragma once

#include "platform/system/Text.h"

#include <cstdint>

struct TByteRange {
    std::uint64_t Offset;
    std::uint64_t Length;
};

enum class TFileAccess { ReadWrite, ReadOnly };
enum class TFileShare { Shared, Exclusive };

/// An existing file, read under the byte-range locks that other programs respect.
class TFileStream {
public:
    /// Raises with the system's reason when the file cannot be opened.
    TFileStream(std::string_view path, TFileAccess access, TFileShare share);
    ~TFileStream();
    TFileStream(const TFileStream&) = delete;
    TFileStream& operator=(const TFileStream&) = delete;

    /// Fewer bytes than asked for where the file ends.
    std::string Read(TByteRange range) const;

    /// False while somebody else holds a lock in the range. Never waits.
    bool TryLock(TByteRange range);
    void Unlock(TByteRange range);

private:
    int FHandle;
    TFileAccess FAccess;
};
