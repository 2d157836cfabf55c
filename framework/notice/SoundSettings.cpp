/*
 * Keeps one ini section whose keys are menu ids, so menu 12 is the key "12". The path is built
 * anew and the file opened at each call, so a read sees what an earlier write has stored.
 */
#include "framework/notice/SoundSettings.h"

#include "platform/forms/Boxes.h"
#include "platform/system/Environment.h"
#include "platform/system/IniFile.h"
#include "platform/system/Numbers.h"

namespace {

constexpr std::string_view Section = "WaveFileName";

std::string PathOf(const TSoundSettings& settings) {
    return Concat(HostDirectory(), settings.FileName);
}

} // namespace

// Has a visible effect besides its result: a missing file brings up a message, so callers ask only
// when they need the file.
bool TSoundSettings::CheckExists() const {
    if (FileExists(PathOf(*this)))
        return true;
    ShowInformation(Concat("没有找到配置文件 ", FileName));
    return false;
}

std::string TSoundSettings::Read(int menuId, std::string_view fallback) const {
    return TIniFile(PathOf(*this)).ReadString(Section, IntToStr(menuId), fallback);
}

void TSoundSettings::Write(int menuId, std::string_view soundFile) const {
    TIniFile(PathOf(*this)).WriteString(Section, IntToStr(menuId), soundFile);
}
