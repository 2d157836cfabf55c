#pragma once

#include "services/HostContext.h"
#include "services/reference/HostTypes.h"

struct TRDepartment {
    std::int32_t l_department_no = 0;
    THostText vc_department_no;
    THostText vc_department_name;
    THostText vc_department_caption;
    TShortString<1> c_department_kind;
    THostText vc_server_name;
    THostText l_trans_department_no;
    THostText vc_ip;
    THostText vc_address;
    THostText vc_property;
};

enum class TDepartmentKind { All, KindZero, OtherKinds };

/// The brokers' sales departments, each loaded when it is first asked for.
class TDepartmentDict {
public:
    /// Whether the server has the department.
    bool LoadDepartment(int departmentNo);
    /// The same, raising a failure in place of showing it.
    bool ReadDepartment(int departmentNo);
    /// Among those loaded so far; else null.
    const TRDepartment* Find(int departmentNo) const;
    /// Raises when there is no such department.
    const TRDepartment& GetDepartment(int departmentNo);

    /// Empty when there is no such department.
    std::string GetDepartmentNo(int departmentNo);
    std::string GetIp(int departmentNo);

    /// Straight from the server.
    void FillDepartments(TStringList& list, TDepartmentKind kind = TDepartmentKind::All,
                         char separator = '|') const;

    void* HostOnly = nullptr;
    THostList<TRDepartment> Records;

private:
    const TRDepartment* FindOrLoad(int departmentNo);
};

inline TDepartmentDict& Departments() {
    return *HostContext->Departments;
}
