// Windows that are open twice, or closed at the worst moment.

#include "tests/support/Operator.h"
#include "tests/sweep/Sweep.h"

#include <QApplication>
#include <QScopedValueRollback>
#include <QWidget>

namespace {

/// Closes the window as its nth dialog or notice comes up. A dialog's work goes on all the same.
class TClosingTour : public TRoughTour, private QObject {
public:
    TClosingTour(TWorkplace& place, int menuId, int nth) : TRoughTour(place, menuId), FToCome(nth) {
        qApp->installEventFilter(this);
    }

    /// False when the route has fewer dialogs and notices.
    bool WalkUntilClosed() {
        try {
            return !Walk();
        } catch (const Exception&) {
            // A window that raises a notice as it opens is gone before the tour has seen it.
            if (FToCome > 0 || !FForms.empty())
                throw;
            return true;
        }
    }

private:
    bool eventFilter(QObject* object, QEvent* event) override {
        const auto* widget = qobject_cast<QWidget*>(object);
        if (event->type() == QEvent::Show && widget && widget->isWindow() &&
            (widget->isModal() || widget->objectName() == "frmPopup") && --FToCome == 0)
            Application().Post([] { Application().CloseForms(); });
        return false;
    }

    void AfterStep() override {
        if (FToCome <= 0 && FDialogSteps == 0)
            Stop();
        TTour::AfterStep();
    }

    int FToCome;
};

/// Lets another window of its kind be closed as soon as its own is open.
class TSecondTour : public TRoughTour {
public:
    TSecondTour(TWorkplace& place, int menuId, TForm* first)
        : TRoughTour(place, menuId), FFirst(first) {}

private:
    void AfterStep() override {
        if (FFirst && Window()) {
            std::exchange(FFirst, nullptr)->Close();
            Settle();
        }
        TTour::AfterStep();
    }

    TForm* FFirst;
};

/// Walks the whole route; but between its opening and the rest, a second window comes and goes.
class TFirstTour : public TRoughTour {
public:
    using TRoughTour::TRoughTour;

private:
    void AfterStep() override {
        TTour::AfterStep();
        if (FDialogSteps > 0 || std::exchange(FHadCompany, true))
            return;
        const QScopedValueRollback itsDialogsAreExpected(FDialogSteps, 9);
        TShortTour second(Place, MenuId);
        second.Walk();
        second.Window()->Close();
        Settle();
    }

    bool FHadCompany = false;
};

} // namespace

TEST_P(Sweep, WorksOnWhenAnOlderTwinCloses) {
    TWorkplace place;
    TForm* older = nullptr;
    {
        TShortTour first(place, GetParam());
        first.Walk();
        older = first.Window();
    }
    EXPECT_TRUE(TSecondTour(place, GetParam(), older).Walk());
    UnloadAndGoOn(place);
}

TEST_P(Sweep, WorksOnWhenAYoungerTwinCloses) {
    TWorkplace place;
    EXPECT_TRUE(TFirstTour(place, GetParam()).Walk());
    UnloadAndGoOn(place);
}

TEST_P(Sweep, ClosedDuringItsDialogsAndNotices) {
    for (int nth = 1;; ++nth) {
        SCOPED_TRACE(nth);
        TWorkplace place;
        const bool closed = TClosingTour(place, GetParam(), nth).WalkUntilClosed();
        UnloadAndGoOn(place);
        if (!closed)
            break;
    }
}
