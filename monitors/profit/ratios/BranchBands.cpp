#include "monitors/profit/ratios/BranchBands.h"

#include "framework/thresholds/AlertKinds.h"
#include "platform/forms/Boxes.h"
#include "services/Kvutilsx.h"
#include "services/server/Sql.h"

namespace {

constexpr int LevelCount = 5;
constexpr AlertLevel Unknown{-1};

/// A level is reached at its threshold and below; a threshold of 0 is not set.
AlertLevel LevelOf(double profitRatio, const std::vector<double>& thresholds) {
    const double mildest = thresholds.front();
    if (mildest != 0 && profitRatio > mildest)
        return AlertLevel::Normal;
    for (int level = LevelCount; level >= 1; --level)
        if (const double threshold = thresholds[level - 1];
            threshold != 0 && profitRatio <= threshold)
            return AlertLevel{level};
    return Unknown;
}

} // namespace

AlertLevel TBranchBands::EvaluateBranchLevel(double holdingRatio, double profitRatio) {
    const double band = FindRatioBand(holdingRatio);
    const std::vector<double> thresholds = GetBandThresholds(band);
    if (thresholds.empty())
        return Unknown;
    if (std::ssize(thresholds) < LevelCount)
        throw Exception(Concat("持仓比例", FloatToStr(band), "%的阀值不足五档"));
    return LevelOf(profitRatio, thresholds);
}

/// The first band above the ratio, or else the last. A read that failed is not taken for "none
/// above", which would judge the holding by another band's thresholds.
double TBranchBands::FindRatioBand(double holdingRatio) {
    TValues bands = RunAlertSql(
        "distinct en_seg_value", "en_seg_value",
        Concat(" and en_seg_value > ", FloatToStr(holdingRatio), " order by en_seg_value"));
    if (bands && bands->empty())
        bands = RunAlertSql("en_seg_value = isnull(max(en_seg_value), 0)", "en_seg_value", "");
    if (!bands || bands->empty())
        throw Exception("未能读取部门的持仓比例档位");
    return bands->front();
}

std::vector<double> TBranchBands::GetBandThresholds(double band) {
    const std::string ofBand = Concat(" and en_seg_value = ", FloatToStr(band));
    return RunAlertSql("en_ratio", "en_ratio", ofBand + " order by en_seg_value, l_value")
        .value_or(std::vector<double>());
}

const TBranchBands::TValues&
TBranchBands::RunAlertSql(std::string_view columns, std::string_view field, std::string_view rest) {
    const auto [read, isNew] = FRead.try_emplace(Concat(
        " select ", columns, " from kvdatrun2..alertset where l_branch_id = ", IntToStr(FBranchId),
        " and l_key = ", IntToStr(AlertKind::FloatProfitBands), rest));
    const std::string& sql = read->first;
    TValues& result = read->second;
    if (isNew)
        ReportFailure({}, [&] {
            std::vector<double> values;
            for (const TRow& row : QuerySql(sql))
                values.push_back(StrToFloat(EmptyToZero(row.Text(field))));
            result = std::move(values);
        });
    return result;
}
