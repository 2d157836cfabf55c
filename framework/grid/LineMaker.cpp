#include "framework/grid/LineMaker.h"

#include "platform/system/Lines.h"

TLineMaker::TLineMaker(const TColumns& columns, const TReply& reply) {
    // A reply without rows need not name its columns.
    const bool named = !reply.Empty();
    for (const TColumn& column : columns)
        FCells.push_back({column.Field, named ? reply.IndexOf(column.Field) : std::nullopt,
                          column.Format.Converter(), column.Format.Compute});
}

std::string TLineMaker::Line(const TRow& row) {
    FBuffer.clear();
    for (const TCell& cell : FCells) {
        if (cell.Compute) {
            AppendField(FBuffer, cell.Compute(row));
            continue;
        }
        const std::string_view received = cell.Index ? row[*cell.Index] : row.Text(cell.Field);
        if (cell.Convert)
            AppendField(FBuffer, cell.Convert(received));
        else
            AppendField(FBuffer, received);
    }
    // The copy has no spare room, which counts when a grid keeps 100,000 of them.
    return FBuffer;
}
