#include "tests/support/Workplace.h"

#include "platform/system/Numbers.h"
#include "standin/backoffice/Logins.h"
#include "standin/host/UHostMain.h"
#include "tests/support/Operator.h"

TWorkplace::TWorkplace() : Session(Client, ManagerLogin().OpCode, ManagerLogin().Password) {
    Client.Requests.clear();
    CreateHostIniFiles();
    Application().CreateForm<TfrmHostMain>(Module.emplace(), Session.Context);
    Settle();
}

TForm& TWorkplace::Open(int menuId) {
    const std::size_t before = Application().MDIChildren().size();
    Click(*Application().MainForm(), "mni" + IntToStr(menuId));
    const std::vector<TForm*> windows = Application().MDIChildren();
    if (windows.size() == before)
        throw Exception(Concat("no window opened: ", Join(TakeBoxes(), "; ")));
    return *windows.back();
}
