/*
 * Puts a stream of a compound file back together from sectors that may lie scattered in it. Open
 * checks the header and loads the sector table, the directory and the mini table; Stream relies on
 * them and may run only after Open has succeeded. Both follow links through Chain, which fails on
 * a bad link instead of returning part of the data. WorkbookRecords tries two stream names and
 * falls back to the file's own bytes.
 */
#include "platform/system/private/CompoundFile.h"

#include <QtEndian>

#include <algorithm>
#include <cstdint>
#include <vector>

using namespace std::string_view_literals;

namespace {

constexpr auto Signature = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"sv;
constexpr std::size_t HeaderSize = 512;
constexpr std::size_t EntrySize = 128;
constexpr std::size_t HeaderFatSectors = 109;
constexpr std::uint32_t LastSector = 0xFFFFFFFA; // above it: ends of chains and free sectors
constexpr int StreamEntry = 2;
constexpr int RootEntry = 5;

// Does not check the range: the caller makes sure that four bytes lie at this place. They need not
// be aligned.
std::uint32_t LongAt(std::string_view bytes, std::size_t at) {
    return qFromLittleEndian<quint32>(bytes.data() + at);
}
unsigned WordAt(std::string_view bytes, std::size_t at) {
    return qFromLittleEndian<quint16>(bytes.data() + at);
}

/// The file's sectors and the table that chains them. Every read is checked against the file, and
/// a chain ends where it would run in a circle.
class TCompoundFile {
public:
    // Keeps a view only, so the file's bytes have to outlive this object.
    explicit TCompoundFile(std::string_view file) : FFile(file) {}

    bool Open() {
        // The size test covers the fixed header reads below; the last of them, table entry 108,
        // ends exactly at byte 512.
        if (!FFile.starts_with(Signature) || FFile.size() < HeaderSize)
            return false;
        const unsigned sectorShift = WordAt(FFile, 0x1E);
        const unsigned miniShift = WordAt(FFile, 0x20);
        // The limits keep the shifts defined and a sector at least 128 bytes long, room for one
        // directory entry. A shift of 9 gives 512 bytes.
        if (sectorShift < 7 || sectorShift > 16 || miniShift > sectorShift)
            return false;
        FSectorSize = std::size_t{1} << sectorShift;
        FMiniSize = std::size_t{1} << miniShift;
        FMiniCutoff = LongAt(FFile, 0x38);

        // Where the table's own sectors are: 109 in the header, the rest in a chain of their own.
        std::vector<std::uint32_t> tableSectors;
        for (std::size_t i = 0; i < HeaderFatSectors; ++i)
            tableSectors.push_back(LongAt(FFile, 0x4C + 4 * i));
        const std::size_t perSector = FSectorSize / 4;
        std::uint32_t more = LongAt(FFile, 0x44);
        // The last number in such a sector links to the next one: with 512 bytes, 127 table
        // sectors and a link. The hop limit ends a circular chain.
        for (std::size_t hops = 0; more <= LastSector && hops < SectorCount(); ++hops) {
            const std::optional<std::string_view> sector = Sector(more);
            if (!sector)
                return false;
            for (std::size_t i = 0; i + 1 < perSector; ++i)
                tableSectors.push_back(LongAt(*sector, 4 * i));
            more = LongAt(*sector, 4 * (perSector - 1));
        }
        // The table lies in the file's own sectors: it cannot need more of them than there are.
        if (std::ranges::count_if(tableSectors, [](std::uint32_t at) { return at <= LastSector; }) >
            static_cast<std::ptrdiff_t>(SectorCount()))
            return false;
        // The order matters: a number's position in FTable is the sector it speaks for, so the
        // table's sectors are joined as listed.
        for (const std::uint32_t at : tableSectors) {
            if (at > LastSector)
                continue;
            const std::optional<std::string_view> sector = Sector(at);
            if (!sector)
                return false;
            for (std::size_t i = 0; i < perSector; ++i)
                FTable.push_back(LongAt(*sector, 4 * i));
        }

        const std::optional<std::string> directory = Chain(LongAt(FFile, 0x30), FTable, {});
        if (!directory)
            return false;
        FDirectory = *directory;
        // A mini table that cannot be read is no failure here, since streams of the cutoff size or
        // more do without it.
        if (const std::optional<std::string> miniTable = Chain(LongAt(FFile, 0x3C), FTable, {}))
            for (std::size_t at = 0; at + 4 <= miniTable->size(); at += 4)
                FMiniTable.push_back(LongAt(*miniTable, at));
        // Stream reads entry 0 unconditionally, so one whole entry has to be there.
        return FDirectory.size() >= EntrySize;
    }

