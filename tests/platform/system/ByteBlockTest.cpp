#include "platform/system/ByteBlock.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>

namespace {

/// Bytes that differ from place to place, so that a copy from the wrong place shows.
std::string Pattern(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t at = 0; at < size; ++at)
        bytes[at] = static_cast<char>(at * 7 + at / 4099);
    return bytes;
}

bool ZerosBehind(const TByteBlock& block) {
    const std::string_view bytes = block.View();
    const char* const end = bytes.data() + bytes.size();
    return std::all_of(end, end + TByteBlock::Padding, [](char c) { return c == '\0'; });
}

} // namespace

TEST(ByteBlock, HoldsItsBytesWithZerosBehindOnTheHeapAndInAMapping) {
    // Around the size from which a block has a mapping of its own, and well past it.
    constexpr std::size_t Mapped = std::size_t{4} << 20;
    for (const std::size_t size :
         {std::size_t{0}, std::size_t{1}, Mapped - 1, Mapped, Mapped + 1, 3 * Mapped + 12345}) {
        const std::string bytes = Pattern(size);
        TByteBlock block(bytes);
        ASSERT_EQ(block.View(), bytes) << size;
        ASSERT_NE(block.View().data(), bytes.data()) << size;
        ASSERT_TRUE(ZerosBehind(block)) << size;

        // Moves hand the bytes on without a copy, and free what the target held.
        const char* const held = block.View().data();
        TByteBlock moved(std::move(block));
        EXPECT_EQ(moved.View().data(), held) << size;
        EXPECT_TRUE(block.View().empty()) << size;
        TByteBlock other(Pattern(Mapped + 5));
        other = std::move(moved);
        EXPECT_EQ(other.View().data(), held) << size;
        EXPECT_EQ(other.View(), bytes) << size;
        other = TByteBlock(std::string_view("x"));
        EXPECT_EQ(other.View(), "x");
        EXPECT_TRUE(ZerosBehind(other));
    }
}
