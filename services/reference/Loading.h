#pragma once

// The steps that the reference lists have in common.

#include "platform/forms/Boxes.h"
#include "platform/system/Lines.h"
#include "platform/system/Numbers.h"
#include "services/server/Sql.h"

/// The column in the first of the rows, which are given as "table where condition". Nothing when
/// there is none, or after a failure, which is shown.
std::optional<std::string> LookUp(std::string_view column, std::string_view rows,
                                  std::string_view errorPrefix = {});

/// Replaces the list by an item per row, of the two columns. Raises on an integer id that is no
/// int's, and leaves the list empty.
void FillFromReply(TStringList& list, const TReply& reply, std::string_view idColumn,
                   std::string_view nameColumn, char separator);

/// A limit on the reads of whole code tables.
inline constexpr int MaxCodeTableRows = 1000;

template <class Dict>
void ClearRecords(Dict& dict) {
    dict.Records.Clear();
    dict.Loaded = false;
}

/// Replaces the records by one per row of the batch. A failure is shown and leaves none, so that
/// the next look-up asks again.
template <class Dict, class Record>
void LoadRecords(Dict& dict, std::string_view batch, Record (*recordOf)(const TRow&)) {
    ClearRecords(dict);
    ReportFailure("", [&] {
        decltype(dict.Records) records;
        for (const TRow& row : QuerySql(batch))
            records.Add(recordOf(row));
        dict.Records = std::move(records);
        dict.Loaded = true;
    });
}

template <class Dict>
const auto& LoadedRecords(Dict& dict) {
    if (!dict.Loaded)
        dict.Load();
    return dict.Records;
}

/// How the records of a list become items.
template <class Record, class Id, class Name>
struct TItemFields {
    Id Record::*IdField;
    Name Record::*NameField;

    /// Replaces the list by an item for each record that is wanted.
    void Fill(TStringList& list, const auto& records, char separator, auto isWanted) const {
        list.clear();
        for (const Record& record : records)
            if (isWanted(record))
                list.push_back(
                    MakeLine({TextOf(record.*IdField), TextOf(record.*NameField)}, separator));
    }
    void Fill(TStringList& list, const auto& records, char separator) const {
        Fill(list, records, separator, [](const Record&) { return true; });
    }

private:
    static std::string TextOf(int number) { return IntToStr(number); }
    static std::string TextOf(const auto& text) { return text.Text(); }
};

template <class Record, class Id, class Name>
TItemFields(Id Record::*, Name Record::*) -> TItemFields<Record, Id, Name>;

/// Whether the one-character code is among those of the text. An empty code is in no text.
inline bool IsCodeIn(std::string_view codes, const auto& code) {
    const std::string text = code.Text();
    return !text.empty() && Contains(codes, text);
}
