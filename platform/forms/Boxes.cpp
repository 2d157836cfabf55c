/*
 * Shows message boxes and the file, font and colour dialogs, and turns what the operator does into
 * plain results. The Show functions and Confirm all go through MessageDlg, which Dress supplies
 * with icon, title and buttons. An answerer, when set, replies to message boxes and file choices
 * before any dialog is built. TErrorBox differs: it keeps one non-modal box, reuses it for each
 * text, and only notifies the answerer.
 */
#include "platform/forms/Boxes.h"

#include "platform/forms/Application.h"
#include "platform/forms/private/Qt.h"
#include "platform/system/Lines.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {

// Not owned here: whoever sets it must keep it alive until SetBoxAnswerer replaces it or sets
// null.
TBoxAnswerer* Answerer = nullptr;

struct TBoxLook {
    QMessageBox::Icon Icon;
    /// Null for the caption of the main window.
    const char* Title;
};

// Indexed by TMsgDlgType, so the entries must stay in the order of that enum: custom, information,
// warning, error, confirmation.
constexpr TBoxLook Looks[] = {
    {QMessageBox::NoIcon, nullptr},  {QMessageBox::Information, "提示"},
    {QMessageBox::Warning, nullptr}, {QMessageBox::Critical, "错误"},
    {QMessageBox::Question, "确认"},
};

std::optional<std::string> AskFile(QFileDialog::AcceptMode mode, std::string_view filter,
                                   std::string_view start) {
    const THandlerScope scope;
    if (Answerer)
        return Answerer->ChooseFile();

    QStringList filters;
    const TStringList parts = GetCols(filter);
    // Takes the parts in pairs and drops an odd one at the end. The caption 声音文件(*.wav) with the
    // pattern *.wav becomes "声音文件 (*.wav)"; semicolons between patterns become the spaces that Qt
    // expects.
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        const QString caption = ToQt(parts[i]).section('(', 0, 0).trimmed();
        filters << caption + " (" + ToQt(parts[i + 1]).replace(';', ' ') + ")";
    }
    QFileDialog dialog(DialogParent(), {}, ToQt(start));
    dialog.setNameFilters(filters);
    dialog.setAcceptMode(mode);
    if (mode == QFileDialog::AcceptOpen) {
        dialog.setFileMode(QFileDialog::ExistingFile);
    } else {
        // Takes what follows the last dot, less the closing bracket: "声音文件 (*.wav)" gives "wav".
        // With several patterns the last one decides.
        const auto takeSuffix = [&](const QString& chosen) {
            dialog.setDefaultSuffix(chosen.section('.', -1).chopped(1));
        };
        QObject::connect(&dialog, &QFileDialog::filterSelected, takeSuffix);
        // The signal comes only when the operator picks a filter, so the first one is applied
        // here. Without filters, ")" is chopped to an empty suffix.
        takeSuffix(filters.value(0, ")"));
    }
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.selectedFiles().value(0).toStdString();
}

/// Gives the box its look and its buttons; the first button is the one that accepts.
QPushButton* Dress(QMessageBox& box, std::string_view text, TMsgDlgType type,
                   TMsgDlgButtons buttons) {
    const TBoxLook& look = Looks[type];
    box.setIcon(look.Icon);
    box.setWindowTitle(ToQt(look.Title ? look.Title : Application().Title()));
    box.setTextFormat(Qt::PlainText);
    box.setText(ToQtLines(text));

    const bool yes = buttons == mbYes || buttons == mbYesNo;
    QPushButton* accept = box.addButton(yes ? "是(&Y)" : "确定", QMessageBox::AcceptRole);
    // With a single button, Escape and closing the box count as pressing it, so MessageDlg gives
    // mrOk or mrYes even then.
    QPushButton* escape = accept;
    if (buttons == mbYesNo || buttons == mbOKCancel)
        escape = box.addButton(yes ? "否(&N)" : "取消", QMessageBox::RejectRole);
    box.setDefaultButton(accept);
    box.setEscapeButton(escape);
    return accept;
}

} // namespace

void SetBoxAnswerer(TBoxAnswerer* answerer) {
    Answerer = answerer;
}

