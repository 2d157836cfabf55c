// The layout is one JSON text in the registry. Whatever in it is missing, of the wrong type or out
// of range leaves that setting as it is.

#include "platform/kvgear/private/GridView.h"

#include "platform/system/Registry.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

constexpr std::string_view ValueName = "Layout";

std::string TextOr(const QJsonValue& value, const std::string& fallback) {
    return value.isString() ? value.toString().toStdString() : fallback;
}

QJsonObject Stored(const TGridColumn& column) {
    return {
        {"firstCaption", ToQt(column.FirstCaption)},
        {"givenCaption", ToQt(column.GivenCaption)},
        {"caption", ToQt(column.Caption)},
        {"firstBand", column.FirstBand},
        {"band", column.BandIndex},
        {"width", column.Width},
        {"sized", column.SizedByOperator},
        {"visible", column.Visible},
    };
}

void Restore(TGridColumn& column, const QJsonValue& stored) {
    if (stored["givenCaption"] == ToQt(column.GivenCaption))
        column.Caption = TextOr(stored["caption"], column.Caption);
    if (const int width = stored["width"].toInt();
        width >= column.MinWidth && width <= column.MaxWidth) {
        column.Width = width;
        column.SizedByOperator = stored["sized"].toBool();
    }
    // Fixing columns is the operator's only way to change their band.
    if (const int band = stored["band"].toInt(-1); band == 0 || band == 1)
        column.BandIndex = band;
    column.Visible = stored["visible"].toBool(column.Visible);
}

/// The columns for which the entry of the same index was stored. A column is known by the caption
/// and band of its making; once the lists disagree, one that has a twin cannot be told from it.
std::vector<int> MatchingColumns(const TGridColumns& columns, const QJsonArray& stored) {
    std::vector<int> matching;
    for (int index = 0; index < columns.Count() && index < stored.size(); ++index) {
        const auto isThisColumn = [&column = columns[index]](const QJsonValue& entry) {
            return entry["firstCaption"] == ToQt(column.FirstCaption) &&
                   entry["firstBand"] == column.FirstBand;
        };
        const bool inStep = std::ssize(matching) == index;
        if (isThisColumn(stored[index]) &&
            (inStep || std::count_if(stored.begin(), stored.end(), isThisColumn) == 1))
            matching.push_back(index);
    }
    return matching;
}

} // namespace

void TdxTreeList::SaveToRegistry(std::string_view key) const {
    QJsonArray columns;
    for (int index = 0; index < ColumnCount(); ++index)
        columns << Stored(FModel->Columns[index]);
    QJsonArray order;
    for (const int index : ColumnOrder())
        order << index;

    QJsonObject layout{
        {"columns", columns},        {"order", order},
        {"grid", ShowGrid()},        {"footer", ShowFooter()},
        {"font", ToQt(Font().Name)}, {"bold", Font().Bold},
        {"italic", Font().Italic},
    };
    if (GetMyTitle() != FModel->FirstTitle)
        layout["title"] = ToQt(GetMyTitle());
    if (const auto sorted = GetSortedColumn()) {
        layout["sorted"] = sorted->Index;
        layout["descending"] = sorted->Descending;
    }
    TRegistryKey(key).WriteString(
        ValueName, QJsonDocument(layout).toJson(QJsonDocument::Compact).toStdString());
}

void TdxTreeList::LoadFromRegistry(std::string_view key) {
    const auto layout =
        QJsonDocument::fromJson(QByteArray::fromStdString(TRegistryKey(key).ReadString(ValueName)));
    TGridColumns& columns = FModel->Columns;
    const QJsonArray stored = layout["columns"].toArray();
    const std::vector<int> matching = MatchingColumns(columns, stored);
    const auto matches = [&](int index) { return std::ranges::binary_search(matching, index); };
    // A window that makes its columns later still gets the rest.
    if (matching.empty() && columns.Count() > 0)
        return;

    for (const int index : matching) {
        Restore(columns[index], stored[index]);
        columns.MakeBand(columns[index].BandIndex);
    }

    // The matching columns change places among themselves; the others stay where they were made.
    const QJsonArray storedOrder = layout["order"].toArray();
    std::vector<int> moved = matching;
    std::ranges::stable_sort(moved, {}, [&](int index) {
        return std::find(storedOrder.begin(), storedOrder.end(), index) - storedOrder.begin();
    });
    std::vector<int> order;
    for (int index = 0, next = 0; index < columns.Count(); ++index)
        order.push_back(matches(index) ? moved[next++] : index);
    columns.SetOrder(order);

    if (const int sorted = layout["sorted"].toInt(-1); matches(sorted))
        SetSortedColumn({{sorted, layout["descending"].toBool()}});
    SetShowGrid(layout["grid"].toBool(ShowGrid()));
    SetShowFooter(layout["footer"].toBool(ShowFooter()));
    SetMyTitle(TextOr(layout["title"], GetMyTitle()));
    SetFont({TextOr(layout["font"], Font().Name), Font().Size, Font().Color,
             layout["bold"].toBool(Font().Bold), layout["italic"].toBool(Font().Italic)});
}
