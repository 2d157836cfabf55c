/*
 * Carries out the steps of a route on the innermost form. FForms holds the window in front and the
 * dialogs being worked in behind it, so Form() is the last entry. Steps report to the virtual
 * AfterStep, which throws on an error box and lets derived tours stop or interfere between steps.
 * Failures are exceptions, so a route ends at its first bad step.
 */
#include "tests/tour/Tour.h"

#include "platform/forms/private/Qt.h"
#include "platform/kvgear/Dxtl.h"
#include "platform/system/Numbers.h"
#include "tests/support/BoxSteps.h"
#include "tests/support/Notices.h"
#include "tests/support/Operator.h"

#include <QScopeGuard>
#include <QScopedValueRollback>

namespace {

// Searches depth first, and returns null when each grid on view has rows. Hidden grids, as on
// other pages, do not count.
const TdxTreeList* EmptyGridOnView(const TComponent& root) {
    for (const TComponent* component : root.Components()) {
        const auto* grid = dynamic_cast<const TdxTreeList*>(component);
        if (grid && OnView(*grid) && grid->Count() == 0)
            return grid;
        if (const TdxTreeList* inner = EmptyGridOnView(*component))
            return inner;
    }
    return nullptr;
}

} // namespace

std::map<int, TRoute>& Routes() {
    // Made at the first call, so it is ready even for a caller that runs during static
    // initialization.
    static std::map<int, TRoute> routes;
    return routes;
}

TTour::TTour(TWorkplace& place, int menuId, std::string pictureFolder)
    : Place(place), MenuId(menuId), FPictureFolder(std::move(pictureFolder)) {}

void TTour::Open() {
    FForms = {&Place.Open(MenuId)};
    AfterStep();
}

void TTour::OpenPastDialog(std::string_view picture) {
    // FForms is filled only when Place.Open returns. Until then Form() has nothing to return, so
    // this dialog is pictured without any work in it.
    Dialog([this] { Open(); }, picture);
}

void TTour::Query(std::string_view button, std::string_view picture) {
    Click(button);
    Shows(picture);
}

void TTour::QueryPage(std::string_view page, std::string_view button) {
    TurnTo(page);
    Query(button, page);
}

void TTour::Shows(std::string_view picture) {
    Picture(picture);
    // Notices belong to the window, even when the current form is a dialog. Only the first is
    // pictured, but each is closed, so none is left for the next step.
    const std::vector<TForm*> notices = NoticesOf(*FForms.front());
    if (!notices.empty())
        Picture(*notices.front()->Widget(), Concat(picture, "-notice"));
    for (TForm* notice : notices)
        notice->Close();
    // Checked last, so the picture of an empty grid is already saved when the step fails.
    if (const TdxTreeList* grid = EmptyGridOnView(Form()))
        throw Exception(grid->Name() + " is empty");
}

void TTour::Picture(std::string_view name) {
    QWidget& form = *Form().Widget();
    Picture(Form().Style() == fsMDIChild ? *form.parentWidget() : form, name);
}

void TTour::Picture(QWidget& widget, std::string_view name) const {
    if (!FPictureFolder.empty())
        SavePicture(widget, Concat(FPictureFolder, "/", IntToStr(MenuId), "-", name, ".png"));
}

void TTour::Dialog(std::string_view opener, std::string_view picture, const TWork& work) {
    Dialog([&] { ::Click(Form(), opener); }, picture, work);
}

void TTour::Dialog(const TWork& open, std::string_view picture, const TWork& work) {
    const auto inWindow = [&](QWidget& window) {
        Picture(window, picture);
        // Runs before the dialog joins FForms, so an override still sees the form below as the
        // current one.
        AfterStep();
        if (!work)
            return;
        // Work needs a TForm; for a control of another kind the cast throws std::bad_cast.
        FForms.push_back(&dynamic_cast<TForm&>(*ControlOf(&window)));
        // Takes the dialog off again even when the work throws, as Stop does.
        const QScopeGuard left([this] { FForms.pop_back(); });
        work();
    };
    {
        // Covers the opening as well as the work. It ends before the last AfterStep, where a tour
        // at the outermost level finds 0 again.
        const QScopedValueRollback counted(FDialogSteps, FDialogSteps + 1);
        InModalWindow(open, inWindow);
    }
    AfterStep();
}

void TTour::Click(std::string_view name) {
    ::Click(Form(), name);
    AfterStep();
}

void TTour::TurnTo(std::string_view page) {
    ::TurnTo(Form(), page);
    AfterStep();
}

void TTour::Type(std::string_view name, std::string_view text) {
    ::Type(Form(), name, text);
    Leave();
}

void TTour::Choose(std::string_view name, std::string_view value) {
    ::Choose(Form(), name, value);
    Leave();
}

void TTour::Tick(std::string_view name, std::string_view ids) {
    ::Tick(Form(), name, ids);
    Leave();
}

void TTour::Leave() {
    // Moves the focus on, so that boxes raised by leaving the control are there when AfterStep
    // looks.
    Press("Tab");
    AfterStep();
}

void TTour::Save(std::string_view button, std::string_view success) {
    // Without this, a success reported by an earlier step would pass for this one.
    Place.Boxes.clear();
    ::Click(Form(), button);
    const bool told = std::ranges::any_of(
        Place.Boxes, [&](const TBox& box) { return Contains(box.Text, success); });
    // Comes before the check of told, so an error box is thrown with its own text and not as a
    // missing success.
    AfterStep();
    if (!told)
        throw Exception(
            Concat(button, " did not report ", success, ": ", Join(Place.TakeBoxes(), "; ")));
}

TForm& TTour::Form() const {
    return *FForms.back();
}

void TTour::AfterStep() {
    // Boxes stay in the list until something clears them, so an error raised between two steps
    // still fails the next one.
    for (const TBox& box : Place.Boxes)
        if (box.Type == mtError)
            throw Exception("error box: " + box.Text);
}
