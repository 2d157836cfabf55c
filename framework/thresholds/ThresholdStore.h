#pragma once

#include "framework/monitor/ObjectLevel.h"
#include "platform/system/Text.h"

/// Whose rows of an alert kind are meant.
struct TThresholdOwner {
    /// The column of the owner's id; null where the kind has one set only.
    const char* IdField = nullptr;
    bool TextId = false;
    /// Without an id: a condition that tells the set's rows from the kind's other rows.
    const char* Condition = nullptr;

    /// The label of a box that offers such owners, and what messages call them.
    const char* Caption = "";
    const char* Noun = "";
};

constexpr TThresholdOwner PerObject(const TObjectLevel& level) {
    const bool byNumber = level.LevelType == AccountLevel.LevelType;
    return {.IdField = level.IdField,
            .Caption = byNumber ? level.IdCaption : level.NameCaption,
            .Noun = level.Noun};
}

inline constexpr TThresholdOwner PerContract{
    .IdField = "vc_contract_id", .TextId = true, .Caption = "合同名称", .Noun = "合同"};

/// For a kind in which other monitors keep thresholds per object.
inline constexpr TThresholdOwner GlobalRows{
    .Condition = "l_branch_id = -1 and l_project_id = -1 and l_workgroup_id = -1"
                 " and (l_assetgroup_id = -1 or l_assetgroup_id is null)"};

inline constexpr TThresholdOwner WholeKind{};

inline const std::vector<int> FourLevels{1, 2, 3, 4};
inline const std::vector<int> FiveLevels{1, 2, 3, 4, 5};

/// How the sets of several owners are sent.
enum class TBatching {
    OneForAll,
    PerIdUntilFailure,
    PerIdTryingAll,
};

/// One of several sets of an owner; `Segment` is the figure up to which it applies.
struct TThresholdBand {
    std::string Segment;
    TStringList Thresholds;

    bool operator==(const TThresholdBand&) const = default;
};

/// The ids of a selection such as "3,12". No choice stands for "0", the default of all owners.
TStringList ThresholdIds(std::string_view selection);

/// Reads and rewrites the threshold sets of one kind in the server's table `alertset`.
///
/// A set is one threshold for each level, as text. Reads raise on a failure; writes show it in an
/// error box and give true only when everything was written.
struct TThresholdStore {
    int Kind = 0;
    TThresholdOwner Owner;
    std::vector<int> Levels = FiveLevels;
    /// The thresholds are interval texts instead of numbers.
    bool Intervals = false;

    /// Empty unless there are exactly as many rows as levels.
    TStringList Read(std::string_view id = "0") const;

    struct TSwitchedSet {
        TStringList Thresholds;
        std::vector<bool> Enabled;
    };
    /// The same, with whether each level is watched.
    TSwitchedSet ReadSwitched(std::string_view id) const;

    /// Whether the first owner's set can stand for those of all the selected ones.
    bool IsSameRation(std::string_view selection) const;

    /// Replaces the set of each selected owner.
    bool Write(std::string_view selection, const TStringList& thresholds,
               TBatching batching = TBatching::OneForAll) const;

    /// In rising order of their segments; empty unless the rows make whole bands.
    std::vector<TThresholdBand> ReadBands(std::string_view id) const;
    /// Whether the owner has any row of the kind, whole sets or not.
    bool Holds(std::string_view id) const;
    /// Replaces all bands of the owner, in one batch.
    bool WriteBands(std::string_view id, const std::vector<TThresholdBand>& bands) const;
};
