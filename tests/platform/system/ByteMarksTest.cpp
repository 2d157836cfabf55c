#include "platform/system/ByteMarks.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <bit>
#include <random>
#include <vector>

TEST(ByteMarks, EachByteHasItsBitInTheMaskOfItsBlock) {
    // Every byte value at every place, and runs of random ones with the separator and zero often.
    constexpr std::size_t Blocks = 9;
    // The items are cut from up to a block past their last separator.
    std::vector<char> bytes((Blocks + 1) * MarkedBlock);
    const std::size_t size = Blocks * MarkedBlock;
    std::mt19937 random(3);
    for (int round = 0; round < 300; ++round) {
        for (std::size_t at = 0; at < bytes.size(); ++at) {
            const unsigned pick = random() % 8;
            bytes[at] = static_cast<char>(round < 256 ? (round + at) % 256
                                          : pick == 0 ? 0x01
                                          : pick == 1 ? 0
                                                      : random() % 256);
        }
        const char byte = round % 3 == 0 ? '\x01' : static_cast<char>(round);
        std::uint64_t equal[Blocks];
        MarkBlocks(bytes.data(), size, byte, equal);
        for (std::size_t at = 0; at < size; ++at) {
            const std::uint64_t bit = std::uint64_t{1} << (at % MarkedBlock);
            ASSERT_EQ((equal[at / MarkedBlock] & bit) != 0, bytes[at] == byte)
                << round << " " << at;
        }

        // An item needs a look where it holds a zero or a byte beyond ASCII.
        const std::string_view whole(bytes.data(), size);
        std::vector<std::string_view> expected;
        std::vector<unsigned char> expectedLooks;
        for (std::size_t start = 0, end; (end = whole.find('\x01', start)) != whole.npos;
             start = end + 1) {
            expected.push_back(whole.substr(start, end - start));
            expectedLooks.push_back(std::ranges::any_of(expected.back(), [](char c) {
                return c == 0 || static_cast<unsigned char>(c) >= 0x80;
            }));
        }
        std::vector<std::string_view> items(expected.size());
        std::vector<unsigned char> looks(expected.size());
        const bool anyLook =
            CutItems(bytes.data(), items.size(), '\x01', items.data(), looks.data());
        ASSERT_EQ(items, expected) << round;
        ASSERT_EQ(looks, expectedLooks) << round;
        ASSERT_EQ(anyLook, std::ranges::count(expectedLooks, 1) > 0) << round;
    }
}

TEST(ByteMarks, BytesPastTheSizeAreNotMarked) {
    // What follows the bytes is all the byte that is looked for: none of it is marked.
    constexpr std::size_t Blocks = 3;
    for (std::size_t size = 0; size <= Blocks * MarkedBlock; ++size) {
        std::vector<char> bytes(Blocks * MarkedBlock, '\x01');
        std::fill_n(bytes.begin(), size, 'a');
        if (size > 0)
            bytes[size - 1] = '\x01';
        std::uint64_t equal[Blocks] = {};
        MarkBlocks(bytes.data(), size, '\x01', equal);
        std::size_t marked = 0;
        for (std::size_t block = 0; block < Blocks; ++block)
            marked += std::popcount(equal[block]);
        ASSERT_EQ(marked, size > 0 ? 1 : 0) << size;
    }
}
