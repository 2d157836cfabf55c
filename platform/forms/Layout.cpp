/*
 * Turns a tree of TLayout values into Qt layouts and widgets, and installs the result in a
 * container. MakeWidget is asked first about an item; where it returns null the item is an
 * arrangement and MakeLayout builds a nested layout for it. The two call each other down the tree,
 * since groups and splitters are widgets with content of their own. Controls lend their existing
 * widgets, while fixed labels, frames and splitters are made anew for each SetContent.
 */
#include "platform/forms/Layout.h"

#include "platform/forms/Form.h"
#include "platform/forms/private/FlowLayout.h"
#include "platform/forms/private/Qt.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSplitter>

namespace {

using TKind = TLayout::TKind;

constexpr int Gap = 6;

void Fill(QWidget& client, const TLayout& content, int margin);
QLayout* MakeLayout(const TLayout& layout);

QWidget* MakeWidget(const TLayout& layout);

/// The first part starts twice as high as each of the others.
QWidget* MakeSplitter(const TLayout::TItems& parts) {
    constexpr int Share = 1000;
    auto* splitter = new QSplitter(Qt::Vertical);
    splitter->setChildrenCollapsible(false);
    splitter->setHandleWidth(Gap);
    QList<int> heights;
    for (const TLayout& part : parts) {
        QWidget* widget = MakeWidget(part);
        // A splitter holds only widgets, so an arrangement such as a Column gets a bare one to
        // live in.
        if (!widget)
            Fill(*(widget = new QWidget), part, 0);
        splitter->addWidget(widget);
        heights << (heights.isEmpty() ? 2 * Share : Share);
    }
    // QSplitter scales these numbers to the room it has, so only their ratio counts: three parts
    // give 2000, 1000, 1000, which is a half and two quarters.
    splitter->setSizes(heights);
    return splitter;
}

/// Null for an arrangement, which is a layout and no widget.
QWidget* MakeWidget(const TLayout& layout) {
    switch (layout.Kind) {
    case TKind::Control:
        return layout.Control->Widget();
    case TKind::Label: {
        auto* label = new QLabel(ToQtLines(layout.Text));
        label->setTextFormat(Qt::PlainText);
        label->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
        return label;
    }
    case TKind::Group: {
        auto* box = new QGroupBox(ToQt(layout.Text));
        // Group's constructor stores exactly one item, so front() has something to return.
        Fill(*box, layout.Items.front(), Gap);
        return box;
    }
    case TKind::Splitter:
        return MakeSplitter(layout.Items);
    default:
        return nullptr;
    }
}

QLayout* MakeBox(QBoxLayout::Direction direction, const TLayout::TItems& items) {
    auto* box = new QBoxLayout(direction);
    box->setSpacing(Gap);
    for (const TLayout& item : items) {
        // Stretch must be caught before MakeWidget, which returns null for it: MakeLayout would
        // wrap it in a box of its own, and the spare room would no longer be taken directly in
        // this one.
        if (item.Kind == TKind::Stretch)
            box->addStretch(1);
        else if (QWidget* widget = MakeWidget(item))
            box->addWidget(widget);
        else
            box->addLayout(MakeLayout(item));
    }
    return box;
}

QLayout* MakeFlow(const TLayout::TItems& items) {
    auto* flow = new TFlowLayout;
    flow->setContentsMargins({});
    for (const TLayout& item : items) {
        if (QWidget* widget = MakeWidget(item))
            flow->addWidget(widget);
        else
            flow->AddLayout(MakeLayout(item));
    }
    return flow;
}

QLayout* MakeFields(const TLayout::TItems& rows) {
    auto* grid = new QGridLayout;
    grid->setSpacing(Gap);
    // Starts at 1 because an item that is no Row fills one cell, even when there is no Row at all.
    int columns = 1;
    for (const TLayout& row : rows)
        if (row.Kind == TKind::Row)
            columns = std::max(columns, static_cast<int>(row.Items.size()));
    for (int line = 0; const TLayout& row : rows) {
        const auto cells = row.Kind == TKind::Row ? std::span(row.Items) : std::span(&row, 1);
        for (int column = 0; const TLayout& cell : cells) {
            // The last cell, known by its address, takes the columns left over. With 4 columns,
            // the second cell of a two-cell row starts at column 1 and spans 3; a lone item starts
            // at 0 and spans 4.
            const int span = &cell == &cells.back() ? columns - column : 1;
            if (cell.Kind == TKind::Stretch)
                grid->setColumnStretch(column, 1);
            else if (QWidget* widget = MakeWidget(cell))
                grid->addWidget(widget, line, column, 1, span);
            else
                grid->addLayout(MakeLayout(cell), line, column, 1, span);
            ++column;
        }
        ++line;
    }
    return grid;
}

QLayout* MakeLayout(const TLayout& layout) {
    switch (layout.Kind) {
    case TKind::Row:
        return MakeBox(QBoxLayout::LeftToRight, layout.Items);
    case TKind::Column:
        return MakeBox(QBoxLayout::TopToBottom, layout.Items);
    case TKind::Flow:
        return MakeFlow(layout.Items);
    case TKind::Fields:
        return MakeFields(layout.Items);
    default:
        // Reached by a Stretch inside a Flow. The recursion ends there, because MakeBox handles
        // Stretch itself.
        return MakeBox(QBoxLayout::TopToBottom, {layout});
    }
}

void Fill(QWidget& client, const TLayout& content, int margin) {
    QLayout* layout = MakeBox(QBoxLayout::TopToBottom, {content});
    layout->setContentsMargins(margin, margin, margin, margin);
    client.setLayout(layout);
}

} // namespace

void TContainer::SetContent(const TLayout& layout) {
    QWidget& client = *Client();
    if (QLayout* earlier = client.layout()) {
        // A widget takes a new layout only when it has none, so the earlier one moves to a hidden
        // child. Its widgets move along and stay alive; those used again are taken back by Fill,
        // and the rest remain there until the client goes.
        auto* attic = new QWidget(&client);
        attic->hide();
        attic->setLayout(earlier);
    }
    Fill(client, layout, FMargin);
    // New content brings widgets into a form already on view, so the tab chain is joined up again
    // over the whole form, not just this container.
    if (const TForm* form = Form(); form && form->Showing())
        OrderTabStops(*form->Widget());
}