    std::optional<std::string> Stream(std::u16string_view name) const {
        const std::string_view root = Entry(0);
        if (root[66] != RootEntry)
            return std::nullopt;
        for (std::size_t index = 0; index < FDirectory.size() / EntrySize; ++index) {
            const std::string_view entry = Entry(index);
            if (entry[66] != StreamEntry || !Named(entry, name))
                continue;
            const std::uint32_t start = LongAt(entry, 116);
            const std::size_t size = LongAt(entry, 120);
            std::optional<std::string> bytes;
            // Small streams lie in mini sectors inside the root entry's own stream, which has to
            // be gathered from full sectors first.
            if (size < FMiniCutoff) {
                const std::optional<std::string> mini = Chain(LongAt(root, 116), FTable, {});
                if (!mini)
                    return std::nullopt;
                bytes = Chain(start, FMiniTable, *mini);
            } else {
                bytes = Chain(start, FTable, {});
            }
            // A chain yields whole sectors: 1000 bytes in mini sectors of 64 come as 1024 and are
            // cut. A chain shorter than the stated size counts as damage.
            if (!bytes || bytes->size() < size)
                return std::nullopt;
            bytes->resize(size);
            return bytes;
        }
        return std::nullopt;
    }

private:
    // A limit for loops, not an exact count: 2048 bytes with sectors of 512 give 4, though Sector
    // can deliver only 3. Needs the size check and the sector size from Open.
    std::size_t SectorCount() const { return (FFile.size() - HeaderSize) / FSectorSize + 1; }

    std::optional<std::string_view> Sector(std::uint32_t number) const {
        // Sector 0 starts one sector size into the file, behind the header. Widening before the
        // addition keeps a large number from wrapping round.
        const std::size_t at = (std::size_t{number} + 1) * FSectorSize;
        if (at + FSectorSize > FFile.size())
            return std::nullopt;
        return FFile.substr(at, FSectorSize);
    }

    /// The sectors of a chain, read from the file; or, with `mini`, the mini sectors read from it.
    std::optional<std::string> Chain(std::uint32_t first, const std::vector<std::uint32_t>& table,
                                     std::optional<std::string_view> mini) const {
        std::string bytes;
        const std::size_t unit = mini ? FMiniSize : FSectorSize;
        // No sound chain holds a sector twice: one longer than there are sectors runs in a circle.
        const std::size_t most = mini ? mini->size() / unit : SectorCount();
        // A start above LastSector is an empty chain and gives empty bytes, not a failure.
        for (std::uint32_t at = first; at <= LastSector;) {
            if (at >= table.size() || bytes.size() / unit >= most)
                return std::nullopt;
            if (mini) {
                // Mini sectors have no header before them: number 3 of 64 bytes covers bytes 192
                // to 255.
                if ((std::size_t{at} + 1) * unit > mini->size())
                    return std::nullopt;
                bytes.append(mini->substr(std::size_t{at} * unit, unit));
            } else {
                const std::optional<std::string_view> sector = Sector(at);
                if (!sector)
                    return std::nullopt;
                bytes.append(*sector);
            }
            at = table[at];
        }
        return bytes;
    }

    std::string_view Entry(std::size_t index) const {
        return std::string_view(FDirectory).substr(index * EntrySize, EntrySize);
    }

    /// Names are compared as the file's own software compares them: without regard to case.
    static bool Named(std::string_view entry, std::u16string_view name) {
        // The stored length is in bytes and includes a closing zero: "Book" has 2 * (4 + 1) = 10.
        const std::size_t length = WordAt(entry, 64);
        if (length != 2 * (name.size() + 1))
            return false;
        const auto upper = [](char16_t c) { return c >= u'a' && c <= u'z' ? c - u'a' + u'A' : c; };
        for (std::size_t i = 0; i < name.size(); ++i)
            if (upper(static_cast<char16_t>(WordAt(entry, 2 * i))) != upper(name[i]))
                return false;
        return true;
    }

    std::string_view FFile;
    std::size_t FSectorSize = 0;
    std::size_t FMiniSize = 0;
    std::size_t FMiniCutoff = 0;
    // Element n is the sector that follows sector n, or a value above LastSector where the chain
    // ends.
    std::vector<std::uint32_t> FTable;
    std::vector<std::uint32_t> FMiniTable;
    // A copy of its own; the views that Entry returns point into it.
    std::string FDirectory;
};

} // namespace

std::optional<std::string> CompoundStream(std::string_view file, std::u16string_view name) {
    TCompoundFile compound(file);
    if (!compound.Open())
        return std::nullopt;
    return compound.Stream(name);
}

std::string WorkbookRecords(std::string_view file) {
    for (const std::u16string_view name : {u"Workbook"sv, u"Book"sv})
        if (std::optional<std::string> records = CompoundStream(file, name))
            return *std::move(records);
    // Callers cannot tell this fallback from a stream, so they have to cope with bytes that are no
    // records.
    return std::string(file);
}
