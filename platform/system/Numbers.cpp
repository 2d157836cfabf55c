#include "platform/system/Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace {

/// What a double holds beyond so many digits is noise.
constexpr int SignificantDigits = 15;
constexpr int MaxDecimals = 100;
static_assert(FixedRoom >= 2 * std::numeric_limits<double>::max_exponent10 + MaxDecimals);
constexpr double SortInfinity = 1.7e308;

constexpr auto IsDigit = [](char c) { return c >= '0' && c <= '9'; };

template <class TNumber>
std::optional<TNumber> Parse(std::string_view text) {
    text = TrimView(text);
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    TNumber number{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end || !std::isfinite(number))
        return std::nullopt;
    return number;
}

/// A number as its whole part and the digits behind the point.
struct TDecimal {
    bool Negative = false;
    std::uint64_t Whole = 0;
    /// How often "000" follows `Whole`, in a number that is too great for it and has no fraction.
    int ZeroGroups = 0;
    std::string_view Fraction;
};

/// Written from the last digit to the first, as the carry of the rounding runs.
std::string Format(TDecimal number, int decimals, TThousands thousands) {
    const std::size_t places = std::clamp(decimals, 0, MaxDecimals);
    char buffer[2 * std::numeric_limits<double>::max_exponent10 + MaxDecimals];
    char* out = std::end(buffer);
    const auto putGroup = [&](unsigned group) {
        *--out = '0' + group % 10;
        *--out = '0' + group / 10 % 10;
        *--out = '0' + group / 100;
        if (thousands == TThousands::Commas)
            *--out = ',';
    };

    bool carry = number.Fraction.size() > places && number.Fraction[places] >= '5';
    bool nonzero = number.Whole != 0 || carry;
    for (std::size_t place = places; place-- > 0;) {
        const char digit = (place < number.Fraction.size() ? number.Fraction[place] : '0') + carry;
        carry = digit > '9';
        nonzero |= digit != '0';
        *--out = carry ? '0' : digit;
    }
    if (places > 0)
        *--out = '.';
    for (int group = 0; group < number.ZeroGroups; ++group)
        putGroup(0);
    std::uint64_t whole = number.Whole + carry;
    for (; whole >= 1000; whole /= 1000)
        putGroup(whole % 1000);
    do
        *--out = '0' + whole % 10;
    while (whole /= 10);
    if (number.Negative && nonzero)
        *--out = '-';
    return {out, std::end(buffer)};
}

/// Copies the digits of a whole part, a comma between each three where asked for.
char* PutDigits(char* out, std::string_view digits, TThousands thousands) {
    if (thousands == TThousands::Plain)
        return std::ranges::copy(digits, out).out;
    std::size_t untilComma = (digits.size() + 2) % 3 + 1;
    for (const char digit : digits) {
        if (untilComma-- == 0) {
            *out++ = ',';
            untilComma = 2;
        }
        *out++ = digit;
    }
    return out;
}

/// The short road for plain digits, no more than a double holds, to any decimals: written forward
/// where they go. The digits are copied as they stand, and where the carry of the rounding ends is
/// known beforehand. Nothing for any other text.
std::optional<char*> PutPlain(char* out, std::string_view text, std::size_t places,
                              TThousands thousands) {
    const char* at = text.data();
    const char* const end = at + text.size();
    const bool negative = at != end && *at == '-';
    at += negative;
    if (end - at > SignificantDigits + 1)
        return std::nullopt;
    const char* const wholeStart = at;
    while (at != end && IsDigit(*at))
        ++at;
    std::string_view whole(wholeStart, at);
    const char* fraction = at;
    if (at != end) {
        if (*at != '.')
            return std::nullopt;
        for (fraction = ++at; at != end; ++at)
            if (!IsDigit(*at))
                return std::nullopt;
    } else if (end - wholeStart > SignificantDigits) {
        return std::nullopt;
    }

    while (!whole.empty() && whole.front() == '0')
        whole.remove_prefix(1);
    const std::size_t digits = end - fraction;
    const std::string_view kept(fraction, std::min(digits, places));
    const bool roundUp = digits > places && fraction[places] >= '5';
    bool allNines = true;
    bool allZeros = true;
    for (const char digit : kept) {
        allNines = allNines && digit == '9';
        allZeros = allZeros && digit == '0';
    }
    const bool carriedOver = roundUp && allNines;
    if (negative && (!whole.empty() || roundUp || !allZeros))
        *out++ = '-';
    if (carriedOver) {
        std::uint64_t value = 0;
        std::from_chars(whole.data(), whole.data() + whole.size(), value);
        char text[24];
        out = PutDigits(out, {text, std::to_chars(text, std::end(text), value + 1).ptr}, thousands);
    } else {
        out = PutDigits(out, whole.empty() ? "0" : whole, thousands);
    }
    if (places == 0)
        return out;
    *out++ = '.';
    if (carriedOver)
        return std::fill_n(out, places, '0');
    char* const written = out;
    out = std::fill_n(std::ranges::copy(kept, out).out, places - kept.size(), '0');
    if (roundUp) {
        char* digit = written + kept.size() - 1;
        for (; *digit == '9'; --digit)
            *digit = '0';
        ++*digit;
    }
    return out;
}

