/*
 * Shows holdings against their stop-loss and take-profit prices on four tabs, raises alerts for
 * the rows that meet a rule, and opens the dialogs that set or import thresholds. The constructor
 * fixes the first-buy switch, defines the grids, fills the boxes and binds the handlers, in an
 * order that later steps rely on. A refresh sends the active page's boxes to the server, updates
 * the shared rule switches, then filters and judges the rows as the grid loads them. The computed
 * level columns read the same switches, so cells and alerts follow one set of rules. Notices,
 * sound and the list of unpriced holdings come after the load.
 */
#include "monitors/profit/stoploss/UStockLoss.h"

#include "framework/grid/Selection.h"
#include "monitors/profit/stoploss/StopLossImport.h"
#include "monitors/profit/stoploss/UStockLossSet.h"
#include "platform/forms/Application.h"
#include "platform/system/Environment.h"
#include "services/Kvutilsx.h"
#include "services/reference/Dictionaries.h"
#include "services/reference/OperatorScope.h"
#include "services/reference/StockTypes.h"
#include "services/reference/Switches.h"
#include "services/reference/SysConfig.h"
#include "services/server/Sql.h"

namespace {

constexpr int StockLossHoldings = 6835;

// Reads the configuration on each call: SetShowItems asks it whether to show the day count, and
// DoRefresh copies it into the switches at each query. Any value other than "1" means no.
bool DayRulesConfigured() {
    return GetSysConfig().GetStrConfig(Config::StopLossDayRules) == "1";
}

// A price that is no number, as of a stock without a close yet, is shown as it came. Its holding
// meets no rule: the query names it in a box that leaves the other holdings watched.
const TCellFormat Price3 = Converted([](std::string_view text) {
    return TryStrToFloat(text) ? FormatFixed(text, 3) : std::string(text);
});

// Takes the level as a callable so that the number conversion happens inside the try. A row with
// an unreadable price then gets an empty level, and the exception does not escape while its cell
// is being computed.
std::string LevelUnlessUnreadable(const std::function<std::string_view()>& level) {
    try {
        return std::string(level());
    } catch (const EConvertError&) {
        return {};
    }
}

/// The switches must outlive the columns.
TColumns HoldingColumns(THolder holder, const TRuleSwitches& switches) {
    const TCellFormat& price = Price3;
    const TCellFormat amount = WholeNumber.ShownAs(Converted(StrAsComma));
    const TCellFormat side = DictCaption(Dict::BuySell);
    // Captures the switches by reference, not by value. DoRefresh changes them at each query, and
    // a copy would keep judging the cells by the switches as they stood when the columns were
    // built.
    const TCellFormat level = Computed([&switches](const TRow& row) {
        return LevelUnlessUnreadable([&] { return StopLossLevel(row, switches); });
    });
    // Visibility is settled when the columns are built. The AlertPrices member of the switches is
    // read again at each query, so a switch turned on later affects the rules at once, but these
    // columns only in a form made afterwards.
    const TColumnOptions alertPrices{.Visible = IsSwitchOn(Switch::StopLossAlertPrices)};
    const TColumnOptions firstBuy{.Visible = switches.FirstBuy};
    // clang-format off
    TColumns columns{{"l_project_id", "项目编号", 60}, {"vc_project_name", "项目简称", 100}};
    // The two leading columns name the holder. A department replaces the project pair with its
    // own, while an account keeps the project pair and adds its own after it, so that page starts
    // with four columns.
    if (holder == THolder::Branch)
        columns = {{"l_branch_id", "部门编号", 60}, {"vc_branch_name", "部门简称", 100}};
    if (holder == THolder::Account)
        columns.insert(columns.end(), {{"l_workgroup_id",    "资金帐号",  60},
                                       {"vc_workgroup_name", "帐号简称", 100}});
    columns.insert(columns.end(), {
        {"c_exchange_type",         "交易类别",               60, ExchangeName()},
        {"vc_stocktype_caption",    "证券类别",               60},
        {"vc_stock_code",           "证券代码",               60},
        {"vc_stock_name",           "证券名称",               60},
        {"l_current_amount",        "持仓量",                 60, amount},
        {"en_last_price",           "最新价",                 60, price},
        {"en_estimate_price",       "证券估值",               60, price},
        {"en_loss_percent",         "止损比例%",              70},
        {"en_profit_percent",       "止盈比例%",              70},
        {"en_loss_price",           "止损价格",               60, price},
        {"en_profit_price",         "止盈价格",               60, price},
        {"c_bs",                    "买卖方向",               60, side, Hidden},
        {"en_alert_loss_percent",   "止损警戒比例%",          90, AsReceived, alertPrices},
        {"en_alert_profit_percent", "止盈警戒比例%",          90, AsReceived, alertPrices},
        {"en_alert_loss_price",     "止损警戒价格",           90, price, alertPrices},
        {"en_alert_profit_price",   "止盈警戒价格",           90, price, alertPrices},
        {"en_pre_loss_percent",     "止损预警比例%",          90},
        {"en_pre_profit_percent",   "止盈预警比例%",          90},
        {"en_pre_loss_price",       "止损预警价格",           90, price},
        {"en_pre_profit_price",     "止盈预警价格",           80, price},
        {"en_loss_price_set",       "设置止损价格",           80, price},
        {"en_profit_price_set",     "设置止盈价格",           80, price},
        {"en_percent",              "盈亏比例%",              60},
        {"en_close_price",          "前日收盘价",             80, price},
        {"en_max_last_price",       "t个交易日内最高收盘价", 150, price, firstBuy},
        {"en_loss_price_1",         "止损价△",                80, price, firstBuy},
        {"en_pre_loss_price_1",     "止损预警价△",            80, price, firstBuy},
        {"en_absolute_balance",     "止损绝对值(盈亏金额)",  140, TwoDecimals, Hidden},
        {"color",                   "颜色",                   80, level, Hidden},
        {"en_fxed",                 "风险额度",               80, price, Hidden},
    });
    // clang-format on
    return columns;
}

TColumns AssetGroupColumns() {
    const TCellFormat& price = Price3;
    // Needs no switches: an asset group row is judged from the row alone, by the same function
    // that DoRefresh uses for the sound.
    const TCellFormat level = Computed([](const TRow& row) {
        return LevelUnlessUnreadable([&] { return AssetGroupLossLevel(row); });
    });
    // clang-format off
    return {
        {"l_assetgroup_id",      "资产组号",    60},
        {"vc_assetgroup_name",   "资产组名称", 100},
        {"c_exchange_type",      "交易类别",    60, ExchangeName()},
        {"vc_stocktype_caption", "证券类别",    60},
        {"vc_stock_code",        "证券代码",    60},
        {"vc_stock_name",        "证券名称",    60},
        {"l_current_amount",     "持仓量",      60, WholeFigure},
        {"en_last_price",        "最新价",      60, price},
        {"en_cost_price",        "成本价",      60, price},
        {"en_loss_percent",      "止损比例%",   60},
        {"en_loss_price",        "止损价格",    60, price},
        {"en_fxed",              "风险额度",    60, price},
        {"color",                "颜色",        -1, level},
    };
    // clang-format on
}

} // namespace

