/*
 * Turns the bytes of a reply packet into the lines of a grid, with a "|" after each cell. Lines
 * reads the head into a TSection, looks the cells' columns up once through TCellColumns, then lets
 * TakeRow cut each row into items and writes its cells into one reused buffer. Names and items are
 * views into the packet, so its bytes must outlive them. The Put functions write through a bare
 * pointer and return the new end, so their caller must have made the room. A malformed head, row,
 * level code or interval raises, while an unreadable figure counts as 0.
 */
#include "bench/PlainReply.h"

#include <iconv.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <stdexcept>

namespace plain {
namespace {

constexpr char Separator = '\x01';
// Shares its value with Separator without a clash: an item ends at the first 0x01, so no item can
// hold one of its own.
constexpr char KeptBar = '\x01';
/// The most that a byte of text becomes in UTF-8, and that a figure or a level name takes.
constexpr std::size_t TextRoom = 3;
constexpr std::size_t MoneyRoom = 512;

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what);
}

/// The UTF-8 of every two-byte GBK code, from the system's converter once.
struct TCodePage {
    TCodePage() {
        const iconv_t converter = iconv_open("UTF-8", "GB18030");
        if (converter == reinterpret_cast<iconv_t>(-1))
            Fail("no GB18030 converter");
        // Codes that get skipped or fail to convert keep a count of 0, which PutText takes as "no
        // character".
        for (unsigned code = 0x8140; code <= 0xFEFE; ++code) {
            if ((code & 0xFF) < 0x40 || (code & 0xFF) == 0x7F || (code & 0xFF) == 0xFF)
                continue;
            char in[] = {static_cast<char>(code >> 8), static_cast<char>(code)};
            char *from = in, *to = Utf8[code].data();
            // One byte of the output is held back for the count: a character of three bytes leaves
            // outLeft at 1, and 5 - 1 - 1 gives 3.
            std::size_t inLeft = sizeof in, outLeft = Utf8[code].size() - 1;
            if (iconv(converter, &from, &inLeft, &to, &outLeft) == 0 && inLeft == 0)
                Utf8[code].back() = static_cast<char>(Utf8[code].size() - 1 - outLeft);
            // Puts the converter back into its initial state, so that a code that failed cannot
            // affect the next one.
            iconv(converter, nullptr, nullptr, nullptr, nullptr);
        }
        iconv_close(converter);
    }
    /// The bytes, and their count in the last one; a count of 0 where there is no character.
    std::vector<std::array<char, 5>> Utf8 = std::vector<std::array<char, 5>>(0x10000);
};

// The table is built on the first call and shared from then on; a failed build raises out of that
// call.
const TCodePage& CodePage() {
    static const TCodePage page;
    return page;
}

std::string_view Trimmed(std::string_view text) {
    // The cast matters where char is signed: GBK bytes from 0x80 up would be negative there and be
    // trimmed as blanks.
    const auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string_view TakeItem(std::string_view& data) {
    const std::size_t end = data.find(Separator);
    if (end == data.npos)
        Fail("the packet ends inside its head");
    const std::string_view item = data.substr(0, end);
    data.remove_prefix(end + 1);
    return item;
}

// Gives 0 for text that is not wholly an int, such as "", "12a" or a number too large.
int CountOf(std::string_view text) {
    text = Trimmed(text);
    int count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    return error == std::errc() && end == text.data() + text.size() ? count : 0;
}

// std::from_chars takes no leading plus, so it is dropped first. It does read "inf" and "nan",
// which the finite check turns away.
std::optional<double> Number(std::string_view text) {
    text = Trimmed(text);
    if (text.starts_with('+'))
        text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Setting bit 0x20 folds the case of ASCII letters: 'I' (0x49) and 'i' (0x69) both become 0x69.
// Texts of different lengths are unequal.
bool SameLetters(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return (x | 0x20) == (y | 0x20); });
}

/// Writes the whole part with a comma between each three digits.
char* PutWhole(char* out, std::uint64_t whole) {
    int digits = 1;
    for (std::uint64_t rest = whole; rest >= 10; rest /= 10)
        ++digits;
    // 1234567 has 7 digits and (7 - 1) / 3 = 2 commas, so it takes 9 characters. Knowing the
    // length first lets the digits be written from the last one backwards.
    const int length = digits + (digits - 1) / 3;
    char* at = out + length;
    for (int written = 0;; ++written) {
        if (written > 0 && written % 3 == 0)
            *--at = ',';
        *--at = static_cast<char>('0' + whole % 10);
        // Tested after a digit is written, so that 0 still gives "0" and 123456 gets no comma in
        // front.
        if ((whole /= 10) == 0)
            break;
    }
    return out + length;
}

} // namespace

