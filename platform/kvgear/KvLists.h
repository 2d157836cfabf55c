#pragma once

// Boxes and lists whose items are lines of a value, "|" and a text (see Lines.h).

#include "platform/kvgear/KvEdit.h"

class TItemRows;
class TItemsUpdate;

/// A control that offers items. Changing them fires no event.
class TKvItemsControl : public TControl {
public:
    static constexpr char MaskChar = '|';

    const TStringList& Items() const { return FItems; }
    void SetItems(TStringList items);
    void InsertItem(int index, std::string item);
    /// The items as a list to fill; the control takes it over at the end of the statement:
    /// `OpScope().FillProjects(cboProject.EditItems())`.
    TItemsUpdate EditItems();
    /// The least width of the column of values, in pixels; 0 hides them.
    void SetValueWidth(int pixels);

protected:
    TKvItemsControl(TComponent* owner, std::string name, QWidget* widget);

    /// What the control's list shows.
    TItemRows& Rows() const { return *FRows; }
    /// Shows every item.
    virtual void ItemsChanged();

    TStringList FItems;

private:
    TItemRows* FRows;
};

class TItemsUpdate {
public:
    explicit TItemsUpdate(TKvItemsControl& control) : FControl(control), FItems(control.Items()) {}
    TItemsUpdate(const TItemsUpdate&) = delete;
    ~TItemsUpdate() { FControl.SetItems(std::move(FItems)); }

    operator TStringList&() { return FItems; }

private:
    TKvItemsControl& FControl;
    TStringList FItems;
};

inline TItemsUpdate TKvItemsControl::EditItems() {
    return TItemsUpdate(*this);
}

/// One choice among the items. New items leave it without a choice.
class TKvComboBox : public TKvItemsControl {
public:
    TKvComboBox(TComponent* owner, std::string name, TStringList items = {});
    std::string ClassName() const override { return "TKvComboBox"; }

    /// -1 without a choice. Choosing by program fires no event; an index that no item has
    /// leaves no choice.
    int ItemIndex() const;
    void SetItemIndex(int index);
    /// Chooses the first item with that value, or none; says whether there was one.
    bool SelectValue(std::string_view value);
    void SelectValueOrFirst(std::string_view value);

    /// The chosen item's value and its text; empty without a choice. An item without a
    /// separator gives itself for both.
    std::string GetAsString() const;
    std::string GetAsString2() const;
    /// 0 for a value that is no number.
    int GetAsInteger() const;

    bool Validate() override;

    /// The operator has chosen an item: OnClick comes first, and OnChange if it is another one.
    TNotifyEvent OnClick;
    TNotifyEvent OnChange;
    TNotifyEvent OnDropDown;
    TValidateEvent OnValidate;

protected:
    void ItemsChanged() override;

private:
    void Choose(int index);

    int FItemIndex = -1;
};

/// Any number of ticks among the items. Ticked ids outlive a change of the items, so the text
/// may be set before the items are filled. The operator's next tick drops the ids that are not
/// offered, and the Delete key drops all.
class TKvCheckCombo : public TKvItemsControl {
public:
    TKvCheckCombo(TComponent* owner, std::string name, TStringList items = {});
    std::string ClassName() const override { return "TKvCheckCombo"; }

    /// The ticked ids, joined by ",".
    std::string Text() const;
    void SetText(std::string_view ids);
    /// Clears the ticks.
    void reset();
    /// Clears the ticks of the ids that are not among the items.
    void DropUnoffered();
    /// Off: a tick takes the place of the one before.
    void SetMultiChecked(bool multi);

    bool Validate() override;

    /// Also follows a change of the text that the program makes.
    TNotifyEvent OnChange;
    TNotifyEvent OnDropDown;
    TValidateEvent OnValidate;

protected:
    void ItemsChanged() override;

private:
    void Toggle(int index);
    void SetIds(TStringList ids);
    void ShowTicks();

    TStringList FIds;
    bool FMultiChecked = true;
};

class TKvListBox : public TKvItemsControl {
public:
    TKvListBox(TComponent* owner, std::string name);
    std::string ClassName() const override { return "TKvListBox"; }

    /// -1 without a choice.
    int ItemIndex() const;
    /// Replaces one item; the choice and the ticks stay.
    void SetItem(int index, std::string item);

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
};

/// New items are unticked.
class TKvCheckListBox : public TKvListBox {
public:
    TKvCheckListBox(TComponent* owner, std::string name);
    std::string ClassName() const override { return "TKvCheckListBox"; }

    bool Checked(int index) const;
    void SetChecked(int index, bool checked);
};
