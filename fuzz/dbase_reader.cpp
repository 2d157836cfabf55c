// A dBase table that another program wrote, read record by record and field by field, as an
// import reads it.

#include "fuzz/Desk.h"
#include "services/dbase/KvDBFx.h"

#include <fstream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path = Desk().ScratchFile("table.dbf");
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(Bytes(data, size).data(), size);

    TKvDBFx table;
    table.Access = TFileAccess::ReadOnly;
    table.SetFileName(path);
    try {
        table.Open();
        const std::string& first = table.Fields().front().Name();
        for (table.First(); !table.Eof(); table.Next()) {
            table.FieldByName(first);
            for (const TDbfField& field : table.Fields())
                field.AsString();
        }
        table.GoToRecord(table.RecordCount() + 1);
        table.GoToRecord(-1);
    } catch (const Exception&) {
        // A damaged table raises, and the window shows why.
    }
    return 0;
}
