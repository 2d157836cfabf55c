#include "platform/system/ByteMarks.h"

#include <gmock/gmock.h>

#include <bit>
#include <random>
#include <vector>

TEST(ByteMarks, EachByteHasItsBitInTheMaskOfItsBlock) {
    // Every byte value at every place, and runs of random ones with the separator and zero often.
    constexpr std::size_t Blocks = 9;
    std::vector<char> bytes(Blocks * MarkedBlock);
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
        std::uint64_t looks[Blocks];
        MarkBlocks(bytes.data(), bytes.size(), byte, equal, looks);
        for (std::size_t at = 0; at < bytes.size(); ++at) {
            const auto c = static_cast<unsigned char>(bytes[at]);
            const std::uint64_t bit = std::uint64_t{1} << (at % MarkedBlock);
            ASSERT_EQ((equal[at / MarkedBlock] & bit) != 0, bytes[at] == byte)
                << round << " " << at;
            ASSERT_EQ((looks[at / MarkedBlock] & bit) != 0, c == 0 || c >= 0x80)
                << round << " " << at;
        }
        std::uint64_t alone[Blocks];
        MarkBlocks(bytes.data(), bytes.size(), byte, alone, nullptr);
        ASSERT_TRUE(std::equal(alone, alone + Blocks, equal));
    }
}

TEST(ByteMarks, BytesPastTheSizeAreNotMarked) {
    // What follows the bytes is all separators, zeros and bytes beyond ASCII: none of it is marked.
    constexpr std::size_t Blocks = 3;
    for (const char after : {'\x01', '\0', '\xB6'})
        for (std::size_t size = 0; size <= Blocks * MarkedBlock; ++size) {
            std::vector<char> bytes(Blocks * MarkedBlock, after);
            std::fill_n(bytes.begin(), size, 'a');
            if (size > 0)
                bytes[size - 1] = '\x01';
            std::uint64_t equal[Blocks] = {};
            std::uint64_t looks[Blocks] = {};
            MarkBlocks(bytes.data(), size, '\x01', equal, looks);
            std::size_t marked = 0;
            for (std::size_t block = 0; block < Blocks; ++block)
                marked += std::popcount(equal[block]) + std::popcount(looks[block]);
            ASSERT_EQ(marked, size > 0 ? 1 : 0) << int{after} << " " << size;
        }
}
