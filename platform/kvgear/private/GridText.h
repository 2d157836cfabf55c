#pragma once

#include "platform/forms/private/Qt.h"

#include <QFontMetricsF>

#include <array>

/// A cell's text on one line.
QString CellText(std::string_view text);

/// Tells how wide texts are without laying them out, so that many can be measured.
class TTextRuler {
public:
    explicit TTextRuler(const QFontMetricsF& metrics);

    int Width(std::string_view text) const;

private:
    /// By UTF-8 byte: a character counts at its first one.
    std::array<double, 256> FAdvances{};
};
