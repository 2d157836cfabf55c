#pragma once

#include "platform/system/Text.h"

#include <cstddef>
#include <cstdint>

class TBranchDict;
class TBusinFlagDict;
class TCommClient;
class TDepartmentDict;
class TEntrustDirectionDict;
class TExchangeDict;
class TOperatorScope;
class TStockCodeDict;
class TStockTypeDict;
class TSwitchDict;
class TSysDictionary;
class TSystemInfo;

#pragma pack(push, 1)
/// The host's record of the login and of what it shares with its modules. It is read in place;
/// the `HostOnly` stretches are never touched.
struct TRHostContext {
    /// The command that the operator chose.
    std::int16_t MenuId = 0;
    /// Where inline requests go.
    std::uint16_t DestNo = 0;
    std::int16_t OpCode = 0;
    /// GBK; read them through OperatorName() and OperatorPassword().
    char OpName[13]{};
    char OpPassword[11]{};
    /// Where the requests of the call objects go.
    std::uint16_t FuncDestNo = 0;
    std::byte HostOnly1[2]{};
    TCommClient* CommClient = nullptr;
    std::byte HostOnly2[53]{};
    std::int32_t StationNo = 0;
    std::byte HostOnly3[11]{};
    /// 0: the operator is bound to no branch.
    std::int32_t OpBranchId = 0;
    std::int32_t Version = 0;
    /// Created on demand for the sibling modules; the host frees it.
    TStringList* AuxList = nullptr;
    std::byte HostOnly4[1012]{};
    TOperatorScope* OpScope = nullptr;
    TSysDictionary* Dictionary = nullptr;
    TBusinFlagDict* BusinFlags = nullptr;
    TExchangeDict* Exchanges = nullptr;
    std::byte HostOnly5[4]{};
    TStockCodeDict* StockCodes = nullptr;
    TStockTypeDict* StockTypes = nullptr;
    TEntrustDirectionDict* EntrustDirections = nullptr;
    TDepartmentDict* Departments = nullptr;
    TSystemInfo* SystemInfo = nullptr;
    TBranchDict* Branches = nullptr;
    std::byte HostOnly6[4]{};
    TSwitchDict* Switches = nullptr;
};
#pragma pack(pop)

/// The record of the latest call of Entry; null before the first.
extern TRHostContext* HostContext;

std::string OperatorName();
std::string OperatorPassword();

/// The key that all instances of the host have in common.
inline constexpr std::string_view BaseRegistryRoot = "Varnholt\\Corvane2.0\\";
/// The key of this instance's settings, with a backslash at its end.
extern std::string RegistryRoot;

/// The client number of the host's "-N" switch; empty without one.
std::string GetClientNoParam();
std::string GetClientNoParam(const TStringList& arguments);
std::string RegistryRootOf(std::string_view clientNo);
