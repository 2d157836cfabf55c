/*
 * Tests where the alarm sound of a menu comes from: the file saved in kvgearclient.ini, else the
 * one that KvGear.ini names under the menu's number, else an empty string for the built-in sound.
 * ChooseSoundFile shows the dialog that writes the first of these, and leaves the caller's string
 * alone when it returns false. Both ini files live in the host directory, so the constructor
 * resets them before each test.
 */
#include "framework/notice/SoundFiles.h"

#include "platform/forms/Edits.h"
#include "platform/system/Environment.h"
#include "platform/system/Gbk.h"
#include "tests/support/Files.h"
#include "tests/support/UiTest.h"

#include <cstdio>

namespace {

class SoundFilesTest : public UiTest {
protected:
    SoundFilesTest() {
        WriteBytes(Installed, "RIFF");
        WriteBytes(Chosen, "RIFF");
        WriteBytes(MainIni, ToGbk("[WaveFileName]\r\n641=" + Installed + "\r\n"));
        // A choice left by an earlier test would take precedence over the entry above.
        std::remove(ClientIni.c_str());
    }

    const std::string Installed = ScratchFile("警报.wav");
    const std::string Chosen = ScratchFile("铃声.wav");
    const std::string MainIni = HostDirectory() + "KvGear.ini";
    const std::string ClientIni = HostDirectory() + "kvgearclient.ini";
};

} // namespace

TEST_F(SoundFilesTest, WithoutAFileTheBuiltInSoundStands) {
    EXPECT_EQ(SoundFileFor(641), Installed);
    EXPECT_EQ(SoundFileFor(642), "");
    std::remove(Installed.c_str());
    EXPECT_EQ(SoundFileFor(641), "");
    EXPECT_THAT(TakeBoxes(), IsEmpty());

    std::remove(MainIni.c_str());
    EXPECT_EQ(SoundFileFor(641), "");
    EXPECT_THAT(TakeBoxes(), ElementsAre("没有找到配置文件 kvgear.ini"));
}

TEST_F(SoundFilesTest, ASavedChoiceHoldsForLaterWindowsOfItsMenu) {
    // The dialog does not create this file, so it has to exist before a choice can be saved.
    WriteBytes(ClientIni, "");
    FileToChoose = Chosen;
    std::string sound;
    InDialog([&] { EXPECT_TRUE(ChooseSoundFile(641, sound)); },
             [&](TForm& dialog) {
                 EXPECT_EQ(Find<TEdit>(dialog, "edtFile").Text(), Installed);
                 Click(dialog, "btn1");
                 Click(dialog, "btnOk");
             });
    EXPECT_EQ(sound, Chosen);
    EXPECT_EQ(SoundFileFor(641), Chosen);
    EXPECT_EQ(SoundFileFor(642), "");
}

TEST_F(SoundFilesTest, TheDialogStaysOpenOnWhatItCannotSave) {
    std::string sound = "kept";
    InDialog([&] { EXPECT_FALSE(ChooseSoundFile(642, sound)); },
             [&](TForm& dialog) {
                 // The path is empty at the first click; at the second the missing ini file is
                 // reported before the missing none.wav, which comes up once the ini file exists.
                 Click(dialog, "btnOk");
                 Type(dialog, "edtFile", "none.wav");
                 Click(dialog, "btnOk");
                 EXPECT_FALSE(FileExists(ClientIni));
                 WriteBytes(ClientIni, "");
                 Click(dialog, "btnOk");
                 Click(dialog, "btnCancel");
             });
    EXPECT_THAT(TakeBoxes(), ElementsAre("请选择wave文件", "没有找到配置文件 kvgearclient.ini",
                                         "none.wav不存在"));
    EXPECT_EQ(sound, "kept");
    EXPECT_EQ(ReadBytes(ClientIni), "");
}
