/*
 * Edits the stop-loss and take-profit percentages of one key, either a stock or a stock type
 * within a branch. EditStock and EditTotal set the type first, since the key, the required choices
 * and the grids in use all depend on it; then they fill in the starting choice, load the stored
 * rows and show the dialog. A change of the choice loads again. Saving checks the choice, writes
 * one record for a total or two tiers for a stock, and closes with OK on success. A stock's tiers
 * are restored from a copy read beforehand when writing them fails.
 */
#include "monitors/assets/market/UStockRiskSet.h"

#include "framework/monitor/ControlStates.h"
#include "framework/monitor/StockInputs.h"
#include "framework/thresholds/StepwiseWrite.h"
#include "services/Kvutilsx.h"
#include "services/ModuleServices.h"
#include "services/reference/AllStockCodes.h"
#include "services/reference/Exchanges.h"
#include "services/reference/OperatorScope.h"
#include "services/reference/StockCodes.h"
#include "services/reference/StockTypes.h"
#include "services/server/Request.h"

namespace {

constexpr int WriteRiskThreshold = 6850;
constexpr int ReadRiskThreshold = 6851;

/// Shows all six columns of a grid.
constexpr int FormWidth = 580;

// Used both to send c_type and to compare it in replies, so the two spellings cannot drift apart.
std::string TypeCode(TRiskType type) {
    return IntToStr(static_cast<int>(type));
}

/// The fields with which both functions begin.
Request KeyRequest(int function, int action, const TRiskKey& key, std::string_view flag) {
    // l_action_in has two meanings: a read passes the risk type, a write the TAction number. Parts
    // of the key that do not belong to the type go out as -1 or empty text, the defaults of
    // TRiskKey.
    return Request(function)
        .Head()
        .Add("l_action_in", action)
        .Add("l_branch_id", key.BranchId)
        .Add("l_project_id", key.ProjectId)
        .Add("c_type", TypeCode(key.Type))
        .Add("c_flag", flag)
        .Add("vc_stock_type", key.StockType)
        .Add("c_exchange_type", key.ExchangeType)
        .Add("vc_stock_code", key.StockCode);
}

TLayout Percentages(TStockRiskGrid& losses, TStockRiskGrid& profits) {
    return Column{Group{"止损预警阀值%(自左向右递增,默认值 0 )", losses},
                  Group{"止盈预警阀值%(自左向右递增,默认值 0 )", profits}};
}

} // namespace

TfrmStockRiskSet::TfrmStockRiskSet(TComponent& owner)
    : TForm(owner, {"TfrmStockRiskSet", "个股和总库存阀值设置", FormWidth}) {
    SetContent(PageControl1);
    TabSheet1.SetContent(Column{
        Fields{
            Row{"部门名称", cboBranch1, "项目名称", cboProject},
            Row{"交易类别", cboExchange1, "证券代码", edtStockCode1, stxtStockName},
        },
        Percentages(dxtlLoss1, dxtlProfit1),
        Stretch{},
        Buttons(btnAdd1, btnModi1, btnDel1, btnCancel1),
    });
    TabSheet2.SetContent(Column{
        Row{"部门名称", cboBranch2, "证券类别", cboStockType},
        Percentages(dxtlLoss2, dxtlProfit2),
        Stretch{},
        Buttons(btnAdd2, btnModi2, btnDel2, btnCancel2),
    });
    stxtStockName.SetWidth(80);
    CloseImeOfControls(*this);

    // Only the stock page shares a boundary; SaveThreshold sends "0" for totals, so the grids of
    // the second page are not connected.
    for (TStockRiskGrid* grid : {&dxtlLoss1, &dxtlProfit1}) {
        grid->OnClick = [this, grid] { ShareBoundary(grid->Boundary()); };
        // At once, or a click on the other grid would bring the old boundary back.
        grid->OnBoundary = [this](std::string_view boundary) { ShareBoundary(boundary); };
    }

    OpScope().FillBranches(cboBranch1.EditItems(), TBranchMode::GrantedAndOwn);
    cboBranch2.SetItems(cboBranch1.Items());
    Exchanges().FillExchanges(cboExchange1.EditItems());
    OpScope().FillProjects(cboProject.EditItems());
    StockTypes().FillStockTypes(cboStockType.EditItems());
}

// The order matters: the exchange is selected before the codes are offered, because the list
// depends on it. The change handlers are attached after the first load, so filling in the starting
// choice cannot run them.
TModalResult TfrmStockRiskSet::EditStock(const TRiskKey& stock) {
    FType = TRiskType::Stock;
    SetCaption("个股预警阀值设置");
    TabSheet2.SetVisible(false);
    cboBranch1.SelectValue(IntToStr(stock.BranchId));
    cboProject.SelectValue(IntToStr(stock.ProjectId));
    cboExchange1.SelectValue(stock.ExchangeType);
    OfferStockCodes();
    edtStockCode1.SetText(stock.StockCode);
    LoadStockThreshold();

    // Save repeats this check before it writes tiers.
    edtStockCode1.OnValidate = [this] {
        return RequireStockOf(edtStockCode1, cboExchange1.GetAsString());
    };
    cboBranch1.OnChange = cboProject.OnChange =
        edtStockCode1.OnChange = [this] { LoadStockThreshold(); };
    // The code list follows the exchange, so it is refilled before the thresholds are looked up.
    cboExchange1.OnChange = [this] {
        OfferStockCodes();
        LoadStockThreshold();
    };
    return ShowModal();
}

