/*
 * Draws and runs a single notice from its slide onto the screen until it closes. The constructor
 * copies the notifier's texts and marks the slot as taken in the shared PopupSlots; SlideIn then
 * shows the window and grows it while messages keep flowing. The timer, the cross, a click on the
 * text or the removal of the last line can close it. Closing gives the slot back first and then
 * tells the notifier, while clicks reach other forms as posted messages.
 */
#include "framework/notice/UPopup.h"

#include "platform/forms/Application.h"
#include "services/ModuleServices.h"

using namespace std::chrono_literals;

namespace {

constexpr int NoticeWidth = 140;
constexpr int NoticeHeight = 121;
constexpr int TitleHeight = 20;
constexpr TColor Shadow = Rgb(128, 128, 128);

/// From white down to light blue.
void PaintGradient(TCanvas& canvas) {
    for (int y = 0; y < canvas.Height; ++y) {
        // Multiplies before dividing, so that the integer division keeps the slope. With a height
        // of 20 and a bottom of 166, row 0 gives 255 and row 10 gives 255 - 89 * 10 / 20 = 211.
        const auto shade = [&](int bottom) { return 255 + (bottom - 255) * y / canvas.Height; };
        canvas.FillRect({0, y, canvas.Width, 1}, Rgb(shade(166), shade(202), shade(240)));
    }
}

// One pixel wide, along the canvas edge for inset 0 and a pixel further in for inset 1. Light top
// and left sides look raised, dark ones sunken.
void PaintBevel(TCanvas& canvas, int inset, bool raised) {
    const int right = canvas.Width - 1 - inset, bottom = canvas.Height - 1 - inset;
    canvas.Line(inset, inset, right, inset, raised ? clWhite : Shadow);
    canvas.Line(inset, inset, inset, bottom, raised ? clWhite : Shadow);
    canvas.Line(right, inset, right, bottom, raised ? Shadow : clWhite);
    canvas.Line(inset, bottom, right, bottom, raised ? Shadow : clWhite);
}

void PaintCross(TCanvas& canvas) {
    for (int x : {2, 3}) {
        canvas.Line(x, 3, x + 7, 10, clBlack);
        canvas.Line(x, 10, x + 7, 3, clBlack);
    }
}

} // namespace

TfrmPopup::TfrmPopup(TComponent& notifier, int slot, TColor fontColor)
    : TFramelessForm(notifier, {"TfrmPopup"}), FNotifier(static_cast<TPopForm&>(notifier)),
      FSlot(slot) {
    lblTitle.SetFont({.Color = fontColor, .Bold = true});
    lblTitle.SetCaption(FNotifier.Title);
    lblText.SetFont({.Color = fontColor});
    lblText.SetCaption(FNotifier.Text);

    imgTop.OnPaint = PaintGradient;
    imgTop.OnMouseDown = [this](int x, int y) { imgTopMouseDown(x, y); };
    imgClose.OnPaint = PaintCross;
    imgClose.OnMouseUp = [this] { Close(); };
    imgClient.OnPaint = [this](TCanvas& canvas) { PaintClient(canvas); };
    imgClient.OnMouseDown = [this](int, int) { SetPressed(true); };
    imgClient.OnMouseUp = [this] { imgClientMouseUp(); };
    tmrAutoDisappear.OnTimer = [this] {
        // Rounded down to whole seconds and compared with ">": with CloseSeconds at 10, an age of
        // 10.9 seconds counts as 10 and the notice stays; it goes at the first tick after 11 full
        // seconds.
        const auto age = std::chrono::floor<std::chrono::seconds>(Clock().Elapsed() - FCreated);
        if (AutoClose && age > CloseSeconds)
            Close();
    };
    // Taken before the slide, during which another window's timer may raise a notice too.
    PopupSlots += static_cast<char>('0' + FSlot);
}

// A closed notice has already given its slot back. Erasing the digit again could release the slot
// of a newer notice that has taken it since.
TfrmPopup::~TfrmPopup() {
    if (!Closed())
        FreeSlot();
}

