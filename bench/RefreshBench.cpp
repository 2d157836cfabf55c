// The refresh of menu 641, from the bytes of a reply to the painted grid, against a table that
// keeps an object per cell.

#include "bench/Bench.h"
#include "platform/forms/Buttons.h"
#include "platform/kvgear/Dxtl.h"
#include "platform/system/Lines.h"
#include "platform/system/Numbers.h"
#include "tests/support/Operator.h"
#include "tests/support/Workplace.h"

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

/// The table gets the grid's finished texts, so it has nothing to parse or format.
void MeasureTable(const TdxTreeList& grid, TMeasures& measures) {
    TStringList texts;
    for (const std::string& line : grid.Lines())
        std::ranges::move(GetCols(line), std::back_inserter(texts));

    QTableWidget table;
    table.resize(grid.Widget()->size());
    measures.MeasureFill([&] {
        table.setColumnCount(Cells);
        table.setRowCount(grid.Count());
        for (int i = 0; i < grid.Count() * Cells; ++i)
            table.setItem(i / Cells, i % Cells,
                          new QTableWidgetItem(QString::fromStdString(texts[i])));
        table.grab();
    });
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
}
