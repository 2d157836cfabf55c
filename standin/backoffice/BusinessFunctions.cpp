#include "standin/backoffice/BusinessFunctions.h"

#include "platform/system/Numbers.h"
#include "standin/backoffice/BookLevels.h"
#include "standin/backoffice/SqlFiles.h"

#include <algorithm>

namespace {

struct TServedFunction {
    std::string_view Script;
    const TBookLevel* Level = nullptr;
};

/// A file serves the numbers of its lines "-- serves NUMBER [as LEVEL]", and the number that its
/// name starts with.
std::map<int, TServedFunction> FunctionsOf(const TSqlFile& file) {
    std::map<int, TServedFunction> functions;
    functions[StrToInt(Split(file.Name, '-').front())] = {file.Text};
    for (const std::string& line : Split(file.Text, '\n')) {
        if (!line.starts_with("-- serves "))
            continue;
        const TStringList words = Split(line, ' ');
        functions[StrToInt(words[2])] = {file.Text,
                                         words.size() > 4 ? &BookLevelNamed(words[4]) : nullptr};
    }
    return functions;
}

std::map<int, TServedFunction> AllFunctions() {
    std::map<int, TServedFunction> all;
    for (const TSqlFile& file : FunctionFiles())
        for (const auto& function : FunctionsOf(file))
            if (!all.insert(function).second)
                throw Exception(Concat(file.Name, " serves ", IntToStr(function.first), " again"));
    return all;
}

} // namespace

TSqlResult RunBusinessFunction(TSqlDatabase& book, int funcNo, TSqlParameters fields) {
    static const std::map<int, TServedFunction> functions = AllFunctions();
    const auto found = functions.find(funcNo);
    if (found == functions.end())
        throw EServerError(EServerError::UnknownFunction,
                           Concat("功能号", IntToStr(funcNo), "不存在"));
    const auto& [script, level] = found->second;
    fields["function"] = funcNo;
    if (!level)
        return book.Run(script, fields);

    const std::string idColumn(level->IdColumn);
    const auto list = fields.find(level->ListField);
    fields["ids"] = list != fields.end() ? list->second : fields[idColumn];
    fields["level"] = std::string(level->Name);
    TSqlResult result = book.Run(script, fields);
    std::ranges::replace(result.Columns, "l_object_id", idColumn);
    std::ranges::replace(result.Columns, "vc_object_name", std::string(level->NameColumn));
    return result;
}
