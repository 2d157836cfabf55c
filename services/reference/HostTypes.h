#pragma once

// The field types of the objects and records that are shared with the host. The host frees them
// after the module has gone, so they are plain values that need none of the module's code.

#include "platform/system/Gbk.h"
#include "platform/system/Text.h"

#include <concepts>
#include <cstdint>
#include <deque>
#include <memory>

/// A length byte and at most `Width` bytes of GBK. A longer text is cut between two characters.
template <std::uint8_t Width>
class TShortString {
public:
    TShortString() = default;
    TShortString(const std::convertible_to<std::string_view> auto& text) {
        FLength = static_cast<std::uint8_t>(ToGbk(CutToGbkWidth(text, Width)).copy(FBytes, Width));
    }

    std::string Text() const { return FromGbk(Gbk()); }
    std::string_view Gbk() const { return {FBytes, FLength < Width ? FLength : Width}; }
    bool IsEmpty() const { return FLength == 0; }
    bool Is(std::string_view text) const { return Text() == text; }

private:
    std::uint8_t FLength = 0;
    char FBytes[Width]{};
};

/// A text of any length in the room of one pointer.
class THostText {
public:
    THostText() = default;
    THostText(const std::convertible_to<std::string_view> auto& text)
        : FText(std::make_unique<std::string>(text)) {}

    std::string Text() const { return FText ? *FText : std::string(); }

private:
    std::unique_ptr<std::string> FText;
};

/// A list in the room of one pointer. Its records stay where they are while it grows.
template <class Record>
class THostList {
public:
    auto begin() const { return FRecords->cbegin(); }
    auto end() const { return FRecords->cend(); }

    void Add(Record record) { FRecords->push_back(std::move(record)); }
    void Clear() { FRecords->clear(); }

    /// Null when no record matches.
    const Record* First(auto matches) const { return Search(begin(), end(), matches); }
    const Record* Last(auto matches) const {
        return Search(FRecords->crbegin(), FRecords->crend(), matches);
    }

private:
    static const Record* Search(auto at, auto end, auto matches) {
        for (; at != end; ++at)
            if (matches(*at))
                return &*at;
        return nullptr;
    }

    std::unique_ptr<std::deque<Record>> FRecords = std::make_unique<std::deque<Record>>();
};
