// The stand-in host: rw_host [-N<client number>] [MENU_ID...]

#include "platform/forms/Application.h"
#include "platform/system/Environment.h"
#include "platform/system/Numbers.h"
#include "standin/backoffice/BackOffice.h"
#include "standin/backoffice/Logins.h"
#include "standin/host/GuardModule.h"
#include "standin/host/HostSession.h"
#include "standin/host/UHostMain.h"

#include <cstdlib>
#include <filesystem>

namespace {

/// The host's ini files and the book lie beside the operator's settings, not in the build tree.
void InstallHome() {
    // Must be set before SettingsDirectory is read below. The path is made absolute so that it
    // does not depend on the working directory later.
    if (const char* home = std::getenv("RW_GUARD_HOME"))
        SetSettingsDirectory(std::filesystem::absolute(home).string());
    const auto directory = std::filesystem::path(SettingsDirectory()) / "host";
    std::filesystem::create_directories(directory);
    SetHostDirectory(directory.string());
    // Needs the host directory to be set and to exist already.
    CreateHostIniFiles();
}

void RunHost() {
    InstallHome();
    // The order of these locals matters, as they are destroyed in reverse: the module closes its
    // windows first, while the session's record and the server still exist.
    TBackOffice server(HostDirectory() + "book.sqlite");
    const TOperatorLogin login = ConfiguredLogin();
    THostSession session(server, login.OpCode, login.Password);
    const TGuardModule module;

    auto& mainForm = Application().CreateForm<TfrmHostMain>(module, session.Context);
    // Arguments that are no number, such as -N with its client number, are skipped. The commands
    // are posted rather than called here, before Run is entered.
    for (const std::string& argument : CommandLine())
        if (const auto menuId = TryStrToInt(argument))
            mainForm.Post([&mainForm, menuId] { mainForm.OpenCommand(*menuId); });
    Application().Run();
}

} // namespace

int main(int argc, char** argv) {
    // Stands outside the try block, so it still exists when the handler shows its message.
    const TApplication application(argc, argv);
    try {
        RunHost();
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        ShowError(failure.what());
        return EXIT_FAILURE;
    }
}
