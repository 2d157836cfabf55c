#include "framework/thresholds/ThresholdImport.h"

#include "framework/thresholds/LevelNames.h"
#include "framework/thresholds/ThresholdChange.h"
#include "platform/system/Numbers.h"
#include "platform/system/Workbook.h"

namespace {

constexpr int FirstRow = 2;
constexpr int IdColumn = 1;
constexpr int FirstThresholdColumn = 2;
/// An id that marks its row as one to pass over.
constexpr double NoId = -99;

/// An empty cell is 0. A percentage may be written as the sheet shows it, "12.5%"; a cell that is
/// no number refuses the row rather than store 0 in its place.
double ThresholdOf(const TWorksheet& sheet, int row, int column, const TAlertKind& kind) {
    const std::string text = Trim(sheet.Cell(row, column));
    if (text.empty())
        return 0;
    const std::optional<double> number = kind.Measure == TAlertKind::TMeasure::Percent
                                             ? TryShownPercent(text)
                                             : TryShownToFloat(text);
    if (!number)
        throw EConvertError(
            Concat("单元格", CellName(row, column), "：'", text, "'不是有效的数值"));
    return *number;
}

} // namespace

TImportedThresholds ImportThresholds(const TWorksheet& sheet, const TAlertKind& kind,
                                     const TThresholdLevel& level) {
    // A sheet's cells are read as numbers, which would take the place of the stored intervals.
    if (kind.HasIntervals())
        throw Exception(Concat(kind.Name, "阀值设置采用区间方式，不能导入"));

    TImportedThresholds imported;
    if (!level.HasObjects())
        return imported;

    const TStringList names = ReadLevelNames().Captions();
    int row = FirstRow;
    for (; !sheet.Cell(row, IdColumn).empty(); ++row) {
        const std::string idText = Trim(sheet.Cell(row, IdColumn));
        const std::optional<double> number = TryShownToFloat(idText);
        if (number == NoId)
            continue;
        // An id that is no number is told as one that the level does not have.
        TThresholdChange change{TThresholdOperation::Modify, kind.Key, level,
                                number ? FloatToStr(*number) : idText};
        if (const auto id = TryStrToInt(change.Ids); !id || !level.Exists(*id)) {
            imported.Unknown.push_back(change.Ids);
            continue;
        }
        for (int i = 0; i < std::ssize(change.Settings); ++i)
            change.Settings[i] = {.Threshold =
                                      ThresholdOf(sheet, row, FirstThresholdColumn + i, kind),
                                  .Enabled = true,
                                  .Name = names[i]};
        change.Send();
        ++imported.Saved;
    }
    imported.BlankRow = row;
    imported.LeftOut = sheet.FilledRows(row, IdColumn, FirstThresholdColumn + 4);
    return imported;
}
