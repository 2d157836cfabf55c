#include "platform/system/ByteMarks.h"

#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

#if defined(__SSE2__)

/// 16 bytes at a time: a compare gives all ones where it holds, and the top bits become the mask.
class TBlockMarker {
public:
    explicit TBlockMarker(char byte) : FByte(_mm_set1_epi8(byte)) {}

    void Mark(const char* block, std::uint64_t& equal, std::uint64_t* looks) const {
        equal = 0;
        std::uint64_t look = 0;
        for (int part = 0; part < 4; ++part) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block) + part);
            equal |= Mask(_mm_cmpeq_epi8(bytes, FByte)) << (16 * part);
            // The top bit of a byte beyond ASCII is set already.
            look |= Mask(_mm_or_si128(bytes, _mm_cmpeq_epi8(bytes, _mm_setzero_si128())))
                    << (16 * part);
        }
        if (looks)
            *looks = look;
    }

private:
    static std::uint64_t Mask(__m128i tops) {
        return static_cast<unsigned>(_mm_movemask_epi8(tops));
    }

    __m128i FByte;
};

#else

/// A flag of one byte for each byte, gathered eight at a time by a product.
class TBlockMarker {
public:
    explicit TBlockMarker(char byte) : FByte(byte) {}

    void Mark(const char* block, std::uint64_t& equal, std::uint64_t* looks) const {
        std::uint64_t equals[MarkedBlock / 8];
        std::uint64_t lookFlags[MarkedBlock / 8];
        auto* const isEqual = reinterpret_cast<unsigned char*>(equals);
        auto* const isLook = reinterpret_cast<unsigned char*>(lookFlags);
        for (std::size_t at = 0; at < MarkedBlock; ++at) {
            const auto c = static_cast<unsigned char>(block[at]);
            isEqual[at] = block[at] == FByte;
            isLook[at] = c == 0 || c >= 0x80;
        }
        equal = Gathered(equals);
        if (looks)
            *looks = Gathered(lookFlags);
    }

private:
    static std::uint64_t Gathered(const std::uint64_t (&flags)[MarkedBlock / 8]) {
        static_assert(std::endian::native == std::endian::little);
        std::uint64_t marks = 0;
        for (std::size_t word = 0; word < MarkedBlock / 8; ++word)
            marks |= (flags[word] * 0x0102040810204080 >> 56) << (8 * word);
        return marks;
    }

    char FByte;
};

#endif

} // namespace

void MarkBlocks(const char* bytes, std::size_t size, char byte, std::uint64_t* equal) {
    const TBlockMarker marker(byte);
    const std::size_t count = (size + MarkedBlock - 1) / MarkedBlock;
    for (std::size_t block = 0; block < count; ++block)
        marker.Mark(bytes + block * MarkedBlock, equal[block], nullptr);
    if (const std::size_t tail = size % MarkedBlock)
        equal[count - 1] &= (std::uint64_t{1} << tail) - 1;
}

bool CutItems(const char* first, std::size_t count, char separator, std::string_view* items,
              unsigned char* looks) {
    // The loop calls nothing, so that what it works on stays in registers.
    const TBlockMarker marker(separator);
    const char* start = first;
    std::string_view* const last = items + count;
    bool anyLook = false;
    bool pending = false; // the item begun holds a byte that needs a look
    for (const char* block = first; items != last; block += MarkedBlock) {
        std::uint64_t separators;
        std::uint64_t blockLooks;
        marker.Mark(block, separators, &blockLooks);
        for (; separators && items != last; separators &= separators - 1) {
            const int bit = std::countr_zero(separators);
            const auto upTo = bit == 63 ? ~std::uint64_t{0} : (std::uint64_t{2} << bit) - 1;
            *items++ = {start, block + bit};
            const bool needsLook = pending || (blockLooks & upTo) != 0;
            *looks++ = needsLook;
            anyLook = anyLook || needsLook;
            blockLooks &= ~upTo;
            pending = false;
            start = block + bit + 1;
        }
        pending = pending || blockLooks != 0;
    }
    return anyLook;
}
