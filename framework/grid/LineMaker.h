#pragma once

#include "framework/grid/Column.h"
#include "platform/system/Lines.h"

/// Turns the rows of one reply into row lines, with a field for each column of a table.
class TLineMaker {
public:
    TLineMaker(const TColumns& columns, const TReply& reply);

    /// Raises when the reply lacks a column's field, or a conversion fails.
    std::string Line(const TRow& row);

private:
    struct TCell {
        /// What makes the cell's text.
        enum TKind { Computed, Figure, LevelName, Converted, Received };

        TCell(const TColumn& column, std::optional<int> index);

        std::string Field;
        std::optional<int> Index;
        TKind Kind;
        TCellFormat::TConvert Convert;
        TCellFormat::TCompute Compute;
        /// Of a figure, which is written without a call of Convert.
        int Decimals = 0;
        TThousands Thousands = TThousands::Plain;
    };

    std::vector<TCell> FCells;
    TLineWriter FWriter;
};
