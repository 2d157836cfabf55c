// The refresh of menu 641, from the bytes of a reply to the painted grid, against a table that
// keeps an object per cell, a view over a model that keeps a text per cell, a view over a model
// that formats only the cells it shows, and two loops that make the same lines without a grid: one
// with the module's decoder and formatters, and one with none of them.

#include "bench/Bench.h"
#include "bench/PlainReply.h"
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

#include <fstream>

using namespace std::string_literals;

namespace {

constexpr int GroupProfit = 6802;
using plain::Cells;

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

    // Straight into the packet, which at a million rows is large enough on its own.
    TPack packet;
    TPackSection& section = packet.GetSection(0);
    section.SetRange(static_cast<int>(names.size()), count);
    for (const std::string& name : names)
        section.AddField(name);
    for (int id = 1; id <= count; ++id) {
        for (const std::string& value :
             {"20240614"s, "20240617"s, IntToStr(id), "稳健" + IntToStr(id) + "号", "(-10,-5)"s,
              ""s, "(-inf,-10)"s, ""s, ""s})
            section.AddValue(value);
        for (int i = 0; i < std::ssize(figures); ++i)
            section.AddValue(FormatFixed((id * 7919LL + i * 104729) % 9000000 - 999999.37, 4));
        for (int i = 0; i < std::ssize(ratios); ++i)
            section.AddValue(FormatFixed((id * 31 + i * 17) % 4000 / 100.0 - 20, 4));
        for (int i = 0; i < std::ssize(levels); ++i)
            section.AddValue(IntToStr(id % 10 == i ? id / 10 % 6 : 0));
    }
    return {0, packet.Bytes()};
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

/// Gives a view as many cells as the grid shows: of its size, font, row height and column widths,
/// and like it without row numbers.
void ShowLikeGrid(QTableView& view, const TdxTreeList& grid) {
    view.resize(grid.Widget()->size());
    // The grid paints in its own font and row height.
    const QWidget& shown = *grid.Widget();
    view.setFont(shown.font());
    QHeaderView& rows = *view.verticalHeader();
    rows.hide();
    rows.setMinimumSectionSize(0);
    rows.setDefaultSectionSize(
        std::max(shown.fontMetrics().height() + 2, shown.font().pixelSize() * 3 / 2 + 1));
    for (int column = 0; column < Cells; ++column) {
        view.setColumnWidth(column, grid.ColumnAt(column).Width);
        view.setColumnHidden(column, !grid.ColumnAt(column).Visible);
    }
}

/// A view over that model.
struct TPeerTable {
    explicit TPeerTable(const TdxTreeList& grid) {
        View.setModel(&Model);
        ShowLikeGrid(View, grid);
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

/// A model that keeps the reply as it came and makes the text of a cell only when the view asks
/// for it. At load it works out what the window needs of every row: its levels, its colour and the
/// entries of the alert list. It keeps no lines, so it could neither sort nor export them.
class TLazyModel : public QAbstractTableModel {
public:
    /// Colours by the levels of the window's total mode, or by the others.
    explicit TLazyModel(bool totalMode) : FTotalMode(totalMode) {}

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(FRows.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : Cells;
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role == Qt::ForegroundRole) {
            static const QColor Colors[] = {
                {}, {128, 128, 0}, {255, 0, 255}, {128, 0, 128}, {128, 0, 0}, {255, 0, 0}};
            const int rank = FRanks[index.row()];
            return rank > 0 ? QVariant(Colors[rank]) : QVariant();
        }
        if (role != Qt::DisplayRole)
            return {};
        return QString::fromStdString(Text(index.row(), index.column()));
    }

    /// The text of a cell, made now.
    std::string Text(int row, int column) const {
        std::string_view values = std::string_view(FPacket).substr(FRows[row]);
        plain::TakeRow(values, FItems);
        const plain::TItem& item = FItems[FColumns->Cell[column]];
        std::string text;
        switch (plain::GroupProfitCells[column].Kind) {
        case plain::TCellKind::Received:
            plain::AppendText(text, item);
            break;
        case plain::TCellKind::Money:
            plain::AppendMoney(text, item.Text, 2);
            break;
        case plain::TCellKind::Money4:
            plain::AppendMoney(text, item.Text, 4);
            break;
        case plain::TCellKind::Level:
            text = plain::LevelName(plain::LevelCode(item.Text));
            break;
        case plain::TCellKind::FloatLevel:
            text = plain::LevelName(FFloatLevels[row]);
            break;
        }
        return text;
    }

    /// Takes its own copy of the reply, as the client's buffer is not the model's to keep.
    void Load(std::string_view packet) {
        FPacket.assign(packet);
        const plain::TSection section(FPacket);
        FColumns.emplace(section);
        constexpr std::string_view KindFields[] = {
            "total_profit_status", "status",       "total_syl_status",  "syl_status",
            "stock_status",        "float_status", "current_syl_status"};
        constexpr int FloatKind = 5;
        int kinds[std::size(KindFields)];
        for (int kind = 0; kind < std::ssize(KindFields); ++kind)
            kinds[kind] = kind == FloatKind ? -1 : section.ColumnOf(KindFields[kind]);
        const std::vector<int> colouring =
            FTotalMode ? std::vector<int>{0, 2} : std::vector<int>{1, 3, 4, 5, 6};
        const int id = section.ColumnOf("l_workgroup_id");
        const int name = section.ColumnOf("vc_workgroup_name");
        const int figure = section.ColumnOf("float_en_ratio");

        if (section.Rows == 0)
            return;
        beginInsertRows({}, 0, section.Rows - 1);
        FItems.resize(section.Columns);
        FRows.reserve(section.Rows);
        FFloatLevels.reserve(section.Rows);
        FRanks.reserve(section.Rows);
        plain::TFloatLevels floatLevels;
        std::string_view values = section.Values;
        for (int row = 0; row < section.Rows; ++row) {
            FRows.push_back(static_cast<std::uint32_t>(values.data() - FPacket.data()));
            plain::TakeRow(values, FItems);
            const auto& at = FColumns->Intervals;
            const int floatLevel =
                floatLevels.LevelOf({FItems[at[0]].Text, FItems[at[1]].Text, FItems[at[2]].Text,
                                     FItems[at[3]].Text, FItems[at[4]].Text},
                                    FItems[figure].Text);
            FFloatLevels.push_back(static_cast<std::int8_t>(floatLevel));
            int codes[std::size(KindFields)];
            for (int kind = 0; kind < std::ssize(KindFields); ++kind)
                codes[kind] =
                    kind == FloatKind ? floatLevel : plain::LevelCode(FItems[kinds[kind]].Text);
            int rank = 0;
            for (const int kind : colouring)
                rank = std::max(rank, plain::LevelRank(codes[kind]));
            FRanks.push_back(static_cast<std::int8_t>(rank));
            if (Alerts.size() < 4 &&
                std::ranges::any_of(codes, [](int code) { return code >= 1; })) {
                std::string entry = "......";
                if (Alerts.size() < 3) {
                    entry.clear();
                    plain::AppendText(entry, FItems[id]);
                    entry += '(';
                    plain::AppendText(entry, FItems[name]);
                    entry += ")\n\r";
                }
                Alerts.push_back(std::move(entry));
            }
        }
        endInsertRows();
    }
    /// Rows are removed, not reset, so that the view keeps its column widths.
    void Clear() {
        if (FRows.empty())
            return;
        beginRemoveRows({}, 0, rowCount() - 1);
        FRows.clear();
        FFloatLevels.clear();
        FRanks.clear();
        Alerts.clear();
        FPacket.clear();
        endRemoveRows();
    }

    /// Of the rows above normal, as the window's notice would list them.
    TStringList Alerts;

private:
    bool FTotalMode;
    std::string FPacket;
    std::optional<plain::TCellColumns> FColumns;
    /// Where each row's values begin in the packet.
    std::vector<std::uint32_t> FRows;
    std::vector<std::int8_t> FFloatLevels;
    std::vector<std::int8_t> FRanks;
    mutable std::vector<plain::TItem> FItems;
};

/// A view over that model.
struct TLazyTable {
    explicit TLazyTable(const TdxTreeList& grid) : Model(grid.ColumnAt(6).Visible) {
        View.setModel(&Model);
        ShowLikeGrid(View, grid);
    }

