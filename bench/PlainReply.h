#pragma once

// A reply of 641 read and shown as a plain program would, with none of the module's decoder or
// formatters: its own scan of the packet, its own code page table, numbers in whole cents, a table
// of level names and its own interval sets. The bench's floor and its lazy table stand on it.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace plain {

/// The first section of a reply packet: its names, and where its values begin.
struct TSection {
    /// Raises std::runtime_error where the packet is malformed.
    explicit TSection(std::string_view packet);
    /// Raises when there is no such column.
    int ColumnOf(std::string_view name) const;

    int Columns = 0;
    int Rows = 0;
    std::vector<std::string_view> Names;
    /// From the first value to the end of the packet.
    std::string_view Values;
};

struct TItem {
    std::string_view Text;
    /// Whether it holds a byte of GBK above ASCII, and so needs converting.
    bool Wide;
};

/// Takes one row's items off the start of `values`, in a single scan of its bytes. An item ends at
/// a zero byte, as the server writes none. Raises when the packet ends first.
void TakeRow(std::string_view& values, std::vector<TItem>& items);

/// Appends the item as UTF-8, with "|" kept as 0x01, as the grid's lines keep it.
void AppendText(std::string& out, const TItem& item);
/// A number as "#,##0.00" with so many decimals, rounded half away from zero on its digits.
void AppendMoney(std::string& out, std::string_view number, int places);
/// A level code, which is one digit as the server sends it. Raises on a text that is no number.
int LevelCode(std::string_view code);
/// -1 has no name, and so shows as "未知".
std::string_view LevelName(int code);
/// How grave the level is for the colours: 1 to 5, and 0 for the others.
int LevelRank(int code);

/// The floating-profit level from the five interval sets of levels 1 to 5: -1 when all are empty.
/// It keeps the sets it has read, as the rows of a reply share a few.
class TFloatLevels {
public:
    int LevelOf(const std::array<std::string_view, 5>& sets, std::string_view figure);

private:
    struct TInterval {
        double Lower;
        double Upper;
    };
    std::array<std::string, 5> FTexts;
    std::array<std::vector<TInterval>, 5> FSets;
    bool FAllEmpty = true;
    bool FRead = false;
};

/// What the window does to a field on its way into its cell.
enum class TCellKind { Received, Money, Money4, Level, FloatLevel };

struct TCell {
    std::string_view Field;
    TCellKind Kind;
};

inline constexpr int Cells = 27;

// clang-format off
inline constexpr TCell GroupProfitCells[Cells] = {
    {"l_start_date",        TCellKind::Received},
    {"l_end_date",          TCellKind::Received},
    {"l_workgroup_id",      TCellKind::Received},
    {"vc_workgroup_name",   TCellKind::Received},
    {"begin_profit",        TCellKind::Money},
    {"end_profit",          TCellKind::Money},
    {"total_profit",        TCellKind::Money},
    {"total_profit_status", TCellKind::Level},
    {"en_ratio",            TCellKind::Money},
    {"status",              TCellKind::Level},
    {"begin_invest",        TCellKind::Money},
    {"total_asset",         TCellKind::Money},
    {"total_syl",           TCellKind::Money},
    {"total_syl_status",    TCellKind::Level},
    {"syl",                 TCellKind::Money},
    {"syl_status",          TCellKind::Level},
    {"stock_profit",        TCellKind::Money},
    {"stock_en_ratio",      TCellKind::Money},
    {"stock_status",        TCellKind::Level},
    {"untransfered_invest", TCellKind::Money},
    {"price_asset",         TCellKind::Money},
    {"float_en_ratio",      TCellKind::Money},
    {"float_en_ratio",      TCellKind::FloatLevel},
    {"en_enable_balance",   TCellKind::Money},
    {"en_net_value",        TCellKind::Money4},
    {"current_syl",         TCellKind::Money},
    {"current_syl_status",  TCellKind::Level},
};
// clang-format on

/// Where a reply keeps the fields of the cells and of the floating-profit level.
struct TCellColumns {
    explicit TCellColumns(const TSection& section);

    std::array<int, Cells> Cell;
    std::array<int, 5> Intervals;
};

/// The grid's lines of a reply of 641, from its bytes.
std::vector<std::string> Lines(std::string_view packet);

} // namespace plain