// The head holds the column count, the row count and then the names, each ended by a separator.
// What is left after the last name is the values.
TSection::TSection(std::string_view packet) {
    Columns = CountOf(TakeItem(packet));
    if (Columns <= 0)
        Fail("no columns");
    Rows = CountOf(TakeItem(packet));
    if (Rows < 0)
        Fail("no rows");
    for (int column = 0; column < Columns; ++column)
        Names.push_back(TakeItem(packet));
    Values = packet;
}

// Searches from the front, so of two columns with one name the first is found. The row loops use
// indexes looked up beforehand.
int TSection::ColumnOf(std::string_view name) const {
    const auto found = std::ranges::find(Names, name);
    if (found == Names.end())
        Fail("no column " + std::string(name));
    return static_cast<int>(found - Names.begin());
}

// The size of `items` says how many items make a row, so it must equal the section's column count.
// `values` moves on only once the whole row is read.
void TakeRow(std::string_view& values, std::vector<TItem>& items) {
    const char* at = values.data();
    const char* const end = at + values.size();
    for (TItem& item : items) {
        const char* const start = at;
        const char* stop = nullptr;
        bool wide = false;
        for (;;) {
            // Eight bytes at a time, to the first that is below 2 or above ASCII.
            if (end - at >= 8) {
                std::uint64_t word;
                std::memcpy(&word, at, sizeof word);
                // Taking 2 from a byte of 0 or 1 borrows and sets its top bit, as 0x01 becomes
                // 0xFF, while 'A' (0x41) becomes 0x3F and stays unmarked. The "or" adds the bytes
                // from 0x80 up. A borrow can mark wrongly only above a true mark, so the lowest
                // mark is right.
                const std::uint64_t marks =
                    ((word - 0x0202020202020202) | word) & 0x8080808080808080;
                if (!marks) {
                    at += 8;
                    continue;
                }
                // Counts the bytes before the mark: one in the third byte has 23 zero bits below
                // it, and 23 / 8 = 2. This needs a little-endian machine, where the lowest byte of
                // the word is the first in memory.
                at += std::countr_zero(marks) / 8;
            } else if (at == end) {
                Fail("the packet ends inside a row");
            }
            const auto c = static_cast<unsigned char>(*at);
            if (c == 1)
                break;
            // The first zero ends the text, but the scan runs on to the separator, where the next
            // item begins.
            if (c == 0 && !stop)
                stop = at;
            wide = wide || c >= 0x80;
            ++at;
        }
        item = {{start, static_cast<std::size_t>((stop ? stop : at) - start)}, wide};
        ++at;
    }
    values.remove_prefix(at - values.data());
}

namespace {

// Needs room for TextRoom bytes per byte of the item. A lone byte can reach that, as the euro sign
// and the replacement character take three bytes each; a pair takes at most four.
char* PutText(char* out, const TItem& item) {
    if (!item.Wide) {
        for (const char c : item.Text)
            *out++ = c == '|' ? KeptBar : c;
        return out;
    }
    const auto& utf8 = CodePage().Utf8;
    const std::string_view text = item.Text;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        if (lead < 0x80) {
            *out++ = lead == '|' ? KeptBar : static_cast<char>(lead);
            ++at;
            continue;
        }
        // A lead byte at the very end gets a trail of 0, whose entry in the table is empty.
        const unsigned trail = at + 1 < text.size() ? static_cast<unsigned char>(text[at + 1]) : 0;
        const auto& character = utf8[lead << 8 | trail];
        std::string_view bytes(character.data(), character.back());
        if (bytes.empty())
            bytes = lead == 0x80 ? "€" : "\uFFFD";
        out = std::copy(bytes.begin(), bytes.end(), out);
        // Without a character only the lead is passed over, so 0x81 0x20 gives a replacement
        // character and then the space.
        at += character.back() ? 2 : 1;
    }
    return out;
}

