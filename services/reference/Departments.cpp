#include "services/reference/Departments.h"

#include "services/reference/Loading.h"

namespace {

constexpr int NoDepartment = -1;

TRDepartment DepartmentOf(const TRow& row) {
    const auto text = [&](std::string_view column) { return TrimView(row.Text(column)); };
    return {
        .l_department_no = row.Int("l_department_no"),
        .vc_department_no = text("vc_department_no"),
        .vc_department_name = text("vc_department_name"),
        .vc_department_caption = text("vc_department_caption"),
        .c_department_kind = text("c_department_kind"),
        .vc_server_name = text("vc_server_name"),
        .l_trans_department_no =
            text(row.Has("l_trans_department_no") ? "l_trans_department_no" : "vc_department_no"),
        .vc_ip = text("vc_ip"),
        .vc_address = text("vc_address"),
        .vc_property = text("vc_property"),
    };
}

} // namespace

bool TDepartmentDict::LoadDepartment(int departmentNo) {
    bool found = false;
    ReportFailure("", [&] { found = ReadDepartment(departmentNo); });
    return found;
}

bool TDepartmentDict::ReadDepartment(int departmentNo) {
    const auto reply = ReadSql("select * from kvdatrun2..departmentinfo where l_department_no = " +
                               IntToStr(departmentNo));
    if (!reply.Empty())
        Records.Add(DepartmentOf(reply.Front()));
    return !reply.Empty();
}

const TRDepartment* TDepartmentDict::Find(int departmentNo) const {
    return Records.First([&](auto& record) { return record.l_department_no == departmentNo; });
}

const TRDepartment* TDepartmentDict::FindOrLoad(int departmentNo) {
    if (departmentNo == NoDepartment)
        return nullptr;
    if (!Find(departmentNo))
        LoadDepartment(departmentNo);
    return Find(departmentNo);
}

const TRDepartment& TDepartmentDict::GetDepartment(int departmentNo) {
    if (const auto* found = FindOrLoad(departmentNo))
        return *found;
    throw Exception(Concat("营业部号[", IntToStr(departmentNo), "]不存在"));
}

std::string TDepartmentDict::GetDepartmentNo(int departmentNo) {
    const auto* found = FindOrLoad(departmentNo);
    return found ? found->vc_department_no.Text() : "";
}

std::string TDepartmentDict::GetIp(int departmentNo) {
    const auto* found = FindOrLoad(departmentNo);
    return found ? found->vc_ip.Text() : "";
}

void TDepartmentDict::FillDepartments(TStringList& list, TDepartmentKind kind,
                                      char separator) const {
    std::string query = "select l_department_no, vc_department_no, vc_department_name"
                        " from kvdatrun2..departmentinfo";
    if (kind == TDepartmentKind::KindZero)
        query += " where c_department_kind = '0'";
    if (kind == TDepartmentKind::OtherKinds)
        query += " where c_department_kind <> '0'";
    query += " order by l_department_no";
    list.clear();
    ReportFailure("", [&] {
        FillFromReply(list, ReadSql(query), "l_department_no", "vc_department_name", separator);
    });
}