// The page table binds references to sheets and grids that are members of this form, and its
// entries stand in tab order because ActivePage indexes them by tab. Each entry's six numbers at
// the end are left edges, in the order of the controls that SetShowItems places.
TfrmStockLoss::TfrmStockLoss(TComponent& owner)
    // Wide enough for the buttons of the account page.
    : TMonitorForm(owner, {"TfrmStockLoss", "股票止损预警 ", 1130}),
      // clang-format off
      FPages{{
          {THolder::Project, ProjectLevel, tsProjectStockLoss, dxtlProjectStockLoss, 19,
           "项目股票止损预警",     "项目止损", {500, 550, 680, 758,  840, 594}},
          {THolder::Account, AccountLevel, tsStock, dxtlStockLoss, 19,
           "资金帐号股票止损预警", "帐号止损", {690, 740, 870, 950, 1030, 594}},
          {THolder::AssetGroup, AssetGroupLevel, tsAssetGroupStock, dxtlAssetGroup, 1,
           "资产组股票止损预警",   "",         {340, 390, 520, 600,  684, 223}},
          {THolder::Branch, BranchLevel, tsBranchStockLoss, dxtlBranchStockLoss, 2,
           "部门股票止损预警",     "部门止损", {340, 390, 520, 600,  684, 594}},
      }} // clang-format on
{
    SetContent(Column{
        pgc1,
        Flow{Row{"日期", edtStartDate}, Label1, cboBranch, lblAssetGroup, cboAssetGroup, Label4,
             cboProject, Label5, cboWorkgroup, lblStocktype, kvchckStocktype, btnQuery, btnSet,
             btnImport},
        Flow{Row{"刷新", hedSecond, "秒"}, chkZYZS, chkLossset, chkAbsolut, chkCostPrice,
             chkBonusCheck, Row{lbl2, edtDayNum, lbl1}},
    });
    for (TControl* box : {&cboBranch, &cboAssetGroup, &cboProject, &cboWorkgroup, &kvchckStocktype})
        box->SetWidth(120); // fits between the left edges of the pages
    SetPopupMenu(mnpTreeListConfig);
    dxtlAssetGroup.SetHint("跌过止损用绿色显示");
    chkLossset.SetHint("成本价-(成本价-止损价)×80%");
    chkCostPrice.SetHint("否则以估值为基准");
    chkBonusCheck.SetHint("需在成本价为基准的条件下有效");

    SetChildRights();
    // Has to come before DoAddColumns, which hides or shows the first-buy columns by it. DoRefresh
    // does not read this switch again, so it stays as it was when the form was made.
    FSwitches.FirstBuy = IsSwitchOn(Switch::FirstBuyRules);
    DoAddColumns();
    edtStartDate.SetText(TodayString());
    KeepControlStates(TStateStore::Registry, "TKVEDIT|TKVCHECKCOMBO|TKVCHECKBOX|TKVCOMBOBOX");
    FillBoxes();
    // These defaults come after KeepControlStates, so they fill only an edit that is still empty
    // then and leave a number that is already there.
    if (edtDayNum.GetEmpty())
        edtDayNum.SetText("10");
    if (hedSecond.GetEmpty())
        hedSecond.SetText("60");
    // Follows the default above, so the timer is handed an edit that has an interval in it.
    hedSecond.Drive(Timer1);
    // Has to run before the grids are wired below: they take over the button's handler for a
    // double click, and one bound later would not reach them.
    BindWithRight(btnSet, Right::StopLossSettings, [this] { btnSetClick(); });
    BindWithRight(btnImport, Right::StopLossSettings, [this] { btnImportClick(); });
    SetShowItems();

    for (const TPage& page : FPages) {
        page.Sheet.SetContent(page.Grid);
        page.Grid.SetMultiSelect(true);
        if (page.Holder != THolder::AssetGroup)
            page.Grid.SetPopupMenu(mnpTreeListConfig);
        page.Grid.OnDblClick = btnSet.OnClick;
        // Calls the button's handler as it stands when the key is pressed, so Enter does the same
        // as a click on the button.
        page.Grid.OnKeyDown = [this](TKey key) {
            if (key == TKey::Enter)
                btnSet.OnClick();
        };
    }
    // The visible boxes and the button positions depend on the page, so they are worked out again
    // at each tab change.
    pgc1.OnChange = [this] { SetShowItems(); };
    chkCostPrice.OnClick = [this] { EnableBonusCheck(); };
    mniWav.OnClick = [this] { Sound.Choose(); };
    btnQuery.OnClick = [this] { Refresh(); };
    Timer1.OnTimer = [this] { RefreshIfQueried(); };
}

