#pragma once

#include "framework/thresholds/AlertKinds.h"
#include "framework/thresholds/ThresholdLevel.h"

class TWorksheet;

struct TImportedThresholds {
    int Saved = 0;
    /// The ids that the level does not have, as written.
    TStringList Unknown;
    /// The first row without an id, where the import ends, and the rows below it that hold
    /// anything: they are not imported.
    int BlankRow = 0;
    std::vector<int> LeftOut;
};

/// Saves one set for each row below the sheet's title row: an object id and five thresholds.
/// Raises at the first failure, and at a threshold that is no number; the rows before it stay
/// saved. An id that is no number is counted among the unknown ones.
TImportedThresholds ImportThresholds(const TWorksheet& sheet, const TAlertKind& kind,
                                     const TThresholdLevel& level);
