/*
 * Builds the main window's menu from HostMenus and adds a fixed menu for arranging and closing
 * windows. A click on a command goes to OpenCommand, which asks the module for the window with the
 * shared record.
 */
#include "standin/host/UHostMain.h"

#include "platform/forms/Application.h"
#include "platform/system/Gbk.h"
#include "platform/system/Numbers.h"
#include "services/HostContext.h"
#include "standin/host/GuardModule.h"
#include "standin/host/HostMenu.h"

TfrmHostMain::TfrmHostMain(TComponent& owner, const TGuardModule& module, TRHostContext& context)
    : TForm(owner, {"TfrmHostMain", "风险监控 - " + FromGbk(context.OpName), 1366, 740, true},
            fsMDIForm),
      FModule(module), FContext(context) {
    for (const THostMenu& group : HostMenus()) {
        // FItems is a list, so `menu` stays valid as the parent while more items are added; a
        // vector could move it.
        TMenuItem& menu = FItems.emplace_back(*this, "", group.Caption);
        for (const auto& [menuId, caption] : group.Commands) {
            const std::string id = IntToStr(menuId);
            // The handler outlives the loop, so it holds its own copy of the id. For id 641 the
            // item is named "mni641".
            FItems.emplace_back(this, "mni" + id, menu, Concat(caption, "\t", id)).OnClick =
                [this, menuId] { OpenCommand(menuId); };
        }
    }
    TMenuItem& windows = FItems.emplace_back(*this, "mniWindows", "窗口(&K)");
    const auto add = [&](const char* name, const char* caption, TNotifyEvent click) {
        FItems.emplace_back(this, name, windows, caption).OnClick = std::move(click);
    };
    add("mniCascade", "层叠", [] { Application().ArrangeForms(TArrange::Cascade); });
    add("mniTile", "平铺", [] { Application().ArrangeForms(TArrange::Tile); });
    add("mniCloseAll", "全部关闭", [] { Application().CloseForms(); });
    add("mniLine", "-", {});
    add("mniExit", "退出", [this] { Close(); });
}

void TfrmHostMain::OpenCommand(int menuId) {
    if (!FModule.Open(FContext, menuId))
        ShowInformation(Concat("菜单 ", IntToStr(menuId), " 没有对应的窗口"));
}