// Hides the project page unless the operator's rights hold its menu entry. The answer starts as
// not granted, so a failed query, an empty reply or an id that is no number all hide the page; the
// failure itself is reported and does not stop the form from being made.
void TfrmStockLoss::SetChildRights() {
    const int right = MenuRight::ProjectStopLoss;
    bool granted = false;
    ReportFailure({}, [&] {
        // The reads are uncommitted so that they do not wait for locks held by writers. The
        // closing SET puts the level back, which would otherwise stay in force on the connection
        // for later statements.
        for (const TRow& row :
             QuerySql(Concat("SET TRANSACTION ISOLATION LEVEL READ UNCOMMITTED select l_menu_id"
                             "    from kvdatrun2..oprights   where l_op_code = ",
                             IntToStr(HostContext->OpCode), "        AND l_menu_id IN (",
                             IntToStr(right), ") SET TRANSACTION ISOLATION LEVEL READ COMMITTED ")))
            granted |= TryReplyInt(row.Text("l_menu_id")) == right;
    });
    if (!granted) {
        // The account page is activated before the project page is hidden, so the form does not
        // open on a page that cannot be seen.
        tsStock.Activate();
        tsProjectStockLoss.SetVisible(false);
    }
}

// Defines the four grids from the page table. The asset group grid has its own columns and is
// neither raw nor keyed; it also paints its text itself, green below the stop-loss price and black
// otherwise.
void TfrmStockLoss::DoAddColumns() {
    dxtlAssetGroup.OnCustomDrawCell = [this](TCellPaint& cell) {
        // Reads the computed "color" cell, so the paint follows the result of AssetGroupLossLevel.
        // An unreadable price gives an empty cell and is painted black.
        const bool below = dxtlAssetGroup.Field(cell.Row, "color") == BelowLossPrice;
        cell.Font.Color = below ? clGreen : clBlack;
    };
    const auto offerLevelColors = [](TClassDxTree& wrapper) {
        wrapper.AddColorChoice({Dict::StopLossLevel, "股票止损预警等级", "color"});
    };
    for (const TPage& page : FPages) {
        const bool groups = page.Holder == THolder::AssetGroup;
        page.Grid.Define(groups ? AssetGroupColumns() : HoldingColumns(page.Holder, FSwitches),
                         TWrappedGrid{.ColumnsVersion = page.ColumnsVersion,
                                      .RowText = TRowText::Window,
                                      .RawColumns = !groups,
                                      .Keyed = !groups,
                                      .Prepare = offerLevelColors});
    }
}

