#include "framework/grid/GridTotals.h"

#include "platform/system/Lines.h"
#include "platform/system/Numbers.h"
#include "services/utils/Figures.h"

std::string TGridTotals::FooterText(int column) {
    // The totals of rows that are gone must not stand under an empty grid.
    if (FGrid.Count() == 0)
        return {};
    if (FTotalsDirty) {
        FTotalsDirty = false;
        std::string footer;
        AppendField(footer, Concat("累计[", IntToStr(FGrid.Count()), "]"));
        for (int index = 1; index < FGrid.ColumnCount(); ++index)
            AppendField(footer, TotalText(index));
        FGrid.SetFooterLine(std::move(footer));
    }
    return GetCol(FGrid.FooterLine(), column);
}

std::string TGridTotals::TotalText(int column) const {
    if (column >= std::ssize(FColumns) || !FColumns[column].Options.Sum)
        return {};
    // The wider type keeps the cents of a long column of large sums.
    long double sum = 0;
    for (const std::string& line : FGrid.Lines())
        sum += StrToFloatDef(GetCol(line, column), 0);
    const auto total = static_cast<double>(sum);
    return FColumns[column].Format.Precision < 1 ? TruncAsComma(total) : FloatAsComma(total);
}
