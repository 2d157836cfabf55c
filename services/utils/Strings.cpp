#include "services/utils/Strings.h"

#include "platform/system/Gbk.h"

#include <algorithm>

std::string StrBefore(std::string_view text, char character) {
    const std::size_t at = text.find(character);
    return std::string(at == text.npos ? "" : text.substr(0, at));
}

std::string StrAfter(std::string_view text, char character) {
    const std::size_t at = text.find(character);
    return std::string(at == text.npos ? "" : text.substr(at + 1));
}

char FirstChar(std::string_view text) {
    return text.empty() ? '\0' : text.front();
}

std::string PadLeft(std::string_view text, std::string_view fill, int width) {
    const std::size_t wanted = std::max(width, 0);
    if (ToGbk(text).size() > wanted)
        return CutToGbkWidth(text, wanted);
    std::string padded(text);
    while (ToGbk(padded).size() < wanted)
        padded.insert(0, fill.empty() ? " " : fill);
    return padded;
}

std::string EmptyToZero(std::string_view text) {
    return std::string(TrimView(text).empty() ? "0" : text);
}
