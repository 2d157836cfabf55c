/*
 * Edits the stop-loss and take-profit thresholds of one stock, or of a whole class of stocks, for
 * a project, account, asset group or department. One table describes the page for each kind of
 * holder, another the figures, and the constructor builds only the controls that the chosen page
 * names. Prefill copies a monitor row into the controls, and Setting reads them back into the
 * record that the save button sends. Both go through the figure table, and both tell the kinds of
 * page apart by which optional boxes exist. A failed save keeps the dialog open.
 */
#include "monitors/profit/stoploss/UStockLossSet.h"

#include "framework/monitor/MonitorControls.h"
#include "monitors/profit/stoploss/ScopeLists.h"
#include "services/Kvutilsx.h"
#include "services/ModuleServices.h"
#include "services/reference/AllStockCodes.h"
#include "services/reference/Exchanges.h"
#include "services/reference/OperatorScope.h"
#include "services/reference/Projects.h"
#include "services/reference/StockCodes.h"
#include "services/reference/StockTypes.h"
#include "services/reference/Switches.h"

#include <algorithm>
#include <cmath>

// One row of this table describes the dialog for one kind of holder. A null box name does more
// than leave out the box: Prefill and Setting later test for the missing box to choose what they
// read and send.
struct TfrmStockLossSet::TPage {
    THolder Holder;
    const char* Caption;
    /// With the rows of the alert percentages, and without.
    int Height, ShortHeight;
    // Component names; null for a box that the page does not have.
    const char *Sheet, *Branch, *Project, *Account, *AssetGroup;
    const char *Exchange, *StockType, *StockCode, *StockName;
    /// "#" stands for the figure's name.
    const char* Figures;
};

// Ties a figure's edit to the monitor column it is filled from and the member of the setting it is
// written to. A new figure therefore needs one table row and no code in Prefill or Setting.
struct TfrmStockLossSet::TFigure {
    const char* Label;
    const char* Name;
    int Decimals;
    /// Where the monitor's row has it.
    const char* Field;
    std::string TStopLossSetting::*Value;
};

namespace {

using S = TStopLossSetting;

// clang-format off
constexpr TfrmStockLossSet::TPage Pages[] = {
    {THolder::Project, "项目股票止损价格设置", 522, 482,
     "ts3", "cboBranchId", "cboProjectId", nullptr, nullptr,
     "cboProjectExchange", "cboProjectStockType", "edtProjectStockCode", "stxt1", "edtProject#"},
    {THolder::Account, "帐号股票止损价格设置", 550, 510,
     "ts1", "cboBranch", "cboProject", "cboWorkgroup", nullptr,
     "cboExchange", "cboStockType", "edtStockCode", "stStockCode", "edt#"},
    {THolder::AssetGroup, "资产组股票止损价格设置", 292, 292,
     "ts2", nullptr, nullptr, nullptr, "cboAssetGroupSet",
     "cboExchangeType2", "cboStockType2", "edtStockCode2", "txt1", "edt#2"},
    {THolder::Branch, "部门股票止损价格设置", 502, 462,
     "tsBranchLossSet", "cboBranch4", nullptr, nullptr, nullptr,
     "cboBranchExchange", "cboBranchStockType", "hedtBranchCode", "StaticText1", "edtBranch#"},
};

// The order here is the order of the rows in the dialog. Each name replaces the "#" of the page's
// pattern: "LossPrice" in "edtProject#" gives "edtProjectLossPrice", and "LossPercent" in "edt#2"
// gives "edtLossPercent2".
constexpr TfrmStockLossSet::TFigure Figures[] = {
    {"证券估值",        "EstimatePrice",       3, "en_estimate_price",       &S::EstimatePrice},
    {"止损绝对值",      "Absolute",            3, "en_absolute_balance",     &S::AbsoluteLoss},
    {"止损价格",        "LossPrice",           3, "en_loss_price_set",       &S::LossPrice},
    {"止损比例(%)",     "LossPercent",         2, "en_loss_percent",         &S::LossPercent},
    {"止损预警比例(%)", "PreLossPercent",      2, "en_pre_loss_percent",     &S::PreLossPercent},
    {"止损警戒比例(%)", "AlertLossPercent",    2, "en_alert_loss_percent",   &S::AlertLossPercent},
    {"止盈警戒比例(%)", "AlerteProfitPercent", 2, "en_alert_profit_percent",
     &S::AlertProfitPercent},
    {"止盈预警比例(%)", "PreProfitPercent",    2, "en_pre_profit_percent",   &S::PreProfitPercent},
    {"止盈比例(%)",     "ProfitPercent",       2, "en_profit_percent",       &S::ProfitPercent},
    {"止盈价格",        "ProfitPrice",         3, "en_profit_price_set",     &S::ProfitPrice},
};
// clang-format on

constexpr const char* Note = "说明：若输入证券代码，则设置单只证券；若不输入证券代\n"
                             "码，则批量设置所选类别的证券，并以当前最新价为估值。";
constexpr const char* AssetGroupNote = "说明：若输入证券代码，则设置单只证券；若不输入证券\n"
                                       "代码，则批量设置所选类别的证券。";

// Puts the entry for all at index 0, so only an index above 0 is a particular exchange.
// FillStockTypes relies on this.
void ChooseAll(TKvComboBox& box) {
    box.InsertItem(0, AllItem);
    box.SetItemIndex(0);
}

// A negative index means that nothing is selected. The caller says which text stands for that,
// since the account and project pages send different ones.
std::string IdOf(const TKvComboBox& box, const char* none) {
    return box.ItemIndex() < 0 ? none : IntToStr(box.GetAsInteger());
}

} // namespace

