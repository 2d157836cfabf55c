// A reply packet from the server, read as the windows read one: by the cursor and by name.

#include "fuzz/Desk.h"
#include "services/server/Packetx.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        TUnpack packet(Bytes(data, size));
        for (int index = 0; index < packet.SectionCount(); ++index) {
            TUnpackSection& section = packet.GetSection(index);
            for (section.First(); !section.Eof(); section.Next())
                for (int column = 0; column < section.ColumnCount(); ++column) {
                    const TField field = section.FieldByName(section.ColumnName(column));
                    field.GetAsInteger();
                    field.GetAsFloat();
                }
        }
    } catch (const Exception&) {
        // A malformed packet raises, and the window shows why.
    }
    return 0;
}
