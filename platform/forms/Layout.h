#pragma once

// A form is laid out in one nested expression:
//
//     SetContent(Column{dxlAssets, Flow{Row{"日期", edtDate}, btnQuery}});

#include "platform/forms/Control.h"

/// A control, a fixed label, or an arrangement of further layouts.
struct TLayout {
    enum class TKind { Control, Label, Stretch, Row, Column, Flow, Fields, Group, Splitter };
    using TItems = std::vector<TLayout>;

    TLayout(TControl& control) : Kind(TKind::Control), Control(&control) {}
    TLayout(const char* label) : Kind(TKind::Label), Text(label) {}
    TLayout(std::string label) : Kind(TKind::Label), Text(std::move(label)) {}
    TLayout(TKind kind, TItems items) : Kind(kind), Items(std::move(items)) {}

    TKind Kind;
    TControl* Control = nullptr;
    std::string Text;
    TItems Items;
};

template <TLayout::TKind TheKind>
struct TArrangement : TLayout {
    TArrangement(std::initializer_list<TLayout> items = {}) : TLayout(TheKind, items) {}

    TArrangement& Add(TLayout item) {
        Items.push_back(std::move(item));
        return *this;
    }
};

/// Side by side.
using Row = TArrangement<TLayout::TKind::Row>;
/// One below the other; grids, pages and memos take the spare room.
using Column = TArrangement<TLayout::TKind::Column>;
/// Side by side at their natural widths, going on in a new line where the window is too narrow.
/// A label and its field stay together when they are a Row.
using Flow = TArrangement<TLayout::TKind::Flow>;
/// Rows whose cells line up in columns: `Fields{Row{"部门", cboBranch}, Row{"日期", edtDate}}`.
/// The last cell of a shorter row spans the rest, and an item that is no Row spans all.
using Fields = TArrangement<TLayout::TKind::Fields>;
/// One below the other, with a bar between those on view by which the operator shares the room.
using Splitter = TArrangement<TLayout::TKind::Splitter>;
/// Takes the spare room of its Row or Column.
using Stretch = TArrangement<TLayout::TKind::Stretch>;

/// A titled frame around its content.
struct Group : TLayout {
    Group(std::string caption, TLayout content) : TLayout(TKind::Group, {std::move(content)}) {
        Text = std::move(caption);
    }
};

/// A control that holds others.
class TContainer : public TControl {
public:
    /// Replaces what the container shows. Controls of an earlier content stay alive, unshown.
    void SetContent(const TLayout& layout);
    /// Lets the contents that are set from now on reach the container's edges.
    void RemoveMargin() { FMargin = 0; }

protected:
    TContainer(TComponent* owner, std::string name, QWidget* widget, int margin)
        : TControl(owner, std::move(name), widget), FMargin(margin) {}
    /// The widget that takes the content.
    virtual QWidget* Client() const { return Widget(); }

private:
    int FMargin;
};
