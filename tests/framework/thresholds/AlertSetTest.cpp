/*
 * Tests the list of stored thresholds, the editor opened from it for adding and changing, and the
 * import of thresholds from a spreadsheet. The options choose the kinds and the layer, and so
 * which id column of alertset a row uses. InList opens the list, InEditor goes on through one of
 * its buttons, and the work runs while the dialog is open. A save sends one request 6885 per id,
 * which lets the tests spoil or refuse a chosen one with the scripted client. Questions and
 * messages are collected in order and checked with TakeBoxes.
 */
#include "framework/thresholds/UAlertSet.h"

#include "framework/thresholds/LevelNames.h"
#include "tests/support/GridSteps.h"
#include "tests/support/ThresholdTest.h"

namespace {

using TWork = std::function<void(TForm&)>;

// The # stands for the level number, so this names kvedtRatio1Group to kvedtRatio5Group.
constexpr const char* Ratios = "kvedtRatio#Group";
constexpr const char* SaveQuestion = "是否确认保存预警阀值设置？";
constexpr const char* DeleteQuestion = "真的要删除选中的预警阀值设置吗？";
constexpr const char* Saved = "阀值设置成功！";

class AlertSetTest : public ThresholdTest {
protected:
    // The table starts empty, so whatever Stored finds was put there by the test itself.
    AlertSetTest() { Server.Execute("delete from alertset"); }

