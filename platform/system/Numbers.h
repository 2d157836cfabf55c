#pragma once

// Numbers as text, whatever the locale. Rounding is half away from zero on the decimal digits
// (2.675 gives 2.68), and zero never has a sign.

#include "platform/system/Text.h"

#include <optional>

class EConvertError : public Exception {
public:
    using Exception::Exception;
};

/// Blanks around the number are allowed; "inf", "nan" and thousands separators are not.
std::optional<int> TryStrToInt(std::string_view text);
std::optional<double> TryStrToFloat(std::string_view text);
/// Reads a number as it is shown, with "," between groups of three digits before the point:
/// "1,234.50" is 1234.5. Nothing for a comma out of its place, as in "1,5".
std::optional<double> TryShownToFloat(std::string_view text);
/// A percentage as it is shown, with or without its sign: "12.5%" and "12.5" are both 12.5.
std::optional<double> TryShownPercent(std::string_view text);

/// These raise EConvertError on a text that is no such number.
int StrToInt(std::string_view text);
double StrToFloat(std::string_view text);

int StrToIntDef(std::string_view text, int fallback);
/// Reads a number as it is shown, as TryShownToFloat does.
double StrToFloatDef(std::string_view text, double fallback);

/// A cell's worth in a numeric sort: "1,234.5", "12.5%", "∞", "+∞" and "-∞" all have one.
std::optional<double> SortValue(std::string_view text);

std::string IntToStr(long long number);
/// At most 15 significant digits, no trailing zeros.
std::string FloatToStr(double number);

enum class TThousands { Plain, Commas };

std::string FormatFixed(double number, int decimals, TThousands thousands = TThousands::Plain);
/// The same for a number still in its text; a text that is no number counts as 0.
std::string FormatFixed(std::string_view number, int decimals,
                        TThousands thousands = TThousands::Plain);
/// The most that FormatFixed writes.
inline constexpr std::size_t FixedRoom = 720;
/// Writes what FormatFixed gives at `out`, which has FixedRoom bytes, and returns the end. So a
/// figure goes into a line without a string of its own.
char* FormatFixedTo(char* out, std::string_view number, int decimals, TThousands thousands);
