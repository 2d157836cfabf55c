/*
 * Turns each item line into a record with a normalized search key, and offers the records that
 * match the typed text in a completer's popup. FOffered ties each popup row to a place in FStocks,
 * so a row means nothing once the items change. Picking a row and completing a whole name both end
 * in SelectStock, which remembers the exchange beside the code, and Current resolves the text
 * against both. Handlers that run inside SelectStock may refill the items, so its callers here
 * hand it strings from a copy of the record.
 */
#include "platform/kvgear/KvStockInput.h"

#include "platform/forms/private/Input.h"
#include "platform/forms/private/Qt.h"
#include "platform/kvgear/private/ItemRows.h"
#include "platform/system/Lines.h"

#include <QAction>
#include <QCompleter>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

namespace {

// Finds the completer only because the constructor makes it a child of the edit.
QCompleter& CompleterOf(const TControl& input) {
    return *input.Widget()->findChild<QCompleter*>();
}

QIcon DropArrow() {
    QPixmap picture(32, 32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x50, 0x50, 0x50));
    painter.drawPolygon(QPolygon({QPoint(8, 12), QPoint(24, 12), QPoint(16, 21)}));
    // Painting has to end before the pixmap is copied into the icon.
    painter.end();
    return picture;
}

/// The text as it is compared: names and input methods both have wide letters and digits.
std::string KeyOf(std::string_view text) {
    return UpperCase(Trim(ToQt(text).normalized(QString::NormalizationForm_KC).toStdString()));
}

} // namespace

struct TKvStockInput::TStock {
    // Keys is built from Code and Name, so it must stay declared after them: members are
    // initialised in the order of declaration. The line "000001|R1|X|Alpha|2|al" gives the keys
    // "|000001|R1|ALPHA|AL|"; the exchange's name and type are not searched.
    explicit TStock(std::string_view line)
        : Code(Trim(GetCol(line, 0))), ExchangeName(GetCol(line, 2)), Name(Trim(GetCol(line, 3))),
          ExchangeType(Trim(GetCol(line, 4))),
          Keys(KeyOf(Concat("|", Code, "|", Trim(GetCol(line, 1)), "|", Name, "|",
                            Trim(GetCol(line, 5)), "|"))) {}

    std::string Code;
    std::string ExchangeName;
    std::string Name;
    std::string ExchangeType;
    /// All that it may be found by, each between bars.
    std::string Keys;
};

TKvStockInput::TKvStockInput(TComponent* owner, std::string name)
    : TKvItemsControl(owner, std::move(name), new TLineEdit) {
    auto& edit = As<QLineEdit>(*this);
    auto* completer = new QCompleter(&Rows(), &edit);
    // The completer must not filter again: Offer puts only matching rows into the list, and a name
    // matched there need not begin with the typed text.
    completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    completer->setMaxVisibleItems(12);
    // With setWidget instead of the edit's setCompleter, the popup opens only when Offer calls
    // complete, and the edit does not write the choice in by itself.
    completer->setWidget(&edit);
    Rows().DrawIn(*static_cast<QListView*>(completer->popup()));

    QObject::connect(completer, qOverload<const QModelIndex&>(&QCompleter::activated),
                     [this](const QModelIndex& row) {
                         if (!Rows().Has(row.row()))
                             return;
                         const TStock stock = FStocks[FOffered[row.row()]];
                         const THandlerScope scope;
                         SelectStock(stock.Code, stock.ExchangeType);
                         Dispatch(OnClick);
                     });
    QObject::connect(&edit, &QLineEdit::textChanged, [this] { Dispatch(OnChange); });
    // textEdited follows the operator's typing only, so a code set by the program opens no list;
    // textChanged above follows both.
    QObject::connect(&edit, &QLineEdit::textEdited, [this] { OfferForTyped(); });

    const auto dropDown = [this] {
        const THandlerScope scope;
        Widget()->setFocus();
        // A code that is already known is not used as the filter, as it would hide the other
        // securities.
        if (Enter())
            Offer(Current() ? "" : Text());
    };
    QObject::connect(edit.addAction(DropArrow(), QLineEdit::TrailingPosition), &QAction::triggered,
                     dropDown);
    FilterEvents(edit, [this, dropDown](QEvent& event) {
        if (event.type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent&>(event).key();
            if (key == Qt::Key_Down || key == Qt::Key_F4) {
                dropDown();
                // Eats the key, so the edit does not act on it too; the other events still reach
                // the edit.
                return true;
            }
        } else if (event.type() == QEvent::KeyRelease) {
            Dispatch(OnKeyUp);
        } else if (event.type() == QEvent::MouseButtonRelease && Focused() && Enter()) {
            Dispatch(OnClick);
        }
        return false;
    });
}

// Defined here because destroying the vector needs the complete TStock, which the header only
// declares.
TKvStockInput::~TKvStockInput() = default;

