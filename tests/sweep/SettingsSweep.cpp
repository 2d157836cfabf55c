// Windows open and close whatever has become of their stored settings.

#include "platform/system/Environment.h"
#include "tests/support/Files.h"
#include "tests/support/Operator.h"
#include "tests/sweep/Sweep.h"

#include <unistd.h>

#include <filesystem>
#include <regex>

namespace fs = std::filesystem;

namespace {

/// Stops once the window is open; boxes about its settings are its right.
class TOpeningTour : public TRoughTour {
public:
    using TRoughTour::TRoughTour;

private:
    void AfterStep() override {
        if (Window())
            Stop();
    }
};

void ExpectToOpenAndClose(TWorkplace& place, int menuId) {
    TOpeningTour tour(place, menuId);
    tour.Walk();
    ASSERT_TRUE(tour.Window());
    place.Time.Advance(std::chrono::seconds(3));
    Application().CloseForms();
    Settle();
    EXPECT_THAT(Application().MDIChildren(), testing::IsEmpty());
}

/// Every file of the registry and of the host's directory, with its content.
std::map<fs::path, std::string> StoredFiles() {
    std::map<fs::path, std::string> files;
    for (const std::string& root : {SettingsDirectory(), HostDirectory()})
        for (const auto& entry : fs::recursive_directory_iterator(root))
            if (entry.is_regular_file())
                files[entry] = ReadBytes(entry.path());
    return files;
}

std::function<std::string(const std::string&)> NumbersBecome(const char* text) {
    // Whole numbers only: the menu id in the name of an ini section stays, so its values are found.
    return [text](const std::string& stored) {
        return std::regex_replace(stored, std::regex("\\b[0-9]+\\b"), text);
    };
}

} // namespace

TEST_P(Sweep, DamagedSettings) {
    TWorkplace place;
    TRoughTour(place, GetParam()).Walk();
    Application().CloseForms();
    const auto sound = StoredFiles();

    const std::function<std::string(const std::string&)> damages[] = {
        NumbersBecome("2147483647"),
        NumbersBecome("-2147483648"),
        NumbersBecome("x'|)--"),
        [](const std::string& stored) { return stored.substr(0, stored.size() / 2); },
        [](const std::string& stored) { return std::string(stored.size(), '\0'); },
        [](const std::string& stored) {
            return std::regex_replace(stored, std::regex("[aeiou0]"), "\xFF\x01");
        },
    };
    for (const auto& damage : damages) {
        SCOPED_TRACE(&damage - damages);
        for (const auto& [path, content] : sound)
            WriteBytes(path, damage(content));
        ExpectToOpenAndClose(place, GetParam());
    }
}

TEST_P(Sweep, ReadOnlySettings) {
    TWorkplace place;
    const auto permit = [&](fs::perms folders) {
        for (const std::string& root : {SettingsDirectory(), HostDirectory()})
            fs::permissions(root, folders);
    };
    fs::permissions(place.Folder.Path, fs::perms(0755));
    permit(fs::perms(0555));
    // Nothing is read-only to root.
    constexpr uid_t Nobody = 65534;
    const bool stepped = geteuid() == 0 && seteuid(Nobody) == 0;

    ExpectToOpenAndClose(place, GetParam());

    ASSERT_TRUE(!stepped || seteuid(0) == 0);
    permit(fs::perms::owner_all);
}
