#include "platform/system/FileStream.h"

#include "platform/system/Environment.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

/// A lock of the open file, not of the process: closing the same file elsewhere leaves it alone.
bool SetLock(int handle, short type, TByteRange range) {
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = range.Offset;
    lock.l_len = range.Length;
    return fcntl(handle, F_OFD_SETLK, &lock) == 0;
}

} // namespace

TFileStream::TFileStream(std::string_view path, TFileAccess access, TFileShare share)
    : FAccess(access) {
    const int mode = access == TFileAccess::ReadOnly ? O_RDONLY : O_RDWR;
    FHandle = open(ResolvePath(path).c_str(), mode | O_CLOEXEC | O_NONBLOCK);
    if (FHandle < 0)
        throw Exception(Concat("无法打开文件", path, "：", std::strerror(errno)));
    const int claim = share == TFileShare::Exclusive ? LOCK_EX : LOCK_SH;
    if (flock(FHandle, claim | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(FHandle);
        throw Exception(Concat("无法打开文件", path, "：文件正被其他程序使用"));
    }
}

TFileStream::~TFileStream() {
    close(FHandle);
}

std::string TFileStream::Read(TByteRange range) const {
    std::string bytes(range.Length, '\0');
    std::size_t count = 0;
    while (count < bytes.size()) {
        const auto got = pread(FHandle, &bytes[count], bytes.size() - count, range.Offset + count);
        if (got > 0)
            count += got;
        else if (got == 0 || errno != EINTR)
            break;
    }
    bytes.resize(count);
    return bytes;
}

bool TFileStream::TryLock(TByteRange range) {
    // The system grants a file that is only read no more than a lock against writers.
    return SetLock(FHandle, FAccess == TFileAccess::ReadOnly ? F_RDLCK : F_WRLCK, range);
}

void TFileStream::Unlock(TByteRange range) {
    SetLock(FHandle, F_UNLCK, range);
}
