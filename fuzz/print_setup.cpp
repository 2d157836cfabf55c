// A grid's print set-up as the host's ini file keeps it, read back when the window opens. The
// input is the whole file.

#include "fuzz/Desk.h"

#include <fstream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TfrmFuzz form;
    static const std::string path = Desk().ScratchFile("KvGear.ini");
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(Bytes(data, size).data(), size);
    form.Grid.LoadSetUpToIni("frmFuzz", path);
    form.Grid.SaveSetUpToIni("frmFuzz", path);
    return 0;
}