/// The digits of each number below 1000: with leading zeros, and without them along with their
/// count. Four bytes each, so that one is copied in one step.
struct TGroupDigits {
    constexpr TGroupDigits() {
        for (int n = 0; n < 1000; ++n) {
            const char digits[] = {static_cast<char>('0' + n / 100),
                                   static_cast<char>('0' + n / 10 % 10),
                                   static_cast<char>('0' + n % 10)};
            Length[n] = n >= 100 ? 3 : n >= 10 ? 2 : 1;
            for (int at = 0; at < 3; ++at) {
                Padded[n][at] = digits[at];
                Lead[n][at] = at < Length[n] ? digits[3 - Length[n] + at] : '\0';
            }
        }
    }
    char Padded[1000][4]{};
    char Lead[1000][4]{};
    unsigned char Length[1000]{};
};
constexpr TGroupDigits GroupDigits;

/// Writes the number, a comma between each three digits where asked for. The room behind it takes
/// a byte more than is written.
char* PutWhole(char* out, std::uint64_t whole, TThousands thousands) {
    unsigned groups[7];
    int count = 0;
    for (; whole >= 1000; whole /= 1000)
        groups[count++] = whole % 1000;
    std::memcpy(out, GroupDigits.Lead[whole], 4);
    out += GroupDigits.Length[whole];
    const bool commas = thousands == TThousands::Commas;
    while (count-- > 0) {
        *out = ',';
        out += commas;
        std::memcpy(out, GroupDigits.Padded[groups[count]], 4);
        out += 3;
    }
    return out;
}

/// The most decimals that the road of whole numbers takes: 15 digits and four more fit in 64 bits.
constexpr std::size_t ScaledPlaces = 4;

/// The shortest road, for what replies are mostly made of: plain digits that a double holds, to at
/// most ScaledPlaces decimals. The number is read as a whole count of its last place, rounded, and
/// written from that. Nothing for any other text.
std::optional<char*> PutScaled(char* out, std::string_view text, std::size_t places,
                               TThousands thousands) {
    static constexpr std::uint64_t Units[] = {1, 10, 100, 1000, 10000};
    static_assert(std::size(Units) == ScaledPlaces + 1);
    const char* at = text.data();
    const char* const end = at + text.size();
    const bool negative = at != end && *at == '-';
    at += negative;
    if (end - at > SignificantDigits + 1)
        return std::nullopt;
    const char* const wholeStart = at;
    std::uint64_t scaled = 0;
    for (; at != end && IsDigit(*at); ++at)
        scaled = scaled * 10 + (*at - '0');
    if (at == end) {
        if (end - wholeStart > SignificantDigits)
            return std::nullopt;
        scaled *= Units[places];
    } else {
        if (*at++ != '.')
            return std::nullopt;
        std::size_t place = 0;
        for (; at != end && place < places; ++at, ++place) {
            if (!IsDigit(*at))
                return std::nullopt;
            scaled = scaled * 10 + (*at - '0');
        }
        scaled *= Units[places - place];
        if (at != end) {
            scaled += *at >= '5';
            for (; at != end; ++at)
                if (!IsDigit(*at))
                    return std::nullopt;
        }
    }

    *out = '-';
    out += negative && scaled != 0;
    // A division by a constant costs a product, and by a variable many times that.
    switch (places) {
    case 0:
        return PutWhole(out, scaled, thousands);
    case 1:
        out = PutWhole(out, scaled / 10, thousands);
        out[0] = '.';
        out[1] = static_cast<char>('0' + scaled % 10);
        return out + 2;
    case 2:
        out = PutWhole(out, scaled / 100, thousands);
        out[0] = '.';
        std::memcpy(out + 1, GroupDigits.Padded[scaled % 100] + 1, 2);
        return out + 3;
    case 3:
        out = PutWhole(out, scaled / 1000, thousands);
        out[0] = '.';
        std::memcpy(out + 1, GroupDigits.Padded[scaled % 1000], 3);
        return out + 4;
    default:
        out = PutWhole(out, scaled / 10000, thousands);
        out[0] = '.';
        out[1] = static_cast<char>('0' + scaled % 10000 / 1000);
        std::memcpy(out + 2, GroupDigits.Padded[scaled % 1000], 3);
        return out + 5;
    }
}

std::string NotFinite(double number) {
    return std::isnan(number) ? "NAN" : number < 0 ? "-∞" : "∞";
}

std::string Print(double number, std::chars_format format, int precision) {
    char text[32];
    return {text, std::to_chars(text, std::end(text), number, format, precision).ptr};
}

} // namespace

