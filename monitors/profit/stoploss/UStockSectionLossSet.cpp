#include "monitors/profit/stoploss/UStockSectionLossSet.h"

#include "framework/monitor/MonitorControls.h"
#include "framework/monitor/StockInputs.h"
#include "monitors/profit/stoploss/ScopeLists.h"
#include "services/Kvutilsx.h"
#include "services/ModuleServices.h"
#include "services/reference/AllStockCodes.h"
#include "services/reference/Dictionaries.h"
#include "services/reference/Exchanges.h"
#include "services/reference/OperatorScope.h"
#include "services/reference/StockCodes.h"
#include "services/reference/StockTypes.h"

TfrmStockSectionLossSet::TTab::TTab(TfrmStockSectionLossSet* dialog, const TTabInfo& info,
                                    TAlgorithm algorithm)
    : Info(info), Sheet(dialog, info.Name, dialog->pgc1, info.Caption),
      Branch(dialog, Concat("kvcmbBranch", info.Suffix)),
      Project(dialog, Concat("kvcmbProject", info.Suffix)),
      Exchange(dialog, Concat("kvcmbExg", info.Suffix)),
      StockType(dialog, Concat("kvcmbStockType", info.Suffix)),
      StockCode(dialog, Concat("kvtkStockCode", info.Suffix)),
      StockName(dialog, Concat("stxt", info.Suffix)),
      Loss(dialog, Concat("dxtlLoss", info.Suffix), TLimit::StopLoss, algorithm),
      Profit(dialog, Concat("dxtlProfit", info.Suffix), TLimit::TakeProfit, algorithm),
      Add(dialog, Concat("kvbtnbtnAdd", info.Suffix), "设置"),
      Delete(dialog, Concat("kvbtnbtnDel", info.Suffix), "删除") {}

TfrmStockSectionLossSet::TfrmStockSectionLossSet(TComponent& owner, TAlgorithm algorithm)
    : TForm(owner, {"TfrmStockSectionLossSet", "证券预警阀值设置"}),
      FBaseDrift(algorithm == TAlgorithm::BaseDrift),
      FProjects(this,
                {"tabtsProjectSections", "项目预警阀值设置", "1", "添加项目层阀值成功！",
                 "删除项目层阀值成功！"},
                algorithm),
      FAccounts(this,
                {"tabtsGroupSections", "账号预警阀值设置", "2", "添加账号层阀值成功！",
                 "删除账号层阀值成功！"},
                TAlgorithm::Sectional) {
    SetClientSize(472, FBaseDrift ? 466 : 480);
    SetContent(pgc1);
    CloseImeOfControls(*this);
    for (TTab* tab : {&FProjects, &FAccounts}) {
        Arrange(*tab);
        FillBoxes(*tab);
        BindEvents(*tab);
        BindReloads(*tab);
    }
    BindAccountEvents();
    FAccounts.Sheet.SetVisible(!FBaseDrift);
    kvedtBasePrice.SetHint("若输入0，基准价格取基准日期的成本价");
    kvedtBaseDate.OnExit = [this] {
        if (RequireBase())
            RequirePastBaseDate();
    };
}

void TfrmStockSectionLossSet::Arrange(TTab& tab) {
    Fields fields{Row{"部门编号", tab.Branch, "项目编号", tab.Project}};
    if (OfAccounts(tab))
        fields.Add(Row{"资金账号", kvcmbWorkgroup2, "", ""});
    fields.Add(Row{"市场类别", tab.Exchange, "证券类别", tab.StockType})
        .Add(Row{"证券代码", tab.StockCode, tab.StockName});
    // The date comes last: while the prices are missing, it cannot be left empty.
    if (FBaseDrift && !OfAccounts(tab))
        fields.Add(Row{"基准价格", kvedtBasePrice, "历史最高价", kvedtMaxPrice})
            .Add(Row{"基准日期", Row{kvedtBaseDate, Stretch{}}});
    // One above the other, five tiers each would not fit the height of the dialog.
    const Group loss{"止损预警阀值", tab.Loss}, profit{"止盈预警阀值", tab.Profit};
    const TLayout grids = FBaseDrift ? TLayout(Column{loss, profit}) : Row{loss, profit};
    tab.Sheet.SetContent(Column{fields, grids, Row{Stretch{}, tab.Add, tab.Delete}});
    // Enter after a code must not replace its set by rows that are still empty.
    tab.Add.NeverDefault();
    tab.Delete.NeverDefault();
}

void TfrmStockSectionLossSet::FillBoxes(TTab& tab) {
    OpScope().FillBranches(tab.Branch.EditItems());
    OpScope().FillProjects(tab.Project.EditItems());
    tab.Project.InsertItem(0, AllItem);
    if (OfAccounts(tab)) {
        OpScope().FillWorkgroups(kvcmbWorkgroup2.EditItems());
        kvcmbWorkgroup2.InsertItem(0, AllItem);
    }
    Exchanges().FillExchanges(tab.Exchange.EditItems());
    FillCodes(tab);
    tab.StockType.SetMultiChecked(false);
    FillStockTypes(tab);
}

