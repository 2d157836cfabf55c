#include "services/HostContext.h"

#include "platform/kvgear/Comm32c.h"
#include "platform/system/Environment.h"
#include "platform/system/Gbk.h"
#include "services/HostLayout.h"

#include <algorithm>

ASSERT_HOST_OFFSET(TRHostContext, MenuId, 0);
ASSERT_HOST_OFFSET(TRHostContext, DestNo, 2);
ASSERT_HOST_OFFSET(TRHostContext, OpCode, 4);
ASSERT_HOST_OFFSET(TRHostContext, OpName, 6);
ASSERT_HOST_OFFSET(TRHostContext, OpPassword, 19);
ASSERT_HOST_OFFSET(TRHostContext, FuncDestNo, 30);
ASSERT_HOST_OFFSET(TRHostContext, CommClient, 34);
ASSERT_HOST_OFFSET(TRHostContext, StationNo, 91);
ASSERT_HOST_OFFSET(TRHostContext, OpBranchId, 106);
ASSERT_HOST_OFFSET(TRHostContext, Version, 110);
ASSERT_HOST_OFFSET(TRHostContext, AuxList, 114);
ASSERT_HOST_OFFSET(TRHostContext, OpScope, 1130);
ASSERT_HOST_OFFSET(TRHostContext, Dictionary, 1134);
ASSERT_HOST_OFFSET(TRHostContext, BusinFlags, 1138);
ASSERT_HOST_OFFSET(TRHostContext, Exchanges, 1142);
ASSERT_HOST_OFFSET(TRHostContext, StockCodes, 1150);
ASSERT_HOST_OFFSET(TRHostContext, StockTypes, 1154);
ASSERT_HOST_OFFSET(TRHostContext, EntrustDirections, 1158);
ASSERT_HOST_OFFSET(TRHostContext, Departments, 1162);
ASSERT_HOST_OFFSET(TRHostContext, SystemInfo, 1166);
ASSERT_HOST_OFFSET(TRHostContext, Branches, 1170);
ASSERT_HOST_OFFSET(TRHostContext, Switches, 1178);

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof" // the client has virtual functions
ASSERT_HOST_OFFSET(TCommClient, ReplyFuncNo, 64);
ASSERT_HOST_OFFSET(TCommClient, ErrorCode, 68);
ASSERT_HOST_OFFSET(TCommClient, Data, 72);
ASSERT_HOST_OFFSET(TCommClient, DataLength, 76);
#pragma GCC diagnostic pop

namespace {

/// A text that fills its field has no zero behind it.
template <std::size_t Width>
std::string FieldText(const char (&field)[Width]) {
    return FromGbk({field, std::find(field, field + Width, '\0')});
}

} // namespace

TRHostContext* HostContext = nullptr;
std::string RegistryRoot = RegistryRootOf(GetClientNoParam());

std::string OperatorName() {
    return FieldText(HostContext->OpName);
}

std::string OperatorPassword() {
    return FieldText(HostContext->OpPassword);
}

std::string GetClientNoParam() {
    return GetClientNoParam(CommandLine());
}

std::string GetClientNoParam(const TStringList& arguments) {
    constexpr std::string_view Switch = "-N";
    constexpr std::size_t MaxLength = 10;
    for (std::string_view argument : arguments)
        if (argument.size() > Switch.size() && SameText(argument.substr(0, Switch.size()), Switch))
            return CutToGbkWidth(argument.substr(Switch.size()), MaxLength);
    return {};
}

std::string RegistryRootOf(std::string_view clientNo) {
    return clientNo.empty() ? Concat(BaseRegistryRoot)
                            : Concat(BaseRegistryRoot, "客户端", clientNo, "\\");
}
