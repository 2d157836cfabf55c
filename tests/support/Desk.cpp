#include "tests/support/Desk.h"

#include "platform/system/Environment.h"

#include <QTemporaryDir>
#include <QtGlobal>

#include <filesystem>

namespace {

std::string MakeTemporaryFolder() {
    QTemporaryDir folder;
    folder.setAutoRemove(false);
    return folder.path().toStdString() + "/";
}

/// The offscreen platform complains of every window operation that it lacks.
void DropOffscreenNoise(QtMsgType, const QMessageLogContext&, const QString& message) {
    if (!message.startsWith("This plugin does not support") && !message.contains("XDG_RUNTIME_DIR"))
        std::fprintf(stderr, "%s\n", qUtf8Printable(message));
}

} // namespace

TTemporaryFolder::TTemporaryFolder() : Path(MakeTemporaryFolder()) {}

TTemporaryFolder::~TTemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(Path, ignored);
}

TDesk::TDesk() {
    for (const char* name : {"host", "settings", "scratch", "runtime"})
        std::filesystem::create_directory(Folder.Path + name);
    // Qt and the audio layer keep their sockets and locks in the runtime folder, and without one
    // make a folder of their own in the temporary folder and a link to it in the user's settings.
    // One in the desk's folder keeps the user's untouched and goes with the desk.
    std::filesystem::permissions(Folder.Path + "runtime", std::filesystem::perms::owner_all);
    qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(Folder.Path + "runtime"));
    SetHostDirectory(Folder.Path + "host/");
    SetSettingsDirectory(Folder.Path + "settings/");
    SetBoxAnswerer(this);
    SetSoundOutput(this);

    const std::string screen = Folder.Path + "screen.json";
    if (std::FILE* file = std::fopen(screen.c_str(), "w")) {
        std::fputs(R"({"screens": [{"name": "desk", "width": 1366, "height": 768,
                       "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})",
                   file);
        std::fclose(file);
    }
    qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString("offscreen:configfile=" + screen));
    // No printer is within reach, so printing asks for a file.
    qputenv("CUPS_SERVER", QByteArray::fromStdString(Folder.Path + "no-printers"));
    qInstallMessageHandler(DropOffscreenNoise);
    static char program[] = "rw_desk";
    static char* arguments[] = {program, nullptr};
    static int count = 1;
    FApplication.emplace(count, arguments);
}

TDesk::~TDesk() {
    WhileBoxIsOpen = nullptr;
    FApplication.reset();
    SetBoxAnswerer(nullptr);
    SetSoundOutput(nullptr);
}

TStringList TDesk::TakeBoxes() {
    TStringList texts;
    for (const TBox& box : std::exchange(Boxes, {}))
        texts.push_back(box.Text);
    return texts;
}

std::string TDesk::ScratchFile(std::string_view name) const {
    return Concat(Folder.Path, "scratch/", name);
}

TModalResult TDesk::Answer(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons) {
    Boxes.push_back({text, type, buttons});
    if (const auto meanwhile = WhileBoxIsOpen)
        meanwhile();
    if ((buttons == mbYesNo || buttons == mbOKCancel) && !Answers.empty()) {
        const TModalResult answer = Answers.front();
        Answers.pop_front();
        return answer;
    }
    return buttons == mbYes || buttons == mbYesNo ? mrYes : mrOk;
}
