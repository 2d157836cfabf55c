/*
 * Supplies a form for tests of focus, validation, layout and lifetime: two buttons, the check box
 * and the overridden events add lines to a log that the test owns. The layout is set in the
 * constructor body, after the controls have been made as members, and its order differs from
 * theirs, so a test can tell which of the two the focus follows.
 */
#pragma once

#include "platform/forms/Form.h"
#include "platform/kvgear/Kvctrls.h"

/// A form with one of each input control, which notes its own events.
struct TSampleForm : TForm {
    TSampleForm(TComponent& owner, TStringList& log, TFormStyle style = fsMDIChild)
        : TForm(owner, {"TfrmSample", "样例"}, style), Log(log) {
        btnSave.OnClick = Note("save");
        btnQuery.OnClick = Note("query");
        chkSound.OnClick = Note("sound");
        tabFirst.SetContent(Fields{Row{"日期", edtDate}, Row{"比例", edtRatio},
                                   Row{"名称", edtName}, Row{"部门", cboBranch},
                                   Row{"帐号", cboGroups}, Row{"证券", edtStock}});
        tabSecond.SetContent(Row{lbxLevels, lbxColumns});
        SetContent(Column{pgcMain, Flow{chkSound, btnQuery, btnSave, btnCancel}});
    }
    // Marks the actual end of the object, which comes after FormDestroy.
    ~TSampleForm() override { Log.push_back("freed"); }

    TNotifyEvent Note(std::string event) {
        // The handler holds this form's address, so it must not outlive the form.
        return [this, event] { Log.push_back(event); };
    }
    void FormShow() override { Log.push_back("show"); }
    void FormClose() override { Log.push_back("close"); }
    void FormDestroy() override { Log.push_back("destroy"); }
    void HandleMessage(const TMessage& message) override {
        Log.push_back("message " + std::to_string(message.Id));
    }

    // Has to outlive the form, whose destructor still writes to it.
    TStringList& Log;
    // Made in another order than they are laid out in.
    TKvBitBtn btnCancel{this, "btnCancel", "取 消", bkCancel};
    TKvBitBtn btnSave{this, "btnSave", "保 存", bkOK};
    TKvBitBtn btnQuery{this, "btnQuery", "查询(&Q)"};
    TKvCheckBox chkSound{this, "chkSound", "声音(&S)"};
    // Declared before its two sheets, which take it as a constructor argument.
    TPageControl pgcMain{this, "pgcMain"};
    TTabSheet tabFirst{this, "tabFirst", pgcMain, "输入"};
    TTabSheet tabSecond{this, "tabSecond", pgcMain, "列表"};
    TKvEdit edtName{this, "edtName"};
    // 100 is accepted and 101 refused.
    TKvEdit edtRatio{this, "edtRatio", {.Kind = heNumeric, .Caption = "比例", .Max = 100}};
    TKvEdit edtDate{this, "edtDate", {.Kind = heDate, .Caption = "日期", .Text = "20240617"}};
    TKvComboBox cboBranch{this, "cboBranch", {"全部", "1|投资一部", "20|投资二部"}};
    TKvCheckCombo cboGroups{this, "cboGroups", {"1|稳健", "2|<b>成长", "3|平衡"}};
    TKvStockInput edtStock{this, "edtStock"};
    TKvListBox lbxLevels{this, "lbxLevels"};
    TKvCheckListBox lbxColumns{this, "lbxColumns"};
};
