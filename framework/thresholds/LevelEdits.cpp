/*
 * Builds the rows of threshold edits and converts between stored texts and what the edits show.
 * Show widens an edit's decimals when a stored number needs it, and Value formats with that same
 * width, so the two must stay in step. Reset and SetDecimals bring the width back to the regular
 * one. TLevelEdits applies the same steps to a whole set, in the order of the levels.
 */
#include "framework/thresholds/LevelEdits.h"

#include "platform/forms/Boxes.h"
#include "platform/system/Numbers.h"

namespace {

constexpr const char* LevelCaptions[] = {"关 注", "严重关注", "警 戒", "严重警戒", "客户通知"};
constexpr double LargestAmount = 100'000'000'000;
constexpr int MostDecimals = 10;
constexpr int UnitWidth = 20;

// For the row "kvedtRatio1" with an empty SignName, the sign's label is called "kvedtRatio1Sign".
std::string NameOr(const std::string& name, const TLevelRow& row, std::string_view suffix) {
    return name.empty() ? Concat(row.Name, suffix) : name;
}

} // namespace

// For level 2, "kvedtRatio#Group" becomes "kvedtRatio2Group". The count may be 5 at most, as there
// are only five captions.
std::vector<TLevelRow> LevelRows(std::string_view name, int count) {
    std::vector<TLevelRow> rows;
    for (int level = 1; level <= count; ++level)
        rows.push_back({ReplaceAll(name, "#", IntToStr(level)), LevelCaptions[level - 1]});
    return rows;
}

TLevelEdit::TLevelEdit(TComponent& form, const TLevelRow& row, const TLevelStyle& style)
    : Caption(row.Caption), Sign(&form, NameOr(row.SignName, row, "Sign"), style.Sign),
      Edit(&form, row.Name,
           {.Kind = heNumeric,
            .Caption = ReplaceAll(row.Caption, " ", ""),
            .Text = row.Default,
            .AllowEmpty = false,
            .Min = style.Min,
            .Max = style.Max,
            .NumericPrec = style.Decimals}),
      Unit(&form, NameOr(row.UnitName, row, "Unit"), style.Unit),
      Note(&form, NameOr(row.NoteName, row, "Note")), FDefaultNote("默认值 " + row.Default),
      FDecimals(style.Decimals), FShownDecimals(style.Decimals) {
    Unit.SetWidth(UnitWidth);
    Unit.SetVisible(!style.Unit.empty());
    Note.SetFont({.Color = clMaroon});
    ShowNote(FDefaultNote);
}

void TLevelEdit::Show(std::string_view threshold) {
    if (Edit.Kind() == heString)
        return Edit.SetText(threshold);
    const double number = StrToFloat(threshold);
    int decimals = FDecimals;
    // Adds decimals until the formatted text reads back as the same number. With two regular
    // decimals, "12.345" fails at two and passes at three, so the edit shows three; the search
    // ends at ten.
    while (decimals < MostDecimals && StrToFloat(FormatFixed(number, decimals)) != number)
        ++decimals;
    UseDecimals(decimals);
    // Set only around SetText, so that a change handler that runs during it can tell a stored
    // value from a typed one.
    FLoading = true;
    Edit.SetText(FormatFixed(number, decimals));
    FLoading = false;
}

std::string TLevelEdit::Value() const {
    if (Edit.Kind() == heString)
        return Edit.Text();
    // Uses the decimals on show, not the regular ones; otherwise a stored 12.345 would lose its
    // last digit on saving.
    return FormatFixed(StrToFloat(Edit.GetAsString()), FShownDecimals);
}

// Changes the regular decimals and the shown ones together, whereas Show widens only the latter.
// The text in the edit is not formatted again here.
void TLevelEdit::SetDecimals(int decimals) {
    FDecimals = decimals;
    UseDecimals(decimals);
}

void TLevelEdit::UseDecimals(int decimals) {
    FShownDecimals = decimals;
    Edit.SetNumericPrec(decimals);
}

void TLevelEdit::Reset() {
    // Going through Show also undoes decimals that an earlier threshold had widened.
    Show(Edit.Kind() == heString ? "" : "0");
    ShowNote(FDefaultNote);
}

void TLevelEdit::ShowNote(std::string_view text, TAlignment alignment) {
    Note.SetCaption(text);
    Note.SetAlignment(alignment);
}

// Text that is no number counts as 0. The limit itself is still accepted, and during loading any
// amount is, so a larger stored one gets its note instead of a message and a reset.
void TLevelEdit::FormatToThousand() {
    const double amount = StrToFloatDef(Edit.Text(), 0);
    if (amount <= LargestAmount || FLoading)
        return ShowNote(FormatFixed(amount, FDecimals, TThousands::Commas), taRightJustify);
    ShowInformation("阀值最大值不能大于100,000,000,000.00！");
    Reset();
}

TLevelEdits::TLevelEdits(TComponent& form, const std::vector<TLevelRow>& rows,
                         const TLevelStyle& style) {
    // A deque builds each edit in place and doesn't move it when later ones are added, so
    // references to the edits and their controls stay valid.
    for (const TLevelRow& row : rows)
        FEdits.emplace_back(form, row, style);
}

TLayout TLevelEdits::Layout() {
    Fields lines;
    for (TLevelEdit& level : FEdits)
        lines.Add(Row{level.Caption, level.Sign, level.Edit, level.Unit, level.Note});
    return Group{"预警阀值", lines};
}

void TLevelEdits::Show(const TStringList& thresholds) {
    if (thresholds.size() == FEdits.size())
        for (std::size_t i = 0; i < FEdits.size(); ++i)
            FEdits[i].Show(thresholds[i]);
}

// Reset leaves a number with its decimals, such as "0.00" for two; the second step makes that a
// plain "0". It runs outside Show, so Loading is false for a change that it causes.
void TLevelEdits::ShowZeros() {
    for (TLevelEdit& level : FEdits) {
        level.Reset();
        // "0" is no interval.
        if (level.Edit.Kind() != heString)
            level.Edit.SetText("0");
    }
}

TStringList TLevelEdits::Values() const {
    TStringList values;
    for (const TLevelEdit& level : FEdits)
        values.push_back(level.Value());
    return values;
}

void TLevelEdits::SetSign(std::string_view sign) {
    for (TLevelEdit& level : FEdits)
        level.Sign.SetCaption(sign);
}
