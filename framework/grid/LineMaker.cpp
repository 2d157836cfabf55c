#include "framework/grid/LineMaker.h"

TLineMaker::TLineMaker(const TColumns& columns, const TReply& reply) {
    // A reply without rows need not name its columns.
    const bool named = !reply.Empty();
    for (const TColumn& column : columns)
        FCells.push_back({column.Field, named ? reply.IndexOf(column.Field) : std::nullopt,
                          column.Format.Converter(), column.Format.Compute,
                          column.Format.DirectConverter()});
}

std::string TLineMaker::Line(const TRow& row) {
    FWriter.Clear();
    for (const TCell& cell : FCells) {
        if (cell.Compute) {
            FWriter.Add(cell.Compute(row));
            continue;
        }
        const std::string_view received = cell.Index ? row[*cell.Index] : row.Text(cell.Field);
        if (!cell.Direct) {
            if (cell.Convert)
                FWriter.Add(cell.Convert(received));
            else
                FWriter.Add(received);
        } else if (cell.Direct->Kind == TDirectText::Figure) {
            FWriter.AddFixed(received, cell.Direct->Decimals, cell.Direct->Thousands);
        } else {
            FWriter.Add(AlertLevelName(received));
        }
    }
    return FWriter.Line();
}