void TfrmStockSectionLossSet::BindEvents(TTab& tab) {
    // Without a choice, the first project or account rather than all of them.
    tab.Project.OnEnter = [&] {
        RefillKeepingChoice(
            tab.Project, [&] { FillProjectsWithin(tab.Project, tab.Branch.GetAsString()); }, 1);
        if (OfAccounts(tab))
            RefillKeepingChoice(
                kvcmbWorkgroup2,
                [&] { FillAccountsWithin(kvcmbWorkgroup2, tab.Branch.GetAsString()); }, 1);
    };
    tab.StockType.OnEnter = [&] { FillStockTypes(tab); };
    tab.StockCode.OnEnter = [&] {
        FillCodes(tab);
        if (OfAccounts(tab))
            Reload(tab);
    };
    tab.StockCode.OnValidate = [&] {
        ShowStockName(tab);
        if (!RequireStock(tab))
            return false;
        if (OfAccounts(tab))
            Reload(tab);
        else
            ReloadIfChanged(tab);
        return true;
    };
    tab.StockCode.OnKeyUp = [&] {
        if (tab.StockCode.Text().empty())
            Reload(tab);
    };
    tab.Add.OnClick = [&] { AddClick(tab); };
    tab.Delete.OnClick = [&] { DeleteClick(tab); };
}

void TfrmStockSectionLossSet::BindAccountEvents() {
    kvcmbWorkgroup2.OnEnter = [this] {
        const std::string project = FAccounts.Project.GetAsString();
        RefillKeepingChoice(
            kvcmbWorkgroup2,
            [&] {
                FillAccountsWithin(kvcmbWorkgroup2, FAccounts.Branch.GetAsString(),
                                   project == "0" ? "" : project);
            },
            1);
    };
    FAccounts.StockCode.OnClick = [this] { Reload(FAccounts); };
}

/// The grids must not show the tiers of another set than the one that "设置" would replace.
void TfrmStockSectionLossSet::BindReloads(TTab& tab) {
    tab.Branch.OnChange = tab.Project.OnChange =
        tab.StockType.OnChange = [&] { ReloadIfChanged(tab); };
    if (OfAccounts(tab))
        kvcmbWorkgroup2.OnChange = tab.Branch.OnChange;
    tab.Exchange.OnChange = [&] {
        FillCodes(tab);
        ReloadIfChanged(tab);
    };
}

void TfrmStockSectionLossSet::FillStockTypes(TTab& tab) {
    if (tab.Exchange.ItemIndex() >= 0)
        StockTypes().FillExchangeStockTypes(tab.StockType.EditItems(), tab.Exchange.GetAsString());
    else
        StockTypes().FillFilteredStockTypes(tab.StockType.EditItems());
}

void TfrmStockSectionLossSet::FillCodes(TTab& tab) {
    GetAllStockCode().FillCodes(tab.StockCode.EditItems(), tab.Exchange.GetAsString());
}

void TfrmStockSectionLossSet::ShowStockName(TTab& tab) {
    tab.StockName.SetCaption(StockCodes().GetStockName(tab.StockCode.Text()));
}

void TfrmStockSectionLossSet::Prefill(const TObjectLevel& holder, const TCells& cell) {
    TTab& tab = holder == AccountLevel ? FAccounts : FProjects;
    tab.Sheet.Activate();
    (OfAccounts(tab) ? FProjects : FAccounts).Sheet.SetVisible(false);
    if (FBaseDrift) {
        const auto date = TryReplyInt(cell("l_base_date"));
        kvedtBaseDate.SetText(date && IsValidDate(*date) ? IntToStr(*date) : "");
        kvedtBasePrice.SetText(EmptyToZero(cell("en_base_price")));
        kvedtMaxPrice.SetText(cell("en_max_close_price"));
    }
    tab.Branch.SelectValue(ReplyIntText(cell("l_branch_id")));
    tab.Project.SelectValue(ReplyIntText(cell("l_project_id")));
    if (OfAccounts(tab))
        kvcmbWorkgroup2.SelectValue(ReplyIntText(cell("l_workgroup_id")));
    const std::string exchange = Dictionary().ValueOf(Dict::ExchangeType, cell("c_exchange_type"));
    tab.Exchange.SelectValue(exchange);
    tab.StockType.SetText(GetFirstColByStr(tab.StockType.Items(), 1, '|', cell("c_stock_type")));
    tab.StockCode.SelectStock(cell("vc_stock_code"), exchange);
    tab.StockCode.SetFocus();
}

void TfrmStockSectionLossSet::FormShow() {
    ShowStockName(ActiveTab());
    Reload(ActiveTab());
}

