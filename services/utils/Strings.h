#pragma once

#include "platform/system/Text.h"

/// The text before or after the first such character; empty without one.
std::string StrBefore(std::string_view text, char character);
std::string StrAfter(std::string_view text, char character);

/// The zero character for an empty text.
char FirstChar(std::string_view text);

/// The text cut to the width, or with the fill (a blank when empty) put in front until it is at
/// least that wide. The width is in GBK bytes.
std::string PadLeft(std::string_view text, std::string_view fill, int width);

/// "0" for a blank text; any other stays as it is.
std::string EmptyToZero(std::string_view text);
