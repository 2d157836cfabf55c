#include "tests/support/ThresholdTest.h"

#include "platform/forms/Edits.h"
#include "platform/system/Numbers.h"

void ThresholdTest::Given(std::string_view sets) {
    Server.Execute(Concat("insert into thresholdsets values ", sets));
}

std::string ThresholdTest::Stored(std::string_view condition) {
    return Join(Server.Query(Concat("select ifnull(vc_ratio, en_ratio) from alertset where ",
                                    condition, " order by en_seg_value, l_value")),
                ",");
}

TStringList ThresholdTest::RowsBut(std::string_view condition) {
    return Server.Query(Concat("select * from alertset where (", condition, ") is not true"));
}

std::string ShownLevels(const TComponent& form, std::string_view name, int count) {
    TStringList texts;
    for (int level = 1; level <= count; ++level)
        texts.push_back(Find<TEdit>(form, ReplaceAll(name, "#", IntToStr(level))).Text());
    return Join(texts, ",");
}

void TypeLevels(const TComponent& form, std::string_view name, const TStringList& texts) {
    for (int level = 1; const std::string& text : texts)
        Type(form, ReplaceAll(name, "#", IntToStr(level++)), text);
}
