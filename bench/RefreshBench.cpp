// The refresh of menu 641, from the bytes of a reply to the painted grid, against a table that
// keeps an object per cell, a view over a model that keeps a text per cell, and a plain loop that
// makes the same lines without a grid.

#include "bench/Bench.h"
#include "framework/monitor/AlertLevels.h"
#include "framework/monitor/Intervals.h"
#include "platform/forms/Buttons.h"
#include "platform/kvgear/Dxtl.h"
#include "platform/system/Lines.h"
#include "platform/system/Numbers.h"
#include "services/server/Packetx.h"
#include "tests/support/Operator.h"
#include "tests/support/Workplace.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QTableView>
#include <QTableWidget>
#include <malloc.h>

namespace {

constexpr int GroupProfit = 6802;
constexpr int Cells = 27;

TScriptedReply ProfitReply(int count) {
    const TStringList figures{
        "begin_profit", "end_profit",   "total_profit", "begin_invest",        "total_asset",
        "total_syl",    "stock_profit", "price_asset",  "untransfered_invest", "en_enable_balance"};
    const TStringList ratios{"en_ratio",       "syl",          "stock_en_ratio",
                             "float_en_ratio", "en_net_value", "current_syl"};
    const TStringList levels{"total_profit_status", "status",       "total_syl_status",
                             "syl_status",          "stock_status", "current_syl_status"};
    TStringList names{"l_start_date",      "l_end_date",   "l_workgroup_id",
                      "vc_workgroup_name", "alert_ratio1", "alert_ratio2",
                      "alert_ratio3",      "alert_ratio4", "alert_ratio5"};
    for (const TStringList* group : {&figures, &ratios, &levels})
        names.insert(names.end(), group->begin(), group->end());

    std::vector<TStringList> rows;
    for (int id = 1; id <= count; ++id) {
        TStringList& row = rows.emplace_back(TStringList{"20240614", "20240617", IntToStr(id),
                                                         "稳健" + IntToStr(id) + "号", "(-10,-5)",
                                                         "", "(-inf,-10)", "", ""});
        for (int i = 0; i < std::ssize(figures); ++i)
            row.push_back(FormatFixed((id * 7919LL + i * 104729) % 9000000 - 999999.37, 4));
        for (int i = 0; i < std::ssize(ratios); ++i)
            row.push_back(FormatFixed((id * 31 + i * 17) % 4000 / 100.0 - 20, 4));
        for (int i = 0; i < std::ssize(levels); ++i)
            row.push_back(IntToStr(id % 10 == i ? id / 10 % 6 : 0));
    }
    return ReplyRows(names, rows);
}

/// Hands out one prepared reply, without a copy.
struct TPreparedClient : TCommClient {
    void Put(std::uint16_t, std::uint16_t, const char*, std::int32_t, std::int32_t) override {}
    void Put(std::uint16_t, std::uint16_t, std::int32_t, const char*, std::int32_t,
             std::int32_t) override {}
    void Get(std::int32_t) override {
        ReplyFuncNo = GroupProfit;
        Data = Reply->Data.data();
        DataLength = static_cast<std::int32_t>(Reply->Data.size());
    }
    const TScriptedReply* Reply = nullptr;
};

/// The best of the rounds so far.
struct TMeasures {
    double Fill = 1e9;
    double Repaint = 1e9;
    double Heap = 0;

