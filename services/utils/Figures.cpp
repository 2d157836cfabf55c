#include "services/utils/Figures.h"

#include "platform/system/Numbers.h"
#include "services/utils/Strings.h"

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
    figure = TrimView(figure);
    const std::size_t point = figure.find('.');
    if (point == std::string_view::npos)
        return 0;
    std::string_view decimals = figure.substr(point + 1);
    while (!decimals.empty() && decimals.back() == '0')
        decimals.remove_suffix(1);
    return static_cast<int>(decimals.size());
}

std::string RemovePercent(std::string_view text) {
    if (!Contains(text, "%"))
        return std::string(text);
    return RemoveCommas(StrBefore(text, '%') + StrAfter(text, '%'));
}