TModalResult TfrmStockRiskSet::EditTotal(int branchId, std::string_view stockTypeCaption) {
    FType = TRiskType::Total;
    SetCaption("总库存预警阀值设置");
    TabSheet2.Activate();
    TabSheet1.SetVisible(false);
    cboBranch2.SelectValue(IntToStr(branchId));
    // The caller knows the caption, not the code, so the item is looked up by the part of its text
    // that holds the caption.
    cboStockType.SetItemIndex(GetIndexByStr(cboStockType.Items(), 1, '|', stockTypeCaption));
    LoadThreshold();

    cboBranch2.OnChange = cboStockType.OnChange = [this] { LoadThreshold(); };
    return ShowModal();
}

// Saves the layouts of all four grids, including those of the page that was hidden.
void TfrmStockRiskSet::FormClose() {
    std::vector<TNotifyEvent> steps;
    for (const TStockRiskGrid* grid : {&dxtlLoss1, &dxtlProfit1, &dxtlLoss2, &dxtlProfit2})
        steps.push_back([grid] { grid->SaveLayout(); });
    SaveWindowSettings(*this, steps);
}

// Besides laying out the buttons it connects them, so each page must pass its own set once. Cancel
// gets no handler here; its bkCancel kind is set where it is declared.
TLayout TfrmStockRiskSet::Buttons(TButton& add, TButton& modify, TButton& remove, TButton& cancel) {
    add.OnClick = [this] { Save(TAction::Add); };
    modify.OnClick = [this] { Save(TAction::Modify); };
    remove.OnClick = [this] { Save(TAction::Delete); };
    // Enter confirms a code or a cell; it must not write thresholds that are yet to be typed.
    for (TButton* button : {&add, &modify, &remove, &cancel})
        button->NeverDefault();
    return Row{Stretch{}, add, modify, remove, cancel};
}

/// A stock has one boundary, though four cells show it.
void TfrmStockRiskSet::ShareBoundary(std::string_view boundary) {
    // An empty boundary must not wipe the one that the other grid already shows.
    if (boundary.empty())
        return;
    dxtlLoss1.SetBoundary(boundary);
    dxtlProfit1.SetBoundary(boundary);
}

// For a total, project, exchange and code keep their defaults even if the hidden page holds
// values.
TRiskKey TfrmStockRiskSet::Key() const {
    if (FType == TRiskType::Total)
        return {.Type = FType,
                .BranchId = cboBranch2.GetAsInteger(),
                .StockType = cboStockType.GetAsString()};
    return {.Type = FType,
            .BranchId = cboBranch1.GetAsInteger(),
            .ProjectId = cboProject.GetAsInteger(),
            .ExchangeType = cboExchange1.GetAsString(),
            .StockCode = edtStockCode1.Text()};
}

/// The complaint about the first part of the key that is empty; null when none is.
const char* TfrmStockRiskSet::MissingChoice() const {
    // Checks in the order of the inputs, so the operator is told of one gap at a time.
    // LoadThreshold uses the same test silently, Save shows the text.
    if ((FType == TRiskType::Stock ? cboBranch1 : cboBranch2).ItemIndex() < 0)
        return "部门名称不能为空！";
    if (FType == TRiskType::Total)
        return cboStockType.ItemIndex() < 0 ? "证券类别不能为空！" : nullptr;
    if (cboProject.ItemIndex() < 0)
        return "项目名称不能为空！";
    if (cboExchange1.ItemIndex() < 0)
        return "交易类别不能为空！";
    return edtStockCode1.Text().empty() ? "证券代码不能为空！" : nullptr;
}

/// Those of the chosen exchange, or of all.
void TfrmStockRiskSet::OfferStockCodes() {
    // A failure is reported here and does not reach the callers, which go on to load the
    // thresholds.
    ReportFailure({}, [this] {
        GetAllStockCode().FillCodes(edtStockCode1.EditItems(), cboExchange1.GetAsString());
    });
}

void TfrmStockRiskSet::LoadStockThreshold() {
    stxtStockName.SetCaption(StockCodes().GetStockName(edtStockCode1.Text()));
    LoadThreshold();
}