    static void InList(const TAlertSetOptions& options, const TWork& work) {
        InDialog([&] { ShowAlertSet(options); }, work);
    }
    static void InEditor(const TAlertSetOptions& options, const char* button, const TWork& work) {
        InList(options, [&](TForm& list) { InDialog(list, button, work); });
    }
    static TdxTreeList& Grid(TForm& list) { return Find<TdxTreeList>(list, "dxtlAlertSet"); }
};

TEST_F(AlertSetTest, EveryLevelAddsListsAndDeletesItsOwnRows) {
    // LevelType selects the id column: 1 account, 2 project, 3 department, 4 asset group. With -1
    // no id applies, and since max takes the largest of the four columns, the condition finds a
    // row in which none is above -1.
    const struct {
        int LevelType;
        const char* Id;
        const char* Rows;
    } cases[] = {
        {1, "101", "l_workgroup_id = 101"},
        {2, "11", "l_project_id = 11"},
        {3, "2", "l_branch_id = 2"},
        {4, "51", "l_assetgroup_id = 51"},
        {-1, "", "max(l_workgroup_id, l_project_id, l_branch_id, l_assetgroup_id) = -1"},
    };
    for (const auto& [levelType, id, rows] : cases) {
        SCOPED_TRACE(rows);
        const TAlertSetOptions options{.KindList = "58", .LevelType = levelType};
        InEditor(options, "hbtnAdd", [&](TForm& editor) {
            if (*id)
                Tick(editor, "cboGroup", id);
            TypeLevels(editor, Ratios, {"1.5", "2", "3", "4", "-5"});
            Press("Return");
            EXPECT_TRUE(editor.Closed());
        });
        EXPECT_EQ(Stored(rows), "1.5,2,3,4,-5");
        InList(options, [&](TForm& list) {
            EXPECT_THAT(ShownColumn(Grid(list), "关注"), ElementsAre(StartsWith("1.5")));
            EXPECT_EQ(ShownCaptions(Grid(list)).size(), *id ? 6u : 5u);
            Click(list, "hbtnDel");
            EXPECT_EQ(Grid(list).Count(), 0);
        });
        // The condition true matches all rows, so the delete has left the table empty.
        EXPECT_EQ(Stored("true"), "");
        EXPECT_THAT(TakeBoxes(),
                    ElementsAre(SaveQuestion, Saved, DeleteQuestion, "删除预警阀值设置成功！"));
    }
}

TEST_F(AlertSetTest, ListsTheDefaultAndTheOperatorsObjectsOnly) {
    Given("(3, 'every', 0, 1, 1, 1, 1, 1), (3, 'account', 101, 2, 2, 2, 2, 2),"
          "(3, 'account', 103, 3, 3, 3, 3, 3), (3, 'account', 303, 4, 4, 4, 4, 4),"
          "(49, 'account', 201, 5, 5, 5, 5, 5)");
    // The list opens on the lowest known kind, 3, though 49 is named first, and the row of kind 49
    // stays out. GroupStatus 1 brings in account 303, which the next list, without it, leaves out.
    InList({.KindList = "49,99,3,", .GroupStatus = 1}, [&](TForm& list) {
        EXPECT_THAT(ShownColumn(Grid(list), "资金账号"), ElementsAre("0", "101", "103", "303"));
        Choose(list, "hcmbLevel", "103");
        EXPECT_THAT(ShownColumn(Grid(list), 0), ElementsAre("103"));
    });
    InList({.KindList = "3,"}, [&](TForm& list) {
        EXPECT_THAT(ShownColumn(Grid(list), 0), ElementsAre("0", "101", "103"));
    });
    LogInAsClerk();
    InList({.KindList = "3,"},
           [&](TForm& list) { EXPECT_THAT(ShownColumn(Grid(list), 0), ElementsAre("0", "103")); });
}

TEST_F(AlertSetTest, AfterAFailedQueryTheBoxesStillNameTheRows) {
    Given("(3, 'account', 101, 1, 1, 1, 1, 1)");
    InList({.KindList = "3,49,"}, [&](TForm& list) {
        // The query for kind 49 fails, so the rows on view are still those of kind 3. The box has
        // to return to 3, or a delete would name a kind to which the rows do not belong.
        Client.Spoil(1, TFault::ServerError);
        Choose(list, "hcmbObj", "49");
        EXPECT_EQ(Grid(list).Count(), 1);
        EXPECT_EQ(Find<TKvComboBox>(list, "hcmbObj").GetAsInteger(), 3);
    });
    EXPECT_THAT(TakeBoxes(), ElementsAre(HasSubstr(TScriptedClient::FaultText)));
}

TEST_F(AlertSetTest, DeletesFromTheLastSelectedRowUpToTheFirstFailure) {
    Given("(3, 'account', 101, 1, 1, 1, 1, 1), (3, 'account', 102, 1, 1, 1, 1, 1),"
          "(3, 'account', 103, 1, 1, 1, 1, 1)");
    InList({.KindList = "3,"}, [&](TForm& list) {
        // Holding Shift selects rows 0 to 2, and three rows are too many for the modify button.
        ClickRow(Grid(list), 2, THeld::Shift);
        Click(list, "hbtnModi");
        Answers = {mrNo};
        Click(list, "hbtnDel");
        // Deletion runs from the bottom: 103 succeeds as the first request, 102 fails as the
        // second, and 101 is not tried.
        Client.Spoil(2, TFault::ServerError);
        Click(list, "hbtnDel");
        // 103 is gone and the list says so.
        EXPECT_THAT(ShownColumn(Grid(list), 0), ElementsAre("101", "102"));
    });
    EXPECT_THAT(TakeBoxes(),
                ElementsAre("请先选择一条记录！", DeleteQuestion, DeleteQuestion, "模拟故障[99]"));
    EXPECT_THAT(Server.Query("select distinct l_workgroup_id from alertset order by 1"),
                ElementsAre("101", "102"));
}

TEST_F(AlertSetTest, TheListShowsWhatTheEditorSaved) {
    Given("(3, 'account', 101, 1, 1, 1, 1, 1)");
    InList({.KindList = "3,"}, [&](TForm& list) {
        InDialog(list, "hbtnAdd", [&](TForm& editor) {
            Tick(editor, "cboGroup", "102");
            TypeLevels(editor, Ratios, {"7", "8", "9", "10", "11"});
            Press("Return");
        });
        EXPECT_THAT(ShownColumn(Grid(list), 0), ElementsAre("101", "102"));
        InDialog([&] { DoubleClickRow(Grid(list), 0); },
                 [&](TForm& editor) {
                     TypeLevels(editor, Ratios, {"2", "3", "4", "5", "6"});
                     Press("Return");
                 });
        EXPECT_THAT(ShownColumn(Grid(list), "关注"), ElementsAre(StartsWith("2"), StartsWith("7")));
    });
    EXPECT_THAT(TakeBoxes(), ElementsAre(SaveQuestion, Saved, SaveQuestion, Saved));
}

TEST_F(AlertSetTest, ModifyKeepsWhatItReadAndRenamesLevels) {
    Given("(43, 'project', 11, 10, 20.1234, 30, 40, 50)");
    // Level 3 is switched off, level 5 gets a name of its own and level 3 loses its dictionary
    // entry, so its standard name 警戒 has to step in.
    Server.Execute("update alertset set c_enable = '0' where l_value = 3;"
                   "update dictionary set vc_caption = '平仓' where l_key = 700001 and c_value = 5;"
                   "delete from dictionary where l_key = 700001 and c_value = 3");
    CurrentAlertKinds = "43,";
    InList({.KindList = "43,", .LevelType = 2, .CallerMenuId = 682}, [&](TForm& list) {
        EXPECT_THAT(ShownCaptions(Grid(list)),
                    ElementsAre("项目编号", "关注", "严重关注", "警戒", "严重警戒", "平仓"));
        InDialog([&] { DoubleClickRow(Grid(list), 0); },
                 [&](TForm& editor) {
                     EXPECT_EQ(Find<TLabel>(editor, "lbl6").Caption(), "<");
                     EXPECT_FALSE(Find(editor, "cboGroup").Enabled());
                     EXPECT_FALSE(Find(editor, "kvedtRatio3Group").Enabled());
                     Find<TEdit>(editor, "edtGuanZhu").OnDblClick();
                     // A blank name is refused before the save question is asked; the second
                     // click, with a real name, saves.
                     Type(editor, "edtGuanZhu", " ");
                     Click(editor, "btnSave");
                     Type(editor, "edtGuanZhu", "留意");
                     Click(editor, "btnSave");
                 });
    });
    CurrentAlertKinds.clear();

    EXPECT_THAT(TakeBoxes(), ElementsAre("不能为空!", SaveQuestion, Saved));
    // The first four fields are left out of the comparison. The single project id fills all three
    // id fields, l_flag is 2 for a change, and the switched-off level 3 is still sent with its
    // value 30 and c_enable3=0.
    const TStringList fields = Client.Last(6885).Fields();
    EXPECT_EQ(Join({fields.begin() + 4, fields.end()}, " "),
              "vc_branch_id=11 vc_assetgroup_id=11 vc_workgroup_id=11 l_key=43 en_ratio1=10.0000 "
              "en_ratio2=20.1234 en_ratio3=30.0000 en_ratio4=40.0000 en_ratio5=50.0000 l_check=1 "
              "l_action=4 error_info= l_flag=2 c_enable1=1 c_enable2=1 c_enable3=0 c_enable4=1 "
              "c_enable5=1 vc_caption1=留意 vc_caption2=严重关注 vc_caption3=警戒 "
              "vc_caption4=严重警戒 vc_caption5=平仓");
    EXPECT_EQ(DictLevelNames.GuanZhu, "留意");
}

TEST_F(AlertSetTest, TheEditsFollowTheTickedObjects) {
    Given("(3, 'account', 0, 9, 9, 9, 9, 9), (3, 'account', 101, 1, 2, 3, 4, 5),"
          "(3, 'account', 102, 1, 2, 3, 4, 5), (3, 'account', 103, 7, 7, 7, 7, null)");
    InEditor({.KindList = "3,"}, "hbtnAdd", [&](TForm& editor) {
        // 103 has no fifth level, and then its other levels show as 0.00 instead of 7. 101 and 102
        // agree and show their common set; 101 and 103 differ, which warns and shows plain zeros;
        // with no tick the default 9 appears.
        const std::pair<const char*, const char*> cases[] = {
            {"103", "0.00,0.00"}, {"101,102", "1.00,2.00"}, {"101,103", "0,0"}, {"", "9.00,9.00"}};
        for (const auto& [ids, shown] : cases) {
            Tick(editor, "cboGroup", ids);
            Press("Tab");
            EXPECT_EQ(ShownLevels(editor, Ratios, 2), shown) << ids;
        }
    });
    EXPECT_THAT(TakeBoxes(),
                ElementsAre("您的多个资金帐号上的阀值设置不一样,本次修改将设为相同,请先确认！"));
}

TEST_F(AlertSetTest, TheEditsFollowTheKind) {
    // Moving between kinds changes the number format, the sign and the extra controls. Kind 6 is
    // shown with four decimals, kind 22 is an amount with two.
    InEditor({.KindList = "6,22,55,56,", .LessSign = true}, "hbtnAdd", [&](TForm& editor) {
        EXPECT_EQ(ShownLevels(editor, Ratios, 1), "0.0000");
        EXPECT_FALSE(OnView(Find(editor, "StaticText27")));
        EXPECT_FALSE(OnView(Find(editor, "chkKeHu")));

        Choose(editor, "cboKey", "22");
        Type(editor, "kvedtRatio1Group", "1234567.5");
        EXPECT_EQ(Find<TLabel>(editor, "StaticText9").Caption(), "1,234,567.50");
        Type(editor, "kvedtRatio1Group", "200000000000");
        EXPECT_EQ(ShownLevels(editor, Ratios, 1), "0.00");
        EXPECT_EQ(Find<TLabel>(editor, "StaticText9").Caption(), "默认值 0");

        Choose(editor, "cboKey", "55");
        // LessSign asks for <, but kind 55 shows > all the same, while 56 shows <.
        EXPECT_EQ(Find<TLabel>(editor, "lbl10").Caption(), ">");
        EXPECT_TRUE(OnView(Find(editor, "chkKeHu")));
        Choose(editor, "cboKey", "56");
        EXPECT_EQ(Find<TLabel>(editor, "lbl10").Caption(), "<");
    });
    EXPECT_THAT(TakeBoxes(), ElementsAre("阀值最大值不能大于100,000,000,000.00！"));
}

TEST_F(AlertSetTest, IntervalsAreCheckedAndSavedForEveryIdOrNotReportedAsSaved) {
    InEditor({.KindList = "31,", .LevelType = 4}, "hbtnAdd", [&](TForm& editor) {
        Tick(editor, "cboGroup", "51,52");
        Type(editor, "kvedtRatio1Group", "(1,");
        Click(editor, "btnSave");
        // The unclosed interval stops the save before the question; the exact wording of the
        // message is left open.
        EXPECT_THAT(TakeBoxes(), ElementsAre(testing::Ne(SaveQuestion)));

        TypeLevels(editor, Ratios, {"(0,2)", "(-10,0) (20,25)"});
        // The request for 51 fails and that for 52 goes through, so success must not be announced.
        // After the second click both are stored, and the success message is due.
        Client.Spoil(1, TFault::ServerError);
        Click(editor, "btnSave");
        EXPECT_THAT(TakeBoxes(), ElementsAre(SaveQuestion, TScriptedClient::FaultText));
        EXPECT_EQ(Stored("l_assetgroup_id = 52"), "(0,2),(-10,0) (20,25),,,");
        Click(editor, "btnSave");
    });
    EXPECT_THAT(TakeBoxes(), ElementsAre(SaveQuestion, Saved));
    InList({.KindList = "31,", .LevelType = 4}, [&](TForm& list) {
        EXPECT_THAT(ShownRow(Grid(list), 0),
                    ElementsAre("51", "(0,2)", "(-10,0) (20,25)", "", "", ""));
    });
}

TEST_F(AlertSetTest, ARefusedSaveKeepsTheEditorOpen) {
    InEditor({.KindList = "3,"}, "hbtnAdd", [&](TForm& editor) {
        Client.AnswerOnce(6885, ServerError(7, "无权操作"));
        Click(editor, "btnSave");
        EXPECT_TRUE(editor.Showing());
    });
    EXPECT_THAT(TakeBoxes(), ElementsAre(SaveQuestion, "无权操作[7]"));
    // Nothing was ticked, so the default id 0 is sent; l_flag 1 marks an addition.
    EXPECT_EQ(Client.Last(6885).Value("vc_workgroup_id"), "0");
    EXPECT_EQ(Client.Last(6885).Value("l_flag"), "1");
}

TEST_F(AlertSetTest, AReviewNeedsTheKindTheOperationAndTheSwitch) {
    using enum TThresholdOperation;
    EXPECT_FALSE(AwaitsReview(Add, 43));
    // The first statement turns reviewing on, and the second takes changes out of it. For kind 43,
    // additions and deletions then await review while changes do not, and additions of kind 3 stay
    // outside it.
    Server.Execute("update switchset set c_status = '1' where l_key = 4 and l_value = 11;"
                   "update checkinfo set c_enable = '0' where l_busin_flag = 20014");
    LogInAsManager();
    EXPECT_FALSE(AwaitsReview(Add, 3));
    EXPECT_FALSE(AwaitsReview(Modify, 43));

    InEditor({.KindList = "43,"}, "hbtnAdd", [](TForm& editor) { Click(editor, "btnSave"); });
    InList({.KindList = "43,"}, [](TForm& list) { Click(list, "hbtnDel"); });
    EXPECT_THAT(TakeBoxes(),
                ElementsAre(SaveQuestion, "阀值设置已经提交,正在等待复核审批！", DeleteQuestion,
                            "删除预警阀值设置已经提交,正在等待复核审批！"));
}

class ThresholdImportTest : public AlertSetTest {
protected:
    // FileToChoose answers the file dialog behind the path button, so it must be set before the
    // click.
    void Import(TForm& editor, const char* file = FIXTURE_DIR "/thresholds.xls") {
        FileToChoose = file;
        Click(editor, "hbtnPath");
        Click(editor, "hbtnInsert");
    }
};

TEST_F(ThresholdImportTest, SavesTheKnownIdsAndNamesTheOthers) {
    Server.Execute("update dictionary set vc_caption = '平仓' where l_key = 700001 and c_value = 5;"
                   "delete from dictionary where l_key = 700001 and c_value = 3");
    InEditor({.KindList = "3,49,"}, "hbtnInput", [&](TForm& editor) {
        EXPECT_EQ(editor.Caption(), "预警阀值导入：账号层");
        Choose(editor, "cboKey", "49");
        Import(editor);
        EXPECT_TRUE(editor.Closed());
    });
    // Unknown ids are collected in one message and do not stop the import; 103.5 is among them
    // rather than being cut to 103. The empty id in row 8 does stop it, and rows 8 and 9 are named
    // as left out.
    EXPECT_THAT(TakeBoxes(),
                ElementsAre("以下资金账号在系统中不存在，请检查导入文件！\n\r\n\r小计|999|103.5",
                            "预警阀值导入完成，成功导入2条；第8行资金账号为空，导入到此为止，"
                            "第8、9行未导入！"));
    EXPECT_EQ(Stored("l_key = 49 and l_workgroup_id = 101"), "10,20.5,30.1234,-40,50");
    EXPECT_EQ(Stored("l_workgroup_id <> 101"), "1200.5,0,0,4,5");
    // A level that the dictionary leaves unnamed is saved under its standard name.
    const std::vector<TSentRequest> saves = Client.SentTo(6885);
    ASSERT_EQ(saves.size(), 2u);
    for (const TSentRequest& save : saves)
        EXPECT_THAT(save.Fields(), testing::IsSupersetOf({"vc_caption1=关注", "vc_caption3=警戒",
                                                          "vc_caption5=平仓"}));
}

TEST_F(ThresholdImportTest, PercentagesAreReadAsShownAndIdsThatAreNoNumbersAreNamed) {
    const char* const percents = FIXTURE_DIR "/thresholds-percent.xls";
    InEditor({.KindList = "3,22,"}, "hbtnInput", [&](TForm& editor) {
        Import(editor, percents);
        EXPECT_TRUE(editor.Closed());
    });
    // The first rejected id has the letter O in place of a zero, the second is in full-width
    // digits; neither is taken as 102 or 104.
    EXPECT_THAT(TakeBoxes(),
                ElementsAre("以下资金账号在系统中不存在，请检查导入文件！\n\r\n\r1O2|１０４",
                            "预警阀值导入完成，成功导入1条！"));
    // 12.5% is read as 12.5, not as the fraction 0.125 that lies behind the percent format.
    EXPECT_EQ(Stored("l_key = 3"), "12.5,12.5,25,40,50");

    // An amount in a percent format is no amount.
    InEditor({.KindList = "3,22,"}, "hbtnInput", [&](TForm& editor) {
        Choose(editor, "cboKey", "22");
        Import(editor, percents);
    });
    EXPECT_THAT(TakeBoxes(), ElementsAre("导入预警阀值出错！单元格B2：'12.5%'不是有效的数值"));
    EXPECT_EQ(Stored("l_key = 22"), "");
}

TEST_F(ThresholdImportTest, RowsBelowTheFirstWithoutAnIdAreNamedAsLeftOut) {
    // Row 3 is empty; row 4 holds an account, row 5 a threshold alone.
    InEditor({.KindList = "3,"}, "hbtnInput",
             [&](TForm& editor) { Import(editor, FIXTURE_DIR "/thresholds-gaps.xls"); });
    EXPECT_THAT(TakeBoxes(), ElementsAre("预警阀值导入完成，成功导入1条；第3行资金账号为空，"
                                         "导入到此为止，第4、5行未导入！"));
    // The import does not resume after a gap, so the account in row 4 gets no thresholds.
    EXPECT_EQ(Stored("l_key = 3 and l_workgroup_id = 102"), "");
}

TEST_F(ThresholdImportTest, ARowWithACellThatIsNoNumberIsRefusedAndNamed) {
    const std::pair<const char*, const char*> cases[] = {
        {"spaced", "2 500"}, {"error", "#DIV/0!"}, {"date", "2026-12-30"}, {"text", "无"}};
    for (const auto& [file, cell] : cases) {
        Server.Execute("delete from alertset");
        InEditor({.KindList = "3,"}, "hbtnInput", [&](TForm& editor) {
            Import(editor, Concat(FIXTURE_DIR "/thresholds-bad-", file, ".xls").c_str());
        });
        EXPECT_THAT(TakeBoxes(),
                    ElementsAre(Concat("导入预警阀值出错！单元格D3：'", cell, "'不是有效的数值")));
        // Rows are saved as they are read, so 101 stands when a later row is refused. None of the
        // refused row is saved, not even its cells before D3.
        EXPECT_EQ(Stored("l_key = 3 and l_workgroup_id = 101"), "1,2,3,4,5") << file;
        EXPECT_EQ(Stored("l_workgroup_id = 102"), "") << file;
    }
}

TEST_F(ThresholdImportTest, NumbersNeverReplaceIntervals) {
    // Kind 31 holds intervals and the file holds plain numbers; the refusal must leave the stored
    // text untouched, including the open end in (9,).
    Given("(31, 'account', 101, '(0,2)', '', '', '', '(9,)')");
    InEditor({.KindList = "31,"}, "hbtnInput", [&](TForm& editor) { Import(editor); });
    EXPECT_THAT(TakeBoxes(), ElementsAre(StartsWith("导入预警阀值出错！")));
    EXPECT_EQ(Stored("l_key = 31"), "(0,2),,,,(9,)");
}

TEST_F(ThresholdImportTest, FailuresAreToldAsSuch) {
    InEditor({.KindList = "3,"}, "hbtnInput", [&](TForm& editor) {
        Focus(editor, "edtPath");
        Press("Return");
        Import(editor, FIXTURE_DIR "/holdings.dbf");
        // The two replies are used up in order: the first save is accepted, the second refused,
        // which ends the import with the server's text and leaves the editor open.
        Client.AnswerOnce(6885, ReplyDone());
        Client.AnswerOnce(6885, ServerError(7, "无权操作"));
        Import(editor);
        EXPECT_TRUE(editor.Showing());
    });
    InEditor({.KindList = "58", .LevelType = -1}, "hbtnInput",
             [&](TForm& editor) { Import(editor); });
    EXPECT_THAT(TakeBoxes(), ElementsAre("导入路径不能为空！", StartsWith("打开文件失败:"),
                                         "导入预警阀值出错！无权操作[7]",
                                         "预警阀值导入失败，请检查导入文件格式！"));
}

} // namespace
