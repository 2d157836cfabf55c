/*
 * Calls an exported function of a neighbouring DLL to show a fund account there. Each public
 * function first turns the id into a number and checks the operator's menu right, then hands over
 * to Call, which finds the file, loads it, looks up the entry and runs it. Call reports its own
 * failures in a box, so its callers need only the true or false.
 */
#include "monitors/assets/accounts/SiblingModules.h"

#include "platform/forms/Boxes.h"
#include "platform/system/Environment.h"
#include "platform/system/Library.h"
#include "platform/system/Numbers.h"
#include "services/ModuleServices.h"
#include "services/reference/OperatorScope.h"
#include "services/reference/Workgroups.h"
#include "services/server/Packetx.h"

namespace {

struct TSiblingEntry {
    const char* File;
    const char* Name;
    /// What the operator is told when the module has no such entry.
    const char* Advice;
};

constexpr TSiblingEntry ClearanceSale{"rw_trademgr.DLL", "ClearanceSale",
                                      "请到新清仓卖出界面下达委托！"};
constexpr TSiblingEntry WorkGroupRisk{"rw_peril.DLL", "WorkGroupRisk", "请到风控参数界面查询！"};

/// Calls the entry with the texts, the module's handle and the host record; false when it cannot.
template <class... Texts>
bool Call(const TSiblingEntry& entry, Texts... texts) {
    // A full path in the host's directory, so the loader does not go through its usual search
    // order.
    const std::string path = GetAppDir() + entry.File;
    if (!FileExists(path)) {
        ShowWarning(Concat("当前目录下不存在", LowerCase(entry.File), "文件！"));
        return false;
    }
    // The optional lets the library be constructed inside the try block and still be there for the
    // lookup after it.
    std::optional<TLibrary> library;
    try {
        library.emplace(path).KeepLoaded();
    } catch (const Exception&) {
        ShowWarning(Concat("加载", LowerCase(entry.File), "失败！"));
        return false;
    }
    // The signature is deduced from the argument types, so callers must pass plain C strings: a
    // std::string here would compile, yet call the DLL with the wrong parameters.
    auto* function = library->Find<void RW_STDCALL(Texts..., void*, TRHostContext*)>(entry.Name);
    if (!function) {
        ShowInformation(entry.Advice);
        return false;
    }
    function(texts..., library->Handle(), HostContext);
    return true;
}

} // namespace

void OpenClearanceSale(const std::string& accountId) {
    // Going through an integer makes a malformed id raise before any right is checked or any
    // module loaded.
    const std::string account = IntToStr(ReplyInt(accountId));
    if (!OpScope().HasMenuRight(MenuRight::ClearanceSale))
        return ShowInformation("没有新清仓卖出【382】的菜单权限！");
    Call(ClearanceSale, account.c_str());
}

void OpenRiskSettings(const std::string& accountId, int callerMenuId) {
    // Here an id that is no integer does not raise: it is looked up as -1.
    const int account = TryReplyInt(accountId).value_or(-1);
    const int branch = GetWorkgroup().GetBranchId(account);
    if (!GetWorkgroup().Exists(account) || branch == -1)
        return ShowInformation("资金帐号或者部门不存在！");
    if (!OpScope().HasMenuRight(MenuRight::AccountRiskSettings))
        return ShowInformation("没有帐号风控设置的菜单权限！");
    // The temporary strings live until the whole condition is evaluated, so their pointers hold
    // during the call. The menu id is written back only after a call that took place.
    if (Call(WorkGroupRisk, IntToStr(branch).c_str(), IntToStr(account).c_str()))
        HostContext->MenuId = static_cast<std::int16_t>(callerMenuId);
}
