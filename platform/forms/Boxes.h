#pragma once

// Message boxes and the common dialogs. All of them show plain text and Chinese buttons.

#include "platform/forms/Component.h"
#include "platform/forms/Graphics.h"

#include <optional>

class QMessageBox;
class QWidget;
class TControl;

enum TModalResult { mrNone, mrOk, mrCancel, mrYes, mrNo };
enum TMsgDlgType { mtCustom, mtInformation, mtWarning, mtError, mtConfirmation };
enum TMsgDlgButtons { mbOK, mbYes, mbOKCancel, mbYesNo };

TModalResult MessageDlg(std::string_view text, TMsgDlgType type, TMsgDlgButtons buttons = mbOK);

/// A box without an icon.
void ShowMessage(std::string_view text);
void ShowInformation(std::string_view text, TMsgDlgButtons buttons = mbOK);
/// Titled with the caption of the host's main window.
void ShowWarning(std::string_view text);
void ShowError(std::string_view text);
/// Whether the operator answers the question with Yes or OK.
bool Confirm(std::string_view question, TMsgDlgButtons buttons = mbYesNo);

/// An error box that leaves its window working: timers tick and queries run while it is open. It
/// looks as ShowError's does. Each shows one text at a time: a new text replaces the box that is
/// open. The box closes with its window.
class TErrorBox : public TComponent {
public:
    TErrorBox(TControl* window, std::string name);
    ~TErrorBox() override;
    std::string ClassName() const override { return "TErrorBox"; }

    /// Opens the box, or gives the open one the new text.
    void Show(std::string_view text);
    void Close();

private:
    TControl& FWindow;
    /// Made once and kept, hidden when closed: a box made anew for each text costs memory that
    /// the toolkit does not give back.
    QMessageBox* FBox = nullptr;
};

/// Runs the step. When it raises, shows the prefix and the message in an error box and gives false.
bool ReportFailure(std::string_view prefix, const std::function<void()>& step);

/// A filter is pairs of a caption and a pattern: "声音文件(*.wav)|*.wav". Nothing when cancelled.
std::optional<std::string> AskOpenFile(std::string_view filter, std::string_view start = {});
/// A name typed without an extension gets that of the chosen filter.
std::optional<std::string> AskSaveFile(std::string_view filter, std::string_view start = {});
std::optional<TFont> AskFont(const TFont& start);
std::optional<TColor> AskColor(TColor start);

/// Answers in the operator's place; for tests.
class TBoxAnswerer {
public:
    virtual ~TBoxAnswerer() = default;
    virtual TModalResult Answer(const std::string& text, TMsgDlgType type,
                                TMsgDlgButtons buttons) = 0;
    virtual std::optional<std::string> ChooseFile() = 0;
    /// Sees a box that stays open while the program goes on; the operator closes it.
    virtual void Opened(const std::string& text, TMsgDlgType type) = 0;
};

/// Null gives the boxes back to the operator.
void SetBoxAnswerer(TBoxAnswerer* answerer);
