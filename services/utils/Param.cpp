#include "services/utils/Param.h"

#include "services/utils/Strings.h"

void TParam::SetValue(std::string_view name, std::string_view value) {
    const auto index = IndexOf(name);
    if (Contains(value, "="))
        throw Exception("Param类,值不能包含\"=\"");
    std::string line = Concat(name, '=', value);
    (index ? Items[*index] : Items.emplace_back()) = std::move(line);
}

std::string TParam::GetValue(std::string_view name) const {
    if (const auto index = IndexOf(name))
        return StrAfter(Items[*index], '=');
    throw Exception(Concat("Param类,参数不存在", name));
}

std::string TParam::GetValueDef(std::string_view name, std::string_view fallback) const {
    return IndexOf(name) ? GetValue(name) : std::string(fallback);
}

std::optional<std::size_t> TParam::IndexOf(std::string_view name) const {
    if (TrimView(name).empty())
        throw Exception("Param类,参数不能为空");
    if (Contains(name, "="))
        throw Exception("Param类,参数不能包含\"=\"");
    for (std::size_t index = 0; index < Items.size(); ++index)
        if (SameText(StrBefore(Items[index], '='), name))
            return index;
    return std::nullopt;
}
