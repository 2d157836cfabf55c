/*
 * Works on text byte by byte and gives only ASCII letters a case, so multi-byte UTF-8 characters
 * pass through the case functions unchanged. Searching and splitting narrow a view of the caller's
 * bytes and copy only what they return. TrimView copies nothing, so its result lives no longer
 * than those bytes.
 */
#include "platform/system/Text.h"

#include <algorithm>

namespace {

bool IsBlank(char c) {
    // Without the cast, a signed char would make the bytes of UTF-8 characters negative, and
    // trimming would eat them.
    return static_cast<unsigned char>(c) <= ' ';
}
char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

std::string_view TrimView(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string Trim(std::string_view text) {
    return std::string(TrimView(text));
}

std::string UpperCase(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Upper);
    return result;
}

std::string LowerCase(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Lower);
    return result;
}

bool SameText(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

std::string ReplaceAll(std::string_view text, std::string_view pattern,
                       std::string_view replacement) {
    std::string result;
    // An empty pattern would be found at 0 for ever. Replaced text is not searched again: "aaa"
    // with "aa" turned into "a" gives "aa".
    for (std::size_t at; !pattern.empty() && (at = text.find(pattern)) != text.npos;) {
        result.append(text, 0, at).append(replacement);
        text.remove_prefix(at + pattern.size());
    }
    result += text;
    return result;
}

TStringList Split(std::string_view text, char separator) {
    TStringList pieces;
    for (std::size_t at; (at = text.find(separator)) != text.npos; text.remove_prefix(at + 1))
        pieces.emplace_back(text.substr(0, at));
    // Empty text still gives one empty piece, so the result always has a last element.
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(const TStringList& pieces, std::string_view separator) {
    std::string text;
    for (const std::string& piece : pieces) {
        // Compared by address, since a later piece may equal the first.
        if (&piece != &pieces.front())
            text += separator;
        text += piece;
    }
    return text;
}
