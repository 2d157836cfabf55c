/*
 * Turns threshold sets into SQL on alertset and back. RowsOf gives the condition for one owner's
 * rows of the kind; single-owner reads and deletes share it, so that a save replaces the same rows
 * that a read finds. Writes put together a batch of a delete and inserts as text, and run it only
 * when it is complete.
 */
#include "framework/thresholds/ThresholdStore.h"

#include "platform/forms/Boxes.h"
#include "platform/system/Numbers.h"
#include "services/server/Sql.h"
#include "services/utils/LineLists.h"
#include "services/utils/Strings.h"

#include <optional>

namespace {

const char* ValueField(const TThresholdStore& store) {
    return store.Intervals ? "vc_ratio" : "en_ratio";
}

std::string IdLiteral(const TThresholdOwner& owner, std::string_view id) {
    return owner.TextId ? StrToSQLStr(id) : IntToStr(ReplyInt(id));
}

// An owner with neither a column nor a condition, such as WholeKind, stands for all rows of the
// kind.
std::string RowsOf(const TThresholdStore& store, std::string_view id) {
    std::string sql = " kvdatrun2..alertset  where ";
    if (store.Owner.IdField)
        sql += Concat(store.Owner.IdField, " = ", IdLiteral(store.Owner, id), "  and ");
    else if (store.Owner.Condition)
        sql += Concat(store.Owner.Condition, "  and ");
    return Concat(sql, "l_key = ", IntToStr(store.Kind));
}

TReply Select(const TThresholdStore& store, std::string_view fields, std::string_view id,
              std::string_view order = "l_value") {
    return QuerySql(Concat(" select ", fields, " from", RowsOf(store, id), "  order by ", order));
}

// Turning the text into a number and back gives equal figures the same text, which the comparison
// of TThresholdBand needs. An empty field gives 0.
std::string NumberIn(const TRow& row, std::string_view field) {
    return FloatToStr(StrToFloat(EmptyToZero(row.Text(field))));
}

// Thresholds belong to levels by position, through the order by l_value, so Levels has to be in
// rising order. Four rows for five levels give an empty list.
TStringList SetIn(const TThresholdStore& store, const TReply& reply) {
    TStringList thresholds;
    if (reply.Count() == std::ssize(store.Levels))
        for (const TRow& row : reply)
            thresholds.push_back(store.Intervals ? std::string(row.Text("vc_ratio"))
                                                 : NumberIn(row, "en_ratio"));
    return thresholds;
}

std::string Delete(const TThresholdStore& store, std::string_view id) {
    return Concat(" DELETE FROM", RowsOf(store, id), " ");
}

/// The columns and values of one insert.
class TInsert {
public:
    /// A column that is set again keeps its place.
    void Set(std::string_view field, std::string value) {
        // The owner's column is set after its default of -1; adding it again would name the column
        // twice in one insert, which SQL refuses.
        for (std::size_t i = 0; i < FFields.size(); ++i)
            if (FFields[i] == field) {
                FValues[i] = std::move(value);
                return;
            }
        FFields.emplace_back(field);
        FValues.push_back(std::move(value));
    }

    std::string Sql() const {
        return Concat(" INSERT INTO kvdatrun2..alertset (", Join(FFields, ", "), ") VALUES(",
                      Join(FValues, ", "), ") ");
    }

private:
    TStringList FFields;
    TStringList FValues;
};

// Columns of other owners hold -1, which the GlobalRows condition looks for, so a set saved
// without an id is found again. For project 12, l_project_id is 12 while l_branch_id,
// l_workgroup_id and vc_contract_id stay -1.
std::string Inserts(const TThresholdStore& store, std::string_view id,
                    const TStringList& thresholds,
                    std::optional<std::string_view> segment = std::nullopt) {
    std::string sql;
    for (std::size_t i = 0; i < store.Levels.size(); ++i) {
        // Fewer thresholds than levels raise here, before any SQL has run.
        const std::string& value = thresholds.at(i);
        TInsert row;
        for (const char* field :
             {"l_branch_id", "l_project_id", "l_workgroup_id", "vc_contract_id"})
            row.Set(field, "-1");
        row.Set("l_key", IntToStr(store.Kind));
        row.Set("l_value", IntToStr(store.Levels[i]));
        row.Set(ValueField(store), store.Intervals ? StrToSQLStr(value) : SqlNumber(value));
        row.Set("vc_caption", "''");
        if (store.Owner.IdField)
            row.Set(store.Owner.IdField, IdLiteral(store.Owner, id));
        if (segment)
            row.Set("en_seg_value", SqlNumber(*segment));
        sql += row.Sql();
    }
    return sql;
}

} // namespace