// Gathers the digits into one integer counted in units of the last decimal shown, so that rounding
// never meets a binary fraction. Empty text comes out as zero.
char* PutMoney(char* out, std::string_view number, int places) {
    const bool negative = number.starts_with('-');
    const std::string_view digits = number.substr(negative);
    std::uint64_t scaled = 0;
    std::size_t at = 0;
    for (; at < digits.size() && digits[at] >= '0' && digits[at] <= '9'; ++at)
        scaled = scaled * 10 + (digits[at] - '0');
    const std::size_t point = at;
    // Allows 15 digits, with one character more for a point. Scaled by four decimals that stays
    // below 10^19, which fits 64 bits; `scaled` may have wrapped for longer texts, but is then not
    // used.
    bool plain = digits.size() <= (point == digits.size() ? 15 : 16);
    int place = 0;
    if (plain && at < digits.size()) {
        plain = digits[at++] == '.';
        for (; plain && at < digits.size(); ++at, ++place) {
            const char c = digits[at];
            plain = c >= '0' && c <= '9';
            // Only the first dropped digit decides: with two places "2.675" gathers 267, and the 5
            // makes it 268, shown as 2.68. A carry needs no care, as 9.995 goes from 999 to 1000.
            if (place < places)
                scaled = scaled * 10 + (c - '0');
            else if (place == places && c >= '5')
                ++scaled;
        }
    }
    if (!plain) {
        // A text in another form, which the bench's replies never hold, goes by its value.
        const double value = Number(number).value_or(0);
        char text[400];
        const char* const end =
            std::to_chars(text, std::end(text), std::abs(value), std::chars_format::fixed, places)
                .ptr;
        const std::string_view shown(text, end);
        // A value that rounds to nothing but zeros gets no minus.
        if (value < 0 && shown.find_first_not_of("0.") != shown.npos)
            *out++ = '-';
        const std::size_t dot = std::min(shown.find('.'), shown.size());
        std::uint64_t integral = 0;
        std::from_chars(text, text + dot, integral);
        out = PutWhole(out, integral);
        return std::copy(shown.begin() + dot, shown.end(), out);
    }
    // Fills up the decimals the text lacks: "12.5" with two places has gathered 125 and becomes
    // 1250.
    for (; place < places; ++place)
        scaled *= 10;
    std::uint64_t unit = 1;
    for (int i = 0; i < places; ++i)
        unit *= 10;
    // Tested after rounding, so "-0.004" with two places shows as 0.00.
    if (negative && scaled != 0)
        *out++ = '-';
    out = PutWhole(out, scaled / unit);
    if (places > 0) {
        *out++ = '.';
        std::uint64_t fraction = scaled % unit;
        // Fills from the right over a fixed width, which keeps leading zeros: a fraction of 5
        // gives "05".
        for (int i = places; i-- > 0; fraction /= 10)
            out[i] = static_cast<char>('0' + fraction % 10);
        out += places;
    }
    return out;
}

} // namespace

// Grows the string to the largest size the item could need, then cuts it to what was written. The
// item must not view `out` itself, as growing may move its bytes.
void AppendText(std::string& out, const TItem& item) {
    const std::size_t start = out.size();
    out.resize(start + TextRoom * item.Text.size());
    out.resize(PutText(out.data() + start, item) - out.data());
}

void AppendMoney(std::string& out, std::string_view number, int places) {
    char text[MoneyRoom];
    out.append(text, PutMoney(text, number, places));
}

int LevelCode(std::string_view code) {
    if (code.size() == 1 && code[0] >= '0' && code[0] <= '9')
        return code[0] - '0';
    const auto value = Number(code);
    if (!value)
        Fail("no level code: " + std::string(code));
    // Decimals are cut off, so "2.7" gives 2. The clamp comes before the cast, as casting a double
    // outside the range of int is undefined.
    return static_cast<int>(std::clamp<double>(*value, INT_MIN, INT_MAX));
}

std::string_view LevelName(int code) {
    static constexpr std::string_view Names[] = {"正常",     "关注",        "严重关注", "警戒",
                                                 "严重警戒", "客户通知",    "未知",     "未知",
                                                 "未知",     "超出客户通知"};
    return code >= 0 && code <= 9 ? Names[code] : "未知";
}

// Code 9 ranks 0 like the unknown ones, although it has a name.
int LevelRank(int code) {
    return code >= 1 && code <= 5 ? code : 0;
}

