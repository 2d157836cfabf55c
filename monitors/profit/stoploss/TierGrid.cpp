/*
 * A grid in which the operator edits the thresholds of one side, loss or profit, of a risk set.
 * LoadThresholds fills it from the server, and AppendTiers or Percents hands the edited values
 * back for saving. The side and the algorithm, fixed at construction, decide which columns show,
 * how many rows there are and which kind of tier is read and written.
 */
#include "monitors/profit/stoploss/TierGrid.h"

#include "platform/forms/Boxes.h"
#include "platform/system/Numbers.h"
#include "services/utils/Figures.h"

#include <algorithm>

namespace {

constexpr const char* BoundField = "en_balance";
constexpr int ColumnWidth = 100;
constexpr int FrameWidth = 4;

/// A comma counts as a thousands separator only in its place: "1,5" is not fifteen.
bool IsNumberOrBlank(std::string_view text) {
    // The comma form is checked by building it anew: "2,500" becomes 2500 and then "2,500" again,
    // so it passes.
    return text.empty() || TryStrToFloat(text) || text == StrAsComma(RemoveCommas(text));
}

} // namespace

TTierGrid::TTierGrid(TComponent* owner, std::string name, TLimit side, TAlgorithm algorithm)
    : TdxTreeList(owner, std::move(name)), FSide(side),
      FBaseDrift(algorithm == TAlgorithm::BaseDrift) {
    // Both sides get their columns, but those of the other side are hidden. The sides are told
    // apart by the address of the field list, so fields must be LossFields or ProfitFields itself
    // and not a copy.
    const auto addPercent = [&](const TPercentFields& fields, const char* caption, int i) {
        const bool visible = &fields == &PercentFields() && (i == 0 || FBaseDrift);
        FWrapper.AddColumn({fields[i],
                            Concat(caption, i > 0 ? IntToStr(i + 1) : ""),
                            ColumnWidth,
                            AsReceived,
                            {.Visible = visible}});
    };
    // The bound has to stay the first column, because the check of decimals below knows it by
    // index 0.
    FWrapper.AddColumn({BoundField, "设置值", ColumnWidth, AsReceived, {.Visible = !FBaseDrift}});
    for (int i = std::ssize(LossFields) - 1; i >= 0; --i)
        addPercent(LossFields, "止损比例", i);
    for (int i = 0; i < std::ssize(ProfitFields); ++i)
        addPercent(ProfitFields, "止盈比例", i);
    // Five percentages show for base drift, which gives 504, and a bound with one percentage
    // otherwise, which gives 204.
    SetWidth((FBaseDrift ? 5 : 2) * ColumnWidth + FrameWidth);

    SetShowGrid(true);
    LockHeader();
    OnEditValidate = [this](int, int column, const std::string& text) {
        const std::string& caption = ColumnAt(column).Caption;
        if (!IsNumberOrBlank(TrimView(text))) {
            ShowWarning(caption + "必须是数字！");
            return false;
        }
        // As many decimals as are stored: the bound has two, the percentages three.
        const int decimals = column == 0 ? 2 : 3;
        if (DecimalsOf(text) > decimals) {
            ShowWarning(Concat(caption, "最多只能有", IntToStr(decimals), "位小数！"));
            return false;
        }
        return true;
    };
    ShowLines({});
}

void TTierGrid::LoadThresholds(const TStockRiskSet& set) {
    TStringList lines;
    // When the read fails, lines stays empty and the grid is cleared, so it does not go on showing
    // the thresholds of another set.
    ReportFailure({}, [&] { lines = FWrapper.BuildRows(set.Read(Kind())); });
    ShowLines(std::move(lines));
}

// Adds to the vector without clearing it, so the tiers of several grids can be gathered in one. A
// row with neither bound nor percentage is left out, but its place still counts: with rows 1 and 3
// filled, the levels are 1 and 3.
void TTierGrid::AppendTiers(std::vector<TRiskTier>& tiers) const {
    for (int position = 0; position < Count(); ++position) {
        TRiskTier tier{
            .Kind = Kind(), .Level = position + 1, .Bound = Number(position, BoundField)};
        const double percent = Number(position, PercentFields().front());
        (FSide == TLimit::StopLoss ? tier.LossPercents : tier.ProfitPercents).front() = percent;
        if (percent != 0 || tier.Bound != 0)
            tiers.push_back(tier);
    }
}

// Reads the first row alone, the one that a base-drift grid is sure to have.
std::array<double, 5> TTierGrid::Percents() const {
    std::array<double, 5> percents;
    std::ranges::transform(PercentFields(), percents.begin(),
                           [this](const char* field) { return Number(0, field); });
    return percents;
}

const TPercentFields& TTierGrid::PercentFields() const {
    return FSide == TLimit::StopLoss ? LossFields : ProfitFields;
}

// With base drift both sides have the same kind, so two such grids read the same rows and each
// shows its own half.
TTierKind TTierGrid::Kind() const {
    if (FBaseDrift)
        return TTierKind::BaseDrift;
    return FSide == TLimit::StopLoss ? TTierKind::StopLoss : TTierKind::TakeProfit;
}

void TTierGrid::ShowLines(TStringList lines) {
    // Pads with blank rows to at least one or five and never cuts: seven stored tiers stay seven.
    lines.resize(std::max<std::size_t>(lines.size(), FBaseDrift ? 1 : 5));
    FWrapper.FillGrid(std::move(lines));
}

double TTierGrid::Number(int position, std::string_view field) const {
    // A blank cell counts as 0, which AppendTiers relies on to recognize an unused row.
    return StrToFloatDef(FWrapper.GetRowValue(RowAt(position), field), 0);
}
