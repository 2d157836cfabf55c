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
        std::string Field;
        std::optional<int> Index;
        TCellFormat::TConvert Convert;
        TCellFormat::TCompute Compute;
        /// Used in place of Convert, which it stands for, without a call.
        std::optional<TDirectText> Direct;
    };

    std::vector<TCell> FCells;
    TLineWriter FWriter;
};
