#include "platform/kvgear/private/GridOutput.h"

#include "platform/forms/Boxes.h"
#include "platform/forms/private/Qt.h"
#include "platform/system/Clock.h"
#include "platform/system/Lines.h"
#include "platform/system/Numbers.h"

#include <QCoreApplication>
#include <QProgressDialog>
#include <QSaveFile>
#include <QTabWidget>

#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <future>
#include <mutex>
#include <system_error>
#include <thread>

using namespace std::chrono_literals;

namespace {

/// Shorter work is not worth a window.
constexpr std::chrono::milliseconds Moment = 500ms;
/// How often the window is brought up to date once it is shown.
constexpr std::chrono::milliseconds LookAgain = 50ms;

/// A grid without a title goes by the caption of its page, or else of its window.
std::string TitleOf(const TGridModel& model) {
    if (!model.Title.empty())
        return model.Title;
    const QWidget* widget = model.Grid.Widget();
    for (; widget && widget->windowTitle().isEmpty(); widget = widget->parentWidget())
        if (const auto* pages = qobject_cast<const QTabWidget*>(widget))
            return pages->tabText(pages->currentIndex()).section("[&", 0, 0).toStdString();
    return widget ? widget->windowTitle().trimmed().toStdString() : "";
}

/// Runs first in every awaited step.
std::function<void()> StepStart;
/// Makes the start of the steps' thread fail as when the system has no resources for it.
bool RefuseThreads = false;

/// The one thread on which awaited steps run, one after the other, in the order given: the
/// workbook library keeps static buffers, so that two packings must never run at once. It starts
/// with the first step. A step that the operator gave up runs to its end there all the same; the
/// program's end waits for those, through FinishGivenUpSteps and, last, this one's destructor, so
/// that each can clear up after itself.
class TStepWorker {
public:
    TStepWorker() = default;
    TStepWorker(const TStepWorker&) = delete;
    ~TStepWorker() { Finish(); }

    /// Raises when the thread cannot start; the step is then let go without running.
    std::future<void> Run(std::function<void()> step) {
        std::packaged_task<void()> task(std::move(step));
        std::future<void> done = task.get_future();
        const std::scoped_lock lock(FLock);
        if (!FThread.joinable())
            try {
                if (RefuseThreads)
                    throw std::system_error(
                        std::make_error_code(std::errc::resource_unavailable_try_again));
                FThread = std::thread([this] { Work(); });
            } catch (const std::system_error& error) {
                throw Exception(Concat("无法启动后台线程（", ReasonOf(error.code()), "）"));
            }
        FSteps.push_back(std::move(task));
        FChanged.notify_one();
        return done;
    }

    /// Waits for every step given so far, and for the thread, which the next step starts anew.
    void Finish() {
        {
            const std::scoped_lock lock(FLock);
            FStopping = true;
        }
        FChanged.notify_one();
        if (FThread.joinable())
            FThread.join();
        FStopping = false;
    }

private:
    static std::string ReasonOf(std::error_code code) {
        return code == std::errc::resource_unavailable_try_again
                   ? "系统资源暂时不足"
                   : "系统错误" + IntToStr(code.value());
    }

    void Work() {
        std::unique_lock lock(FLock);
        for (;;) {
            FChanged.wait(lock, [this] { return FStopping || !FSteps.empty(); });
            if (FSteps.empty())
                return;
            std::packaged_task<void()> task = std::move(FSteps.front());
            FSteps.pop_front();
            lock.unlock();
            task();
            lock.lock();
        }
    }

    std::mutex FLock;
    std::condition_variable FChanged;
    std::deque<std::packaged_task<void()>> FSteps;
    bool FStopping = false;
    std::thread FThread;
};

TStepWorker& Worker() {
    static TStepWorker worker;
    return worker;
}

} // namespace