    /// Both sides start empty, with no freed memory at hand, as before a first query.
    void MeasureFill(const std::function<void()>& fill) {
        malloc_trim(0);
        const std::size_t before = HeapInUse();
        Fill = std::min(Fill, BestTime(fill, 1));
        Heap = static_cast<double>(HeapInUse() - before);
    }
};

/// The grid's finished texts, cell by cell.
TStringList CellTexts(const TdxTreeList& grid) {
    TStringList texts;
    for (const std::string& line : grid.Lines())
        std::ranges::move(GetCols(line), std::back_inserter(texts));
    return texts;
}

/// The table gets the grid's finished texts, so it has nothing to parse or format.
void FillTable(QTableWidget& table, const TStringList& texts) {
    const int rows = static_cast<int>(texts.size()) / Cells;
    table.setColumnCount(Cells);
    table.setRowCount(rows);
    for (int i = 0; i < rows * Cells; ++i)
        table.setItem(i / Cells, i % Cells, new QTableWidgetItem(QString::fromStdString(texts[i])));
    table.grab();
}

void MeasureTable(const TdxTreeList& grid, TMeasures& measures) {
    const TStringList texts = CellTexts(grid);
    QTableWidget table;
    table.resize(grid.Widget()->size());
    measures.MeasureFill([&] { FillTable(table, texts); });
}

/// The least that a table model can be: a text per cell.
class TTextModel : public QAbstractTableModel {
public:
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(FTexts.size()) / Cells;
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : Cells;
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole)
            return {};
        return FTexts[index.row() * Cells + index.column()];
    }

    /// Rows are added and removed, not reset, so that the view keeps its column widths.
    void Append(QList<QString> texts) {
        beginInsertRows({}, rowCount(), rowCount() + static_cast<int>(texts.size()) / Cells - 1);
        FTexts.append(std::move(texts));
        endInsertRows();
    }
    void Clear() {
        if (FTexts.empty())
            return;
        beginRemoveRows({}, 0, rowCount() - 1);
        FTexts.clear();
        endRemoveRows();
    }

private:
    QList<QString> FTexts;
};

/// A view over that model that shows as many cells as the grid: of its size, font, row height and
/// column widths, and like it without row numbers.
struct TPeerTable {
    explicit TPeerTable(const TdxTreeList& grid) {
        View.setModel(&Model);
        View.resize(grid.Widget()->size());
        // The grid paints in its own font and row height.
        const QWidget& shown = *grid.Widget();
        View.setFont(shown.font());
        QHeaderView& rows = *View.verticalHeader();
        rows.hide();
        rows.setMinimumSectionSize(0);
        rows.setDefaultSectionSize(
            std::max(shown.fontMetrics().height() + 2, shown.font().pixelSize() * 3 / 2 + 1));
        for (int column = 0; column < Cells; ++column) {
            View.setColumnWidth(column, grid.ColumnAt(column).Width);
            View.setColumnHidden(column, !grid.ColumnAt(column).Visible);
        }
    }

    /// From the finished texts to the painted view.
    void Fill(const TStringList& texts) {
        QList<QString> cells;
        cells.reserve(static_cast<qsizetype>(texts.size()));
        for (const std::string& text : texts)
            cells.push_back(QString::fromStdString(text));
        Model.Append(std::move(cells));
        View.grab();
    }

    TTextModel Model;
    QTableView View;
};

/// What the window does to a field on its way into its cell.
enum class TCellKind { Received, Money, Money4, Level, FloatLevel };

struct TFloorCell {
    std::string_view Field;
    TCellKind Kind;
};

// clang-format off
constexpr TFloorCell FloorCells[Cells] = {
    {"l_start_date",        TCellKind::Received},
    {"l_end_date",          TCellKind::Received},
    {"l_workgroup_id",      TCellKind::Received},
    {"vc_workgroup_name",   TCellKind::Received},
    {"begin_profit",        TCellKind::Money},
    {"end_profit",          TCellKind::Money},
    {"total_profit",        TCellKind::Money},
    {"total_profit_status", TCellKind::Level},
    {"en_ratio",            TCellKind::Money},
    {"status",              TCellKind::Level},
    {"begin_invest",        TCellKind::Money},
    {"total_asset",         TCellKind::Money},
    {"total_syl",           TCellKind::Money},
    {"total_syl_status",    TCellKind::Level},
    {"syl",                 TCellKind::Money},
    {"syl_status",          TCellKind::Level},
    {"stock_profit",        TCellKind::Money},
    {"stock_en_ratio",      TCellKind::Money},
    {"stock_status",        TCellKind::Level},
    {"untransfered_invest", TCellKind::Money},
    {"price_asset",         TCellKind::Money},
    {"float_en_ratio",      TCellKind::Money},
    {"float_en_ratio",      TCellKind::FloatLevel},
    {"en_enable_balance",   TCellKind::Money},
    {"en_net_value",        TCellKind::Money4},
    {"current_syl",         TCellKind::Money},
    {"current_syl_status",  TCellKind::Level},
};
// clang-format on

