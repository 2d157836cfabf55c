/*
 * Checks the packet format in both directions: TPack writes sections into bytes, and TUnpack
 * splits received bytes into sections of rows and columns. A section is the number of columns, the
 * number of rows, the column names and then the items row by row, each ended by the byte 0x01.
 * Texts are UTF-8 in the program and GBK in the packet, so the tests use characters whose bytes
 * could be mistaken for something else. The last tests cover how items are read as integers.
 */
#include "services/server/Packetx.h"

#include "platform/system/Numbers.h"

#include "tests/support/Failure.h"

#include <gmock/gmock.h>

#include <climits>
#include <cmath>
#include <optional>
#include <span>

using namespace std::string_literals;

namespace {

/// "^" stands for the separator.
std::string Wire(std::string_view text) {
    // The length of the text is kept, so zero bytes inside it survive. That needs an argument with
    // the s suffix, as a plain literal would end at the first zero.
    return ReplaceAll(text, "^", "\x01");
}

} // namespace

TEST(Packet, IsWrittenByteForByte) {
    TPack packet;
    TPackSection& section = packet.GetSection(0);
    // Columns come first, then rows: 2 names and 2 × 3 = 6 values must follow. The counts are
    // padded with blanks to 5 and 10 characters.
    section.SetRange(2, 3);
    section.AddField("version");
    section.AddField("SqlStr");
    section.AddValue(-1);
    section.AddValue("東");
    section.AddValue('2');
    // A zero character is written as an empty item, not as a zero byte.
    section.AddValue('\0');
    section.AddValue(1234.675, 2);
    // Rounded to four places nothing is left, and the minus sign has to go as well: "0.0000", not
    // "-0.0000".
    section.AddValue(-0.00001, 4);
    EXPECT_EQ(packet.Bytes(), Wire("    2^         3^version^SqlStr^-1^\x96|^2^^1234.68^0.0000^"));
}

TEST(Packet, WriterRefusesWhatWouldFalsifyItWithoutQuotingIt) {
    TPackSection section;
    section.SetRange(1, 1);
    section.AddField("vc_op_password");
    // The three texts hold the separator, a zero byte and a character that GBK does not have. The
    // message names the column but not the value, which here could be a password.
    for (const std::string& text : {Wire("secret^"), "secret\0"s, "secret😀"s}) {
        EXPECT_EQ(FailureOf([&] { section.AddValue(text); }),
                  "列 vc_op_password 的值含有无法发送的字符");
        EXPECT_THROW(section.AddField(text), Exception);
    }
    EXPECT_THROW(section.AddValue(std::nan(""), 2), Exception);
    // A packet to be sent has no section 4, although a reply may contain one, as a later test
    // reads.
    EXPECT_THROW(TPack().GetSection(4), Exception);
}

TEST(Packet, CursorStopsOnTheLastRow) {
    TUnpack packet(Wire("    3^         2^a^b^a^1^\x96|^x^2^half\xB6^y^"));
    TUnpackSection& rows = packet.GetSection(0);
    EXPECT_EQ(rows.FieldByName("b").GetAsString(), "東");
    rows.Next();
    EXPECT_FALSE(rows.Eof());
    // Next on the last row sets Eof but does not move, so the fields still read the last row
    // afterwards.
    rows.Next();
    EXPECT_TRUE(rows.Eof());
    // The item ends in the first half of a GBK character, which becomes the replacement character.
    EXPECT_EQ(rows.FieldByName("b").GetAsString(), "half\uFFFD");
    rows.First();
    // Two columns are called a. The first is found, so this is '1' and not 'x'.
    EXPECT_EQ(rows.FieldByName("a").GetAsChar(), '1');
    EXPECT_EQ(FailureOf([&] { rows.FieldByName("A"); }), "找不到列 A");
}

