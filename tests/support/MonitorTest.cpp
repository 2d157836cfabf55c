/*
 * Opens and closes monitor windows, and turns requests, replies and grid rows into short
 * "name=value" texts and back. Open hands the menu id to Entry through the session's context, and
 * both Open and Close settle, so that a test goes on only after the waiting events have run.
 */
#include "tests/support/MonitorTest.h"

#include "entry/Entry.h"
#include "platform/system/Numbers.h"
#include "services/utils/Strings.h"

TForm& MonitorTest::Open(int menuId) {
    Session.Context.MenuId = static_cast<std::int16_t>(menuId);
    TForm* window = Entry(&Session.Context);
    if (!window)
        throw Exception("no window for menu " + IntToStr(menuId));
    Settle();
    return *window;
}

void MonitorTest::Close(TForm& window) {
    window.Close();
    // Settling runs deferred deletes, so `window` must not be used after this call.
    Settle();
}

TdxTreeList& MonitorTest::Grid(const TForm& window, std::string_view name) {
    return Find<TdxTreeList>(window, name);
}

// This is an update, so a key and value pair without a row in the table stays without one.
void MonitorTest::SetSwitch(int key, int value, bool on) {
    Server.Execute(Concat("update switchset set c_status = '", on ? "1" : "0",
                          "' where l_key = ", IntToStr(key), " and l_value = ", IntToStr(value)));
}

TStringList FieldsAfterHead(const TSentRequest& request) {
    TStringList fields = request.Fields();
    const auto last = std::ranges::find(request.Names, "l_station_no");
    // The marker goes too: of the names a, l_station_no, b only b stays. Without the marker
    // nothing is removed.
    if (last != request.Names.end())
        fields.erase(fields.begin(), fields.begin() + (last - request.Names.begin()) + 1);
    return fields;
}

TScriptedReply ReplyLike(std::string_view usual, const TStringList& rows) {
    std::map<std::string, std::string> fields;
    const auto take = [&](std::string_view given) {
        for (const std::string& field : Split(given, ' '))
            if (!field.empty())
                fields[StrBefore(field, '=')] = StrAfter(field, '=');
    };
    take(usual);
    // The names come from `usual` alone, in the map's sorted order. A field that only a row names
    // is left out of the reply.
    TStringList names;
    for (const auto& [name, value] : fields)
        names.push_back(name);

    std::vector<TStringList> values;
    for (const std::string& row : rows) {
        // Taking `usual` again undoes the previous row's values: "a=1 b=2" with rows "b=5" and ""
        // gives 1, 5 and then 1, 2.
        take(usual);
        take(row);
        values.emplace_back();
        for (const std::string& name : names)
            values.back().push_back(fields[name]);
    }
    return ReplyRows(names, values);
}

// `row` is the grid's own row index, not a shown position.
std::string CaptionedRow(const TdxTreeList& grid, int row) {
    TStringList cells;
    for (int column = 0; column < grid.ColumnCount(); ++column)
        cells.push_back(grid.ColumnAt(column).Caption + "=" + grid.GetDisplayValue(row, column));
    return Join(cells, " ");
}
