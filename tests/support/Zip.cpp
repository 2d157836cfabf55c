#include "tests/support/Zip.h"

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace {

[[noreturn]] void Damaged(const char* what) {
    throw std::runtime_error(std::string("damaged zip archive: ") + what);
}

/// Unpacks deflated data (RFC 1951), plainly rather than fast.
class TInflater {
public:
    explicit TInflater(std::string_view packed) : FIn(packed) {}

    std::string Run() {
        for (bool last = false; !last;) {
            last = Bits(1);
            switch (Bits(2)) {
            case 0:
                Stored();
                break;
            case 1:
                Codes(FixedLengths(), FixedDistances());
                break;
            case 2:
                Dynamic();
                break;
            default:
                Damaged("block type");
            }
        }
        return FOut;
    }

private:
    static constexpr int MaxBits = 15;

    /// Symbols by code length, in the order of their codes.
    struct THuffman {
        std::array<int, MaxBits + 1> Count{};
        std::vector<int> Symbols;
    };

    static THuffman Build(const int* lengths, int count) {
        THuffman code;
        code.Symbols.resize(count);
        for (int symbol = 0; symbol < count; ++symbol)
            ++code.Count[lengths[symbol]];
        std::array<int, MaxBits + 1> next{};
        for (int length = 1; length < MaxBits; ++length)
            next[length + 1] = next[length] + code.Count[length];
        for (int symbol = 0; symbol < count; ++symbol)
            if (lengths[symbol] != 0)
                code.Symbols[next[lengths[symbol]]++] = symbol;
        return code;
    }

    static const THuffman& FixedLengths() {
        static const THuffman code = [] {
            std::array<int, 288> lengths{};
            for (int symbol = 0; symbol < 288; ++symbol)
                lengths[symbol] = symbol < 144 ? 8 : symbol < 256 ? 9 : symbol < 280 ? 7 : 8;
            return Build(lengths.data(), 288);
        }();
        return code;
    }

    static const THuffman& FixedDistances() {
        static const THuffman code = [] {
            std::array<int, 30> lengths;
            lengths.fill(5);
            return Build(lengths.data(), 30);
        }();
        return code;
    }

    int Bits(int count) {
        while (FBitCount < count) {
            if (FAt >= FIn.size())
                Damaged("data ends early");
            FBitBuffer |= std::uint32_t(std::uint8_t(FIn[FAt++])) << FBitCount;
            FBitCount += 8;
        }
        const int value = int(FBitBuffer & ((std::uint32_t(1) << count) - 1));
        FBitBuffer >>= count;
        FBitCount -= count;
        return value;
    }

    int Decode(const THuffman& code) {
        for (int length = 1, bits = 0, first = 0, index = 0; length <= MaxBits; ++length) {
            bits |= Bits(1);
            const int count = code.Count[length];
            if (bits - count < first)
                return code.Symbols[index + bits - first];
            index += count;
            first = (first + count) << 1;
            bits <<= 1;
        }
        Damaged("code");
    }

    void Stored() {
        FBitBuffer = 0;
        FBitCount = 0;
        if (FAt + 4 > FIn.size())
            Damaged("stored block");
        const std::size_t length = std::uint8_t(FIn[FAt]) | std::uint8_t(FIn[FAt + 1]) << 8;
        FAt += 4;
        if (FAt + length > FIn.size())
            Damaged("stored block");
        FOut.append(FIn.substr(FAt, length));
        FAt += length;
    }

    void Codes(const THuffman& lengths, const THuffman& distances) {
        static constexpr int LengthBase[] = {3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                             15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                             67, 83, 99, 115, 131, 163, 195, 227, 258};
        static constexpr int LengthExtra[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                              2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
        static constexpr int DistanceBase[] = {
            1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
            193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
        static constexpr int DistanceExtra[] = {0, 0, 0,  0,  1,  1,  2,  2,  3,  3,
                                                4, 4, 5,  5,  6,  6,  7,  7,  8,  8,
                                                9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
        for (int symbol; (symbol = Decode(lengths)) != 256;) {
            if (symbol < 256) {
                FOut += char(symbol);
                continue;
            }
            if ((symbol -= 257) >= 29)
                Damaged("length");
            const int length = LengthBase[symbol] + Bits(LengthExtra[symbol]);
            if ((symbol = Decode(distances)) >= 30)
                Damaged("distance");
            const std::size_t distance = DistanceBase[symbol] + Bits(DistanceExtra[symbol]);
            if (distance > FOut.size())
                Damaged("distance");
            for (int copied = 0; copied < length; ++copied)
                FOut += FOut[FOut.size() - distance];
        }
    }

    void Dynamic() {
        static constexpr int Order[] = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                        11, 4,  12, 3, 13, 2, 14, 1, 15};
        const int lengthCount = Bits(5) + 257;
        const int distanceCount = Bits(5) + 1;
        const int orderCount = Bits(4) + 4;
        std::array<int, 320> lengths{};
        for (int index = 0; index < orderCount; ++index)
            lengths[Order[index]] = Bits(3);
        const THuffman lengthCode = Build(lengths.data(), 19);
        lengths = {};
        for (int index = 0; index < lengthCount + distanceCount;) {
            const int symbol = Decode(lengthCode);
            if (symbol < 16) {
                lengths[index++] = symbol;
                continue;
            }
            if (symbol == 16 && index == 0)
                Damaged("repeat");
            const int length = symbol == 16 ? lengths[index - 1] : 0;
            int repeat = symbol == 16 ? 3 + Bits(2) : symbol == 17 ? 3 + Bits(3) : 11 + Bits(7);
            if (index + repeat > lengthCount + distanceCount)
                Damaged("repeat");
            while (repeat-- > 0)
                lengths[index++] = length;
        }
        Codes(Build(lengths.data(), lengthCount),
              Build(lengths.data() + lengthCount, distanceCount));
    }

    std::string_view FIn;
    std::size_t FAt = 0;
    std::uint32_t FBitBuffer = 0;
    int FBitCount = 0;
    std::string FOut;
};

} // namespace

std::map<std::string, std::string> ZipEntries(const std::string& archive) {
    const auto number = [&](std::size_t at, int bytes) {
        std::uint32_t value = 0;
        for (int byte = bytes - 1; byte >= 0; --byte)
            value = value << 8 | std::uint8_t(archive.at(at + byte));
        return std::size_t(value);
    };
    const std::size_t end = archive.rfind("PK\x05\x06");
    if (end == archive.npos)
        Damaged("no directory");
    std::map<std::string, std::string> entries;
    for (std::size_t count = number(end + 10, 2), at = number(end + 16, 4); count > 0; --count) {
        if (archive.compare(at, 4, "PK\x01\x02") != 0)
            Damaged("directory");
        const std::size_t method = number(at + 10, 2);
        const std::size_t size = number(at + 20, 4);
        const std::size_t header = number(at + 42, 4);
        const std::string name = archive.substr(at + 46, number(at + 28, 2));
        at += 46 + name.size() + number(at + 30, 2) + number(at + 32, 2);

        if (archive.compare(header, 4, "PK\x03\x04") != 0)
            Damaged("file header");
        const std::size_t start = header + 30 + number(header + 26, 2) + number(header + 28, 2);
        const std::string_view packed = std::string_view(archive).substr(start, size);
        if (method != 0 && method != 8)
            Damaged("method");
        entries[name] = method == 0 ? std::string(packed) : TInflater(packed).Run();
    }
    return entries;
}