TStringList ThresholdIds(std::string_view selection) {
    TStringList ids = SplitByComma(selection);
    for (std::string& id : ids)
        id = EmptyToZero(id);
    return ids;
}

TStringList TThresholdStore::Read(std::string_view id) const {
    return SetIn(*this, Select(*this, ValueField(*this), id));
}

TThresholdStore::TSwitchedSet TThresholdStore::ReadSwitched(std::string_view id) const {
    const TReply reply = Select(*this, Concat(ValueField(*this), ",c_enable"), id);
    TSwitchedSet set{SetIn(*this, reply)};
    // Enabled is filled only for a whole set, so that both lists have the same length. Anything
    // but "0" counts as watched, an empty field too.
    if (!set.Thresholds.empty())
        for (const TRow& row : reply)
            set.Enabled.push_back(row.Text("c_enable") != "0");
    return set;
}

// Counts the different pairs of level and threshold among the selected owners. Two owners with the
// same five thresholds give 5; a difference at one level gives 6, and the answer is false. When
// none has a row the answer is true. The owner needs an IdField.
bool TThresholdStore::IsSameRation(std::string_view selection) const {
    const TStringList ids = ThresholdIds(selection);
    TStringList literals;
    for (const std::string& id : ids)
        literals.push_back(IdLiteral(Owner, id));
    const TReply reply = QuerySql(
        Concat("  select l_count = count(*) from ( select distinct * from ( select l_value,",
               ValueField(*this), " from kvdatrun2..alertset where ", Owner.IdField, " in ( ",
               Join(literals, ","), ")    and l_key = ", IntToStr(Kind), " ) a ) b"));
    const int count = ReplyInt(reply.Front().Text("l_count"));
    // A first owner without a set would show zeros, and hide the set that the others have.
    return count == 0 || (count == std::ssize(Levels) && !Read(ids.front()).empty());
}

bool TThresholdStore::Write(std::string_view selection, const TStringList& thresholds,
                            TBatching batching) const {
    const auto send = [&](const TStringList& ids) {
        return ReportFailure({}, [&] {
            std::string batch;
            // The delete has to stand before the inserts of the same id, or it would remove the
            // new rows.
            for (const std::string& id : ids)
                batch += Delete(*this, id) + Inserts(*this, id, thresholds);
            ExecuteSql(batch);
        });
    };
    if (batching == TBatching::OneForAll)
        return send(ThresholdIds(selection));

    // With PerIdTryingAll the loop goes on after a failure, so several messages can appear. Sets
    // written for earlier ids are not taken back.
    bool allWritten = true;
    for (const std::string& id : ThresholdIds(selection)) {
        allWritten &= send({id});
        if (!allWritten && batching == TBatching::PerIdUntilFailure)
            break;
    }
    return allWritten;
}

// Rows are cut into bands by count: with five levels, 10 rows give two bands and 7 give none.
// Sorting by segment and then by level keeps the rows of one band together.
std::vector<TThresholdBand> TThresholdStore::ReadBands(std::string_view id) const {
    const TReply reply = Select(*this, "en_seg_value, en_ratio", id, "en_seg_value, l_value");
    std::vector<TThresholdBand> bands;
    if (reply.Count() % std::ssize(Levels) != 0)
        return bands;
    for (const TRow& row : reply) {
        if (bands.empty() || bands.back().Thresholds.size() == Levels.size())
            bands.push_back({NumberIn(row, "en_seg_value")});
        bands.back().Thresholds.push_back(NumberIn(row, "en_ratio"));
    }
    return bands;
}

bool TThresholdStore::Holds(std::string_view id) const {
    const TReply reply = QuerySql(Concat(" select l_count = count(*) from", RowsOf(*this, id)));
    return ReplyInt(reply.Front().Text("l_count")) > 0;
}

// One delete stands before all bands, since a delete for each would remove the bands before it.
// Without bands, the owner's rows are just removed.
bool TThresholdStore::WriteBands(std::string_view id,
                                 const std::vector<TThresholdBand>& bands) const {
    return ReportFailure({}, [&] {
        std::string batch = Delete(*this, id);
        for (const TThresholdBand& band : bands)
            batch += Inserts(*this, id, band.Thresholds, band.Segment);
        ExecuteSql(batch);
    });
}
