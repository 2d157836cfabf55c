#include "platform/system/ByteMarks.h"

#include <gmock/gmock.h>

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
        MarkBlocks(bytes.data(), Blocks, byte, equal, looks);
        for (std::size_t at = 0; at < bytes.size(); ++at) {
            const auto c = static_cast<unsigned char>(bytes[at]);
            const std::uint64_t bit = std::uint64_t{1} << (at % MarkedBlock);
            ASSERT_EQ((equal[at / MarkedBlock] & bit) != 0, bytes[at] == byte)
                << round << " " << at;
            ASSERT_EQ((looks[at / MarkedBlock] & bit) != 0, c == 0 || c >= 0x80)
                << round << " " << at;
        }
        std::uint64_t alone[Blocks];
        MarkBlocks(bytes.data(), Blocks, byte, alone, nullptr);
        ASSERT_TRUE(std::equal(alone, alone + Blocks, equal));
    }
}