    /// From the bytes of the reply to the painted view.
    void Fill(std::string_view packet) {
        Model.Load(packet);
        View.grab();
    }

    TLazyModel Model;
    QTableView View;
};

/// Decodes the reply and makes the lines of the grid with the module's own decoder and formatters,
/// in a loop that finds its fields once.
TStringList ModuleLines(std::string_view bytes) {
    const TUnpack reader(bytes);
    const TUnpackSection& section = reader.GetSection(0);
    int columns[Cells];
    for (int cell = 0; cell < Cells; ++cell)
        columns[cell] = section.ColumnOf(plain::GroupProfitCells[cell].Field);
    int intervals[5];
    for (int level = 0; level < 5; ++level)
        intervals[level] = section.ColumnOf("alert_ratio" + IntToStr(level + 1));

    using enum plain::TCellKind;
    TStringList lines;
    lines.reserve(section.RowCount());
    TLineWriter writer;
    TStringList unreadable;
    for (int row = 0; row < section.RowCount(); ++row) {
        const auto text = [&](int column) { return section.FieldAt(row, column).GetAsString(); };
        writer.Clear();
        for (int cell = 0; cell < Cells; ++cell) {
            const int column = columns[cell];
            switch (plain::GroupProfitCells[cell].Kind) {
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
                    TLevelIntervalSets({text(intervals[0]), text(intervals[1]), text(intervals[2]),
                                        text(intervals[3]), text(intervals[4])})
                        .LevelOf(section.FieldAt(row, column).GetAsFloat(), unreadable)));
                break;
            }
        }
        lines.push_back(writer.Line());
    }
    return lines;
}

