// A day's worth of refreshes of menu 641, each with its notice: the heap must stay level.

#include "bench/Bench.h"
#include "tests/support/Operator.h"
#include "tests/support/Workplace.h"

BENCH(Soak) {
    TWorkplace place;
    // Straight to the server: the scripted client would keep every request.
    place.Session.Context.CommClient = &place.Server;
    TForm& window = place.Open(641);
    Click(window, "btnRefresh");

    const auto heapAfter = [&](int refreshes) {
        for (int refresh = 0; refresh < refreshes; ++refresh) {
            place.Sounds.clear();
            place.Time.Advance(std::chrono::seconds(60));
            Settle();
            if (place.Sounds.empty() || !place.Boxes.empty())
                throw Exception("a refresh did not notify");
        }
        return static_cast<double>(HeapInUse());
    };
    const double early = heapAfter(200);
    Report("soak_growth", heapAfter(1800) / early);
}