// Fills the boxes with complete lists, then narrows them as choices are made: the branches chosen
// limit the projects, and the projects chosen limit the accounts.
void TfrmStockLoss::FillBoxes() {
    OpScope().FillBranches(cboBranch.EditItems(), TBranchMode::GrantedAndOwn);
    OpScope().FillAssetGroups(cboAssetGroup.EditItems());
    OpScope().FillProjects(cboProject.EditItems());
    OpScope().FillWorkgroups(cboWorkgroup.EditItems());
    StockTypes().FillStockTypes(kvchckStocktype.EditItems());
    cboBranch.OnValidate = [this] {
        // An empty choice skips the refill and leaves the project list as it is. The handler
        // returns true either way, so it never refuses the input.
        if (!cboBranch.Text().empty())
            OpScope().FillProjectsInBranches(cboProject.EditItems(), cboBranch.Text());
        return true;
    };
    cboProject.OnValidate = [this] {
        if (!cboProject.Text().empty())
            OpScope().FillWorkgroupsInProjects(cboWorkgroup.EditItems(), cboProject.Text());
        return true;
    };
}

// Fits the boxes to the active page. It runs once in the constructor and then at each tab change.
// GetStockLoss sends ids only from visible boxes, so what is hidden here also decides what the
// query is restricted to.
void TfrmStockLoss::SetShowItems() {
    const TPage& page = ActivePage();
    const bool groups = page.Holder == THolder::AssetGroup;
    const bool accounts = page.Holder == THolder::Account;
    SetControlsVisible({&lblAssetGroup, &cboAssetGroup}, groups);
    SetControlsVisible({&Label1, &cboBranch, &chkCostPrice, &chkLossset, &chkAbsolut}, !groups);
    SetControlsVisible({&Label4, &cboProject}, accounts || page.Holder == THolder::Project);
    SetControlsVisible({&Label5, &cboWorkgroup}, accounts);
    SetControlsVisible({&lbl2, &edtDayNum, &lbl1}, !groups && DayRulesConfigured());
    EnableBonusCheck();

    // Has to keep the order of the page's Lefts, since the two are matched by index. On the
    // project page the label goes to 500, the box to 550, the three buttons to 680, 758 and 840,
    // and the bonus box to 594.
    TControl* placed[] = {&lblStocktype, &kvchckStocktype, &btnQuery,
                          &btnSet,       &btnImport,       &chkBonusCheck};
    for (std::size_t i = 0; i < page.Lefts.size(); ++i)
        placed[i]->SetLeft(page.Lefts[i]);
}

