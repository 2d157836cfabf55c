#pragma once

#include "framework/thresholds/ThresholdLevel.h"

#include <array>

/// The values are the server's.
enum class TThresholdOperation { Add = 1, Modify = 2, Delete = 3 };

struct TLevelSetting {
    double Threshold = 0;
    bool Enabled = false;
    std::string Name;
};

/// A change of one kind's numeric thresholds through the server's maintenance function.
struct TThresholdChange {
    TThresholdOperation Operation;
    int Kind;
    const TThresholdLevel& Level;
    /// Joined by ","; none stands for the level's default set.
    std::string Ids;
    std::array<TLevelSetting, 5> Settings;

    /// Raises on any failure.
    void Send() const;
};

/// Whether the server keeps such a change pending until a second operator has approved it.
bool AwaitsReview(TThresholdOperation operation, int kind);
