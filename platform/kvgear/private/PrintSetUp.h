#pragma once

#include "platform/forms/Component.h"

#include <optional>

/// How a grid goes on paper.
struct TPrintSetUp {
    enum TPaper { A4, A3, B4, B5 };
    enum TOrientation { ByWidth, Portrait, Landscape };

    TPaper Paper = A4;
    TOrientation Orientation = ByWidth;
    /// In millimetres.
    int Margin = 12;
    /// Whether a grid that is somewhat too wide for the page is printed smaller.
    bool Shrink = true;
    bool Colors = true;
};

/// Nothing when the operator cancels.
std::optional<TPrintSetUp> AskPrintSetUp(TComponent& owner, const TPrintSetUp& start);
