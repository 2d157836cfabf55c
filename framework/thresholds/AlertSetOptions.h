#pragma once

#include <string>

/// What a monitor tells the shared threshold windows.
struct TAlertSetOptions {
    std::string KindList; ///< The alert kinds to offer, each followed by ",".
    int LevelType = 1;    ///< As in `TObjectLevel`; -1 for one set that applies to everything.
    // With a status of 1, frozen and inactive objects are listed too.
    int GroupStatus = 0;
    int ProjectStatus = 0;
    int BranchStatus = 0;
    int CallerMenuId = 0;
    bool LessSign = false; ///< Levels are reached by falling below their thresholds.
};

/// Shows the threshold maintenance window, and returns when it has been closed.
void ShowAlertSet(const TAlertSetOptions& options);

/// The same, with the levels' columns headed by the company's own names for them.
void ShowAlertSetWithOwnNames(const TAlertSetOptions& options);

/// Likewise the threshold dialog that has one page per object level.
void ShowAlertRatioSet(const TAlertSetOptions& options);
