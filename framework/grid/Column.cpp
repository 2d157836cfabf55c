/*
 * Decides how a received value becomes the text of a cell. A format holds a code, a precision, a
 * dictionary number and optional functions, and `Converter` reduces these to one function by a
 * fixed precedence. Plain figures and alert level names also carry a `TDirectText`, a small
 * description of the same conversion that can be used without calling the function. The factories
 * at the end build the usual formats, and `ShownAs` puts the text of one format on the identity of
 * another.
 */
#include "framework/grid/Column.h"

#include "platform/system/Numbers.h"
#include "services/reference/BusinFlags.h"
#include "services/reference/Dictionaries.h"
#include "services/reference/EntrustDirections.h"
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
    // The sign selects the dictionary: 12 is looked up in `Dictionary()` as 12, while -12 is
    // looked up in `GetIntDictionary()` as 12. Zero means no dictionary and is ruled out by
    // `Converter`.
    return [dictNo](std::string_view code) {
        return dictNo > 0 ? Dictionary().CaptionOf(dictNo, ReplyIntText(code))
                          : GetIntDictionary().GetCaption(-dictNo, IntegerOf(code));
    };
}

/// A format whose converter makes the direct text.
TCellFormat DirectFormat(TDirectText text) {
    // Function and description are set from the same `text`, so both routes give the same result.
    TCellFormat format = Converted([text](std::string_view received) { return text.Of(received); });
    format.Direct = text;
    return format;
}

/// A look-up loads its list, so after a failed load the further rows keep their codes. Each line
/// maker works on a copy of the converter, and so tries anew.
template <class TList>
TCellFormat NameInList(TList& (*list)(), TCellFormat::TConvert lookUp) {
    return Converted([=, asked = false](std::string_view code) mutable {
        // `exchange` returns the old flag. The first call therefore sees false and looks up, which
        // triggers the load; from the second on, an unloaded list returns the code itself. The
        // flag lives in the closure, hence `mutable`.
        return std::exchange(asked, true) && !list().Loaded ? std::string(code) : lookUp(code);
    });
}

} // namespace

std::string TDirectText::Of(std::string_view received) const {
    return Kind == Figure ? FormatFixed(received, Decimals, Thousands)
                          : std::string(AlertLevelName(received));
}

TCellFormat TCellFormat::ShownAs(const TCellFormat& text) const {
    TConvert convert = text.Converter();
    // An explicit pass-through is needed here. With an empty function the result would fall back
    // on its own `DictNo` or `Code` and convert after all.
    if (!convert)
        convert = [](std::string_view received) { return std::string(received); };
    return {Code, Precision, DictNo, std::move(convert), text.Compute, text.DirectText()};
}

bool TCellFormat::IsFigure() const {
    return Code == 'F' || Code == 'A' || Code == 'P' || Code == '%';
}

TCellFormat::TConvert TCellFormat::Converter() const {
    // An explicit function wins over everything, then come direct figures, dictionaries and the
    // remaining codes. A format with code 'F' and a dictionary number shows the caption, since
    // `DirectText` declines it.
    if (Convert)
        return Convert;
    if (const std::optional<TDirectText> direct = DirectText())
        return DirectFormat(*direct).Convert;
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
            // The ratio arrives as a fraction: 0.1234 with two decimals is shown as 12.34%.
            return FloatAsCommaPrec(decimals, FloatOf(ratio) * 100) + '%';
        };
    default:
        return nullptr;
    }
}

std::optional<TDirectText> TCellFormat::DirectText() const {
    // With a function set, only its own description counts, and that is empty for an ordinary
    // `Converted` format. Deriving one from the code would bypass the function.
    if (Convert)
        return Direct;
    // The wrapper's figures but "%" show with commas and their own decimals.
    if (DictNo != 0 || !IsFigure() || Code == '%')
        return std::nullopt;
    return TDirectText{TDirectText::Figure, Precision, TThousands::Commas};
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
    // The dictionary number stays on the format although the text comes from the function, which
    // catches -1 before the look-up.
    return DictCaption(Dict::AlertStatus).ShownAs(Converted([](std::string_view code) {
        return TryReplyInt(code) == -1
                   ? "未知"
                   : Dictionary().CaptionOf(Dict::AlertStatus, ReplyIntText(code));
    }));
}

TCellFormat ExchangeName() {
    return NameInList(Exchanges, [](auto code) { return Exchanges().GetName(code); });
}

TCellFormat BusinFlagName() {
    return NameInList(BusinFlags,
                      [](auto code) { return BusinFlags().GetCaption(IntegerOf(code)); });
}

TCellFormat DirectionName() {
    return NameInList(EntrustDirections,
                      [](auto code) { return EntrustDirections().GetName(code); });
}

TCellFormat Decimals(int decimals) {
    return DirectFormat({TDirectText::Figure, decimals});
}

TCellFormat CommaDecimals(int decimals) {
    return DirectFormat({TDirectText::Figure, decimals, TThousands::Commas});
}

TCellFormat LevelNames() {
    return DirectFormat({TDirectText::LevelName});
}

TCellFormat Converted(TCellFormat::TConvert convert) {
    return {.Convert = std::move(convert)};
}

TCellFormat Computed(TCellFormat::TCompute compute) {
    return {.Compute = std::move(compute)};
}
