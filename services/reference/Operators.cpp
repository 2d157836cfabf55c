// The operator scope's list of colleagues.

#include "services/reference/Loading.h"
#include "services/reference/OperatorScope.h"

namespace {

// The id and the name that Fill takes from a colleague's record for a list item.
constexpr TItemFields Items{&TROperator::l_op_code, &TROperator::vc_op_name};
// Compared with c_op_status when a list is filled. The query does not filter on it, so Operators
// itself still holds the colleagues with this status.
constexpr std::string_view Cancelled = "3";

// Builds the query for the wider set that Operators caches. With OpBranchId 0 no branch condition
// is added; otherwise it takes the operator's own branch and those that opbranchs grants him. The
// join drops operators whose l_branch_id has no row in branch.
std::string OperatorsQuery() {
    std::string query =
        "select b.l_branch_id, b.vc_branch_name, a.l_op_code, a.vc_op_name, a.c_op_status,"
        " a.vc_op_role, a.c_menu_kind, a.c_instruction_mode, a.l_op_registerdate,"
        " a.l_op_canceldate, a.vc_op_personalid, a.vc_op_address, a.vc_op_telno, a.vc_op_zip,"
        " a.vc_op_email, a.vc_summary from kvdatrun2..operators a, kvdatrun2..branch b"
        " where a.l_branch_id = b.l_branch_id";
    if (HostContext->OpBranchId != 0)
        query += Concat(" and (a.l_branch_id = ", IntToStr(HostContext->OpBranchId),
                        " or a.l_branch_id in (select l_branch_id from kvdatrun2..opbranchs"
                        " where l_op_code = ",
                        IntToStr(HostContext->OpCode), "))");
    return query + " order by a.l_op_code";
}

TROperator OperatorOf(const TRow& row) {
    return {
        .l_op_code = row.Int("l_op_code"),
        .vc_op_name = row.Text("vc_op_name"),
        .c_op_status = row.Text("c_op_status"),
        .vc_op_role = row.Text("vc_op_role"),
        .c_menu_kind = row.Char("c_menu_kind"),
        .c_instruction_mode = row.Char("c_instruction_mode"),
        .l_op_registerdate = row.Int("l_op_registerdate"),
        .l_op_canceldate = row.Int("l_op_canceldate"),
        .vc_op_personalid = row.Text("vc_op_personalid"),
        .vc_op_address = row.Text("vc_op_address"),
        .vc_op_telno = row.Text("vc_op_telno"),
        .vc_op_zip = row.Text("vc_op_zip"),
        .vc_op_email = row.Text("vc_op_email"),
        .vc_summary = row.Text("vc_summary"),
        .l_branch_id = row.Int("l_branch_id"),
        .vc_branch_name = row.Text("vc_branch_name"),
    };
}

} // namespace

void TOperatorScope::LoadOperators() {
    if (Loaded)
        return;
    // An earlier attempt may have failed halfway through the rows, so its records are dropped
    // before reading anew; otherwise they would appear twice.
    ClearOperators();
    ReportFailure("取所有员工信息出错：", [&] {
        for (const TRow& row : ReadSql(OperatorsQuery()))
            Operators.Add(OperatorOf(row));
        // Set only after the last row, so that a failure leaves it false and the next call tries
        // again.
        Loaded = true;
    });
}

// Needed whenever OpBranchId or OpCode changes: the cached records were chosen by those values,
// and LoadOperators returns at once while Loaded is true.
void TOperatorScope::ClearOperators() {
    Operators.Clear();
    Loaded = false;
}

void TOperatorScope::FillOperators(TStringList& list, const char* statuses, char separator) {
    LoadOperators();
    const int ownBranch = HostContext->OpBranchId;
    Items.Fill(list, Operators, separator, [&](auto& colleague) {
        // Narrower than the query: with OpBranchId 5 and a grant for branch 7, Operators holds
        // both branches but the list shows only branch 5. A cancelled colleague stays out even if
        // `statuses` names his status; a null `statuses` admits every other one.
        return (ownBranch == 0 || colleague.l_branch_id == ownBranch) &&
               colleague.c_op_status.Text() != Cancelled &&
               (!statuses || IsCodeIn(statuses, colleague.c_op_status));
    });
}
