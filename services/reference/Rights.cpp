// The operator scope's checks of rights.

#include "platform/forms/Boxes.h"
#include "services/reference/Loading.h"
#include "services/reference/OperatorScope.h"

namespace {

constexpr int CheckOperatorRight = 7199;

// "set rowcount 0" lifts any row limit left on the session, which would otherwise cut the list of
// rights short. The condition goes into the SQL as it stands, so callers build it from integers
// alone.
std::string MenuRightsQuery(int opCode, std::string_view condition) {
    return Concat("set rowcount 0 select l_menu_id from kvdatrun2..oprights where l_op_code = ",
                  IntToStr(opCode), " and ", condition);
}

} // namespace

TStringList SubMenuRightList;

bool TOperatorScope::CheckRight(int rightId, TOnRefusal onRefusal) const {
    try {
        Request(CheckOperatorRight).Head().Add("l_menu_id", rightId).Send(TRefusalText::InfoAlone);
        return true;
    } catch (const Exception& refusal) {
        if (onRefusal == TOnRefusal::ShowError)
            ShowError(refusal.what());
        return false;
    }
}

std::string TOperatorScope::GetMenuRights(int first, int last) const {
    // A sub-menu's id is that of its menu with one more digit.
    const auto [from, to] =
        last != 0 ? std::pair(first, last) : std::pair(first * 10, first * 10 + 9);
    const auto range = Concat("l_menu_id between ", IntToStr(from), " and ", IntToStr(to));
    std::string ids;
    ReportFailure("读取菜单信息出错：", [&] {
        for (const TRow& row : QuerySql(MenuRightsQuery(OpCode, range)))
            ids += Concat(TrimView(ReplyIntText(row.Text("l_menu_id"))), ',');
    });
    return ids;
}

// Returns the shared list itself, which the next call clears and refills; a caller who needs the
// result for longer must copy it.
const TStringList& GetSubMenuRights(const std::vector<int>& menuIds) {
    SubMenuRightList.clear();
    TStringList ids;
    for (int id : menuIds)
        ids.push_back(IntToStr(id));
    // Without ids the condition would read "in ()", which is not valid SQL.
    if (ids.empty())
        return SubMenuRightList;
    try {
        const auto wanted = Concat("l_menu_id in (", Join(ids, ","), ")");
        for (const TRow& row : CallSql6900(MenuRightsQuery(HostContext->OpCode, wanted)))
            SubMenuRightList.push_back(ReplyIntText(row.Text("l_menu_id")));
    } catch (const Exception& failure) {
        ShowWarning(Concat("查询子菜单失败", failure.what()));
    }
    return SubMenuRightList;
}
