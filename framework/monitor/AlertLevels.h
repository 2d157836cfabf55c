#pragma once

#include <string>
#include <string_view>

struct TFont;

/// How far a figure has gone past its thresholds; the values are the server's codes.
enum class AlertLevel {
    Normal = 0,
    Attention = 1,
    SeriousAttention = 2,
    Warning = 3,
    SeriousWarning = 4,
    ClientNotice = 5,
    /// Has neither rank nor colour.
    BeyondClientNotice = 9,
};

/// A level code as a reply gives it. A number that is no integer ("4.9999") is no level's code and
/// gives -1, as any unknown code might; a text that is no number raises EConvertError.
AlertLevel LevelCode(std::string_view code);
/// "未知" for a code without a name; the code is read by LevelCode.
std::string_view AlertLevelName(std::string_view code);
std::string_view NameOf(AlertLevel level);

/// 1 to 5 for the names of the five alert levels, 0 for any other text.
int AlertLevelRank(std::string_view name);
/// The name of the higher rank; of equal ranks, `b`.
std::string GraverAlertLevel(std::string_view a, std::string_view b);
/// Gives the font the level's colour; a name without a rank leaves it as it is.
void SetAlertLevelFont(std::string_view name, TFont& font);
