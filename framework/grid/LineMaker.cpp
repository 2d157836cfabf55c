/*
 * Decides once, for each column of a reply, how its cell is made, then applies these choices to
 * every row passed in. The constructor looks up the field positions in the reply, so a maker
 * serves only the rows of that reply. Line adds the cells in column order to one shared writer,
 * which it must clear first.
 */
#include "framework/grid/LineMaker.h"

TLineMaker::TCell::TCell(const TColumn& column, std::optional<int> index)
    : Field(column.Field), Index(index), Convert(column.Format.Converter()),
      Compute(column.Format.Compute) {
    const std::optional<TDirectText> direct = column.Format.DirectText();
    // A computing rule goes before a direct text, and a direct text before a converter.
    if (Compute) {
        Kind = Computed;
    } else if (direct && direct->Kind == TDirectText::Figure) {
        Kind = Figure;
        Decimals = direct->Decimals;
        Thousands = direct->Thousands;
    } else if (direct) {
        Kind = LevelName;
    } else {
        Kind = Convert ? Converted : Received;
    }
}

TLineMaker::TLineMaker(const TColumns& columns, const TReply& reply) {
    for (const TColumn& column : columns)
        FCells.emplace_back(column, reply.IndexOf(column.Field));
}

std::string TLineMaker::Line(const TRow& row) {
    FWriter.Clear();
    std::span<const std::string_view> items = row.Items();
    for (const TCell& cell : FCells) {
        if (cell.Kind == TCell::Computed) {
            FWriter.Add(cell.Compute(row));
            items = row.Items(); // which the rule may have had to read again
            continue;
        }
        // A field without an index is asked for by name, which is where a missing one raises.
        // Computed cells never get here, so their fields may be missing.
        const std::string_view received = cell.Index ? items[*cell.Index] : row.Text(cell.Field);
        switch (cell.Kind) {
        case TCell::Figure:
            FWriter.AddFixed(received, cell.Decimals, cell.Thousands);
            break;
        case TCell::LevelName:
            FWriter.AddPlain(AlertLevelName(received));
            break;
        case TCell::Converted:
            FWriter.Add(cell.Convert(received));
            items = row.Items();
            break;
        default:
            FWriter.Add(received);
        }
    }
    return FWriter.Line();
}