TModalResult MessageDlg(std::string_view text, TMsgDlgType type, TMsgDlgButtons buttons) {
    const THandlerScope scope;
    if (Answerer)
        return Answerer->Answer(std::string(text), type, buttons);

    QMessageBox box(DialogParent());
    const QPushButton* accept = Dress(box, text, type, buttons);
    box.exec();
    const bool yes = buttons == mbYes || buttons == mbYesNo;
    // Any other way out is a refusal: mbYesNo gives mrYes or mrNo, mbOKCancel gives mrOk or
    // mrCancel.
    if (box.clickedButton() == accept)
        return yes ? mrYes : mrOk;
    return yes ? mrNo : mrCancel;
}

TErrorBox::TErrorBox(TControl* window, std::string name)
    : TComponent(window, std::move(name)), FWindow(*window) {}

TErrorBox::~TErrorBox() {
    // FBox is nulled before the deletion, so the destroyed handler finds another value and leaves
    // it alone.
    delete std::exchange(FBox, nullptr);
}

void TErrorBox::Show(std::string_view text) {
    if (Answerer)
        Answerer->Opened(std::string(text), mtError);
    if (FBox) {
        FBox->setText(ToQtLines(text));
    } else {
        // Over the main window, like the modal boxes, though it blocks nothing there.
        auto* box = new QMessageBox(FWindow.Widget()->window());
        Dress(*box, text, mtError, mbOK);
        box->setWindowModality(Qt::NonModal);
        // The window is the box's Qt parent and may delete it first. Clearing the pointer then
        // keeps the destructor from deleting it twice and Show from using a dead box.
        QObject::connect(box, &QObject::destroyed, [this, box] {
            if (FBox == box)
                FBox = nullptr;
        });
        FBox = box;
    }
    FBox->show();
    // A box that is already open may lie behind other windows, and show() alone would not bring it
    // forward.
    FBox->raise();
}

void TErrorBox::Close() {
    if (FBox)
        FBox->hide();
}

void ShowMessage(std::string_view text) {
    MessageDlg(text, mtCustom);
}

void ShowInformation(std::string_view text, TMsgDlgButtons buttons) {
    MessageDlg(text, mtInformation, buttons);
}

void ShowWarning(std::string_view text) {
    MessageDlg(text, mtWarning);
}

void ShowError(std::string_view text) {
    MessageDlg(text, mtError);
}

bool Confirm(std::string_view question, TMsgDlgButtons buttons) {
    const TModalResult answer = MessageDlg(question, mtConfirmation, buttons);
    return answer == mrYes || answer == mrOk;
}

bool ReportFailure(std::string_view prefix, const std::function<void()>& step) {
    const THandlerScope scope;
    std::string message;
    try {
        step();
        return true;
    } catch (const std::exception& failure) {
        message = failure.what();
    } catch (...) {
        message = "未知错误";
    }
    // Shown after the catch blocks, so the exception is already released while the box waits for
    // the operator.
    ShowError(Concat(prefix, message));
    return false;
}

std::optional<std::string> AskOpenFile(std::string_view filter, std::string_view start) {
    return AskFile(QFileDialog::AcceptOpen, filter, start);
}

std::optional<std::string> AskSaveFile(std::string_view filter, std::string_view start) {
    return AskFile(QFileDialog::AcceptSave, filter, start);
}

std::optional<TFont> AskFont(const TFont& start) {
    const THandlerScope scope;
    QFont shown = ToQFont(start);
    // The result is read back with pointSize(), which gives -1 for a font sized in pixels, so the
    // dialog is given points.
    shown.setPointSize(start.Size);
    bool accepted = false;
    const QFont font = QFontDialog::getFont(&accepted, shown, DialogParent());
    if (!accepted)
        return std::nullopt;
    // The dialog does not choose a colour, so the starting one is carried over.
    return TFont{font.family().toStdString(), font.pointSize(), start.Color, font.bold(),
                 font.italic()};
}

std::optional<TColor> AskColor(TColor start) {
    const THandlerScope scope;
    const QColor color = QColorDialog::getColor(ToQColor(start), DialogParent());
    return color.isValid() ? std::optional(FromQColor(color)) : std::nullopt;
}