TfrmStockLossSet::TFigureEdit::TFigureEdit(TComponent* owner, std::string name,
                                           const TFigure& figure)
    : Figure(figure), Edit(owner, std::move(name),
                           {.Kind = heNumeric,
                            .Caption = figure.Label,
                            .Max = 10000000000.01,
                            .NumericPrec = figure.Decimals}) {}

// The page is looked up first because the sheet and the boxes take their component names from it.
// The result is used unchecked, so a new kind of holder needs a row in Pages before this dialog
// can be opened for it.
TfrmStockLossSet::TfrmStockLossSet(TComponent& owner, THolder holder)
    : TForm(owner, {"TfrmStockLossSet", "股票止损价格设置"}),
      FPage(*std::ranges::find(Pages, holder, &TPage::Holder)),
      FSheet(this, FPage.Sheet, pgcSet1, FPage.Caption), FExchange(this, FPage.Exchange),
      FStockType(this, FPage.StockType), FStockCode(this, FPage.StockCode),
      FStockName(this, FPage.StockName) {
    // Read once, so that the rows added and the height chosen agree. Without the two alert rows
    // the project page shrinks from 522 to 482; the asset group page never has them and stays at
    // 292.
    const bool alertPercents = IsSwitchOn(Switch::StopLossAlertPrices);
    // Comes before AddFigures, which recognises the asset group page by the box created here.
    Fields fields = AddHolderBoxes();
    fields.Add(Row{"交易类别", FExchange})
        .Add(Row{"证券类别", FStockType})
        .Add(Row{"证券代码", FStockCode, FStockName});
    AddFigures(fields, alertPercents);
    lblNote.SetCaption(FAssetGroup ? AssetGroupNote : Note);
    FSheet.SetContent(Column{fields, Stretch{}, lblNote});
    SetContent(Column{pgcSet1, Row{Stretch{}, btnSave, btnCancel}});
    SetClientSize(0, alertPercents ? FPage.Height : FPage.ShortHeight);
    CloseImeOfControls(*this);

    FillSecurityBoxes();
    // A failed save has shown its box; what was typed stays for another try.
    btnSave.OnClick = [this] {
        if (Setting().Send())
            Close(mrOk);
    };
}