TGridSnapshot::TGridSnapshot(const TGridModel& model)
    : Title(TitleOf(model)), Columns(model.Columns), Shown(Columns.Shown()) {
    if (model.ShowFooter)
        for (const int column : Shown)
            Footer.push_back(model.FooterText(column));
    FLines.reserve(model.Rows.Count());
    for (int position = 0; position < model.Rows.Count(); ++position)
        FLines.push_back(model.Rows.Line(model.Rows.RowAt(position)));
}

TStringList TGridSnapshot::Row(int position) const {
    TStringList fields = GetCols(FLines[position]);
    fields.resize(Columns.Count());
    TStringList texts;
    texts.reserve(Shown.size());
    for (const int column : Shown)
        texts.push_back(std::move(fields[column]));
    return texts;
}

void TGridSnapshot::PeekRow(int position, std::vector<std::string_view>& fields) const {
    fields.clear();
    for (std::string_view line = FLines[position]; !line.empty();) {
        const std::size_t end = std::min(line.find('|'), line.size());
        fields.push_back(line.substr(0, end));
        line.remove_prefix(std::min(end + 1, line.size()));
    }
    fields.resize(Columns.Count());
}

TStringList TGridSnapshot::Captions() const {
    TStringList captions;
    for (const int column : Shown)
        captions.push_back(Columns[column].Caption);
    return captions;
}

TOutputProgress::TOutputProgress(std::string_view text, std::string_view title, int steps)
    : FText(text), FTitle(title), FSteps(steps), FNextLook(Clock().Elapsed() + Moment) {}

TOutputProgress::~TOutputProgress() = default;

bool TOutputProgress::Reached(int step) {
    const std::chrono::milliseconds now = Clock().Elapsed();
    if (now < FNextLook)
        return !FWindow || !FWindow->wasCanceled();
    FNextLook = now + LookAgain;
    if (!FWindow) {
        FWindow = std::make_unique<QProgressDialog>(ToQt(FText), "取消", 0, FSteps, DialogParent());
        FWindow->setWindowTitle(ToQt(FTitle));
        FWindow->setWindowModality(Qt::ApplicationModal);
        // It stays until the output has been committed or given up.
        FWindow->setAutoReset(false);
        FWindow->setAutoClose(false);
        FWindow->show();
    }
    FWindow->setMaximum(FSteps);
    FWindow->setValue(step);
    QCoreApplication::processEvents();
    return !FWindow->wasCanceled();
}

bool TOutputProgress::Await(std::function<void()> step) {
    // A bar that runs to and fro, since there is no telling how far the step has come.
    FSteps = 0;
    // The step lets go of what it holds before it is done.
    std::future<void> done = Worker().Run([step = std::move(step), start = StepStart]() mutable {
        if (start)
            start();
        std::exchange(step, nullptr)();
    });
    while (done.wait_for(LookAgain) != std::future_status::ready)
        if (!Reached(0)) {
            // The host goes on at once; the step ends unwatched, and the program's end waits for
            // it, before what was made ahead of the first step given up is torn down.
            [[maybe_unused]] static const int awaited = std::atexit(FinishGivenUpSteps);
            return false;
        }
    done.get();
    return true;
}

void SetAwaitedStepStart(std::function<void()> start) {
    StepStart = std::move(start);
}

void RefuseStepThreads(bool refuse) {
    RefuseThreads = refuse;
}

void FinishGivenUpSteps() {
    Worker().Finish();
}

std::optional<std::string> AskOutputFile(std::string_view filter, std::string_view title) {
    std::string name = Trim(title);
    std::ranges::replace_if(
        name,
        [](char c) {
            return Contains("/\\:*?\"<>|.\r\n", {&c, 1});
        },
        '_');
    return AskSaveFile(filter, name);
}

void WriteFileSafely(const std::string& path, const std::function<bool(QIODevice&)>& write) {
    QSaveFile file(ToQt(path));
    // Committing alone overlooks a failure to write what is still in the buffer.
    if (!file.open(QIODevice::WriteOnly) || (write(file) && !(file.flush() && file.commit())))
        throw Exception(Concat("无法写入文件", path, "（", file.errorString().toStdString(), "）"));
}
