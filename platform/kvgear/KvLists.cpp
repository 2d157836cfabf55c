/*
 * Builds combo boxes, tick combos and list boxes over item lines such as "01|North". The base
 * class keeps the lines and gives the model one parsed row per line, so an index means the same in
 * both, and a change to one must reach the other. A combo's choice is held in FItemIndex and a
 * tick combo's in FIds; box, ticks and hint are derived from these through SetItemIndex and
 * SetIds. A list box reads its choice from Qt's selection instead.
 */
#include "platform/kvgear/KvLists.h"

#include "platform/forms/private/Input.h"
#include "platform/forms/private/Qt.h"
#include "platform/kvgear/private/ItemRows.h"
#include "platform/system/Lines.h"
#include "platform/system/Numbers.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QProxyStyle>
#include <QStylePainter>

#include <unordered_set>

namespace {

std::string ValueOf(std::string_view item) {
    return Trim(GetCol(item, 0));
}

/// Has a box's list drop down below it, in place of a menu that covers it.
struct TDropDownStyle : QProxyStyle {
    TDropDownStyle() : QProxyStyle("Fusion") {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        return hint == SH_ComboBox_Popup ? 0 : QProxyStyle::styleHint(hint, option, widget, data);
    }
};

class TDropBox : public TInputWidget<QComboBox> {
public:
    /// `mayOpen` runs before the list drops down.
    void Attach(TItemRows& rows, std::function<bool()> mayOpen) {
        FRows = &rows;
        FMayOpen = std::move(mayOpen);
        auto* style = new TDropDownStyle;
        // setStyle takes no ownership, so the box is made the style's parent and frees it.
        style->setParent(this);
        setStyle(style);
        // This policy keeps the wheel from giving focus; wheelEvent can then pass on the events of
        // a box that merely lies under the pointer.
        setFocusPolicy(Qt::StrongFocus);
        setMaxVisibleItems(16);
        auto* list = new QListView;
        setView(list);
        setModel(&rows);
        rows.DrawIn(*list);
    }

    void showPopup() override {
        const THandlerScope scope;
        // mayOpen runs a handler that may refill the list or hide the box, so visibility is tested
        // and the width measured after it.
        if (!FMayOpen() || !isVisible())
            return;
        view()->setMinimumWidth(FRows->ListWidth());
        QComboBox::showPopup();
    }

protected:
    virtual QString Label() const { return currentText(); }

    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        QStyleOptionComboBox option;
        initStyleOption(&option);
        const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                    QStyle::SC_ComboBoxEditField, this);
        option.currentText = fontMetrics().elidedText(Label(), Qt::ElideRight, field.width() - 2);
        painter.setPen(palette().color(QPalette::Text));
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        painter.drawControl(QStyle::CE_ComboBoxLabel, option);
    }

    void wheelEvent(QWheelEvent* event) override {
        hasFocus() ? QComboBox::wheelEvent(event) : event->ignore();
    }

private:
    TItemRows* FRows = nullptr;
    std::function<bool()> FMayOpen;
};

class TTickBox : public TDropBox {
public:
    /// Keeps the list open while the operator ticks its rows.
    void OnToggle(const std::function<void(int row)>& toggle) {
        // Taking a press on a row keeps Qt from choosing it, and taking the release keeps the list
        // from closing. Qt sends a double click in place of the second press of a quick pair, so
        // that toggles too. The filters outlive this call and therefore hold copies of toggle.
        FilterEvents(*view()->viewport(), [this, toggle](QEvent& event) {
            const QEvent::Type type = event.type();
            if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick)
                return type == QEvent::MouseButtonRelease;
            const auto& mouse = static_cast<QMouseEvent&>(event);
            const QModelIndex row = view()->indexAt(mouse.pos());
            if (row.isValid() && mouse.button() == Qt::LeftButton) {
                view()->setCurrentIndex(row);
                toggle(row.row());
            }
            return row.isValid();
        });
        // Left to Qt, Space would tick the row in the model alone, and the control's ids would not
        // follow.
        FilterEvents(*view(), [this, toggle](QEvent& event) {
            if (event.type() != QEvent::KeyPress ||
                static_cast<QKeyEvent&>(event).key() != Qt::Key_Space)
                return false;
            if (view()->currentIndex().isValid())
                toggle(view()->currentIndex().row());
            return true;
        });
    }

    QString Ids;
    std::function<void()> OnClear;

protected:
    QString Label() const override { return Ids; }
    void wheelEvent(QWheelEvent* event) override { event->ignore(); }

    void keyPressEvent(QKeyEvent* event) override {
        switch (event->key()) {
        case Qt::Key_Space:
        case Qt::Key_Down:
        case Qt::Key_F4:
            return showPopup();
        case Qt::Key_Delete:
        case Qt::Key_Backspace:
            return OnClear();
        default:
            event->ignore();
        }
    }
};

} // namespace

