/*
 * Checks alert sounds, the header of the built-in wave, the closing of input methods and the list
 * of message kinds. The sound tests read what the fixture records in Sounds, and the message kinds
 * come from a scripted client reached through the global HostContext.
 */
#include "services/ModuleServices.h"

#include "platform/forms/Containers.h"
#include "platform/system/Lines.h"
#include "platform/system/private/AlertWave.h"
#include "tests/support/Files.h"
#include "tests/support/ScriptedClient.h"
#include "tests/support/UiTest.h"

#include <QWidget>
#include <QtEndian>

using ModuleServices = UiTest;

TEST_F(ModuleServices, AnAlertSoundThatCannotBePlayedBeeps) {
    const std::string file = ScratchFile("警报.wav");
    WriteBytes(file, "");
    const auto playAll = [&] {
        for (const std::string& name : TStringList{"", "msgsound.wav", "MSGSOUND.WAV", file})
            PlayAlertSound(name);
        // Hands out what was recorded and empties the list, so the second run starts afresh.
        return std::exchange(Sounds, {});
    };
    // An empty name and msgsound.wav give the built-in sound. The same name in capitals is not
    // recognised and beeps.
    EXPECT_THAT(playAll(), ElementsAre("msgsound", "msgsound", "beep", file));
    HasSoundDevice = false;
    EXPECT_THAT(playAll(), ElementsAre("beep", "beep", "beep", "beep"));
}

TEST_F(ModuleServices, TheSystemsOutputNeverBlocksOrRaises) {
    SetSoundOutput(nullptr);
    WriteBytes(ScratchFile("no wave.wav"), "text");
    PlayAlertSound(ScratchFile("no wave.wav"));
    PlayAlertSound("");
    ProcessMessages();
}

TEST(AlertWave, IsAsLongAsItsHeaderSays) {
    const QByteArray wave = AlertWave();
    // The format tag and the data tag stand at fixed places in a 44-byte wave header. The length
    // at byte 4 leaves out the first 8 bytes, the one at byte 40 the whole header.
    EXPECT_EQ(wave.mid(8, 8) + wave.mid(36, 4), "WAVEfmt data");
    EXPECT_EQ(qFromLittleEndian<qint32>(wave.data() + 4), wave.size() - 8);
    EXPECT_EQ(qFromLittleEndian<qint32>(wave.data() + 40), wave.size() - 44);
}

TEST_F(ModuleServices, TheInputMethodIsClosedAtAnyDepth) {
    TComponent owner(nullptr, "owner");
    // This component is no control, so the search has to go on through it to reach the panel.
    TComponent between(&owner, "between");
    TPanel panel(&between, "panel");
    panel.Widget()->setAttribute(Qt::WA_InputMethodEnabled);
    CloseImeOfControls(owner);
    EXPECT_FALSE(panel.Widget()->testAttribute(Qt::WA_InputMethodEnabled));
}

TEST_F(ModuleServices, MessageKindsReplaceTheItemsAndAFailureIsShown) {
    TScriptedClient client;
    TRHostContext host{.CommClient = &client};
    HostContext = &host;
    client.AnswerSql("kvdatrun2..messageinfo",
                     ReplyRows({"l_msg_id", "vc_msg_name"}, {{"7", "止损"}, {"2", "到期,展期"}}));

    TStringList items = {"old"};
    FillMessageKinds(items, ',');
    // The second name contains the separator itself, so the expected item is built with MakeLine.
    EXPECT_THAT(items, ElementsAre("7,止损", MakeLine({"2", "到期,展期"}, ',')));

    client.Spoil(1, TFault::ServerError);
    FillMessageKinds(items);
    // After a server error the list is empty and does not keep the earlier items.
    EXPECT_THAT(items, IsEmpty());
    EXPECT_THAT(TakeBoxes(), ElementsAre(TScriptedClient::FaultText));
    // The global points to a local object, so it must be cleared before that goes out of scope.
    HostContext = nullptr;
}