TEST(Packet, TextsStayWhereTheyAreWhileOtherRowsAreRead) {
    // A name in GBK, an item that ends at a zero byte and items to convert in some rows.
    const TUnpack packet(Wire("2^3^\xC3\xFB^b^\x96|^x\0y^a^\xB6\0\xB6^\xB6\xB6^c^"s));
    const TUnpackSection& rows = packet.GetSection(0);
    EXPECT_EQ(rows.ColumnName(0), "名");
    // Both views are taken before any other row is read and compared after all of them, so they
    // must stay valid while further items are converted.
    const std::string_view first = rows.FieldAt(0, 0).GetAsString();
    // Everything from the zero byte on is cut off: x\0y reads as x. For \xB6\0\xB6 that leaves
    // half a character.
    const std::string_view zeroed = rows.FieldAt(0, 1).GetAsString();
    const std::string_view texts[3][2] = {{"東", "x"}, {"a", "\uFFFD"}, {"抖", "c"}};
    for (int round = 0; round < 2; ++round)
        for (int column = 0; column < 2; ++column)
            for (int row = 2; row >= 0; --row)
                EXPECT_EQ(rows.FieldAt(row, column).GetAsString(), texts[row][column]);
    EXPECT_EQ(first, "東");
    EXPECT_EQ(zeroed, "x");
    // The same address, not just the same text, shows that the item was not converted again.
    EXPECT_EQ(rows.FieldAt(0, rows.ColumnOf("名")).GetAsString().data(), first.data());
}

TEST(Packet, LongRowsAreSplitWhereverTheirItemsEnd) {
    // Items of many lengths, so that they begin and end all over the reader's blocks of 64 bytes:
    // plain, in GBK, cut by a zero byte, and plain with one GBK character at the end.
    constexpr int Rows = 40;
    constexpr int Columns = 5;
    std::string wire = "5^40^a^b^c^d^e^";
    std::string shown[Rows][Columns];
    for (int row = 0; row < Rows; ++row)
        for (int column = 0; column < Columns; ++column) {
            // As 37 and 151 have no common factor, the first 151 items take each length from 0 to
            // 150 once. Row 0 has the lengths 0, 37, 74, 111 and 148.
            const int length = (row * Columns + column) * 37 % 151;
            std::string item;
            std::string& text = shown[row][column];
            for (int at = 0; at < length; ++at)
                switch ((row + column) % 4) {
                case 0:
                    item += '7', text += '7';
                    break;
                case 1:
                    // The length counts characters here, so an item of 37 takes 74 bytes.
                    item += "\xC3\xFB", text += "名";
                    break;
                case 2:
                    // With length 74 the item is 37 times z, a zero byte and 36 more z, of which
                    // the first 37 are shown. With length 1 nothing is shown.
                    item += at == length / 2 ? '\0' : 'z';
                    text += at < length / 2 ? "z" : "";
                    break;
                default:
                    // With length 111 this gives 110 times k and then one GBK character, so a
                    // reader that looks only at the beginning would take the item for plain text.
                    item += at + 1 < length ? "k" : "\xB6\xB6",
                        text += at + 1 < length ? "k" : "抖";
                }
            wire += item + '^';
        }
    const TUnpack packet(Wire(wire));
    const TUnpackSection& rows = packet.GetSection(0);
    for (int round = 0; round < 2; ++round) // the second from the texts converted in the first
        for (int row = Rows; row-- > 0;) {
            const std::span<const std::string_view> items = rows.Items(row);
            for (int column = 0; column < Columns; ++column)
                ASSERT_EQ(items[column], shown[row][column]) << row << ", " << column;
        }
}

TEST(Packet, ReopeningReplacesAllSections) {
    // Sections follow one another without a mark: the counts of the next begin where the items of
    // the last end. The second one has no rows, and the zero byte cuts the last item to "5".
    TUnpack packet(Wire("1^1^a^1^1^0^b^1^1^c^3^1^1^d^4^1^1^e^5\0x^"s));
    EXPECT_EQ(packet.GetSection(4).FieldByName("e").GetAsString(), "5");
    packet.Open(Wire("3^0^a^b^c^"));
    EXPECT_TRUE(packet.GetSection(0).Eof());
    // The column exists, but without a row there is no field to give.
    EXPECT_THROW(packet.GetSection(0).FieldByName("a"), Exception);
    EXPECT_THROW(packet.GetSection(1), Exception);
    EXPECT_THROW(packet.GetSection(-1), Exception);
}

TEST(Packet, MalformedOnesRaise) {
    const std::pair<const char*, const char*> cases[] = {
        {"x^1^a^1^", "解包列个数错误"},
        {"0^0^", "解包列个数错误"},
        {"1^1^a^1^rest", "解包列个数错误"},
        {"1^-1^a^", "解包记录数错误"},
        {"1.5^1^a^1^", "解包列个数错误"},
        {"1^2.5^a^1^2^", "解包记录数错误"},
        {"1^2^a^1^", "行、列数与实际不符"},
        {"65536^65535^a^", "行、列数与实际不符"},
        {"99999999999^99999999999^a^", "行、列数与实际不符"},
    };
    // Surplus text such as "rest" is read as the column count of another section. For 65536
    // columns and 65535 rows, names and items together make 65536 × 65536 = 2^32, which is 0 in 32
    // bits, so the sizes must be compared in a wider type.
    for (const auto& [text, message] : cases)
        EXPECT_EQ(FailureOf([&] { TUnpack{Wire(text)}; }), message) << text;

    const std::string whole = Wire("    2^         2^a^b^1^2^3^4^");
    // Every shortened form must raise, even the one that lacks nothing but the last separator.
    for (std::size_t length = 1; length < whole.size(); ++length)
        EXPECT_THROW(TUnpack(whole.substr(0, length)), Exception) << length;
}

