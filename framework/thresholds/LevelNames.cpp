/*
 * Supplies the names of the five alert levels, either the standard ones or the company's from the
 * server's dictionary. A name that is missing or could not be read stays empty in the structure,
 * and Caption puts the standard one in its place. Windows share the last names read through
 * DictLevelNames.
 */
#include "framework/thresholds/LevelNames.h"

#include "framework/monitor/AlertLevels.h"
#include "platform/forms/Boxes.h"
#include "platform/system/Numbers.h"
#include "services/reference/Dictionaries.h"
#include "services/server/Sql.h"

// Empty until somebody fills it; Caption then gives the standard names.
TStatusName DictLevelNames;
std::string CurrentAlertKinds;

namespace {

/// The fields of the levels 1 to 5.
constexpr std::string TStatusName::*NameFields[] = {
    &TStatusName::GuanZhu, &TStatusName::SeriousGuanZhu, &TStatusName::JinJie,
    &TStatusName::SeriousJinJie, &TStatusName::KeHu};

} // namespace

std::string TStatusName::Caption(int level) const {
    // The fields are indexed from 0 and levels from 1, so level 5 reads NameFields[4], while 6 and
    // -1 give "未知".
    if (level < 1 || level > std::ssize(NameFields))
        return level == 0 ? "正常" : "未知";
    // Without names, the gravest level would show as a blank in the colour of the mildest.
    const std::string& name = this->*NameFields[level - 1];
    return name.empty() ? std::string(NameOf(AlertLevel{level})) : name;
}

TStringList TStatusName::Captions() const {
    TStringList captions;
    for (int level = 1; level <= std::ssize(NameFields); ++level)
        captions.push_back(Caption(level));
    return captions;
}

void TStatusName::SetStatusFont(std::string_view name, TFont& font) const {
    // Compares with Caption, so a standard name standing in for an empty one matches as well. The
    // colour goes by the level's standard name, whatever the company calls it; when two levels
    // share a name, the lower one decides.
    for (int level = 1; level <= std::ssize(NameFields); ++level)
        if (name == Caption(level))
            return SetAlertLevelFont(NameOf(AlertLevel{level}), font);
}

TStatusName StandardLevelNames() {
    return {"关注", "严重关注", "警戒", "严重警戒", "客户通知"};
}

TStatusName ReadLevelNames() {
    // Sends one query per level, so one that fails leaves only its own name empty.
    const auto name = [](const char* level) { return DictionaryCaption(Dict::LevelNames, level); };
    return {name("1"), name("2"), name("3"), name("4"), name("5")};
}

std::string DictionaryCaption(int dictionaryNo, std::string_view value) {
    std::string caption;
    // ReportFailure keeps an error of the query from reaching the caller, and the caption then
    // stays empty. If several rows match, the last one counts.
    ReportFailure({}, [&] {
        const std::string sql = Concat(
            " select vc_caption from kvdatrun2..dictionary  where c_value = ", StrToSQLStr(value),
            "   and l_key = ", IntToStr(dictionaryNo));
        for (const TRow& row : QuerySql(sql))
            caption = row.Text("vc_caption");
    });
    return caption;
}