/// Decodes the reply and makes the lines of the grid, in a loop that finds its fields once.
TStringList FloorLines(std::string_view bytes) {
    const TUnpack reader(bytes);
    const TUnpackSection& section = reader.GetSection(0);
    int columns[Cells];
    for (int cell = 0; cell < Cells; ++cell)
        columns[cell] = section.ColumnOf(FloorCells[cell].Field);
    int intervals[5];
    for (int level = 0; level < 5; ++level)
        intervals[level] = section.ColumnOf("alert_ratio" + IntToStr(level + 1));

    using enum TCellKind;
    TStringList lines;
    lines.reserve(section.RowCount());
    TLineWriter writer;
    for (int row = 0; row < section.RowCount(); ++row) {
        const auto text = [&](int column) { return section.FieldAt(row, column).GetAsString(); };
        writer.Clear();
        for (int cell = 0; cell < Cells; ++cell) {
            const int column = columns[cell];
            switch (FloorCells[cell].Kind) {
            case Received:
                writer.Add(text(column));
                break;
            case Money:
                writer.Add(FormatFixed(text(column), 2, TThousands::Commas));
                break;
            case Money4:
                writer.Add(FormatFixed(text(column), 4, TThousands::Commas));
                break;
            case Level:
                writer.Add(AlertLevelName(text(column)));
                break;
            case FloatLevel:
                writer.Add(AlertLevelName(
                    LevelFromIntervals({text(intervals[0]), text(intervals[1]), text(intervals[2]),
                                        text(intervals[3]), text(intervals[4])},
                                       section.FieldAt(row, column).GetAsFloat())));
                break;
            }
        }
        lines.push_back(writer.Line());
    }
    return lines;
}

} // namespace

BENCH(Refresh) {
    TPreparedClient client;
    TWorkplace place;
    TForm& window = place.Open(641);
    Click(window, "chkMsgBox");
    place.Session.Context.CommClient = &client;
    const auto& grid = Find<TdxTreeList>(window, "dxlGroupProfit");

    const auto refresh = [&](const TScriptedReply& reply) {
        client.Reply = &reply;
        Find<TButton>(window, "btnRefresh").Click();
        grid.Widget()->grab();
        if (!place.Boxes.empty())
            throw Exception("the refresh failed: " + Join(place.TakeBoxes(), "; "));
    };
    const TScriptedReply none = ProfitReply(0);
    const TScriptedReply replies[] = {ProfitReply(100), ProfitReply(10'000), ProfitReply(100'000)};
    TMeasures ours[3], table;
    // In turns, so that a busy spell of the machine does not fall on one side alone.
    for (int round = 0; round < 15; ++round) {
        for (int size = 0; size < 3; ++size) {
            refresh(none);
            ours[size].MeasureFill([&] { refresh(replies[size]); });
            ours[size].Repaint =
                std::min(ours[size].Repaint, BestTime([&] { grid.Widget()->grab(); }));
        }
        if (round % 3 == 0)
            MeasureTable(grid, table);
    }

    const auto& [small, medium, large] = ours;
    Report("refresh_speedup", table.Fill / large.Fill);
    Report("memory_saving", table.Heap / large.Heap);
    Report("refresh_growth", large.Fill / medium.Fill);
    Report("repaint_growth", large.Repaint / small.Repaint);

    // On a warm heap, each side starting empty in each round, and the ratio of each round taken
    // between neighbouring measures. The first rounds only warm up.
    const TScriptedReply& reply = replies[2];
    refresh(reply);
    const TStringList texts = CellTexts(grid);
    if (FloorLines(reply.Data) != grid.Lines())
        throw Exception("the plain loop makes other lines than the grid");
    TPeerTable peer(grid);
    std::vector<double> peerRatios, floorRatios, tableRatios;
    for (int round = -3; round < 11; ++round) {
        refresh(none);
        const double refreshTime = BestTime([&] { refresh(reply); }, 1);
        peer.Model.Clear();
        const double peerTime = BestTime([&] { peer.Fill(texts); }, 1);
        TStringList lines;
        const double floorTime = BestTime([&] { lines = FloorLines(reply.Data); }, 1);
        QTableWidget widget;
        widget.resize(grid.Widget()->size());
        const double tableTime = BestTime([&] { FillTable(widget, texts); }, 1);
        if (round < 0)
            continue;
        peerRatios.push_back(peerTime / refreshTime);
        floorRatios.push_back(refreshTime / floorTime);
        tableRatios.push_back(tableTime / refreshTime);
    }
    Report("refresh_speedup_warm", Median(tableRatios));
    Report("peer_speedup", Median(peerRatios));
    Report("floor_ratio", Median(floorRatios));
}
