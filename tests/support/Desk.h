#pragma once

#include "platform/forms/Application.h"
#include "platform/system/Sound.h"
#include "tests/support/TestClock.h"

#include <deque>

struct TBox {
    std::string Text;
    TMsgDlgType Type;
    TMsgDlgButtons Buttons;
};

/// A folder that goes with all its content.
class TTemporaryFolder {
public:
    TTemporaryFolder();
    TTemporaryFolder(const TTemporaryFolder&) = delete;
    ~TTemporaryFolder();

    /// With a separator at its end.
    const std::string Path;
};

/// An operator's desk without a screen: the application offscreen, empty host and settings
/// folders, a hand-wound clock, boxes that are recorded and modal ones answered at once, and sounds
/// that are only noted.
class TDesk : private TBoxAnswerer, private TSoundOutput {
public:
    TDesk();
    ~TDesk() override;

    /// The texts of the boxes since the last call.
    TStringList TakeBoxes();
    /// A path in a scratch folder.
    std::string ScratchFile(std::string_view name) const;

    /// A Monday.
    static constexpr int StartDate = 20240617;

    TTemporaryFolder Folder;
    TTestClock Time{StartDate};
    std::vector<TBox> Boxes;
    /// The answers to the next questions; Yes or OK when it is empty.
    std::deque<TModalResult> Answers;
    /// Runs while a modal box is open.
    std::function<void()> WhileBoxIsOpen;
    /// What the next file dialogs choose; nothing cancels them.
    std::optional<std::string> FileToChoose;
    /// What was played: a file's path, "msgsound" for the built-in sound, or "beep".
    TStringList Sounds;
    bool HasSoundDevice = true;

private:
    TModalResult Answer(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons) override;
    std::optional<std::string> ChooseFile() override { return FileToChoose; }
    /// Such a box stays on the screen, where the test finds it among OpenBoxes.
    void Opened(const std::string& text, TMsgDlgType type) override {
        Boxes.push_back({text, type, mbOK});
    }

    bool HasDevice() override { return HasSoundDevice; }
    void PlayFile(std::string_view path) override { Sounds.emplace_back(path); }
    void PlayBuiltIn() override { Sounds.emplace_back("msgsound"); }
    void Beep() override { Sounds.emplace_back("beep"); }

    std::optional<TApplication> FApplication;
};
