// A grid's layout as a window stored it when it closed, read back as the window opens again. The
// input holds the values of the grid's key: the first line the font size, the second the last
// fixed column, the third the version of the columns, and the rest the layout itself. The window's
// own columns are of version 2.

#include "framework/grid/GridLayout.h"
#include "fuzz/Desk.h"
#include "platform/system/Registry.h"
#include "services/HostContext.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TfrmFuzz form;
    std::string_view rest = Bytes(data, size);
    const auto line = [&rest] {
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        const std::string_view line = rest.substr(0, end);
        rest.remove_prefix(std::min(end + 1, rest.size()));
        return line;
    };

    const TRegistryKey key(RegistryRoot + GridKeyPath("frmFuzz", form.Grid, 0));
    key.Erase();
    key.WriteString("FontSize", line());
    key.WriteString("SplitCol", line());
    key.WriteString("ColumnsVersion", line());
    key.WriteString("Layout", rest);
    LoadGridLayout(form.Grid, "frmFuzz", 0, 2);
    SaveGridLayout(form.Grid, "frmFuzz", 0);
    return 0;
}
