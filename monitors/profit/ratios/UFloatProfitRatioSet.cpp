#include "monitors/profit/ratios/UFloatProfitRatioSet.h"

#include "framework/monitor/MonitorForm.h"
#include "framework/thresholds/AlertKinds.h"
#include "services/Kvutilsx.h"
#include "services/ModuleServices.h"
#include "services/reference/Branches.h"
#include "services/reference/OperatorScope.h"

#include <algorithm>

namespace {

constexpr int MostBands = 4;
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
            .Style = {.Decimals = 2, .Max = 10'000'000'000.01},
            .ObjectBox = std::move(objectBox),
            .BranchBox = std::move(branchBox),
            .WithoutSet = TWithoutSet::ShowZeros,
            .Batching = TBatching::PerIdUntilFailure};
}

/// The bands of the rows that are not wholly empty, an empty cell counting as 0. Nothing when a
/// cell holds no number, which the operator is told.
std::optional<std::vector<TThresholdBand>> BandsIn(const TdxTreeList& grid) {
    std::vector<TThresholdBand> bands;
    for (int row = 0; row < grid.Count(); ++row) {
        TStringList numbers;
        bool used = false;
        for (int column = 0; column < ColumnCount; ++column) {
            const std::string cell = Trim(grid.GetDisplayValue(row, column));
            const std::optional<double> number = TryStrToFloat(EmptyToZero(cell));
            if (!Require(number.has_value(), Concat("第", IntToStr(row + 1), "行“", Headers[column],
                                                    "”的内容“", cell, "”不是有效的数字！")))
                return std::nullopt;
            numbers.push_back(FormatFixed(*number, 2));
            used |= !cell.empty();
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
    TStringList lines;
    if (std::ssize(bands) <= MostBands)
        for (const TThresholdBand& band : bands)
            lines.push_back(Concat(band.Segment, "|", Join(band.Thresholds, "|")));
    lines.resize(FBandCount);
    sgdBranch.ClearMyItems();
    sgdBranch.AddMyItems(std::move(lines));
}

std::string TfrmFloatProfitRatioSet::BranchId() const {
    return EmptyToZero(cbxBranch1.GetAsString());
}

void TfrmFloatProfitRatioSet::btnSaveClick() {
    TThresholdBlock& ratios = TabSheet2.Active() ? FProjectRatios : FGroupRatios;
    if (TabSheet1.Active() ? SaveBranchBands() : ratios.Save())
        ShowInformation(ThresholdsSaved, mbYes);
}

/// An empty grid deletes the department's bands, which is not reported as a setting.
bool TfrmFloatProfitRatioSet::SaveBranchBands() {
    const auto bands = BandsIn(sgdBranch);
    // A grid that a failed read has left empty is no wish to delete anything.
    if (bands && bands->empty() && !FBandsRead) {
        LoadBranchGrid();
        return false;
    }
    return bands && RequireOrder(*bands) && RequireDistinct(*bands) &&
           StoreOf(BranchLevel).WriteBands(BranchId(), *bands) && !bands->empty();
}
