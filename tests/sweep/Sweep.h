#pragma once

#include "tests/tour/Tour.h"

#include <gmock/gmock.h>

/// One test for each window of the tour.
class Sweep : public testing::TestWithParam<int> {};

/// A tour that is out to break its window, and so ends before its route does.
class TRoughTour : public TTour {
public:
    TRoughTour(TWorkplace& place, int menuId);
    ~TRoughTour() override;

    /// Follows the route. False when it ended early through Stop.
    bool Walk();
    /// Null until it is open, and once it is closed.
    TForm* Window() const;

protected:
    [[noreturn]] static void Stop();

private:
    /// Cancels dialogs that no step waits for, which would block the tour for ever.
    std::unique_ptr<class QTimer> FWatchdog;
};

/// Goes no further than the first page that the route shows.
class TShortTour : public TRoughTour {
public:
    using TRoughTour::TRoughTour;
    void Shows(std::string_view picture) override;
};

/// Unloads the module, with time passing before and after, as the host goes on.
void UnloadAndGoOn(TWorkplace& place);