std::string TKvStockInput::Text() const {
    return As<QLineEdit>(*this).text().trimmed().toStdString();
}

void TKvStockInput::SetText(std::string_view code) {
    As<QLineEdit>(*this).setText(ToQt(code));
}

// Several exchanges may share a code. If the text is still the code given to SelectStock, the item
// with that exchange wins; otherwise, or if no item has it, the first item with the code does. The
// pointer is good only until the items change.
const TKvStockInput::TStock* TKvStockInput::Current() const {
    const std::string code = Text();
    const TStock* first = nullptr;
    for (const TStock& stock : FStocks) {
        if (stock.Code != code)
            continue;
        if (code == FMeantCode && stock.ExchangeType == FMeantExchange)
            return &stock;
        if (!first)
            first = &stock;
    }
    return first;
}

std::string TKvStockInput::ExchangeType() const {
    const TStock* stock = Current();
    return stock ? stock->ExchangeType : "";
}

std::string TKvStockInput::StockName() const {
    const TStock* stock = Current();
    return stock ? stock->Name : "";
}

void TKvStockInput::SelectStock(std::string_view code, std::string_view exchangeType) {
    // Must be worked out before the meant exchange is overwritten, because ExchangeType() reads
    // it. The edit signals no change when the same text is set again, so a switch of exchange
    // alone has to fire OnChange itself. The new exchange is stored before either event, so
    // handlers already see it.
    const bool otherExchange = code == Text() && exchangeType != ExchangeType();
    FMeantCode = code;
    FMeantExchange = exchangeType;
    if (otherExchange)
        Dispatch(OnChange);
    else
        SetText(code);
}

// The name is replaced by its code first, so that OnValidate judges the code. Without a handler
// the input is accepted.
bool TKvStockInput::Validate() {
    CompleterOf(*this).popup()->hide();
    CompleteName();
    return !OnValidate || OnValidate();
}

/// Puts the code in for a whole name or assistant code that only one security has.
void TKvStockInput::CompleteName() {
    if (Text().empty() || Current())
        return;
    // The bars on both sides demand a whole key: "al" finds "|AL|" but not "|ALPHA|".
    const std::string key = Concat("|", KeyOf(Text()), "|");
    const auto named = [&](const TStock& stock) { return Contains(stock.Keys, key); };
    if (std::ranges::count_if(FStocks, named) != 1)
        return;
    const TStock stock = *std::ranges::find_if(FStocks, named);
    SelectStock(stock.Code, stock.ExchangeType);
}

void TKvStockInput::ItemsChanged() {
    // The popup closes and its rows go before FStocks is replaced, since they refer to the old
    // records. The text and the meant exchange stay, so the same security is found again if the
    // new items have it.
    CompleterOf(*this).popup()->hide();
    Rows().SetRows({});
    FStocks = std::vector<TStock>(FItems.begin(), FItems.end());
}

/// Nothing is left to offer once the text is the code of one security.
void TKvStockInput::OfferForTyped() {
    // A code that two exchanges share counts 2, so the list stays open for the operator to pick
    // one.
    if (Text().empty() || std::ranges::count(FStocks, Text(), &TStock::Code) == 1)
        CompleterOf(*this).popup()->hide();
    else
        Offer(Text());
}

/// Lists the securities with a key that starts with the text, then those that hold it elsewhere.
void TKvStockInput::Offer(std::string_view typed) {
    const std::string key = KeyOf(typed);
    const std::string start = "|" + key;
    FOffered.clear();
    for (std::size_t i = 0; i < FStocks.size(); ++i)
        if (Contains(FStocks[i].Keys, key))
            FOffered.push_back(i);
    // The partition is stable, so both groups keep the order of the items. For "60", the code
    // 600123 comes before 000603, which only contains it.
    std::stable_partition(FOffered.begin(), FOffered.end(),
                          [&](std::size_t i) { return Contains(FStocks[i].Keys, start); });

    std::vector<TItemRow> rows;
    rows.reserve(FOffered.size());
    for (const std::size_t i : FOffered) {
        const TStock& stock = FStocks[i];
        rows.push_back({ToQt(stock.Code), ToQt(Concat(stock.Name, "  ", stock.ExchangeName))});
    }
    Rows().SetRows(std::move(rows));

    QCompleter& completer = CompleterOf(*this);
    if (FOffered.empty())
        return completer.popup()->hide();
    QRect area = Widget()->rect();
    area.setWidth(std::max(area.width(), Rows().ListWidth()));
    completer.complete(area);
    // Enter takes the current row, which must not be another security than the one in the input.
    const auto current =
        std::ranges::find(FOffered, Current(), [&](std::size_t i) { return &FStocks[i]; });
    // For a text that is no known code, Current() is null and equals no record, so no row is made
    // current.
    if (current != FOffered.end()) {
        const int row = static_cast<int>(current - FOffered.begin());
        completer.popup()->setCurrentIndex(completer.completionModel()->index(row, 0));
    }
}
