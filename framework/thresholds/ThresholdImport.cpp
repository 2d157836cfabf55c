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
    for (int row = FirstRow; !sheet.Cell(row, IdColumn).empty(); ++row) {
        const double number = StrToFloatDef(Trim(sheet.Cell(row, IdColumn)), NoId);
        if (number == NoId)
            continue;
        TThresholdChange change{TThresholdOperation::Modify, kind.Key, level, FloatToStr(number)};
        if (const auto id = TryStrToInt(change.Ids); !id || !level.Exists(*id)) {
            imported.Unknown.push_back(change.Ids);
            continue;
        }
        for (int i = 0; i < std::ssize(change.Settings); ++i)
            change.Settings[i] = {.Threshold =
                                      StrToFloatDef(sheet.Cell(row, FirstThresholdColumn + i), 0),
                                  .Enabled = true,
                                  .Name = names[i]};
        change.Send();
        ++imported.Saved;
    }
    return imported;
}
