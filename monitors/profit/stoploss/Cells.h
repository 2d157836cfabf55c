#pragma once

#include <functional>
#include <string>
#include <string_view>

/// The texts of one grid row, by field; empty for a field that the grid does not have.
using TCells = std::function<std::string(std::string_view field)>;