// Creates just the boxes that the page names, fills them with complete lists and selects the first
// group or branch. The project and account lists are narrowed later, when their box is entered.
Fields TfrmStockLossSet::AddHolderBoxes() {
    Fields fields;
    if (FPage.AssetGroup) {
        fields.Add(Row{"资产组合", FAssetGroup.emplace(this, FPage.AssetGroup)});
        OpScope().FillAssetGroups(FAssetGroup->EditItems());
        FAssetGroup->SetItemIndex(0);
    }
    if (FPage.Branch) {
        fields.Add(Row{"部门名称", FBranch.emplace(this, FPage.Branch)});
        OpScope().FillBranches(FBranch->EditItems(), TBranchMode::GrantedAndOwn);
        FBranch->SetItemIndex(0);
    }
    if (FPage.Project) {
        fields.Add(Row{"项目名称", FProject.emplace(this, FPage.Project)});
        OpScope().FillProjects(FProject->EditItems());
        // Narrowing waits until the box is entered, so it uses the branch chosen at that moment.
        // The branch box can be used unchecked because each page in the table with a project box
        // also has one.
        FProject->OnEnter = [this] {
            RefillKeepingChoice(
                *FProject,
                [this] {
                    OpScope().FillBranchProjects(FProject->EditItems(), FBranch->GetAsInteger(),
                                                 TProjectMode::Granted, TSource::Active);
                },
                0);
        };
    }
    if (FPage.Account) {
        fields.Add(Row{"资金帐号", FAccount.emplace(this, FPage.Account)});
        OpScope().FillWorkgroups(FAccount->EditItems());
        // Works like the project box one level down, with the accounts of the project chosen by
        // then. It needs a project box, which the one page with accounts has.
        FAccount->OnEnter = [this] {
            RefillKeepingChoice(
                *FAccount,
                [this] {
                    OpScope().FillProjectWorkgroups(FAccount->EditItems(), FProject->GetAsInteger(),
                                                    {.Statuses = "1"});
                },
                0);
        };
    }
    return fields;
}

void TfrmStockLossSet::AddFigures(Fields& fields, bool alertPercents) {
    for (const TFigure& figure : Figures) {
        // An asset group has the stop-loss percentage as its only figure, so the others get no
        // edit, and Prefill and Setting do not touch them.
        if (FAssetGroup && figure.Value != &S::LossPercent)
            continue;
        TKvEdit& edit =
            FFigures.emplace_back(this, ReplaceAll(FPage.Figures, "#", figure.Name), figure).Edit;
        // An edit that is not shown still sends back what the row had.
        if (alertPercents ||
            (figure.Value != &S::AlertLossPercent && figure.Value != &S::AlertProfitPercent))
            fields.Add(Row{figure.Label, edit});
    }
}

void TfrmStockLossSet::FillSecurityBoxes() {
    GetAllStockCode().FillCodes(FStockCode.EditItems());
    Exchanges().FillExchanges(FExchange.EditItems());
    // Follows the filling of the list and precedes FillStockTypes, which reads the index selected
    // here.
    ChooseAll(FExchange);
    FStockType.SetMultiChecked(false);
    FillStockTypes();

    FExchange.OnValidate = [this] {
        FillStockTypes();
        return true;
    };
    FStockCode.OnValidate = [this] {
        ShowStock();
        return true;
    };
}

void TfrmStockLossSet::FillStockTypes() {
    // Index 0 is the entry for all and -1 is no selection; both list the types of all exchanges.
    if (FExchange.ItemIndex() > 0)
        StockTypes().FillExchangeStockTypes(FStockType.EditItems(), FExchange.GetAsString());
    else
        StockTypes().FillStockTypes(FStockType.EditItems());
}

// Runs when the code edit is validated, and makes the exchange box follow the stock that was
// entered.
void TfrmStockLossSet::ShowStock() {
    FStockName.SetCaption(FStockCode.StockName());
    // On the way through an empty code edit, a batch keeps its exchange.
    if (const std::string exchange = FStockCode.ExchangeType(); !exchange.empty())
        FExchange.SelectValue(exchange);
}

