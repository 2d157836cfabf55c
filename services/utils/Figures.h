#pragma once

// Figures as the grids show them, with thousands separators.

#include "platform/system/Text.h"

/// Two decimals, or three.
std::string FloatAsComma(double number, bool threeDecimals = false);
std::string FloatAsCommaPrec(int decimals, double number);
/// With as many decimals as the text has; what is no number gives "0".
std::string StrAsComma(std::string_view number);
/// The integer part.
std::string TruncAsComma(double number);

std::string RemoveCommas(std::string_view text);
/// The decimals that a typed figure needs: those after its point, less the zeros that end them.
int DecimalsOf(std::string_view figure);
/// A text that holds "%" loses the first one and its commas; any other stays as it is.
std::string RemovePercent(std::string_view text);
