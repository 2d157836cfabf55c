#pragma once

#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <string>

inline std::string ReadBytes(const std::string& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

inline void WriteBytes(const std::string& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

/// While it lives no file can grow, as on a full disk, whoever runs the test: a write fails with
/// EFBIG. Folders can still be made, and files emptied.
class TFullDisk {
public:
    TFullDisk() : FFormerAction(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &FFormerLimit);
        rlimit none = FFormerLimit;
        none.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~TFullDisk() {
        setrlimit(RLIMIT_FSIZE, &FFormerLimit);
        std::signal(SIGXFSZ, FFormerAction);
    }
    TFullDisk(const TFullDisk&) = delete;
    TFullDisk& operator=(const TFullDisk&) = delete;

private:
    void (*FFormerAction)(int);
    rlimit FFormerLimit{};
};