// Fills the dialog from one monitor row. The holder's boxes and the exchange come first, because
// the stock is then selected by code and exchange together.
void TfrmStockLossSet::Prefill(const TCells& cell) {
    const std::string code = cell("vc_stock_code");
    if (FAssetGroup) {
        FAssetGroup->SelectValue(ReplyIntText(cell("l_assetgroup_id")));
        // For an asset group row the exchange and the stock type are looked up from the code,
        // while the other pages take them from the row's own cells.
        FExchange.SelectValue(StockCodes().GetExchangeType(code));
        FStockType.SetText(StockCodes().GetStockType(code));
    } else {
        const std::string project = ReplyIntText(cell("l_project_id"));
        // Where the page has a project box, the branch is looked up from the project; a project id
        // that is no number is looked up as 0. The department page has the branch in its row.
        FBranch->SelectValue(
            FProject ? IntToStr(GetProjectargS().GetBranchId(TryReplyInt(project).value_or(0)))
                     : ReplyIntText(cell("l_branch_id")));
        if (FProject)
            FProject->SelectValue(project);
        if (FAccount)
            FAccount->SelectValue(ReplyIntText(cell("l_workgroup_id")));
        FExchange.SetItemIndex(GetIndexByStr(FExchange.Items(), 1, '|', cell("c_exchange_type")));
        // The row holds the type's caption, so the list is searched for it in order to put the
        // item's first column in the box.
        FStockType.SetText(
            GetFirstColByStr(FStockType.Items(), 1, '|', cell("vc_stocktype_caption")));
    }
    // Given the value of the exchange box, so the selection above must already have been made.
    FStockCode.SelectStock(code, FExchange.GetAsString());
    FStockName.SetCaption(StockCodes().GetStockName(code));
    // Also fills the alert edits that the dialog does not show, so saving sends back the row's
    // values and not blanks.
    for (auto& [figure, edit] : FFigures)
        edit.SetText(cell(figure.Field));
}

// Turns the controls into a setting without changing them, so a failed save can be tried again
// with the same input.
TStopLossSetting TfrmStockLossSet::Setting() const {
    // HasAlertPercents is set even when the alert edits are hidden, since they still hold what
    // Prefill gave them.
    TStopLossSetting setting{
        .Holder = FPage.Holder, .StockCode = FStockCode.Text(), .HasAlertPercents = true};
    if (FBranch)
        setting.BranchId = FBranch->GetAsInteger();
    if (FAssetGroup) {
        setting.AssetGroupId = FAssetGroup->GetAsInteger();
    } else if (FAccount) {
        // Accounts have to be tested before projects: the account page has both boxes, and the
        // project branch below would set its account to ProjectWide.
        setting.ProjectId = IdOf(*FProject, "-1");
        setting.WorkgroupId = IdOf(*FAccount, "-1");
    } else if (FProject) {
        setting.ProjectId = IdOf(*FProject, ProjectWide);
        setting.WorkgroupId = ProjectWide;
    } else {
        // The department page has neither box, so both ids are BranchWide and the branch id alone
        // names the holder.
        setting.ProjectId = setting.WorkgroupId = BranchWide;
    }

    // Without a stock code the setting covers the exchange and types chosen in the boxes. With
    // one, both are looked up from the code, and what the boxes show is not used.
    const bool batch = setting.StockCode.empty();
    setting.ExchangeType = batch ? FExchange.GetAsString() : FStockCode.ExchangeType();
    setting.StockType = batch ? FStockType.Text() : StockCodes().GetStockType(setting.StockCode);
    for (const auto& [figure, edit] : FFigures)
        setting.*figure.Value = edit.GetAsString();
    // Has to follow the loop that stores the text as typed. The amount is sent without its sign:
    // "-5000" becomes "5000", and an empty or unreadable text becomes "0".
    setting.AbsoluteLoss = FloatToStr(std::abs(StrToFloatDef(setting.AbsoluteLoss, 0)));
    return setting;
}
