#pragma once

#include <map>
#include <string>

/// The files in a zip archive, such as an .xlsx workbook, by name and unpacked. Raises on an
/// archive that it cannot read.
std::map<std::string, std::string> ZipEntries(const std::string& archive);
