#pragma once

#include "services/server/Packetx.h"

#include <memory>

/// One row of a reply, which it keeps alive; so do not keep a text longer than row or reply.
/// A column is given by its name, or in a hot loop by its TReply::IndexOf. One that the reply
/// lacks raises.
class TRow {
public:
    bool Has(std::string_view name) const { return FSection->FindColumn(name).has_value(); }

    std::string_view Text(std::string_view name) const { return Field(name).GetAsString(); }
    /// "5.0000" is 5. What is no number gives 0: use ReplyInt or StrToFloat to raise instead.
    int Int(std::string_view name) const { return Field(name).GetAsInteger(); }
    double Float(std::string_view name) const { return Field(name).GetAsFloat(); }
    /// The zero character for an empty value.
    char Char(std::string_view name) const { return Field(name).GetAsChar(); }

    std::string_view Text(int column) const { return Field(column).GetAsString(); }
    std::string_view operator[](int column) const { return Text(column); }
    /// The texts of all columns, by TReply::IndexOf, until another row of the reply is read.
    std::span<const std::string_view> Items() const { return FSection->Items(FRow); }

private:
    friend class TReply;
    TRow(std::shared_ptr<const TUnpackSection> section, int row)
        : FSection(std::move(section)), FRow(row) {}
    TField Field(std::string_view name) const { return Field(FSection->ColumnOf(name)); }
    TField Field(int column) const { return FSection->FieldAt(FRow, column); }

    std::shared_ptr<const TUnpackSection> FSection;
    int FRow;
};

/// The rows of a reply's first section. Copies share one reader.
class TReply {
public:
    class TIterator {
    public:
        using value_type = TRow;
        using difference_type = int;

        TIterator() = default;
        TIterator(const TReply* reply, int row) : FReply(reply), FRow(row) {}

        TRow operator*() const { return (*FReply)[FRow]; }
        TIterator& operator++() {
            ++FRow;
            return *this;
        }
        TIterator operator++(int) { return {FReply, FRow++}; }
        bool operator==(const TIterator&) const = default;

    private:
        const TReply* FReply = nullptr;
        int FRow = 0;
    };

    /// No columns and no rows.
    TReply() = default;
    /// Raises on a malformed packet. One without a section is good enough for a request that
    /// reads nothing, but raises when it is asked for rows.
    explicit TReply(std::string_view packet) : FReader(std::make_shared<TUnpack>(packet)) {}

    int Count() const { return FReader ? Section().RowCount() : 0; }
    bool Empty() const { return Count() == 0; }
    /// These raise when there is no such row.
    TRow operator[](int row) const;
    TRow Front() const { return (*this)[0]; }

    TIterator begin() const { return {this, 0}; }
    TIterator end() const { return {this, Count()}; }

    /// Nothing when the reply lacks the column, and when it has no rows: a reply without rows need
    /// not name its columns.
    std::optional<int> IndexOf(std::string_view name) const;

private:
    const TUnpackSection& Section() const { return FReader->GetSection(0); }

    std::shared_ptr<const TUnpack> FReader;
};