// Grows the window upwards from 16 to 121 pixels in 21 steps of 5. Top falls as Height rises, so
// the lower edge stays put: for slot 1 it is 45 - 16 = 29 pixels above the bottom of the screen,
// and each further slot lies 121 pixels higher.
void TfrmPopup::SlideIn() {
    constexpr int Step = 5;
    const TRect screen = ScreenBounds();
    TRect bounds{screen.Left + screen.Width - NoticeWidth - 2,
                 screen.Top + screen.Height - (FSlot - 1) * NoticeHeight - 45, NoticeWidth, 16};
    SetBounds(bounds);
    Show();
    // ProcessMessages lets the operator close the notice during the slide, so Showing is asked
    // again before each step.
    while (bounds.Height < NoticeHeight && Showing()) {
        bounds.Height += Step;
        bounds.Top -= Step;
        SetBounds(bounds);
        for (int round = 0; round < 5; ++round) {
            ProcessMessages();
            Clock().Sleep(1ms);
        }
    }
}

void TfrmPopup::FormShow() {
    PlayAlertSound("msgsound");
}

void TfrmPopup::FormClose() {
    // Comes before the dispatch, so that a handler that raises the next notice finds this slot
    // free.
    FreeSlot();
    FNotifier.Dispatch(FNotifier.OnNoticeClosed);
}

void TfrmPopup::FreeSlot() {
    std::erase(PopupSlots, static_cast<char>('0' + FSlot));
}

void TfrmPopup::FormResize() {
    const auto [left, top, width, height] = Bounds();
    // The slide starts at a height of 16, less than the title bar's 20, which would make this -4.
    const int clientHeight = std::max(height - TitleHeight, 0);
    Place(imgTop, *this, {0, 0, width, TitleHeight});
    Place(lblTitle, imgTop, {5, 4, width - 22, 15});
    Place(imgClose, imgTop, {width - 17, 4, 13, 13});
    Place(imgClient, *this, {0, TitleHeight, width, clientHeight});
    Place(lblText, imgClient, {15, 3, width - 18, std::max(clientHeight - 6, 0)});
}

// The two bevels are opposites and together form a ridge: at rest the outer one is sunken and the
// inner one raised, and pressing swaps them.
void TfrmPopup::PaintClient(TCanvas& canvas) const {
    PaintGradient(canvas);
    PaintBevel(canvas, 0, FPressed);
    PaintBevel(canvas, 1, !FPressed);
}

void TfrmPopup::SetPressed(bool pressed) {
    FPressed = pressed;
    imgClient.Invalidate();
}

// At a width of 140, x from 0 to 4 drags the top left corner and x from 136 the top right one,
// whatever y is. Between them the rows 0 to 2 drag the top edge, and the rest moves the window.
void TfrmPopup::imgTopMouseDown(int x, int y) {
    if (x <= 4)
        BeginDrag(TDrag::TopLeft);
    else if (x > Bounds().Width - 5)
        BeginDrag(TDrag::TopRight);
    else
        BeginDrag(y > 2 ? TDrag::Move : TDrag::Top);
}

void TfrmPopup::imgClientMouseUp() {
    SetPressed(false);
    if (NotifyHandle) {
        // The message is handled later, when this label may be gone, so it points to a copy that
        // the notifier holds. A std::list never moves its elements, so earlier pointers stay valid
        // as texts are added.
        const std::string& text = FNotifier.FClickedTexts.emplace_back(lblText.Caption());
        NotifyHandle->PostMessage(
            {NoticeClickedMessage, 0, reinterpret_cast<std::intptr_t>(&text)});
        Close();
    }
    if (TForm* mainForm = Application().MainForm(); mainForm && MenuId > 0)
        mainForm->PostMessage({OpenMenuMessage, static_cast<std::uintptr_t>(MenuId)});
}

void TfrmPopup::HandleMessage(const TMessage& message) {
    if (message.Id != RemoveLineMessage)
        return;
    const auto& line = *reinterpret_cast<const std::string*>(message.LParam);
    // The added line end lets the last line match like the others: dropping "B" from "A\r\nB"
    // turns "A\r\nB\r\n" into "A\r\n", which Trim cuts to "A".
    lblText.SetCaption(Trim(ReplaceAll(lblText.Caption() + "\r\n", line + "\r\n", "")));
    if (lblText.Caption().empty())
        Close();
}
