#include "platform/system/ByteBlock.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <new>
#include <utility>

namespace {

constexpr std::size_t LargePage = std::size_t{2} << 20;
/// Below this a block is not worth a mapping of its own.
constexpr std::size_t LargeBlock = 2 * LargePage;

} // namespace

TByteBlock::TByteBlock(std::string_view bytes) : FSize(bytes.size()) {
    if (FSize < LargeBlock) {
        FData = new char[FSize + Padding];
        std::fill_n(FData + FSize, Padding, '\0');
    } else {
        // One page more than asked, so that the block can begin where a large page does. A new
        // mapping holds zeros.
        FMapped = (FSize + Padding + 2 * LargePage - 1) / LargePage * LargePage;
        FMapping =
            mmap(nullptr, FMapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (FMapping == MAP_FAILED)
            throw std::bad_alloc();
        const auto start = reinterpret_cast<std::uintptr_t>(FMapping);
        FData = reinterpret_cast<char*>((start + LargePage - 1) / LargePage * LargePage);
        // Advice only: where the system has no large pages, it keeps the small ones.
        madvise(FData, FMapped - (FData - static_cast<char*>(FMapping)), MADV_HUGEPAGE);
    }
    std::ranges::copy(bytes, FData); // which an empty reply may give as null
}

TByteBlock::TByteBlock(TByteBlock&& other) noexcept
    : FData(std::exchange(other.FData, nullptr)), FSize(std::exchange(other.FSize, 0)),
      FMapping(std::exchange(other.FMapping, nullptr)), FMapped(std::exchange(other.FMapped, 0)) {}

TByteBlock& TByteBlock::operator=(TByteBlock&& other) noexcept {
    TByteBlock gone(std::move(*this));
    FData = std::exchange(other.FData, nullptr);
    FSize = std::exchange(other.FSize, 0);
    FMapping = std::exchange(other.FMapping, nullptr);
    FMapped = std::exchange(other.FMapped, 0);
    return *this;
}

TByteBlock::~TByteBlock() {
    if (FMapping)
        munmap(FMapping, FMapped);
    else
        delete[] FData;
}
