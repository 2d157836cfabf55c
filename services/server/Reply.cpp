#include "services/server/Reply.h"

TRow TReply::operator[](int row) const {
    if (row < 0 || row >= Count())
        throw Exception("服务器没有返回所需的记录");
    return {{FReader, &Section()}, row};
}

std::optional<int> TReply::IndexOf(std::string_view name) const {
    return Empty() ? std::nullopt : Section().FindColumn(name);
}
