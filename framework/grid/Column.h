#pragma once

// A window declares its grid as a table, one row per column:
//
//     {"vc_contract_id", "合同编号", 120},
//     {"asset_ratio",    "资产比例", 120, TwoDecimals},
//     {"en_balance",     "可用资金",  80, Fixed(2), {.Visible = false, .Sum = true}},

#include "framework/monitor/AlertLevels.h"
#include "platform/forms/Graphics.h"
#include "platform/system/Numbers.h"
#include "services/server/Reply.h"

#include <functional>
#include <optional>

/// A text that a line maker writes itself, straight into the line: the common ones.
struct TDirectText {
    enum TKind { Figure, LevelName };
    TKind Kind;
    /// Of a figure, as FormatFixed takes them.
    int Decimals = 0;
    TThousands Thousands = TThousands::Plain;

    /// The text of a received value, for those who do not write it into a line.
    std::string Of(std::string_view received) const;
};

/// How a reply field becomes the text of its cell.
struct TCellFormat {
    using TConvert = std::function<std::string(std::string_view received)>;
    using TCompute = std::function<std::string(const TRow& row)>;

    /// The grid wrapper's format code, with its decimals and its dictionary.
    char Code = 'C';
    int Precision = 0;
    int DictNo = 0;
    /// Either of these is the window's own rule for the text. The code then only aligns and sums.
    TConvert Convert;
    TCompute Compute;
    /// Where the text is one of the direct texts, which Convert then makes.
    std::optional<TDirectText> Direct;

    /// This code with the text of another format: `Fixed(3).ShownAs(Money)`.
    TCellFormat ShownAs(const TCellFormat& text) const;

    /// Whether the code is one of those with decimals: "F", "A", "P" and "%".
    bool IsFigure() const;
    /// The text by Convert, else by the dictionary, else by the code; empty for "as received".
    TConvert Converter() const;
    /// The direct text that Converter makes, where it is one.
    std::optional<TDirectText> DirectText() const;
};

// The constants are inline so that they are ready before any table that follows this header.

// The grid wrapper's own formats.
inline const TCellFormat AsReceived{'C'};
inline const TCellFormat WholeNumber{'N'};
inline const TCellFormat TimeOfDay{'T'};
/// A whole figure, such as a count, shown as it came.
inline const TCellFormat WholeFigure = WholeNumber.ShownAs(AsReceived);
/// In a wrapped grid these two take the operator's decimals for amounts and for prices.
inline const TCellFormat Amount{'A', 0};
inline const TCellFormat Price{'P', 3};
TCellFormat Fixed(int decimals);   ///< "F"
TCellFormat Percent(int decimals); ///< "%": a hundred times the value
TCellFormat DictCaption(int dictNo);

// Texts that windows make themselves; their code is "C".
TCellFormat Decimals(int decimals);
TCellFormat CommaDecimals(int decimals);
TCellFormat Converted(TCellFormat::TConvert convert);
/// A cell that is worked out from the whole row; its field need not be in the reply.
TCellFormat Computed(TCellFormat::TCompute compute);
inline const TCellFormat Money = CommaDecimals(2);  ///< 1,234.50
inline const TCellFormat TwoDecimals = Decimals(2); ///< 1234.50
/// A "%" column whose figure is a percentage already: 12.5 shows as "12.50%".
inline const TCellFormat GivenPercent = Percent(2).ShownAs(
    Converted([](std::string_view figure) { return Money.Convert(figure) + '%'; }));
/// Raises on a code that is no number.
TCellFormat LevelNames();
inline const TCellFormat LevelName = LevelNames();

/// The server's level by its caption in the dictionary; "-1", not evaluated, shows as "未知".
TCellFormat StatusCaption();
/// The name in the host's list, else the code. An unreadable list is reported once per reply.
TCellFormat ExchangeName();
TCellFormat BusinFlagName();
TCellFormat DirectionName();

struct TColumnOptions {
    bool Visible = true;
    bool Sum = false;
    int Band = 0;
    /// Of cells and header, in place of what the format code gives.
    std::optional<TAlignment> Alignment;
};

inline constexpr TColumnOptions Hidden{.Visible = false};
inline constexpr TColumnOptions Summed{.Sum = true};

struct TColumn {
    std::string Field;
    std::string Caption;
    /// Below 0: a field of the row line that has no column in the grid.
    int Width = 80;
    TCellFormat Format = {};
    TColumnOptions Options = {};
};

using TColumns = std::vector<TColumn>;
