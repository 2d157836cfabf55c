/*
 * Translates between field names and captions by scanning one constant table from the top, in
 * either direction. Matches are exact, case included, and a miss raises nothing: the argument
 * itself comes back.
 */
#include "framework/grid/Fieldnames.h"

namespace {

struct TFieldName {
    std::string_view Field;
    std::string_view Caption;
};

constexpr TFieldName FieldNameTable[] = {
    {"l_branch_id", "部门编号"},
    {"vc_branch_name", "部门名称"},
    {"vc_contract_id", "合同号"},
    {"vc_contract_name", "合同名称"},
    {"l_project_id", "项目编号"},
    {"vc_project_name", "项目简称"},
    {"l_department_no", "营业部号"},
    {"vc_department_name", "营业部名称"},
    {"l_workgroup_id", "资金帐号"},
    {"vc_workgroup_name", "帐号简称"},
    {"vc_stockholder_id", "股东帐号"},
    {"l_op_code", "操作员号"},
    {"vc_op_name", "操作员名称"},
    {"c_exchange_type", "交易类别"},
    {"vc_stock_code", "证券代码"},
    {"vc_stock_name", "证券名称"},
    {"c_entrust_direction", "委托方向"},
    {"l_busin_flag", "业务标志"},
    {"en_yj", "佣金"},
    {"en_yhs", "印花税"},
    {"en_ghf", "过户费"},
    {"en_jsf", "经手费"},
    {"en_zgf", "证管费"},
    {"en_other", "其它费用"},
    {"en_last_price", "收盘价"},
};

} // namespace

std::string FieldCaption(std::string_view field) {
    for (const TFieldName& name : FieldNameTable)
        if (name.Field == field)
            return std::string(name.Caption);
    return std::string(field);
}

// "佣金" gives "en_yj". The first match wins, so of two rows with the same caption the lower one
// could not be reached from here, though FieldCaption would still find it by its field.
std::string CaptionField(std::string_view caption) {
    for (const TFieldName& name : FieldNameTable)
        if (name.Caption == caption)
            return std::string(name.Field);
    return std::string(caption);
}
