#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The bytes of a stream of a compound file (the container of .xls workbooks), in their order
/// however its sectors lie in the file. Nothing when the file is none, is damaged, or has no
/// stream of that name.
std::optional<std::string> CompoundStream(std::string_view file, std::u16string_view name);

/// The records of an .xls workbook: its "Workbook" stream, or "Book" of older ones; the file itself
/// when neither can be read from it.
std::string WorkbookRecords(std::string_view file);
