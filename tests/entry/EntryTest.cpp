#include "entry/Entry.h"

#include "tests/support/MonitorTest.h"

using EntryTest = MonitorTest;

TEST_F(EntryTest, OpensNothingForOtherIdsButKeepsTheRecord) {
    TRHostContext other = Session.Context;
    for (const std::int16_t menuId : {647, 640, 693, 0, -641, 700}) {
        HostContext = nullptr;
        other.MenuId = menuId;
        EXPECT_EQ(Entry(&other), nullptr) << menuId;
        EXPECT_EQ(HostContext, &other);
    }
    EXPECT_EQ(Entry(nullptr), nullptr);
    EXPECT_EQ(HostContext, &other);
    EXPECT_THAT(Client.Requests, IsEmpty());
}

TEST_F(EntryTest, EveryWindowUsesTheLatestRecord) {
    TForm& first = Open(641);
    TRHostContext later = Session.Context;
    later.StationNo = 77;
    EXPECT_NE(Entry(&later), &first);

    Click(first, "btnRefresh");
    EXPECT_EQ(Client.Last(6802).Value("l_station_no"), "77");
    Application().CloseForms();
}
