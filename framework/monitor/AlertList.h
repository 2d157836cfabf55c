#pragma once

#include "platform/system/Text.h"

class TRow;

/// Whether one of these fields holds a level code of 1 or more.
bool AnyAboveNormal(const TRow& row, const TStringList& levelFields);

/// The rows above normal that one query has found: three entries at most, then "......".
class TAlertList {
public:
    void Clear() { *this = {}; }
    /// An entry without its line end.
    void Add(std::string_view entry);
    /// The usual entry: "id(name)".
    void Add(std::string_view id, std::string_view name);
    /// Whether further entries would change nothing.
    bool Full() const { return AlertCount > MaxEntries; }
    const std::string& Text() const { return AlertText; }

private:
    static constexpr int MaxEntries = 3;

    std::string AlertText;
    int AlertCount = 0;
};
