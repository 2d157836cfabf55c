#include "services/utils/Figures.h"

#include "platform/system/Numbers.h"
#include "services/utils/Strings.h"

#include <algorithm>
#include <cmath>

std::string FloatAsComma(double number, bool threeDecimals) {
    return FloatAsCommaPrec(threeDecimals ? 3 : 2, number);
}

std::string FloatAsCommaPrec(int decimals, double number) {
    return FormatFixed(number, decimals, TThousands::Commas);
}

std::string StrAsComma(std::string_view number) {
    return FormatFixed(number, StrAfter(TrimView(number), '.').size(), TThousands::Commas);
}

std::string TruncAsComma(double number) {
    return FloatAsCommaPrec(0, std::trunc(number));
}

std::string RemoveCommas(std::string_view text) {
    return ReplaceAll(text, ",", "");
}

int DecimalsOf(std::string_view figure) {
    std::string digits = RemoveCommas(TrimView(figure));
    // The exponent moves the point: "1e-4" needs four decimals, "1.25e2" none.
    int exponent = 0;
    if (const std::size_t e = digits.find_first_of("eE"); e != std::string::npos) {
        exponent = StrToIntDef(std::string_view(digits).substr(e + 1), 0);
        digits.resize(e);
    }
    std::erase_if(digits, [](char c) { return c == '+' || c == '-'; });
    const std::size_t point = digits.find('.');
    long long places = point == std::string::npos ? 0 : std::ssize(digits) - point - 1;
    if (point != std::string::npos)
        digits.erase(point, 1);
    // Zeros at the end need no place, also before the point: "100e-2" is 1.
    while (!digits.empty() && digits.back() == '0') {
        digits.pop_back();
        --places;
    }
    return static_cast<int>(std::clamp<long long>(places - exponent, 0, 1000));
}

std::string RemovePercent(std::string_view text) {
    if (!Contains(text, "%"))
        return std::string(text);
    return RemoveCommas(StrBefore(text, '%') + StrAfter(text, '%'));
}