/// The window of 641 at a desk, whose refresh gets its reply from the bench.
struct TProfitWindow {
    TProfitWindow() {
        Click(Window, "chkMsgBox");
        Place.Session.Context.CommClient = &Client;
    }

    /// From the reply's bytes to the painted grid.
    void Refresh(const TScriptedReply& reply) {
        Client.Reply = &reply;
        Find<TButton>(Window, "btnRefresh").Click();
        Grid.Widget()->grab();
        if (!Place.Boxes.empty())
            throw Exception("the refresh failed: " + Join(Place.TakeBoxes(), "; "));
    }

    TPreparedClient Client;
    TWorkplace Place;
    TForm& Window = Place.Open(641);
    const TdxTreeList& Grid = Find<TdxTreeList>(Window, "dxlGroupProfit");
};

/// The peak of the process's resident memory since the last ResetPeakMemory, in bytes.
double PeakMemory() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:"))
            return StrToFloat(TrimView(line.substr(6, line.size() - 6 - 3))) * 1024;
    throw Exception("the system tells no peak of memory");
}

void ResetPeakMemory() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

} // namespace

BENCH(Refresh) {
    TProfitWindow profit;
    const auto& grid = profit.Grid;
    const auto refresh = [&](const TScriptedReply& reply) { profit.Refresh(reply); };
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
    if (ModuleLines(reply.Data) != grid.Lines())
        throw Exception("the loop of the module's formatters makes other lines than the grid");
    if (plain::Lines(reply.Data) != grid.Lines())
        throw Exception("the plain loop makes other lines than the grid");
    TPeerTable peer(grid);
    TLazyTable lazy(grid);
    lazy.Fill(reply.Data);
    for (int column = 0; column < Cells; ++column)
        if (lazy.Model.Text(0, column) != texts[column])
            throw Exception("the lazy table shows other texts than the grid");
    std::vector<double> peerRatios, moduleRatios, tableRatios;
    for (int round = -3; round < 11; ++round) {
        refresh(none);
        const double refreshTime = BestTime([&] { refresh(reply); }, 1);
        peer.Model.Clear();
        const double peerTime = BestTime([&] { peer.Fill(texts); }, 1);
        TStringList lines;
        const double moduleTime = BestTime([&] { lines = ModuleLines(reply.Data); }, 1);
        QTableWidget widget;
        widget.resize(grid.Widget()->size());
        const double tableTime = BestTime([&] { FillTable(widget, texts); }, 1);
        if (round < 0)
            continue;
        peerRatios.push_back(peerTime / refreshTime);
        moduleRatios.push_back(refreshTime / moduleTime);
        tableRatios.push_back(tableTime / refreshTime);
    }
    Report("refresh_speedup_warm", Median(tableRatios));
    Report("peer_speedup", Median(peerRatios));
    Report("grid_overhead", Median(moduleRatios));

    // From a trimmed heap, as before a first query, each side in turn. More rounds than above, as
    // a busy spell of the shared machine can take a round or two.
    std::vector<double> floorRatios, lazyRatios;
    for (int round = -3; round < 21; ++round) {
        refresh(none);
        lazy.Model.Clear();
        malloc_trim(0);
        const double refreshTime = BestTime([&] { refresh(reply); }, 1);
        double floorTime = 0;
        {
            std::vector<std::string> lines;
            malloc_trim(0);
            floorTime = BestTime([&] { lines = plain::Lines(reply.Data); }, 1);
        }
        malloc_trim(0);
        const double lazyTime = BestTime([&] { lazy.Fill(reply.Data); }, 1);
        if (round < 0)
            continue;
        floorRatios.push_back(refreshTime / floorTime);
        lazyRatios.push_back(lazyTime / refreshTime);
    }
    Report("floor_ratio", Median(floorRatios));
    Report("lazy_peer_speedup", Median(lazyRatios));
}

// Absolute figures for the README: the refresh of 10,000 to 1,000,000 rows, each from a trimmed
// heap, and the peak of the process's memory during it. Run by name only, as it takes a while.
BENCH_ON_REQUEST(Scale) {
    TProfitWindow profit;
    const TScriptedReply none = ProfitReply(0);
    for (const int rows : {10'000, 100'000, 1'000'000}) {
        const TScriptedReply reply = ProfitReply(rows);
        double best = 1e9;
        double peak = 0;
        for (int round = 0; round < 3; ++round) {
            profit.Refresh(none);
            malloc_trim(0);
            ResetPeakMemory();
            best = std::min(best, BestTime([&] { profit.Refresh(reply); }, 1));
            peak = std::max(peak, PeakMemory());
        }
        const std::string size = IntToStr(rows);
        Report(("refresh_ms_" + size).c_str(), best * 1e3);
        Report(("peak_mb_" + size).c_str(), peak / (1 << 20));
        profit.Refresh(none);
    }
}
