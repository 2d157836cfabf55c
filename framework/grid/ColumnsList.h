#pragma once

#include "framework/grid/LineMaker.h"

/// The column definitions of a wrapped grid: one for each field of its row lines.
class TColumnsList {
public:
    /// The name of a raw twin is this and the name of its field.
    static constexpr std::string_view RawPrefix = "_M_";

    const TColumns& Items() const { return FItems; }
    void AddColumn(TColumn column);
    /// For every definition with that format code.
    void SetPrecision(char code, int decimals);
    /// A hidden twin for each field whose text hides what was received.
    TColumns RawTwins() const;

    /// The last definition that fits; -1 without one.
    int LastIndex(const std::function<bool(const TColumn&)>& fits) const;
    int IndexOfField(std::string_view field) const;
    /// Where a row keeps the field's value: in its raw twin when it has one.
    int IndexOfValue(std::string_view field) const;

    /// A field that is missing or cannot be converted stays empty; only a column's own Convert
    /// or Compute may raise.
    TLineMaker LineMaker(const TReply& reply) const;
    std::string Line(const TRow& row) const;

private:
    TColumns RulesFor(const std::function<bool(std::string_view field)>& received) const;

    TColumns FItems;
};
