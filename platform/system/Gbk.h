#pragma once

// Text is UTF-8 inside the program and GBK at its borders.

#include <optional>
#include <string>
#include <string_view>

/// A byte that begins no GBK character becomes U+FFFD and never takes the next byte with it.
std::string FromGbk(std::string_view gbk);
/// The same written at `out`, which has room for three bytes for each byte of GBK; gives the end.
char* FromGbkTo(char* out, std::string_view gbk);

/// Nothing when the text holds a character that GBK lacks.
std::optional<std::string> TryToGbk(std::string_view text);
/// A character that GBK lacks becomes "?".
std::string ToGbk(std::string_view text);

/// The longest start of the text that fits into so many GBK bytes, in whole characters.
std::string CutToGbkWidth(std::string_view text, std::size_t bytes);