TStockRiskSet TfrmStockSectionLossSet::SetOf(const TTab& tab, int noId) const {
    const auto idOf = [&](const TKvComboBox& box) {
        return box.ItemIndex() < 0 ? noId : box.GetAsInteger();
    };
    const TRiskSetType ofProjects = FBaseDrift ? TRiskSetType::BaseDrift : TRiskSetType::Project;
    const std::string code = tab.StockCode.Text();
    return {.Type = OfAccounts(tab) ? TRiskSetType::Account : ofProjects,
            .BranchId = idOf(tab.Branch),
            .ProjectId = idOf(tab.Project),
            .WorkgroupId = OfAccounts(tab) ? idOf(kvcmbWorkgroup2) : -1,
            .StockTypes = tab.StockType.Text(),
            .ExchangeType =
                code.empty() ? tab.Exchange.GetAsString() : tab.StockCode.ExchangeType(),
            .StockCode = code};
}

TStockRiskSet TfrmStockSectionLossSet::ChosenSet(const TTab& tab) const {
    TStockRiskSet set = SetOf(tab, -1);
    if (set.ExchangeType.empty())
        set.ExchangeType = tab.Exchange.GetAsString();
    return set;
}

void TfrmStockSectionLossSet::Reload(TTab& tab) {
    tab.Shown = ChosenSet(tab);
    tab.Loss.LoadThresholds(*tab.Shown);
    tab.Profit.LoadThresholds(*tab.Shown);
}

void TfrmStockSectionLossSet::ReloadIfChanged(TTab& tab) {
    // What the opener chooses before the dialog shows is read once it does.
    if (Showing() && (!tab.Shown || *tab.Shown != ChosenSet(tab)))
        Reload(tab);
}

/// A code that the chosen exchange does not hold would give a set that no holding uses.
bool TfrmStockSectionLossSet::RequireStock(const TTab& tab) {
    return RequireStockOf(tab.StockCode, tab.Exchange.GetAsString());
}

bool TfrmStockSectionLossSet::RequireHolder(const TTab& tab) {
    const char* missing = tab.Branch.ItemIndex() < 0    ? "部门编号"
                          : tab.Project.ItemIndex() < 0 ? "项目编号"
                                                        : nullptr;
    if (missing)
        ShowError(Concat(missing, "不能为空！"));
    return !missing;
}

/// The server takes the prices that are not given from the base date.
bool TfrmStockSectionLossSet::RequireBase() {
    const bool pricesGiven = kvedtBasePrice.GetAsInteger() != 0 && !kvedtMaxPrice.GetEmpty();
    return RequireOfBaseDate(!FBaseDrift || pricesGiven || !kvedtBaseDate.GetEmpty(),
                             "请输入基准日期！");
}

bool TfrmStockSectionLossSet::RequirePastBaseDate() {
    return RequireOfBaseDate(kvedtBaseDate.GetAsInteger() < GetDate(), "基准日期应小于当日！");
}

bool TfrmStockSectionLossSet::RequireOfBaseDate(bool condition, std::string_view complaint) {
    if (!Require(condition, complaint, mbOK))
        kvedtBaseDate.SetFocus();
    return condition;
}

void TfrmStockSectionLossSet::AddClick(const TTab& tab) {
    if (!RequireHolder(tab) || !RequireStock(tab) || !RequireBase() || !RequirePastBaseDate())
        return;
    std::vector<TRiskTier> tiers;
    if (FBaseDrift) {
        tiers.push_back({.Kind = TTierKind::BaseDrift,
                         .Level = -1,
                         .LossPercents = tab.Loss.Percents(),
                         .ProfitPercents = tab.Profit.Percents(),
                         .BasePrice = kvedtBasePrice.GetAsFloat(),
                         .MaxClosePrice = kvedtMaxPrice.GetAsFloat(),
                         .BaseDate = kvedtBaseDate.GetAsInteger()});
    } else {
        tab.Loss.AppendTiers(tiers);
        tab.Profit.AppendTiers(tiers);
        // Without a tier, saving is deleting: it is asked and reported as that.
        if (tiers.empty())
            return DeleteClick(tab, "没有输入阀值，确定要删除该阀值？");
    }
    if (ReportFailure({}, [&] { SetOf(tab, 0).Replace(tiers); }))
        Finish(tab.Info.Saved);
}

void TfrmStockSectionLossSet::DeleteClick(const TTab& tab, std::string_view question) {
    if (MessageDlg(question, mtWarning, mbOKCancel) != mrOk || !RequireBase() ||
        !RequireHolder(tab))
        return;
    if (ReportFailure({}, [&] { SetOf(tab, 0).Delete(); }))
        Finish(tab.Info.Deleted);
}

void TfrmStockSectionLossSet::Finish(std::string_view success) {
    ShowInformation(success);
    Close(mrOk);
}
