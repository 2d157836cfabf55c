/*
 * Runs the dialog in which the operator picks an alert kind and sets its thresholds for accounts,
 * projects and departments. The table Pages describes three groups of tabs, one for ratios and two
 * for amounts, and the chosen kind decides which group is visible. The constructor makes all tabs;
 * cboKeyChange then gives every block the kind before it loads the visible ones, since a block
 * reads and writes through the kind in its store. Saving writes the active page alone.
 */
#include "framework/thresholds/UAlertRatioSet.h"

#include "framework/thresholds/AlertKinds.h"
#include "framework/thresholds/ThresholdLevel.h"
#include "platform/forms/Application.h"
#include "platform/forms/Boxes.h"
#include "platform/system/Numbers.h"
#include "services/ModuleServices.h"
#include "services/reference/OperatorScope.h"

struct TfrmAlertRatioSet::TPageInfo {
    const char* Caption;
    /// The one kind that a page of amounts serves; the ratio pages serve all others.
    int Kind;
    const TObjectLevel& Level;
    const char* Edits;
    const char* ObjectBox;
    const char* BranchBox = "";
};

namespace {

using TPageInfo = TfrmAlertRatioSet::TPageInfo;

constexpr TAlertKind Kinds[] = {
    {1, "总盈亏比例"},    {2, "股票盈亏比例"},  {3, "股票资产比例"},  {10, "股票收益率"},
    {11, "总收益率"},     {12, "浮盈率"},       {13, "行业持仓比例"}, {14, "当期损益比例"},
    {21, "股票盈亏比例"}, {31, "总资产浮盈率"}, {32, "总盈亏绝对值"}, {33, "总收益绝对值"},
    {34, "浮动盈亏比例"},
};

// Stands for no single kind, which works as long as no entry of Kinds has the key 0.
constexpr int Ratios = 0;
constexpr int Profit = AlertKind::TotalProfit;
constexpr int Income = AlertKind::TotalIncome;

// clang-format off
constexpr TPageInfo Pages[] = {
    {"帐号预警比例",     Ratios, AccountLevel, "kvedtRatio#Group",   "cboGroup"},
    {"项目预警比例",     Ratios, ProjectLevel, "kvedtRatio#Project", "cboProject",  "cboBranch2"},
    {"部门预警比例",     Ratios, BranchLevel,  "kvedtRatio#Branch",  "cboBranch1"},
    {"帐号总盈亏绝对值", Profit, AccountLevel, "edtRatio#Group1",    "cboGroup1"},
    {"项目总盈亏绝对值", Profit, ProjectLevel, "edtRatio#Project1",  "cboProject2", "cboBranch3"},
    {"部门总盈亏绝对值", Profit, BranchLevel,  "edtRatio#Branch1",   "cboBranch4"},
    {"帐号总收益绝对值", Income, AccountLevel, "edtRatio#Group2",    "cboGroup2"},
    {"项目总收益绝对值", Income, ProjectLevel, "edtRatio#Project2",  "cboProject3", "cboBranch5"},
    {"部门总收益绝对值", Income, BranchLevel,  "edtRatio#Branch2",   "cboBranch6"},
};
// clang-format on

/// The monitors of stock assets and of holdings, whose levels are reached from below.
bool WatchesRisingRatios(int menuId) {
    return menuId == 643 || menuId == 664;
}

// A negative amount is refused only when the operator enters it; one that arrives while a stored
// set is loading is formatted like other amounts.
void AmountChange(TLevelEdit& level) {
    const std::string text = Trim(level.Edit.Text());
    if (StrToFloatDef(text, 0) < 0 && !level.Loading()) {
        ShowInformation("阀值最小值不能小于0！");
        level.Reset();
    } else if (text.empty() || text == "0") {
        level.Reset();
    } else {
        level.FormatToThousand();
    }
}

void OfferObjects(TThresholdBlock& block, const TPageInfo& page, const TAlertSetOptions& options) {
    const TSource source = ThresholdLevelOf(page.Level.LevelType).Source(options);
    // Amount pages list active accounts and departments whatever the options say; projects follow
    // the options on all pages.
    const TSource listed = page.Kind == Ratios ? source : TSource::Active;
    // Levels are told apart by address, so a page has to refer to the named constants; a copy
    // would be taken for the project level.
    if (&page.Level == &AccountLevel)
        OpScope().FillWorkgroups(block.Objects().EditItems(), listed);
    else if (&page.Level == &BranchLevel)
        OpScope().FillBranches(block.Objects().EditItems(), TBranchMode::Granted, listed);
    else
        block.OfferProjectsByBranch([source](TStringList& projects, int branchId) {
            OpScope().FillBranchProjects(projects, branchId, TProjectMode::Granted, source);
        });
}

/// The departments whose income rates the floating profit monitor judges by bands of the holding
/// ratio: the five rows of one set would take the place of all their bands.
std::string BandedBranches(const TThresholdStore& store, std::string_view selection) {
    if (store.Kind != AlertKind::FloatProfitBands)
        return {};
    TStringList banded;
    for (const std::string& id : ThresholdIds(selection)) {
        const std::vector<TThresholdBand> bands = store.ReadBands(id);
        // One band with segment 0 counts as a plain set, which the page can show. One band with
        // segment 0.8, or two bands with whatever segments, puts the department on the list.
        if (bands.size() > 1 || (bands.size() == 1 && StrToFloat(bands.front().Segment) != 0))
            banded.push_back(id);
    }
    if (banded.empty())
        return {};
    return Concat("部门", Join(banded, ","),
                  "的股票收益率阀值按部门持仓比例分档设置，请在“股票浮动盈亏率预警”的阀值中修改！");
}

/// Which pages a kind is set on.
int PageKindOf(int kind) {
    return kind == Profit || kind == Income ? kind : Ratios;
}

} // namespace

