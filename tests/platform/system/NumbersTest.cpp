/*
 * Pins down how numbers become text and text becomes numbers: rounding, thousands separators,
 * strict reading, reading with a default, and the general form. The rounding table goes through
 * the formatter as text and as a double, so both ways have to agree. A random run then compares
 * the formatter with plain integer arithmetic.
 */
#include "platform/system/Numbers.h"

#include <gmock/gmock.h>

#include <random>

TEST(Numbers, RoundHalfAwayFromZeroOnTheDecimalDigits) {
    // The double nearest to 2.675 lies just below it, so rounding the binary value would give
    // 2.67, while the decimal digits give 2.68. A result of zero loses its sign: -0.004 shows as
    // 0.00, but -.005 rounds to -0.01.
    const struct {
        const char* Number;
        int Decimals;
        const char* Shown;
    } cases[] = {
        {"2.675", 2, "2.68"},
        {"-1.005", 2, "-1.01"},
        {"2.67499999999999982", 2, "2.68"},
        {"-0.004", 2, "0.00"},
        {"-.005", 2, "-0.01"},
        {"999999.995", 2, "1,000,000.00"},
        {"999999999999.995", 2, "1,000,000,000,000.00"},
        {"999999999999999", 4, "999,999,999,999,999.0000"},
        {"-0.00005", 4, "-0.0001"},
        {"0.9999", 3, "1.000"},
        {"-0", 0, "0"},
        {"-9.9996", 3, "-10.000"},
        {"0.995", 0, "1"},
        {"12.5", 25, "12.5000000000000000000000000"},
        {"-123456.5", 0, "-123,457"},
        {"000100", 3, "100.000"},
        {" +1,234.5 ", 1, "1,234.5"},
        {"1.5e-7", 8, "0.00000015"},
        {"1e18", 0, "1,000,000,000,000,000,000"},
        {"-1.23456789012345e22", 1, "-12,345,678,901,234,500,000,000.0"},
        {"", 2, "0.00"},
        {"-", 2, "0.00"},
        {"12abc", 1, "0.0"},
    };
    for (const auto& [number, decimals, shown] : cases) {
        EXPECT_EQ(FormatFixed(number, decimals, TThousands::Commas), shown) << number;
        // Texts that are no number, such as "12abc", become the default 0 here and so show the
        // same zero as the text form does.
        EXPECT_EQ(FormatFixed(StrToFloatDef(number, 0), decimals, TThousands::Commas), shown);
    }
    EXPECT_EQ(FormatFixed(1234.5, 2), "1234.50");

    // Written where it goes, the text is the same.
    char text[FixedRoom];
    // The buffer is reused, so an earlier, longer text can leave its tail in it. The returned
    // length alone bounds the view.
    for (const auto& [number, decimals, shown] : cases)
        EXPECT_EQ(std::string_view(text, FormatFixedTo(text, number, decimals, TThousands::Commas)),
                  shown);
}

TEST(Numbers, ACommaCountsOnlyBetweenGroupsOfThreeDigits) {
    // An empty optional marks a refused text: 1234,567 has four digits before its comma, 1,234,5
    // ends in a group of one, and 1.2,3 has its comma behind the point.
    const std::pair<const char*, std::optional<double>> cases[] = {{"2,500", 2500},
                                                                   {" -1,234.50 ", -1234.5},
                                                                   {"+12,345,678", 12345678},
                                                                   {"1,5", {}},
                                                                   {",5", {}},
                                                                   {"5,", {}},
                                                                   {"1234,567", {}},
                                                                   {"1,23,456", {}},
                                                                   {"1.2,3", {}},
                                                                   {"1,234,5", {}},
                                                                   {"无", {}},
                                                                   {"12", 12}};
    for (const auto& [text, number] : cases)
        EXPECT_EQ(TryShownToFloat(text), number) << text;
}

TEST(Numbers, DigitsAndDoublesAgreeWithIntegerArithmetic) {
    std::mt19937_64 random(1);
    for (int round = 0; round < 5000; ++round) {
        // The bound runs from 2 up to 2^48, so tiny and large numbers both occur. Even the largest
        // has 15 digits, which a double still keeps apart.
        const long long thousandths = random() % (1LL << (round % 48 + 1));
        // Adding 5 rounds a half up, which is away from zero as nothing here is negative: 2675
        // thousandths give 268 cents.
        const long long cents = (thousandths + 5) / 10;
        // Adding 1000 and dropping the first digit keeps leading zeros: 7 becomes 1007 and then
        // 007.
        const auto text = Concat(IntToStr(thousandths / 1000), '.',
                                 IntToStr(1000 + thousandths % 1000).substr(1));
        const auto shown =
            Concat(IntToStr(cents / 100), '.', IntToStr(100 + cents % 100).substr(1));
        ASSERT_EQ(FormatFixed(text, 2), shown);
        ASSERT_EQ(FormatFixed(StrToFloat(text), 2), shown);
    }
}

TEST(Numbers, OnlyWholeNumbersAreRead) {
    EXPECT_EQ(StrToInt(" +12 "), 12);
    EXPECT_EQ(StrToFloat("-1.5E2"), -150);
    for (const char* text : {"", "+", "+-1", "1 2", "1,000", "inf", "nan", "1e999", "0x10"}) {
        EXPECT_THROW(StrToInt(text), EConvertError) << text;
        EXPECT_THROW(StrToFloat(text), EConvertError) << text;
    }
    // One more than a 32-bit int can hold, so the default comes back instead of a wrapped number.
    EXPECT_EQ(StrToIntDef("2147483648", -1), -1);
    EXPECT_EQ(StrToIntDef("5.0", -1), -1);
}

TEST(Numbers, GeneralFormDropsNoise) {
    // As a double the sum is 0.30000000000000004; the general form leaves such trailing digits
    // out.
    EXPECT_EQ(FloatToStr(0.1 + 0.2), "0.3");
    EXPECT_EQ(FloatToStr(-0.0), "0");
    EXPECT_EQ(FloatToStr(-0.000025), "-0.000025");
    EXPECT_EQ(FloatToStr(123456789012345.0), "123456789012345");
    EXPECT_EQ(StrToFloat(FloatToStr(1.5e300)), 1.5e300);
}