/// Dividends lower the cost, so they count only where prices are measured from it.
void TfrmStockLoss::EnableBonusCheck() {
    // The asset group page measures from the cost without showing the box for it, so being on that
    // page counts as the box being ticked.
    const bool fromCost = chkCostPrice.Checked() || tsAssetGroupStock.Active();
    chkBonusCheck.SetEnabled(fromCost);
    // Disabling alone would leave an old tick in place, and GetStockLoss would still send it as
    // l_bonus_profit 1.
    if (!fromCost)
        chkBonusCheck.SetChecked(false);
}

// Loads the active page and judges each row as it arrives. The page and the chosen types are taken
// once at the start, so the query, the filter and the messages all refer to the same page.
void TfrmStockLoss::DoRefresh() {
    const TPage& page = ActivePage();
    const std::string stockTypes = kvchckStocktype.Text();
    std::string timeStamp;
    bool alertRaised = false;
    TStringList unreadable;

    const auto query = [&] {
        const TReply reply = GetStockLoss(page.Holder);
        // The switches change only after the request has returned. If it throws, they stay in step
        // with the old rows, which KeepRows leaves in the grid.
        FSwitches.DayRules = DayRulesConfigured();
        FSwitches.AlertPrices = IsSwitchOn(Switch::StopLossAlertPrices);
        FSwitches.Absolute = chkAbsolut.Checked();
        timeStamp = TimeStamp();
        return reply;
    };
    const auto ofChosenType = [&](const TRow& row) {
        // With no type chosen all rows are kept.
        return stockTypes.empty() || Contains(stockTypes, row.Text("vc_stock_type"));
    };
    // Catches the conversion error for each row on its own, so one unreadable price adds its code
    // to the list and the rows after it are still judged.
    const auto evaluate = [&](const TRow& row) {
        try {
            if (page.Holder == THolder::AssetGroup) {
                // An asset group row below its price only raises the sound. It offers nothing to
                // the alert queue, which is why that page has an empty notice title.
                alertRaised |= AssetGroupLossLevel(row) == BelowLossPrice;
            } else if (auto alert = StopLossAlert(row, FSwitches, page.Level, timeStamp)) {
                alertRaised = true;
                Alerts.Offer(std::move(*alert));
            }
        } catch (const EConvertError&) {
            unreadable.emplace_back(row.Text("vc_stock_code"));
        }
    };
    const bool loaded =
        page.Grid.Load(query, {.ErrorPrefix = Concat(page.ErrorHeader, "查询出错："),
                               .OnFailure = TOnFailure::KeepRows,
                               .Selection = TSelection::FirstRow,
                               .Keep = ofChosenType,
                               .OnRow = evaluate});

    // Offered alerts are announced only after a successful load and with the notices switch on.
    // The sound below does not depend on that switch, but on its own check box.
    if (loaded && IsSwitchOn(Switch::StopLossNotices))
        Alerts.Announce(page.NoticeTitle, [&](std::string_view level) {
            // Takes the colour that the grid's settings give the level, so a notice matches its
            // row; a level without a colour is shown in black.
            return page.Grid.Wrapper().Settings().ColorOf(level, clBlue).value_or(clBlack);
        });
    if (alertRaised && chkZYZS.Checked())
        Sound.Play();
    // A failed query read no prices, so it leaves the codes of the query before as they were.
    if (loaded)
        UnpricedHoldings.Found(pgc1.ActivePageIndex(), unreadable, [&](std::string_view codes) {
            // Called after a successful load even when the list is empty, and with the tab's
            // index, so the box is told the outcome for each page separately.
            return Concat(page.ErrorHeader, "查询出错：证券", codes,
                          "的价格不是有效的数值，未作止损判断");
        });
}

