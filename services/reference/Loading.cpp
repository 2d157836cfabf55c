#include "services/reference/Loading.h"

std::optional<std::string> LookUp(std::string_view column, std::string_view rows,
                                  std::string_view errorPrefix) {
    std::optional<std::string> value;
    ReportFailure(errorPrefix, [&] {
        if (const auto reply = ReadSql(Concat("select ", column, " from ", rows)); !reply.Empty())
            value = reply.Front().Text(column);
    });
    return value;
}

void FillFromReply(TStringList& list, const TReply& reply, std::string_view idColumn,
                   std::string_view nameColumn, char separator) {
    list.clear();
    // Integer ids ("l_...") as the other lists and the requests have them; codes stay as they came.
    // A number that is no int's, such as 2147483648, is refused: read as an int, it would be taken
    // for another id.
    const bool integerIds = idColumn.starts_with("l_");
    TStringList items;
    for (const TRow& row : reply) {
        const std::string_view id = row.Text(idColumn);
        if (integerIds && !TryReplyInt(id) && TryStrToFloat(id))
            ReplyInt(id); // which raises
        items.push_back(MakeLine(
            {integerIds ? ReplyIntText(id) : std::string(id), row.Text(nameColumn)}, separator));
    }
    list = std::move(items);
}