int TFloatLevels::LevelOf(const std::array<std::string_view, 5>& sets, std::string_view figure) {
    if (!FRead || !std::ranges::equal(sets, FTexts)) {
        FRead = true;
        FAllEmpty = true;
        for (std::size_t level = 0; level < sets.size(); ++level) {
            // Kept as a copy, since the caller's views may point into a packet that is gone by the
            // next call.
            FTexts[level] = sets[level];
            FAllEmpty = FAllEmpty && Trimmed(sets[level]).empty();
            FSets[level].clear();
            for (std::string_view rest = sets[level];;) {
                const std::size_t close = rest.find(')');
                if (close == rest.npos)
                    break;
                std::string_view interval = rest.substr(0, close);
                rest.remove_prefix(close + 1);
                // With no "(" the find gives npos, and npos + 1 wraps to 0, so nothing is removed.
                interval.remove_prefix(std::min(interval.find('(') + 1, interval.size()));
                const std::size_t comma = interval.find(',');
                if (comma == interval.npos)
                    Fail("an interval without a comma");
                // An empty or infinite end takes the open bound of its own side, whatever its
                // sign, so "(-inf,-10)" reaches from minus infinity to -10.
                const auto end = [](std::string_view text, double open) {
                    text = Trimmed(text);
                    if (text.empty() || SameLetters(text, "inf") || SameLetters(text, "-inf"))
                        return open;
                    double value = 0;
                    const auto [stop, error] =
                        std::from_chars(text.data(), text.data() + text.size(), value);
                    if (error != std::errc() || stop != text.data() + text.size())
                        Fail("an interval end that is no number");
                    return value;
                };
                constexpr double Infinity = std::numeric_limits<double>::infinity();
                FSets[level].push_back({end(interval.substr(0, comma), -Infinity),
                                        end(interval.substr(comma + 1), Infinity)});
            }
        }
    }
    if (FAllEmpty)
        return -1;
    const double value = Number(figure).value_or(0);
    // Goes from the gravest level down, and both ends belong to an interval. With "(-10,-5)" for
    // level 1 and "(-inf,-10)" for level 3, a figure of -10 lies in both and gives 3, -7 gives 1,
    // and 3 gives 0.
    for (int level = 5; level >= 1; --level)
        for (const TInterval& interval : FSets[level - 1])
            if (interval.Lower <= value && value <= interval.Upper)
                return level;
    return 0;
}

// Raises if a field is missing, before any row is read. Two cells may share a column, as those of
// "float_en_ratio" do.
TCellColumns::TCellColumns(const TSection& section) {
    for (int cell = 0; cell < Cells; ++cell)
        Cell[cell] = section.ColumnOf(GroupProfitCells[cell].Field);
    for (int level = 0; level < 5; ++level)
        Intervals[level] = section.ColumnOf("alert_ratio" + std::to_string(level + 1));
}

std::vector<std::string> Lines(std::string_view packet) {
    // Builds the table ahead of the rows, so a missing converter raises even for a reply in plain
    // ASCII.
    CodePage();
    const TSection section(packet);
    const TCellColumns columns(section);
    std::vector<TItem> items(section.Columns);
    std::vector<std::string> lines;
    lines.reserve(section.Rows);
    // Lives across the rows, so that neighbours with the same interval texts are parsed once.
    TFloatLevels floatLevels;
    std::vector<char> line;
    std::string_view values = section.Values;
    for (int row = 0; row < section.Rows; ++row) {
        const char* const start = values.data();
        TakeRow(values, items);
        // A bound for the whole line, since the cells are written unchecked: three times the row's
        // bytes covers the received texts, as each such field fills one cell, and MoneyRoom covers
        // each figure or level name. The separators counted in the row leave space for the bars.
        const std::size_t room = TextRoom * (values.data() - start) + MoneyRoom * Cells;
        if (line.size() < room)
            line.resize(room);
        // Taken after the resize, which may move the buffer.
        char* out = line.data();
        for (int cell = 0; cell < Cells; ++cell) {
            const TItem& item = items[columns.Cell[cell]];
            switch (GroupProfitCells[cell].Kind) {
            case TCellKind::Received:
                out = PutText(out, item);
                break;
            case TCellKind::Money:
                out = PutMoney(out, item.Text, 2);
                break;
            case TCellKind::Money4:
                out = PutMoney(out, item.Text, 4);
                break;
            case TCellKind::Level:
                out = std::ranges::copy(LevelName(LevelCode(item.Text)), out).out;
                break;
            case TCellKind::FloatLevel: {
                const auto& at = columns.Intervals;
                const int level =
                    floatLevels.LevelOf({items[at[0]].Text, items[at[1]].Text, items[at[2]].Text,
                                         items[at[3]].Text, items[at[4]].Text},
                                        item.Text);
                out = std::ranges::copy(LevelName(level), out).out;
                break;
            }
            }
            *out++ = '|';
        }
        lines.emplace_back(line.data(), out);
    }
    return lines;
}

} // namespace plain
