#include "services/reference/Contracts.h"

#include "services/reference/Loading.h"

void LoadContracts(TStringList& list) {
    constexpr auto Query = "select vc_contract_id, vc_contract_name from kvdatrun2..contract"
                           " where c_contract_status in ('1', '2')";
    ReportFailure("", [&] {
        FillFromReply(list, ReadSql(Query), "vc_contract_id", "vc_contract_name", '|');
    });
}