TEST(Packet, LargeRepliesAreReadWholeAndTooLargeOnesRefused) {
    // Over 4 MB, which the reader holds in a mapping of its own.
    constexpr int Rows = 400'000;
    std::string wire = "2^" + std::to_string(Rows) + "^id^name^";
    for (int row = 0; row < Rows; ++row)
        wire += std::to_string(row) + "^\xC3\xFB" + std::to_string(row % 7) + '^';
    // The rows take 4,288,890 bytes, just above the 4,194,304 required, so a smaller Rows would
    // miss the case; this stops the test if it does.
    ASSERT_GT(wire.size(), std::size_t{4} << 20);
    const TUnpack packet(Wire(wire));
    const TUnpackSection& rows = packet.GetSection(0);
    ASSERT_EQ(rows.RowCount(), Rows);
    EXPECT_EQ(rows.FieldAt(0, 1).GetAsString(), "名0");
    EXPECT_EQ(rows.FieldAt(Rows - 1, 0).GetAsString(), std::to_string(Rows - 1));
    EXPECT_EQ(rows.FieldAt(Rows - 1, 1).GetAsString(), "名" + std::to_string((Rows - 1) % 7));

    // Where each line begins is kept in 32 bits: a larger reply is refused before it is read.
    const std::string start = Wire("1^1^a^1^");
    // The view claims 2^32 bytes over a text of 8. This works only because the size is checked
    // before anything is read, and it needs a std::size_t of more than 32 bits.
    const std::string_view huge(start.data(), std::size_t{UINT32_MAX} + 1);
    EXPECT_EQ(FailureOf([&] { TUnpack{huge}; }), "应答数据过大（超过4 GB），无法解包");
}

TEST(Packet, IntegerCodesAsListsKnowThem) {
    // What is no integer, or none that an int holds, stays as it came.
    const std::pair<const char*, const char*> cases[] = {{"5.0000", "5"},
                                                         {"-3.0", "-3"},
                                                         {"01", "01"},
                                                         {" 7", " 7"},
                                                         {"", ""},
                                                         {"A1", "A1"},
                                                         {"4.9999", "4.9999"},
                                                         {"-0.5", "-0.5"},
                                                         {"2147483648", "2147483648"},
                                                         {"2147483648.0", "2147483648.0"}};
    // Only a fraction of zeros is removed. Leading zeros and blanks stay, so " 7" is unchanged
    // here although TryReplyInt reads it as 7.
    for (const auto& [text, code] : cases)
        EXPECT_EQ(ReplyIntText(text), code) << text;
}

TEST(Packet, ItemsReadAsIntegersOnlyWhenTheyAreOnes) {
    const std::pair<const char*, std::optional<int>> cases[] = {
        {" 7", 7},
        {"5.0000", 5},
        {"-2147483648", INT_MIN},
        {"2147483647.000", INT_MAX},
        {"4.9999", std::nullopt},
        {"-0.5", std::nullopt},
        {"-1.5", std::nullopt},
        {"-5.9", std::nullopt},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"3e10", std::nullopt},
        {"", std::nullopt},
        {"x", std::nullopt},
    };
    for (const auto& [text, number] : cases) {
        EXPECT_EQ(TryReplyInt(text), number) << text;
        // GetAsInteger gives 0 for what is no integer, the same as for a real 0. To tell them
        // apart, a caller needs TryReplyInt, which gives no value, or ReplyInt, which raises.
        EXPECT_EQ(TField(text).GetAsInteger(), number.value_or(0)) << text;
        if (!number) {
            EXPECT_THROW(ReplyInt(text), EConvertError) << text;
        }
    }
    // A whole number beyond the limits of int gets a message of its own, different from that for a
    // text which is no integer.
    EXPECT_EQ(FailureOf([] { ReplyInt("2147483648"); }), "'2147483648'超出整数的范围");
    EXPECT_EQ(FailureOf([] { ReplyInt("4.9999"); }), "'4.9999'不是有效的整数");
}
