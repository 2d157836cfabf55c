#pragma once

// A copy of many bytes that is made at once, such as a large reply.

#include <cstddef>
#include <string_view>

/// Where the system has large pages, a large block gets them: the copy then waits for a page of
/// memory every 2 MB instead of every 4 kB, which for a reply of 100,000 rows is most of its cost.
class TByteBlock {
public:
    TByteBlock() = default;
    explicit TByteBlock(std::string_view bytes);
    TByteBlock(TByteBlock&& other) noexcept;
    TByteBlock& operator=(TByteBlock&& other) noexcept;
    ~TByteBlock();

    /// Behind the bytes come so many zero bytes, so that a block of that size may be read from
    /// wherever a byte is.
    static constexpr std::size_t Padding = 64;

    std::string_view View() const { return {FData, FSize}; }

private:
    char* FData = nullptr;
    std::size_t FSize = 0;
    /// The mapping that holds a large block; null for a small one, which is on the heap.
    void* FMapping = nullptr;
    std::size_t FMapped = 0;
};