void ShowAlertRatioSet(const TAlertSetOptions& options) {
    TfrmAlertRatioSet(Application(), options).ShowModal();
}

// The tab's name comes from the place of info in Pages, so info has to be an element of that array
// and not a copy; the first gives TabSheet1. Where the check for bands does not apply, the null
// function pointer leaves Withheld an empty std::function.
TfrmAlertRatioSet::TPage::TPage(TfrmAlertRatioSet& form, const TPageInfo& info)
    : Info(info),
      Sheet(&form, "TabSheet" + IntToStr(&info - Pages + 1), form.PageControl1, info.Caption),
      Block(form, {.Store = {.Owner = PerObject(info.Level)},
                   .Rows = LevelRows(info.Edits),
                   .Style = {.Sign = "<",
                             .Unit = info.Kind == Ratios ? "%" : "",
                             .Decimals = 2,
                             .Min = std::nullopt,
                             .Max = std::nullopt},
                   .ObjectBox = info.ObjectBox,
                   .BranchBox = info.BranchBox,
                   .WithoutSet = TWithoutSet::ShowZeros,
                   .WithSeveral = TWithSeveral::Compare,
                   .Batching = TBatching::PerIdTryingAll,
                   .Withheld = &info.Level == &BranchLevel && info.Kind == Ratios ? &BandedBranches
                                                                                  : nullptr}) {
    Sheet.SetContent(Block.Layout());
    // The handlers hold references to the edits, so these must stay where they are as long as the
    // form lives.
    if (info.Kind != Ratios)
        for (TLevelEdit& level : Block.Edits)
            level.Edit.OnChange = [&level] { AmountChange(level); };
}

TfrmAlertRatioSet::TfrmAlertRatioSet(TComponent& owner, const TAlertSetOptions& options)
    : TForm(owner, {"TfrmAlertRatioSet", "预警阀值设置", 399}) {
    std::vector<TAlertKind> kinds;
    bool offersAmounts = false;
    // KindList has to end in a comma, since just the leading one is added here: "3,13," offers 3
    // and 13, but not 1.
    for (const TAlertKind& kind : Kinds)
        if (Contains("," + options.KindList, Concat(",", IntToStr(kind.Key), ","))) {
            kinds.push_back(kind);
            offersAmounts |= PageKindOf(kind.Key) != Ratios;
        }
    cboKey.SetItems(KindItems(kinds));
    cboKey.SetItemIndex(0);
    btnSave.SetEnabled(!kinds.empty());

    // Tabs and FPages grow together in the order of Pages, because the active page's index is used
    // to look up FPages.
    for (const TPageInfo& info : Pages) {
        TThresholdBlock& block = FPages.emplace_back(*this, info).Block;
        // Without an amount kind on offer the amount pages stay hidden, so their boxes are not
        // filled.
        if (info.Kind == Ratios || offersAmounts)
            OfferObjects(block, info, options);
        if (info.Kind == Ratios && WatchesRisingRatios(options.CallerMenuId))
            block.Edits.SetSign(">");
    }
    SetContent(Column{Row{"预警对象", cboKey}, PageControl1, Row{Stretch{}, btnSave, btnCancel}});
    CloseImeOfControls(*this);

    // The handler looks into FPages, so it is attached once all pages exist; the first load comes
    // with FormShow.
    cboKey.OnChange = [this] { cboKeyChange(); };
    btnSave.OnClick = [this] { btnSaveClick(); };
}

void TfrmAlertRatioSet::FormShow() {
    cboKeyChange();
}

void TfrmAlertRatioSet::cboKeyChange() {
    const int kind = cboKey.GetAsInteger();
    // The level is noted before any tab is hidden, since hiding the active tab can change the
    // active page.
    const int levelType = FPages[PageControl1.ActivePageIndex()].Info.Level.LevelType;
    for (TPage& page : FPages) {
        page.Block.Store.Kind = kind;
        page.Sheet.SetVisible(page.Info.Kind == PageKindOf(kind));
    }
    // The operator stays on the same level: a change from project ratios to total profit lands on
    // the project page of that group. All visible pages are loaded here, so a change of tab needs
    // no load of its own.
    for (TPage& page : FPages) {
        if (!page.Sheet.Visible())
            continue;
        if (page.Info.Level.LevelType == levelType)
            page.Sheet.Activate();
        page.Block.Load();
    }
}

void TfrmAlertRatioSet::btnSaveClick() {
    if (FPages[PageControl1.ActivePageIndex()].Block.Save())
        ShowInformation(ThresholdsSaved);
}
