#pragma once

#include "platform/system/Text.h"

struct TFont;

/// The names of the alert levels 1 to 5.
struct TStatusName {
    std::string GuanZhu;
    std::string SeriousGuanZhu;
    std::string JinJie;
    std::string SeriousJinJie;
    std::string KeHu;

    /// "正常" for 0, "未知" beyond the five levels, and the standard name for a level without one.
    std::string Caption(int level) const;
    /// The captions of the levels 1 to 5.
    TStringList Captions() const;
    /// Gives the font the colour of the first level with this name; any other leaves it as it is.
    void SetStatusFont(std::string_view name, TFont& font) const;
};

TStatusName StandardLevelNames();
/// The company's own names, as the server's dictionary has them now.
TStatusName ReadLevelNames();

/// The company's names as last read: by the monitors that show them, and after every save of the
/// threshold editor.
extern TStatusName DictLevelNames;

/// "41," or "43," while the threshold window is to head its columns with the company's names.
extern std::string CurrentAlertKinds;

/// Asks the server. Empty when there is no such entry, and after a failure, which is shown.
std::string DictionaryCaption(int dictionaryNo, std::string_view value);
