// The clerk works every window: the server refuses the thresholds that he may not set, and no
// window reports a success over the refusal.

#include "standin/backoffice/Logins.h"
#include "tests/support/Operator.h"
#include "tests/sweep/Sweep.h"

#include <set>

namespace {

constexpr std::string_view Refusal = "的权限[";

bool IsRefusal(const TBox& box) {
    return Contains(box.Text, Refusal);
}

/// Saves and takes the refusal in his stride; pages that show him nothing are no fault.
class TClerkTour : public TRoughTour {
public:
    TClerkTour(TWorkplace& place, int menuId) : TRoughTour(place, menuId) {
        place.Session.LogIn(ClerkLogin().OpCode, ClerkLogin().Password);
    }

    void Shows(std::string_view) override {}

    void Save(std::string_view button, std::string_view success) override {
        Place.Boxes.clear();
        ::Click(Form(), button);
        if (std::ranges::any_of(Place.Boxes, IsRefusal)) {
            ++Refused;
            EXPECT_THAT(Place.Boxes, testing::Each(testing::Field(
                                         &TBox::Text, testing::Not(testing::HasSubstr("成功")))))
                << button;
        }
        AfterStep();
        static_cast<void>(success);
    }

    int Refused = 0;

private:
    void AfterStep() override {
        std::erase_if(Place.Boxes, IsRefusal);
        TTour::AfterStep();
    }
};

TStringList Thresholds(TWorkplace& place) {
    TStringList rows;
    for (const char* table : {"alertset", "stockriskset", "bondbands", "stoplossset"})
        for (std::string& row : place.Server.Query(Concat("select * from ", table)))
            rows.push_back(Concat(table, ": ", row));
    return rows;
}

} // namespace

TEST_P(Sweep, TheClerkSetsNoThreshold) {
    TWorkplace place;
    const TStringList before = Thresholds(place);
    {
        TClerkTour tour(place, GetParam());
        try {
            tour.Walk();
        } catch (const Exception&) {
            // A route may go where the clerk may not follow; what he did so far is checked.
        }
        // The routes of 646 and 660 choose department 1, which the clerk is not offered.
        if (std::set{648, 651, 652}.contains(GetParam())) {
            EXPECT_GT(tour.Refused, 0);
        }
    }
    EXPECT_EQ(Thresholds(place), before);
    UnloadAndGoOn(place);
}