TKvItemsControl::TKvItemsControl(TComponent* owner, std::string name, QWidget* widget)
    : TControl(owner, std::move(name), widget), FRows(new TItemRows(widget)) {}

void TKvItemsControl::SetItems(TStringList items) {
    FItems = std::move(items);
    ItemsChanged();
}

void TKvItemsControl::InsertItem(int index, std::string item) {
    // An index below 0 inserts at the start, one beyond the end appends.
    index = std::clamp(index, 0, static_cast<int>(FItems.size()));
    FItems.insert(FItems.begin() + index, std::move(item));
    ItemsChanged();
}

void TKvItemsControl::SetValueWidth(int pixels) {
    Rows().SetLeastValueWidth(pixels);
}

void TKvItemsControl::ItemsChanged() {
    std::vector<TItemRow> rows;
    rows.reserve(FItems.size());
    for (const std::string& item : FItems)
        rows.push_back(RowOf(item));
    Rows().SetRows(std::move(rows));
}

TKvComboBox::TKvComboBox(TComponent* owner, std::string name, TStringList items)
    : TKvItemsControl(owner, std::move(name), new TDropBox) {
    auto& box = As<TDropBox>(*this);
    box.Attach(Rows(), [this] { return Enter() && Dispatch(OnDropDown); });
    // activated comes with the operator's choices, a repeated one included, and not from
    // setCurrentIndex, so SetItemIndex does not lead back here.
    QObject::connect(&box, &QComboBox::activated, [this](int index) { Choose(index); });
    SetItems(std::move(items));
}

void TKvComboBox::Choose(int index) {
    const THandlerScope scope;
    // Qt has already switched the box by now; when Enter refuses, the last accepted index is put
    // back.
    if (!Enter())
        return SetItemIndex(FItemIndex);
    // Compared before SetItemIndex overwrites the old index. OnClick is raised for a repeated
    // choice too, OnChange just for a different one.
    const bool another = index != FItemIndex;
    SetItemIndex(index);
    if (Dispatch(OnClick) && another)
        Dispatch(OnChange);
}

int TKvComboBox::ItemIndex() const {
    return FItemIndex;
}

void TKvComboBox::SetItemIndex(int index) {
    FItemIndex = Rows().Has(index) ? index : -1;
    As<QComboBox>(*this).setCurrentIndex(FItemIndex);
}

bool TKvComboBox::SelectValue(std::string_view value) {
    const auto found = std::ranges::find(FItems, TrimView(value), ValueOf);
    // A missing value gives the end position, which is no row, so the choice is cleared: among 3
    // items, index 3 becomes -1. Of several equal values the first is chosen.
    SetItemIndex(static_cast<int>(found - FItems.begin()));
    return found != FItems.end();
}

void TKvComboBox::SelectValueOrFirst(std::string_view value) {
    if (!SelectValue(value))
        SetItemIndex(0);
}

std::string TKvComboBox::GetAsString() const {
    return FItemIndex < 0 ? "" : ValueOf(FItems[FItemIndex]);
}

std::string TKvComboBox::GetAsString2() const {
    return FItemIndex < 0 ? "" : Rows().Rows()[FItemIndex].Text.toStdString();
}

int TKvComboBox::GetAsInteger() const {
    return StrToIntDef(GetAsString(), 0);
}

bool TKvComboBox::Validate() {
    return !OnValidate || OnValidate();
}

void TKvComboBox::ItemsChanged() {
    TKvItemsControl::ItemsChanged();
    // The old index could now name another item, so the choice is dropped; a caller who wants it
    // kept has to select the value again.
    SetItemIndex(-1);
}

TKvCheckCombo::TKvCheckCombo(TComponent* owner, std::string name, TStringList items)
    : TKvItemsControl(owner, std::move(name), new TTickBox) {
    auto& box = As<TTickBox>(*this);
    Rows().SetCheckable();
    box.Attach(Rows(), [this] { return Enter() && Dispatch(OnDropDown); });
    box.OnToggle([this](int index) { Toggle(index); });
    box.OnClear = [this] { reset(); };
    SetItems(std::move(items));
}

std::string TKvCheckCombo::Text() const {
    return Join(FIds, ",");
}

void TKvCheckCombo::SetText(std::string_view ids) {
    SetIds(Split(ids, ','));
}

void TKvCheckCombo::reset() {
    SetIds({});
}

void TKvCheckCombo::DropUnoffered() {
    // Reading back the ticked rows loses the ids without a row and puts the others in list order.
    TStringList ids;
    for (std::size_t i = 0; i < FItems.size(); ++i)
        if (Rows().Rows()[i].Checked)
            ids.push_back(ValueOf(FItems[i]));
    SetIds(std::move(ids));
}

void TKvCheckCombo::SetMultiChecked(bool multi) {
    FMultiChecked = multi;
}

bool TKvCheckCombo::Validate() {
    return !OnValidate || OnValidate();
}

