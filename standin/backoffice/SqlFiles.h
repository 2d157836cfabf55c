#pragma once

// The SQL files beside this header, built into the binary by EmbedSqlFiles.cmake.

#include <string_view>
#include <vector>

struct TSqlFile {
    std::string_view Name;
    std::string_view Text;
};

/// Both in the order of their names.
std::vector<TSqlFile> BookFiles();
std::vector<TSqlFile> FunctionFiles();
