/*
 * Turns the rows that a query finds above normal into the short text of a notice.
 */
#include "framework/monitor/AlertList.h"

#include "services/server/Reply.h"

#include <algorithm>

bool AnyAboveNormal(const TRow& row, const TStringList& levelFields) {
    return std::ranges::any_of(levelFields, [&](auto& field) { return row.Int(field) > 0; });
}

void TAlertList::Add(std::string_view entry) {
    if (Full())
        return;
    // The fourth entry adds just the dots and brings the count to 4, from where Full() holds.
    AlertText += AlertCount == MaxEntries ? "......" : Concat(entry, "\n\r");
    ++AlertCount;
}

void TAlertList::Add(std::string_view id, std::string_view name) {
    if (!Full())
        Add(Concat(id, "(", name, ")"));
}
