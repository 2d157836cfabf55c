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
        Data = Reply.Data.data();
        DataLength = static_cast<std::int32_t>(Reply.Data.size());
    }
    TScriptedReply Reply;
};

struct TMeasures {
    double Refresh = 0;
    double Repaint = 0;
    double Heap = 0;
};

TMeasures MeasureTable(const TdxTreeList& grid) {
    std::vector<QString> texts;
    for (const std::string& line : grid.Lines())
        for (const std::string& cell : GetCols(line))
            texts.push_back(QString::fromStdString(cell));

    TMeasures table{.Refresh = 1e9};
    for (int run = 0; run < 3; ++run) {
        QTableWidget widget;
        widget.resize(grid.Widget()->size());
        widget.show();
        Settle();
        const std::size_t before = HeapInUse();
        const auto fill = [&] {
            widget.setColumnCount(Cells);
            widget.setRowCount(grid.Count());
            for (int i = 0; i < grid.Count() * Cells; ++i)
                widget.setItem(i / Cells, i % Cells, new QTableWidgetItem(texts[i]));
            widget.grab();
        };
        table.Refresh = std::min(table.Refresh, BestTime(fill, 1));
        // The table shares the ready-made texts, and is their only holder once they are dropped.
        if (run == 2) {
            table.Heap = static_cast<double>(HeapInUse() - before);
            for (const QString& text : texts)
                table.Heap += malloc_usable_size(const_cast<QString&>(text).data_ptr().d_ptr());
        }
    }
    return table;
}

} // namespace

BENCH(Refresh) {
    TPreparedClient client;
    TWorkplace place;
    TForm& window = place.Open(641);
    Click(window, "chkMsgBox");
    place.Session.Context.CommClient = &client;
    const auto& grid = Find<TdxTreeList>(window, "dxlGroupProfit");

    const auto measure = [&](int rows) {
        client.Reply = ProfitReply(0);
        Click(window, "btnRefresh");
        client.Reply = ProfitReply(rows);
        const std::size_t before = HeapInUse();
        TMeasures ours;
        ours.Refresh = BestTime(
            [&] {
                Find<TButton>(window, "btnRefresh").Click();
                grid.Widget()->grab();
            },
            9);
        ours.Heap = static_cast<double>(HeapInUse() - before);
        ours.Repaint = BestTime([&] { grid.Widget()->grab(); }, 50);
        if (grid.Count() != rows || !place.Boxes.empty())
            throw Exception("the refresh failed: " + Join(place.TakeBoxes(), "; "));
        return ours;
    };
    const TMeasures small = measure(100), medium = measure(10'000), large = measure(100'000);
    const TMeasures table = MeasureTable(grid);

    Report("refresh_speedup", table.Refresh / large.Refresh);
    Report("memory_saving", table.Heap / large.Heap);
    Report("refresh_growth", large.Refresh / medium.Refresh);
    Report("repaint_growth", large.Repaint / small.Repaint);
}
