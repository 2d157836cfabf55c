#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// Every failure that a window reports to the operator; the message is UTF-8.
class Exception : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using TStringList = std::vector<std::string>;

/// The text without blanks and control characters at either end.
std::string_view TrimView(std::string_view text);
std::string Trim(std::string_view text);

/// Letter case is that of ASCII; other characters stay as they are.
std::string UpperCase(std::string_view text);
std::string LowerCase(std::string_view text);
bool SameText(std::string_view a, std::string_view b);

bool Contains(std::string_view text, std::string_view part);

/// Every occurrence, from the left and without overlap; an empty pattern changes nothing.
std::string ReplaceAll(std::string_view text, std::string_view pattern,
                       std::string_view replacement);

/// Every piece between separators, empty ones too: "1,2," gives "1", "2" and "".
TStringList Split(std::string_view text, char separator);
std::string Join(const TStringList& pieces, std::string_view separator);

/// The pieces one after the other: `Concat("帐号", name, "出错：")`.
template <class... Pieces>
std::string Concat(const Pieces&... pieces) {
    std::string text;
    ((text += pieces), ...);
    return text;
}
