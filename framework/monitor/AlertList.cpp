#include "framework/monitor/AlertList.h"

#include "platform/system/Text.h"

void TAlertList::Add(std::string_view entry) {
    if (Full())
        return;
    AlertText += AlertCount == MaxEntries ? "......" : Concat(entry, "\n\r");
    ++AlertCount;
}

void TAlertList::Add(std::string_view id, std::string_view name) {
    if (!Full())
        Add(Concat(id, "(", name, ")"));
}