void TKvCheckCombo::ItemsChanged() {
    TKvItemsControl::ItemsChanged();
    // FIds survives a change of items, so ids that were set before their items are ticked once
    // these arrive.
    ShowTicks();
}

/// The ids are read anew from the rows, which drops those that are no longer offered.
void TKvCheckCombo::Toggle(int index) {
    const std::vector<TItemRow>& rows = Rows().Rows();
    const std::string toggled = ValueOf(FItems[index]);
    TStringList ids;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        std::string id = ValueOf(FItems[i]);
        // With 1 and 3 ticked, toggling 2 gives "1,2,3", or "2" alone without FMultiChecked;
        // toggling 3 gives "1", or nothing. Rows that share the toggled value switch together.
        if (id == toggled ? !rows[i].Checked : rows[i].Checked && FMultiChecked)
            ids.push_back(std::move(id));
    }
    SetIds(std::move(ids));
}

void TKvCheckCombo::SetIds(TStringList ids) {
    // The empty id counts as seen from the start, which drops blanks along with duplicates: "
    // 3,1,,3" becomes "3,1".
    std::unordered_set<std::string> seen{""};
    TStringList distinct;
    for (const std::string& id : ids)
        if (seen.insert(Trim(id)).second)
            distinct.push_back(Trim(id));
    // Order matters here: "3,1" after "1,3" is a change.
    if (distinct == FIds)
        return;
    FIds = std::move(distinct);
    ShowTicks();
    // Comes last, so that the handler finds ids, ticks and hint up to date.
    Dispatch(OnChange);
}

void TKvCheckCombo::ShowTicks() {
    constexpr std::size_t MostNames = 30;
    const std::unordered_set<std::string> ticked(FIds.begin(), FIds.end());
    TStringList names;
    for (int index = 0; const std::string& item : FItems) {
        const bool checked = ticked.contains(ValueOf(item));
        if (checked)
            names.push_back(Rows().index(index).data().toString().toStdString());
        Rows().SetChecked(index++, checked);
    }
    if (names.size() > MostNames) {
        names.resize(MostNames);
        names.push_back("……");
    }
    SetHint(Join(names, "\n"));
    // The box shows the ids, those without a row included. It paints this text itself, so Qt has
    // to be asked for a repaint.
    As<TTickBox>(*this).Ids = ToQt(Text());
    Widget()->update();
}

TKvListBox::TKvListBox(TComponent* owner, std::string name)
    : TKvItemsControl(owner, std::move(name), new QListView) {
    auto& list = As<QListView>(*this);
    list.setModel(&Rows());
    Rows().DrawIn(list);
    // The event is read when the signal comes, so a handler assigned after construction is found.
    // The lambda is copied into the connections because it would end with the constructor.
    const auto tell = [this](const TNotifyEvent& event) {
        const THandlerScope scope;
        if (Enter())
            Dispatch(event);
    };
    QObject::connect(&list, &QListView::clicked, [this, tell] { tell(OnClick); });
    QObject::connect(&list, &QListView::doubleClicked, [this, tell] { tell(OnDblClick); });
    FilterEvents(*list.viewport(), [this](QEvent& event) {
        // A press that Enter refuses is swallowed, so the selection does not move.
        return event.type() == QEvent::MouseButtonPress && !Enter();
    });
    // A choice by keyboard is a click too.
    FilterEvents(list, [this, tell, &list](QEvent& event) {
        if (event.type() != QEvent::KeyPress)
            return false;
        const int before = ItemIndex();
        // The list handles the key right here, so that the choice can be compared before and
        // after; returning true keeps the key from being handled twice. The call goes through
        // QObject because event is protected in QListView.
        static_cast<QObject&>(list).event(&event);
        if (ItemIndex() != before)
            tell(OnClick);
        return true;
    });
}

int TKvListBox::ItemIndex() const {
    const QModelIndexList chosen = As<QListView>(*this).selectionModel()->selectedIndexes();
    return chosen.isEmpty() ? -1 : chosen.front().row();
}

void TKvListBox::SetItem(int index, std::string item) {
    if (!Rows().Has(index))
        return;
    // Changing the row in place keeps its tick and the selection, which the model reset in
    // SetItems would clear. The item is parsed before it is moved away.
    Rows().SetRow(index, RowOf(item));
    FItems[index] = std::move(item);
}

TKvCheckListBox::TKvCheckListBox(TComponent* owner, std::string name)
    : TKvListBox(owner, std::move(name)) {
    // Ticks are held in the rows alone, with no list of ids beside them as in TKvCheckCombo.
    Rows().SetCheckable();
}

bool TKvCheckListBox::Checked(int index) const {
    return Rows().Has(index) && Rows().Rows()[index].Checked;
}

void TKvCheckListBox::SetChecked(int index, bool checked) {
    Rows().SetChecked(index, checked);
}
