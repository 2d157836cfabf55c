#pragma once

#include <string>
#include <string_view>

// The first value when the flag is set, else the second. Unlike "?:" they evaluate both.

inline std::string IfThenStr(bool flag, std::string_view then, std::string_view otherwise) {
    return std::string(flag ? then : otherwise);
}

constexpr double IfThenFloat(bool flag, double then, double otherwise) {
    return flag ? then : otherwise;
}

constexpr int IfThenInt(bool flag, int then, int otherwise) {
    return flag ? then : otherwise;
}
