#include "services/ModuleServices.h"

#include "platform/forms/Boxes.h"
#include "platform/forms/Control.h"
#include "platform/system/Environment.h"
#include "platform/system/Lines.h"
#include "platform/system/Sound.h"
#include "services/server/Sql.h"

std::string GetAppDir() {
    return HostDirectory();
}

std::string GetIniFileName() {
    return GetAppDir() + "KvGear.ini";
}

void CloseImeOfControls(TComponent& owner) {
    for (TComponent* component : owner.Components()) {
        if (auto* control = dynamic_cast<TControl*>(component))
            control->CloseIme();
        CloseImeOfControls(*component);
    }
}

void PlayAlertSound(std::string_view fileName) {
    TSoundOutput& output = SoundOutput();
    const bool builtIn = fileName.empty() || fileName == BuiltInSoundFile;
    if (!output.HasDevice() || !(builtIn || FileExists(fileName)))
        output.Beep();
    else if (builtIn)
        output.PlayBuiltIn();
    else
        output.PlayFile(fileName);
}

void FillMessageKinds(TStringList& items, char separator) {
    items.clear();
    ReportFailure("", [&] {
        for (const TRow& row : ReadSql("select l_msg_id, vc_msg_name from kvdatrun2..messageinfo"))
            items.push_back(
                MakeLine({ReplyIntText(row.Text("l_msg_id")), row.Text("vc_msg_name")}, separator));
    });
}
