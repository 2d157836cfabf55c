/*
 * Holds a grid's column definitions and turns them into rules from which a line maker writes row
 * lines. RulesFor copies the definitions and gives each column without a Convert or Compute of its
 * own an explicit text rule. LineMaker asks the whole reply which fields arrived, while Line asks
 * the single row. A raw twin carries the received value beside the text that is shown.
 */
#include "framework/grid/ColumnsList.h"

#include "platform/system/Gbk.h"

#include <utility>

namespace {

using TConvert = TCellFormat::TConvert;

constexpr std::size_t NameWidth = 40;

/// The fields that show the name behind their code, whatever their format; empty for any other.
TConvert SpecialText(std::string_view field) {
    if (field == "c_exchange_type")
        return ExchangeName().Convert;
    if (field == "l_busin_flag")
        return BusinFlagName().Convert;
    if (field == "c_entrust_direction")
        return DirectionName().Convert;
    return nullptr;
}

// Turns a conversion that raises an Exception into an empty cell, so that one bad value does not
// stop the line. A null converter stays null, because a wrapper around it would no longer test as
// empty.
TConvert EmptyOnFailure(TConvert convert) {
    if (!convert)
        return nullptr;
    return [convert = std::move(convert)](std::string_view received) {
        try {
            return convert(received);
        } catch (const Exception&) {
            return std::string();
        }
    };
}

} // namespace

void TColumnsList::AddColumn(TColumn column) {
    column.Field = CutToGbkWidth(column.Field, NameWidth);
    column.Caption = CutToGbkWidth(column.Caption, NameWidth);
    if (!column.Format.IsFigure())
        column.Format.Precision = 0;
    FItems.push_back(std::move(column));
}

void TColumnsList::SetPrecision(char code, int decimals) {
    for (TColumn& column : FItems)
        if (column.Format.Code == code)
            column.Format.Precision = decimals;
}

TColumns TColumnsList::RawTwins() const {
    TColumns twins;
    // A "c_exchange_type" column, for example, gets the twin "_M_c_exchange_type"; width -1 makes
    // it a field without a grid column.
    for (const TColumn& column : FItems)
        if (SpecialText(column.Field) || column.Format.DictNo > 0 || column.Format.Code == 'F')
            twins.push_back({Concat(RawPrefix, column.Field), column.Caption, -1});
    return twins;
}

// Searches from the end, so the later of two duplicates wins. An empty list starts at -1 and
// returns that.
int TColumnsList::LastIndex(const std::function<bool(const TColumn&)>& fits) const {
    int index = static_cast<int>(FItems.size()) - 1;
    while (index >= 0 && !fits(FItems[index]))
        --index;
    return index;
}

int TColumnsList::IndexOfField(std::string_view field) const {
    return LastIndex([&](const TColumn& column) { return column.Field == field; });
}

// Field and twin count alike here, so the twin is found only if it was added after its field.
int TColumnsList::IndexOfValue(std::string_view field) const {
    const std::string twin = Concat(RawPrefix, field);
    return LastIndex(
        [&](const TColumn& column) { return column.Field == field || column.Field == twin; });
}

TLineMaker TColumnsList::LineMaker(const TReply& reply) const {
    const auto received = [&](std::string_view field) { return reply.IndexOf(field).has_value(); };
    return {reply.Empty() ? TColumns() : RulesFor(received), reply};
}

std::string TColumnsList::Line(const TRow& row) const {
    const auto received = [&](std::string_view field) { return row.Has(field); };
    return TLineMaker(RulesFor(received), TReply()).Line(row);
}

/// The definitions as a plain table, in which every column spells out how its text is made.
TColumns TColumnsList::RulesFor(const std::function<bool(std::string_view)>& received) const {
    TColumns rules = FItems;
    for (TColumn& rule : rules) {
        // These rules are kept unwrapped, so what they raise reaches the caller.
        if (rule.Format.Convert || rule.Format.Compute)
            continue;
        if (rule.Field.starts_with(RawPrefix)) {
            rule.Field.erase(0, RawPrefix.size());
            rule.Format = AsReceived;
        } else {
            const TConvert special = SpecialText(rule.Field);
            rule.Format = Converted(EmptyOnFailure(special ? special : rule.Format.Converter()));
        }
        // Must follow the removal of the prefix, since a reply knows only the plain field name.
        if (!received(rule.Field))
            rule.Format = Computed([](const TRow&) { return std::string(); });
    }
    return rules;
}
