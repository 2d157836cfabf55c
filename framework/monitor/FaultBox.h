#pragma once

#include "platform/forms/Boxes.h"

#include <map>
#include <optional>
#include <set>

/// What a window's queries could not judge in the rows that they showed, told in an error box that
/// leaves the window working. A page's items are told when they differ from those of its query
/// before, so that a fault that stands is told once, not at every tick.
class TFaultBox {
public:
    /// The unit counts the items that the box does not name.
    TFaultBox(TControl* window, std::string name, std::string unit);

    /// After a query of the page whose rows are shown, with the items in the order found. The text
    /// is made of their names: each once, at most ten, then how many others there are, counted in
    /// the unit ("A、B、…、J及其他5只证券"). A new text replaces the box that is open; when the
    /// page whose items it names finds none, it closes.
    void Found(int page, const TStringList& items,
               const std::function<std::string(std::string_view names)>& text);

private:
    TErrorBox FBox;
    std::string FUnit;
    /// Those of each page's latest query.
    std::map<int, std::set<std::string>> FLast;
    /// The page whose items the box names.
    std::optional<int> FShownPage;
};
