// Fails the first request of a route, then the second, and so on, in every way.

#include "platform/system/Numbers.h"
#include "tests/support/Operator.h"
#include "tests/sweep/Sweep.h"

#include <set>

namespace {

/// Lies before the server, and notes which requests change the book.
class TWriteSpy : public TCommClient {
public:
    explicit TWriteSpy(TWorkplace& place) : FPlace(place) { place.Client.Inner = this; }

    void Put(std::uint16_t destination, std::uint16_t funcNo, const char* bytes,
             std::int32_t length, std::int32_t flag) override {
        FPlace.Server.Put(destination, funcNo, bytes, length, flag);
    }
    void Put(std::uint16_t destination, std::uint16_t funcNo, std::int32_t, const char* bytes,
             std::int32_t length, std::int32_t flag) override {
        Put(destination, funcNo, bytes, length, flag);
    }
    void Get(std::int32_t timeout) override {
        const TStringList before = FPlace.Server.Query("select total_changes()");
        FPlace.Server.Get(timeout);
        TCommClient::operator=(FPlace.Server);
        if (FPlace.Server.Query("select total_changes()") != before)
            Writes.insert(FPlace.Client.Requests.size());
    }

    /// Counted from 1.
    std::set<int> Writes;

private:
    TWorkplace& FPlace;
};

/// Stops after the step in which the fault came.
class TFaultTour : public TRoughTour {
public:
    TFaultTour(TWorkplace& place, int menuId, int nth, TFault fault) : TRoughTour(place, menuId) {
        place.Client.Spoil(nth, fault);
        place.WhileBoxIsOpen = [this] {
            if (Place.Client.FaultPending())
                return;
            BoxesSinceFault.push_back(Place.Boxes.back().Text);
            if (CloseDuringBox)
                Application().CloseForms();
        };
    }
    ~TFaultTour() override { Place.WhileBoxIsOpen = nullptr; }

    void WalkIntoFault() {
        try {
            Walk();
        } catch (const Exception&) {
            // After the fault a step may well miss its dialog or its row.
            if (Place.Client.FaultPending())
                throw;
        }
    }

    /// Repeats the query that the fault has hit.
    void ExpectNextQueryToWork(TFault fault) {
        if (FQueryButton.empty() || !Window())
            return;
        Place.Boxes.clear();
        FRecovering = true;
        // Garbage that passed for reference data stays, and may select no rows.
        EXPECT_NO_THROW(fault == TFault::GarbageValues ? Click(FQueryButton)
                                                       : TTour::Query(FQueryButton));
    }

    void Query(std::string_view button, std::string_view picture) override {
        // A menu item that queries does so by changing what is asked for.
        if (dynamic_cast<TControl*>(FindComponent(Form(), button)) && FForms.size() == 1)
            FQueryButton = button;
        TTour::Query(button, picture);
        FQueryButton.clear();
    }

    TStringList BoxesSinceFault;
    bool CloseDuringBox = false;

private:
    void AfterStep() override {
        if (!Place.Client.FaultPending() && !FRecovering)
            Stop();
        TTour::AfterStep();
    }

    std::string FQueryButton;
    bool FRecovering = false;
};

struct TRouteRequests {
    std::vector<TSentRequest> Sent;
    std::set<int> Writes;
};

TRouteRequests RequestsOf(int menuId) {
    TWorkplace place;
    TWriteSpy spy(place);
    TRoughTour(place, menuId).Walk();
    place.Client.Inner = &place.Server;
    return {place.Client.Requests, spy.Writes};
}

/// The delete before a new set of stop-loss tiers may be refused for want of anything to delete.
bool RefusalIsHarmless(const TSentRequest& request) {
    return request.FuncNo == 6861 && request.Value("l_action_in") == "3";
}

void FailEachRequest(int menuId, TFault fault, bool closeDuringBox = false) {
    const TRouteRequests route = RequestsOf(menuId);
    for (int nth = 1; nth <= std::ssize(route.Sent); ++nth) {
        const TSentRequest& request = route.Sent[nth - 1];
        SCOPED_TRACE(Concat("request ", IntToStr(nth), ", function ", IntToStr(request.FuncNo)));
        TWorkplace place;
        {
            TFaultTour tour(place, menuId, nth, fault);
            tour.CloseDuringBox = closeDuringBox;
            tour.WalkIntoFault();

            const bool notWritten = fault == TFault::ClientFailure ||
                                    (fault == TFault::ServerError && !RefusalIsHarmless(request));
            if (notWritten && route.Writes.contains(nth)) {
                EXPECT_THAT(tour.BoxesSinceFault, testing::Not(testing::IsEmpty()));
                EXPECT_THAT(tour.BoxesSinceFault,
                            testing::Each(testing::Not(testing::HasSubstr("成功"))));
            }
            tour.ExpectNextQueryToWork(fault);
        }
        UnloadAndGoOn(place);
    }
}

} // namespace

TEST_P(Sweep, ClientFailures) {
    FailEachRequest(GetParam(), TFault::ClientFailure);
}

TEST_P(Sweep, ServerErrors) {
    FailEachRequest(GetParam(), TFault::ServerError);
}

TEST_P(Sweep, TruncatedPackets) {
    FailEachRequest(GetParam(), TFault::TruncatedPacket);
}

TEST_P(Sweep, GarbageValues) {
    FailEachRequest(GetParam(), TFault::GarbageValues);
}

TEST_P(Sweep, ClosedDuringItsErrorBox) {
    FailEachRequest(GetParam(), TFault::ClientFailure, true);
}