std::optional<int> TryStrToInt(std::string_view text) {
    if (text.size() == 1 && IsDigit(text[0])) // most integers in a reply are levels and flags
        return text[0] - '0';
    return Parse<int>(text);
}
std::optional<double> TryStrToFloat(std::string_view text) {
    return Parse<double>(text);
}

std::optional<double> TryShownToFloat(std::string_view text) {
    if (text.find(',') == text.npos)
        return TryStrToFloat(text);
    // A comma stands only between groups of three digits before the point: "1,5" is not fifteen.
    std::string_view whole = TrimView(text);
    if (whole.starts_with('-') || whole.starts_with('+'))
        whole.remove_prefix(1);
    whole = whole.substr(0, whole.find('.'));
    const std::size_t first = whole.find(',');
    if (first == 0 || first > 3 || text.find(',', text.find('.')) != text.npos)
        return std::nullopt;
    for (std::size_t comma = first; comma != whole.npos;) {
        const std::size_t next = whole.find(',', comma + 1);
        if ((next == whole.npos ? whole.size() : next) - comma != 4)
            return std::nullopt;
        comma = next;
    }
    std::string plain(text);
    std::erase(plain, ',');
    return TryStrToFloat(plain);
}

std::optional<double> TryShownPercent(std::string_view text) {
    text = TrimView(text);
    if (text.ends_with('%'))
        text.remove_suffix(1);
    return TryShownToFloat(text);
}

int StrToInt(std::string_view text) {
    if (const auto number = TryStrToInt(text))
        return *number;
    throw EConvertError(Concat("'", text, "'不是有效的整数"));
}

double StrToFloat(std::string_view text) {
    if (const auto number = TryStrToFloat(text))
        return *number;
    throw EConvertError(Concat("'", text, "'不是有效的数值"));
}

int StrToIntDef(std::string_view text, int fallback) {
    return TryStrToInt(text).value_or(fallback);
}

double StrToFloatDef(std::string_view text, double fallback) {
    return TryShownToFloat(text).value_or(fallback);
}

std::optional<double> SortValue(std::string_view text) {
    std::string withoutPercent;
    if (const std::size_t percent = text.find('%'); percent != text.npos)
        text = withoutPercent.assign(text).erase(percent, 1);
    text = TrimView(text);
    if (text == "∞" || text == "+∞")
        return SortInfinity;
    if (text == "-∞")
        return -SortInfinity;
    return TryShownToFloat(text);
}

std::string IntToStr(long long number) {
    return std::to_string(number);
}

std::string FloatToStr(double number) {
    if (!std::isfinite(number))
        return NotFinite(number);
    if (number == 0)
        return "0";
    const std::string general = Print(number, std::chars_format::general, SignificantDigits);
    const std::size_t e = general.find('e');
    if (e == general.npos)
        return general;

    // Small rates are spelled out, for operators and for the server alike.
    const int exponent = StrToInt(general.substr(e + 1));
    if (exponent > 0 || exponent < -SignificantDigits)
        return UpperCase(general);
    std::string text = FormatFixed(number, SignificantDigits - 1 - exponent);
    return text.erase(text.find_last_not_of('0') + 1);
}

std::string FormatFixed(double number, int decimals, TThousands thousands) {
    if (!std::isfinite(number))
        return NotFinite(number);
    // "d.dddddddddddddde+xx"
    std::string digits =
        Print(std::abs(number), std::chars_format::scientific, SignificantDigits - 1).erase(1, 1);
    const int exponent = StrToInt(std::string_view(digits).substr(SignificantDigits + 1));
    digits.resize(SignificantDigits);
    const int zeroGroups = std::max(exponent + 1 - SignificantDigits, 0) / 3;
    const std::size_t point = std::max(exponent + 1 - 3 * zeroGroups, 0);
    if (exponent < 0)
        digits.insert(0, -exponent - 1, '0');
    else if (point > digits.size())
        digits.resize(point, '0');
    TDecimal decimal{number < 0, 0, zeroGroups, std::string_view(digits).substr(point)};
    std::from_chars(digits.data(), digits.data() + point, decimal.Whole);
    return Format(decimal, decimals, thousands);
}

std::string FormatFixed(std::string_view number, int decimals, TThousands thousands) {
    char text[FixedRoom];
    return {text, FormatFixedTo(text, number, decimals, thousands)};
}

char* FormatFixedTo(char* out, std::string_view number, int decimals, TThousands thousands) {
    const std::size_t places = std::clamp(decimals, 0, MaxDecimals);
    if (const auto end = places <= ScaledPlaces ? PutScaled(out, number, places, thousands)
                                                : PutPlain(out, number, places, thousands))
        return *end;
    return std::ranges::copy(FormatFixed(StrToFloatDef(number, 0), decimals, thousands), out).out;
}
