#pragma once

// The dialogs in which the stock monitors ask whose stocks to look at.

#include "framework/monitor/ObjectBoxes.h"
#include "platform/forms/Form.h"

/// As requests count them, and in the order of the radio buttons.
enum class TQueryType { Branch = 1, Project, Account, WithoutHolder };

/// A choice between departments, projects, accounts and none of them, with the boxes for each.
template <class TBoxes>
class TStockQueryDialog : public TForm {
public:
    TQueryType QueryType() const { return TQueryType{RadioGroup1.ItemIndex() + 1}; }

protected:
    /// It opens on the fourth choice, or without one on the first.
    TStockQueryDialog(TComponent& owner, TFormInfo info, const TStringList& choices,
                      std::string_view okCaption);

    /// Puts the dialog's own fields below the boxes.
    void Arrange(const TLayout::TItems& ownFields = {});
    /// Null for a query without a holder.
    const TObjectLevel* Level() const;
    /// Offers the departments anew, and the projects that go with them.
    virtual void OfferProjects() = 0;

    TRadioGroup RadioGroup1;
    TBoxes Boxes{this};
    TLabel lblStockcode{this, "lblStockcode", "证券代码"};
    TKvEdit edtStockCode{this, "edtStockCode", {.Caption = "证券代码"}};
    TKvBitBtn KvBitBtn1;
    TButton Button1{this, "Button1", "取 消", bkCancel};

private:
    void EnableChosen();
};

/// The id lists that do not belong to the type are empty.
struct TStockQuery {
    TQueryType Type = TQueryType::WithoutHolder;
    std::string BranchIds;
    std::string ProjectIds;
    std::string AccountIds;
};

/// The dialog in which any number of holders are ticked, or the top ten are asked for.
class TStockHoldersDialog : public TStockQueryDialog<TObjectTicks> {
public:
    TStockQuery Query() const;

protected:
    /// Without its caption the top ten are not offered.
    TStockHoldersDialog(TComponent& owner, TFormInfo info, const char* topTen);

private:
    void OfferProjects() override;
    void cboBranch1Change();
};
