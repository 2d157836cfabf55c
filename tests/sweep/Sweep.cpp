/*
 * Makes a test of each entry in Routes() and supplies tours that can end midway. Stop throws a
 * TStop, which Walk turns into false; another exception, such as the one for an empty grid, passes
 * through to the test. A timer runs beside the steps and compares the open modal windows with the
 * dialogs expected.
 */
#include "tests/sweep/Sweep.h"

#include "tests/support/Operator.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

using namespace std::chrono_literals;

namespace {

// Has no base class, so handlers for Exception let it pass on to Walk.
struct TStop {};

std::vector<int> MenuIds() {
    std::vector<int> ids;
    for (const auto& [menuId, route] : Routes())
        ids.push_back(menuId);
    return ids;
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Menu, Sweep, testing::ValuesIn(MenuIds()),
                         testing::PrintToStringParamName());

TRoughTour::TRoughTour(TWorkplace& place, int menuId)
    : TTour(place, menuId, {}), FWatchdog(std::make_unique<QTimer>()) {
    QObject::connect(FWatchdog.get(), &QTimer::timeout, [this] {
        const auto open = std::ranges::count_if(QApplication::topLevelWidgets(), [](QWidget* top) {
            return top->isVisible() && top->isModal();
        });
        // FDialogSteps counts the Dialog calls under way: at 1, one visible modal window is left
        // alone, and a second gets the active one closed.
        if (open > FDialogSteps)
            QApplication::activeModalWidget()->close();
    });
    FWatchdog->start(50);
}

TRoughTour::~TRoughTour() = default;

bool TRoughTour::Walk() {
    try {
        Routes().at(MenuId)(*this);
        return true;
    } catch (const TStop&) {
        return false;
    }
}

TForm* TRoughTour::Window() const {
    // The form in FForms may be gone by now, so its pointer is only compared with the living
    // children.
    for (TForm* window : Application().MDIChildren())
        if (!FForms.empty() && window == FForms.front())
            return window;
    return nullptr;
}

void TRoughTour::Stop() {
    throw TStop();
}

void TShortTour::Shows(std::string_view picture) {
    TTour::Shows(picture);
    Stop();
}

void UnloadAndGoOn(TWorkplace& place) {
    place.Time.Advance(61s);
    place.Module.reset();
    place.Time.Advance(61s);
    Settle();
    EXPECT_THAT(Application().Components(), testing::ElementsAre(Application().MainForm()));
}
