#pragma once

#include "framework/thresholds/AlertSetOptions.h"
#include "framework/thresholds/ThresholdStore.h"
#include "services/reference/Source.h"

/// What the maintenance window and its editor need to know of an object level.
struct TThresholdLevel {
    /// `WholeKind` for the level without objects, which has none of the operations below.
    TThresholdOwner Owner;
    const char* Caption;
    const char* ImportCaption;
    /// `l_action` of the maintenance request.
    int Action;
    /// The option that says whether frozen and inactive objects count.
    int TAlertSetOptions::*Status = nullptr;

    /// The operator's objects.
    void (*Fill)(TStringList& items, TSource source) = nullptr;
    /// The same, and the default id 0, as a condition on `alertset`.
    std::string (*ScopeSql)(TSource source) = nullptr;
    bool (*Exists)(int id) = nullptr;

    bool HasObjects() const { return Owner.IdField != nullptr; }
    TSource Source(const TAlertSetOptions& options) const;
};

inline constexpr int NoObjectLevel = -1;

/// Raises on a type that is no level.
const TThresholdLevel& ThresholdLevelOf(int levelType);

constexpr TSource SourceOfStatus(int status) {
    return status == 1 ? TSource::All : TSource::Active;
}