void TfrmStockRiskSet::LoadThreshold() {
    // An incomplete key is normal while the operator is still choosing, so nothing is asked and
    // nothing is reported.
    if (MissingChoice())
        return;
    const auto show = [this](const std::vector<TRow>& rows) {
        Losses().LoadRows(rows);
        Profits().LoadRows(rows);
    };
    // After a failed read the grids are given no rows, rather than being left with the thresholds
    // of the previous key under the new choice.
    if (!ReportFailure("阀值查询出错：", [&] { show(ReadThreshold()); }))
        show({});
}

std::vector<TRow> TfrmStockRiskSet::ReadThreshold() const {
    std::vector<TRow> rows;
    // Rows of another type in the reply are dropped, so that they neither reach the grids nor get
    // written again by PutBack.
    for (const TRow& row : KeyRequest(ReadRiskThreshold, static_cast<int>(FType), Key(), "").Send())
        if (row.Text("c_type") == TypeCode(FType))
            rows.push_back(row);
    return rows;
}

void TfrmStockRiskSet::Save(TAction action) {
    if (const char* complaint = MissingChoice())
        return ShowInformation(complaint);
    // Deleting a stock's thresholds and every action on a total take a single request; adding or
    // modifying a stock takes one for each tier. The stock code is checked only in the latter
    // case.
    const bool tiers = FType == TRiskType::Stock && action != TAction::Delete;
    if (tiers && !RequireStockOf(edtStockCode1, cboExchange1.GetAsString()))
        return;
    // Either branch has already reported its failure. Returning here keeps the dialog open with
    // what was typed.
    if (!(tiers ? SaveTiers(action) : ReportFailure({}, [&] { SaveThreshold(action, 0); })))
        return;

    constexpr const char* done[][2] = {
        {"增加个股预警阀值成功！", "增加总库存预警阀值成功！"},
        {"修改个股预警阀值成功！", "修改总库存预警阀值成功！"},
        {"删除个股预警阀值成功！", "删除总库存预警阀值成功！"},
    };
    // The row is the action number less one, the column 0 for a stock and 1 for a total. Deleting
    // a total gives row 2, column 1. The table must keep the order of TAction.
    ShowInformation(done[static_cast<int>(action) - 1][FType == TRiskType::Stock ? 0 : 1]);
    // The OK is what makes the calling form refresh its grid.
    Close(mrOk);
}

/// The second tier is sent only when the first has been saved; when it fails, the stock's tiers
/// are put back as they were.
bool TfrmStockRiskSet::SaveTiers(TAction action) {
    bool first = false;
    const bool saved = ReportFailure({}, [&] {
        // Read before the first write, as this is the only copy to restore from. If the read
        // raises, nothing has been written yet.
        const std::vector<TRow> before = ReadThreshold();
        WriteOrPutBack(
            [&](TWriteSteps& steps) {
                steps.Send([&] { SaveThreshold(action, 0); });
                // Reached only once the first step has returned, so a later failure is known to
                // concern the second tier.
                first = true;
                steps.Send([&] { SaveThreshold(action, 1); });
            },
            [&] { PutBack(before); });
    });
    if (!saved && first && action == TAction::Modify)
        ShowInformation("修改个股预警阀值失败！");
    return saved;
}

// Clears whatever the failed attempt left, then adds the earlier rows again. If an Add fails at
// its second tier and nothing was stored before, the list is empty and only the deletion takes
// place, which removes the new first tier. After a failed Modify of a stock with two tiers, both
// are added back.
void TfrmStockRiskSet::PutBack(const std::vector<TRow>& rows) const {
    DeleteWhereStored([this] { SaveThreshold(TAction::Delete, 0); },
                      [this] { return ReadThreshold().empty(); });
    for (const TRow& row : rows) {
        // The tier comes from the stored row's own c_flag, and the percentages below from its
        // fields; the grids are not consulted, since they hold the new input.
        Request request = KeyRequest(WriteRiskThreshold, static_cast<int>(TAction::Add), Key(),
                                     row.Text("c_flag"));
        for (const TRiskLevels* levels : {&LossLevels, &ProfitLevels})
            for (const TRiskLevel& level : *levels)
                request.Add(level.Field("percent"), row.Text(level.Field("percent")));
        request.Add("en_balance", row.Text("en_balance")).Send();
    }
}

/// The tier is the row of the grids.
void TfrmStockRiskSet::SaveThreshold(TAction action, int tier) const {
    const bool stock = FType == TRiskType::Stock;
    // A deletion has no grid row to take figures from, so it passes none to AddPercents. c_flag
    // counts from 1: tier 0 is sent as "1", tier 1 as "2", and a total sends it empty.
    const auto row = action == TAction::Delete ? std::nullopt : std::optional(tier);
    Request request = KeyRequest(WriteRiskThreshold, static_cast<int>(action), Key(),
                                 stock ? IntToStr(tier + 1) : "");
    Losses().AddPercents(request, row);
    Profits().AddPercents(request, row);
    // Reading one grid is enough, because ShareBoundary sets the same boundary in both. Totals and
    // deletions send "0".
    request.Add("en_balance", stock && row ? dxtlLoss1.Boundary() : "0");
    request.Send();
}