TReply TfrmStockLoss::GetStockLoss(THolder holder) const {
    // A box that the page does not show restricts nothing.
    const auto ids = [](const TKvCheckCombo& box) { return box.Visible() ? box.Text() : ""; };
    // The asset group page sends 1 whatever the hidden cost box holds, in line with
    // EnableBonusCheck.
    const bool fromCost = chkCostPrice.Checked() || holder == THolder::AssetGroup;
    return Request(StockLossHoldings)
        .Head()
        .Add("vc_branch_id", ids(cboBranch))
        .Add("l_cost_price", fromCost ? 1 : 0)
        .Add("vc_project_id", ids(cboProject))
        .Add("vc_workgroup_id", ids(cboWorkgroup))
        .Add("vc_assetgroup_id", ids(cboAssetGroup))
        .Add("l_action_in", static_cast<int>(holder))
        .Add("l_start_date", edtStartDate.GetAsInteger())
        .Add("l_flag", chkLossset.Checked() ? 1 : 0)
        .Add("l_day_num", edtDayNum.GetAsInteger())
        .Add("l_bonus_profit", chkBonusCheck.Checked() ? 1 : 0)
        .Send();
}

// Opens the threshold dialog, filled from the selected row if exactly one is selected and with its
// defaults otherwise. The grid is queried again only when the dialog has saved.
void TfrmStockLoss::btnSetClick() {
    const TPage& page = ActivePage();
    // A copy: the timer goes on, and may replace the rows while the dialog is being made.
    const std::optional<int> row = SoleSelectedRow(page.Grid);
    const std::string line = row ? page.Grid.Lines().at(*row) : "";

    TfrmStockLossSet dialog(Application(), page.Holder);
    if (row)
        dialog.Prefill(
            [&](std::string_view field) { return page.Grid.GetFieldByName(line, field); });
    if (dialog.ShowModal() == mrOk)
        Refresh();
}

void TfrmStockLoss::btnImportClick() {
    // Starts from the file chosen last time. Cancelling gives no value, and that ends the import
    // without a message, as an empty name does.
    const auto file =
        AskOpenFile("EXCEL files (*.xls)|*.xls|DBF files (*.dbf)|*.dbf", ImportFileName);
    if (!file || file->empty())
        return;
    // Remembered before the check for existence, so a mistyped name is offered again for
    // correction.
    ImportFileName = *file;
    if (!FileExists(*file))
        return ShowInformation(Concat("文件'", *file, "'不存在，请检查！"));
    const TLossImport import = LoadLossSet(*file);
    // An incomplete import ends here without a further message, so neither the success nor the
    // empty-file text can follow it.
    if (!import.Complete)
        return;
    // Tested first, so skipped rows are named even if nothing was saved. With LeftOut holding 5
    // and 6, the message lists them as "5、6".
    if (!import.LeftOut.empty()) {
        TStringList rows;
        for (const int row : import.LeftOut)
            rows.push_back(IntToStr(row));
        ShowWarning(Concat("文件'", *file, "'第", IntToStr(import.BlankRow),
                           "行类型为空，导入到此为止，第", Join(rows, "、"), "行未导入！"));
    } else if (import.Saved == 0) {
        ShowWarning(Concat("文件'", *file, "'没有导入任何数据，请检查！"));
    } else {
        ShowInformation(Concat("文件'", *file, "'导入成功！"));
    }
}
