#include "framework/grid/Column.h"

#include "platform/system/Numbers.h"
#include "services/reference/Dictionaries.h"
#include "services/reference/Exchanges.h"
#include "services/utils/DateTimes.h"
#include "services/utils/Figures.h"

#include <utility>

namespace {

int IntegerOf(std::string_view received) {
    return TField(received).GetAsInteger();
}

double FloatOf(std::string_view received) {
    return TField(received).GetAsFloat();
}

TCellFormat::TConvert DictionaryText(int dictNo) {
    return [dictNo](std::string_view code) {
        return dictNo > 0 ? Dictionary().CaptionOf(dictNo, code)
                          : GetIntDictionary().GetCaption(-dictNo, IntegerOf(code));
    };
}

} // namespace

TCellFormat TCellFormat::ShownAs(const TCellFormat& text) const {
    TConvert convert = text.Converter();
    if (!convert)
        convert = [](std::string_view received) { return std::string(received); };
    return {Code, Precision, DictNo, std::move(convert), text.Compute};
}

bool TCellFormat::IsFigure() const {
    return Code == 'F' || Code == 'A' || Code == 'P' || Code == '%';
}

TCellFormat::TConvert TCellFormat::Converter() const {
    if (Convert)
        return Convert;
    if (DictNo != 0)
        return DictionaryText(DictNo);
    switch (Code) {
    case 'N':
        // Not through an int: a holding can exceed two thousand million shares.
        return [](std::string_view number) { return TruncAsComma(FloatOf(number)); };
    case 'T':
        return [](std::string_view time) { return IntToTimeStr(IntegerOf(time)); };
    case '%':
        return [decimals = Precision](std::string_view ratio) {
            return FloatAsCommaPrec(decimals, FloatOf(ratio) * 100) + '%';
        };
    default:
        return IsFigure() ? CommaDecimals(Precision).Convert : nullptr;
    }
}

TCellFormat Fixed(int decimals) {
    return {'F', decimals};
}

TCellFormat Percent(int decimals) {
    return {'%', decimals};
}

TCellFormat DictCaption(int dictNo) {
    return {.DictNo = dictNo};
}

TCellFormat StatusCaption() {
    return DictCaption(Dict::AlertStatus).ShownAs(Converted([](std::string_view code) {
        return TrimView(code) == "-1" ? "未知" : Dictionary().CaptionOf(Dict::AlertStatus, code);
    }));
}

TCellFormat ExchangeName() {
    // Each line maker works on a copy of the converter, and so asks anew.
    return Converted([asked = false](std::string_view code) mutable {
        if (!std::exchange(asked, true) && !Exchanges().Loaded)
            Exchanges().Load();
        return Exchanges().Loaded ? Exchanges().GetName(code) : std::string(code);
    });
}

TCellFormat Decimals(int decimals) {
    return Converted([decimals](std::string_view number) { return FormatFixed(number, decimals); });
}

TCellFormat CommaDecimals(int decimals) {
    return Converted([decimals](std::string_view number) {
        return FormatFixed(number, decimals, TThousands::Commas);
    });
}

TCellFormat Converted(TCellFormat::TConvert convert) {
    return {.Convert = std::move(convert)};
}

TCellFormat Computed(TCellFormat::TCompute compute) {
    return {.Compute = std::move(compute)};
}
