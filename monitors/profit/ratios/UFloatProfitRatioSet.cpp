#include "monitors/profit/ratios/UFloatProfitRatioSet.h"

#include "framework/monitor/MonitorForm.h"
#include "framework/thresholds/AlertKinds.h"
#include "services/Kvutilsx.h"
#include "services/ModuleServices.h"
#include "services/reference/Branches.h"
#include "services/reference/OperatorScope.h"
#include "services/utils/Figures.h"

#include <algorithm>
#include <span>

namespace {

constexpr int MostBands = 4;
/// Of every figure that the dialog stores.
constexpr int Decimals = 2;
constexpr int ColumnWidth = 64;
constexpr std::array Headers{"持仓比例%", "关注", "严重关注", "警戒", "严重警戒", "客户通知"};
constexpr int ColumnCount = Headers.size();

TThresholdStore StoreOf(const TObjectLevel& level) {
    return {AlertKind::FloatProfitBands, PerObject(level)};
}

TThresholdBlockInfo RatiosOf(const TObjectLevel& level, std::string_view edits,
                             std::string objectBox, std::string branchBox = {}) {
    return {.Store = StoreOf(level),
            .Rows = LevelRows(edits),
            .Style = {.Decimals = Decimals, .Max = 10'000'000'000.01},
            .ObjectBox = std::move(objectBox),
            .BranchBox = std::move(branchBox),
            .WithoutSet = TWithoutSet::ShowZeros,
            .Batching = TBatching::PerIdUntilFailure};
}

/// The bands of the rows whose shown cells are not all empty, an empty cell counting as 0. Nothing
/// when a cell holds no number, which the operator is told.
std::optional<std::vector<TThresholdBand>> BandsIn(const TdxTreeList& grid) {
    std::vector<TThresholdBand> bands;
    for (int row = 0; row < grid.Count(); ++row) {
        TStringList numbers;
        bool used = false;
        for (int column = 0; column < ColumnCount; ++column) {
            const std::string cell = Trim(grid.GetDisplayValue(row, column));
            const std::optional<double> number = TryStrToFloat(EmptyToZero(cell));
            const std::string where =
                Concat("第", IntToStr(row + 1), "行“", Headers[column], "”的内容“", cell, "”");
            if (!Require(number.has_value(), where + "不是有效的数字！") ||
                !Require(DecimalsOf(cell) <= Decimals, where + "最多只能有2位小数！"))
                return std::nullopt;
            numbers.push_back(FormatFixed(*number, Decimals));
            // A hidden holding ratio is what was stored; it alone asks for no band.
            used |= !cell.empty() && grid.ColumnAt(column).Visible;
        }
        if (used)
            bands.push_back({numbers.front(), {numbers.begin() + 1, numbers.end()}});
    }
    return bands;
}

/// A zero is a figure that is not set, and has no place in the order.
bool InOrder(const TStringList& figures, auto before) {
    std::vector<double> set;
    for (const std::string& figure : figures)
        if (const double number = StrToFloat(figure); number != 0)
            set.push_back(number);
    return std::ranges::is_sorted(set, before);
}

bool RequireOrder(const std::vector<TThresholdBand>& bands) {
    TStringList holdingRatios;
    bool descending = true;
    for (const TThresholdBand& band : bands) {
        holdingRatios.push_back(band.Segment);
        descending &= InOrder(band.Thresholds, std::greater());
    }
    return Require(InOrder(holdingRatios, std::less()), "部门持仓比例自上向下依次递增！") &&
           Require(descending, "五档阀值自左向右依次递减！");
}

/// A stored band is known by its holding ratio alone, so the thresholds of two bands with the same
/// one, be it 0, would be read back mixed.
bool RequireDistinct(const std::vector<TThresholdBand>& bands) {
    const auto alone = [&](const TThresholdBand& band) {
        return std::ranges::count(bands, band.Segment, &TThresholdBand::Segment) == 1;
    };
    return Require(std::ranges::all_of(bands, alone), "各行的部门持仓比例不能相同！");
}

} // namespace

TfrmFloatProfitRatioSet::TfrmFloatProfitRatioSet(TComponent& owner, TBandMode mode)
    : TForm(owner, {"TfrmFloatProfitRatioSet", "股票浮盈率阀值设置", 442, 322}),
      FProjectRatios(*this, RatiosOf(ProjectLevel, "hedProjectRatio#", "cbxProject", "cbxBranch2")),
      FGroupRatios(*this, RatiosOf(AccountLevel, "hedGroupRatio#", "cbxGroup")),
      FBandCount(mode == TBandMode::Single ? 1 : MostBands) {
    TabSheet1.SetContent(
        Column{Row{"部门名称", cbxBranch1, stmessage}, Group{"预警阀值", sgdBranch}});
    TabSheet2.SetContent(FProjectRatios.Layout());
    TabSheet3.SetContent(FGroupRatios.Layout());
    SetContent(Column{pagcMain, Row{Stretch{}, btnSave, btnCancel}});
    CloseImeOfControls(*this);
    stmessage.SetFont({.Color = clMaroon});
    SetGridHeaders(mode);
    // Any text may be typed; the save checks all cells together.
    sgdBranch.OnEditValidate = [](int, int, const std::string&) { return true; };
    cbxBranch1.OnChange = [this] { LoadThresholds(); };
    btnSave.OnClick = [this] { btnSaveClick(); };

    cbxBranch1.SetValueWidth(30);
    Branches().FillActiveBranches(cbxBranch1.EditItems());
    FProjectRatios.OfferProjectsByBranch([](TStringList& projects, int branchId) {
        OpScope().FillBranchProjects(projects, branchId);
    });
    OpScope().FillWorkgroups(FGroupRatios.Objects().EditItems());
    LoadThresholds();
}

void TfrmFloatProfitRatioSet::SetGridHeaders(TBandMode mode) {
    for (const char* header : Headers)
        sgdBranch.AddColumn({.Caption = header,
                             .Width = ColumnWidth,
                             .Alignment = taRightJustify,
                             .HeaderAlignment = taRightJustify});
    sgdBranch.SetColumnVisible(0, mode == TBandMode::Several);
    sgdBranch.SetMultiSelect(false);
    sgdBranch.LockHeader();
}

void TfrmFloatProfitRatioSet::LoadThresholds() {
    LoadBranchGrid();
    FProjectRatios.Load();
    FGroupRatios.Load();
}

void TfrmFloatProfitRatioSet::LoadBranchGrid() {
    std::vector<TThresholdBand> bands;
    FBandsRead = ReportFailure({}, [&] { bands = StoreOf(BranchLevel).ReadBands(BranchId()); });
    // With more bands than the dialog can hold, the grid shows none of them.
    const std::size_t shown =
        bands.size() <= MostBands ? std::min<std::size_t>(bands.size(), FBandCount) : 0;
    TStringList lines;
    for (const TThresholdBand& band : std::span(bands).first(shown))
        lines.push_back(Concat(band.Segment, "|", Join(band.Thresholds, "|")));
    FShown = shown;
    FUnshown.assign(bands.begin() + static_cast<std::ptrdiff_t>(shown), bands.end());
    lines.resize(FBandCount);
    sgdBranch.ClearMyItems();
    sgdBranch.AddMyItems(std::move(lines));
    // Bands typed over a department whose bands are unknown would replace them unseen.
    sgdBranch.SetEnabled(FBandsRead);
}

std::string TfrmFloatProfitRatioSet::BranchId() const {
    return EmptyToZero(cbxBranch1.GetAsString());
}

void TfrmFloatProfitRatioSet::btnSaveClick() {
    if (TabSheet1.Active())
        return SaveBranchBands();
    TThresholdBlock& ratios = TabSheet2.Active() ? FProjectRatios : FGroupRatios;
    if (ratios.Save())
        ShowInformation(ThresholdsSaved, mbYes);
}

/// The bands of the grid take the place of those that it shows; the others stay as they are.
void TfrmFloatProfitRatioSet::SaveBranchBands() {
    // After a failed read the grid holds nothing of the department's: it is read again first.
    if (!FBandsRead)
        return LoadBranchGrid();
    auto bands = BandsIn(sgdBranch);
    if (!bands || !RequireOrder(*bands))
        return;
    // An empty grid deletes, unless it showed bands and others stay: a grid that showed none keeps
    // nothing that it does not show.
    if (bands->empty() && (FShown == 0 || FUnshown.empty()))
        return DeleteBranchBands();
    bands->insert(bands->end(), FUnshown.begin(), FUnshown.end());
    if (!RequireDistinct(*bands))
        return;
    if (StoreOf(BranchLevel).WriteBands(BranchId(), *bands))
        ShowInformation(ThresholdsSaved, mbYes);
}

/// An empty grid deletes the department's thresholds, once the operator has agreed.
void TfrmFloatProfitRatioSet::DeleteBranchBands() {
    const TThresholdStore store = StoreOf(BranchLevel);
    bool held = false;
    if (!ReportFailure({}, [&] { held = store.Holds(BranchId()); }))
        return;
    if (!held)
        return ShowInformation("请先输入阀值！", mbYes);
    if (!Confirm("表格中没有阀值，真的要删除该部门的全部浮盈率阀值设置吗？") ||
        !store.WriteBands(BranchId(), {}))
        return;
    FUnshown.clear();
    ShowInformation("删除预警阀值设置成功！", mbYes);
}
