#pragma once

#include "framework/thresholds/AlertKinds.h"
#include "framework/thresholds/ThresholdLevel.h"

class TWorksheet;

struct TImportedThresholds {
    int Saved = 0;
    /// The ids that the level does not have.
    TStringList Unknown;
};

/// Saves one set for each row below the sheet's title row: an object id and five thresholds.
/// Raises at the first failure; the rows before it stay saved.
TImportedThresholds ImportThresholds(const TWorksheet& sheet, const TAlertKind& kind,
                                     const TThresholdLevel& level);
