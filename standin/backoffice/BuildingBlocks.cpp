#include "standin/backoffice/BuildingBlocks.h"

#include "platform/system/Clock.h"
#include "platform/system/Numbers.h"
#include "standin/backoffice/BookLevels.h"

#include <algorithm>

namespace {

TStringList ListItems(const TSqlValue& list) {
    TStringList items;
    for (const std::string& piece : Split(list.Text(), ','))
        if (!TrimView(piece).empty())
            items.push_back(Trim(piece));
    return items;
}

bool IsListed(const TSqlValue& value, const TSqlValue& list) {
    const TStringList items = ListItems(list);
    return items.empty() || std::ranges::count(items, value.Text()) > 0;
}

void DefineLists(TSqlDatabase& database) {
    database.Define("in_codes", 2,
                    [](const TSqlRow& given) -> int { return IsListed(given[0], given[1]); });
    database.Define("in_list", 2, [](const TSqlRow& given) -> int {
        return IsListed(given[0], given[1]) || IsListed(0, given[1]);
    });
}

std::chrono::sys_days DayOf(const TSqlValue& date) {
    if (!IsValidDate(date.Integer()))
        throw EServerError(EServerError::BadRequest, Concat("日期[", date.Text(), "]不正确"));
    return CalendarDay(date.Integer());
}

void DefineDates(TSqlDatabase& database) {
    database.Define("today", 0, [](const TSqlRow&) { return Today(); });
    database.Define("add_days", 2, [](const TSqlRow& given) {
        return DateOf(DayOf(given[0]) + std::chrono::days(given[1].Integer()));
    });
    database.Define("days_between", 2, [](const TSqlRow& given) {
        return static_cast<int>((DayOf(given[1]) - DayOf(given[0])).count());
    });
}

/// One watched level of a threshold set. Level 0, with no threshold, is the normal state.
struct TStep {
    int Level = 0;
    TSqlValue Threshold;
};

/// The watched levels, mildest first, for the arguments (kind, object level, object id): of the
/// object's own set, or else of its level's default set. Level "global" has only the one set.
std::vector<TStep> WatchedSteps(TSqlDatabase& database, const TSqlRow& given) {
    const std::string level = given[1].Text();
    std::string ofObject = "l_key = :kind";
    if (level == "global") {
        for (const TBookLevel& each : BookLevels)
            ofObject += Concat(" and ", each.IdColumn, " = -1");
    } else {
        const std::string_view column = BookLevelNamed(level).IdColumn;
        ofObject += Concat(" and ", column, " = ifnull((select ", column, " from alertset",
                           " where l_key = :kind and ", column, " = :id), 0)");
    }

    const TSqlResult set =
        database.Run(Concat("select l_value, ifnull(vc_ratio, en_ratio) from alertset where ",
                            ofObject, " and c_enable <> '0' order by l_value"),
                     {{"kind", given[0]}, {"id", given[2]}});
    std::vector<TStep> steps;
    for (const TSqlRow& row : set.Rows)
        steps.push_back({row[0].Integer(), row[1]});
    return steps;
}

struct TStanding {
    TStep Reached;
    /// The mildest watched level above the one reached.
    TStep Next;
};

/// The level rule, for the arguments (kind, object level, object id, figure, "<" or ">"): a figure
/// stands at the gravest watched level whose threshold it lies strictly beyond.
TStanding StandingOf(TSqlDatabase& database, const TSqlRow& given) {
    // The noise of binary arithmetic must not push a figure over a threshold that it only meets.
    const double figure = StrToFloat(FormatFixed(given[3].Number(), 8));
    const std::string sign = given[4].Text();
    if (sign != "<" && sign != ">")
        throw EServerError(EServerError::BadSql, Concat("no such sign: ", sign));

    TStanding standing;
    for (const TStep& step : WatchedSteps(database, given)) {
        const double threshold = step.Threshold.Number();
        if (!given[3].IsNull() && (sign == "<" ? figure < threshold : figure > threshold))
            standing = {step, {}};
        else if (standing.Next.Level == 0)
            standing.Next = step;
    }
    return standing;
}

void DefineLevelRule(TSqlDatabase& database) {
    const auto define = [&database](const char* name, auto part) {
        database.Define(name, 5, [&database, part](const TSqlRow& given) {
            return part(StandingOf(database, given));
        });
    };
    define("alert_level", [](const TStanding& standing) { return standing.Reached.Level; });
    define("alert_threshold", [](const TStanding& standing) { return standing.Reached.Threshold; });
    define("next_level", [](const TStanding& standing) { return standing.Next.Level; });
    define("next_threshold", [](const TStanding& standing) { return standing.Next.Threshold; });

    database.Define("threshold", 4, [&database](const TSqlRow& given) {
        const std::vector<TStep> steps = WatchedSteps(database, given);
        const auto found = std::ranges::find(steps, given[3].Integer(), &TStep::Level);
        return found == steps.end() ? TSqlValue() : found->Threshold;
    });
}

} // namespace

void DefineBuildingBlocks(TSqlDatabase& database) {
    DefineLists(database);
    DefineDates(database);
    DefineLevelRule(database);
    database.Define("percent", 2, [](const TSqlRow& given) {
        return given[1].Number() == 0 ? 0 : 100 * given[0].Number() / given[1].Number();
    });
    database.Define("refuse", 2, [](const TSqlRow& given) -> TSqlValue {
        throw EServerError(given[0].Integer(), given[1].Text());
    });
}
