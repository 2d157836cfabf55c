// Interval sets as the operator types them into a threshold: checked, then applied. Each of the
// first five lines of the input is the set of one level.

#include "framework/monitor/Intervals.h"
#include "fuzz/Desk.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TDesk& desk = Desk();
    const TStringList lines = Split(Bytes(data, size), '\n');
    TLevelIntervals sets;
    for (std::size_t level = 0; level < sets.size() && level < lines.size(); ++level) {
        sets[level] = lines[level];
        CheckIntervals(sets[level]);
    }
    const TLevelIntervalSets read(sets);
    TStringList unreadable;
    for (const double value : {0.0, -0.1, 0.05, 1e300, -1e300})
        read.LevelOf(value, unreadable);
    desk.Boxes.clear();
    return 0;
}
