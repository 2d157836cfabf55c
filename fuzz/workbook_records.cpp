// An .xls workbook that another program wrote: its stream found in the compound file, and the
// number formats and formula results read from its records, as the reading child reads them.

#include "platform/system/private/CellFormats.h"
#include "platform/system/private/CompoundFile.h"
#include "platform/system/private/FormulaResults.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string records = WorkbookRecords({reinterpret_cast<const char*>(data), size});
    PercentCells(records);
    FormulaResults(records);
    return 0;
}
