/*
 * Tells the items that a query could not judge, once for as long as they stay the same. Found
 * compares them with those of the page's query before, and shows, replaces or closes the box only
 * on a difference.
 */
#include "framework/monitor/FaultBox.h"

#include "platform/system/Numbers.h"

namespace {

std::string NameItems(const TStringList& items, std::string_view unit) {
    constexpr std::size_t MostNamed = 10;
    std::set<std::string_view> seen;
    TStringList named;
    // The set goes on counting after ten are named: 15 items with 12 distinct ones name 10 and
    // leave 2 others.
    for (const std::string& item : items)
        if (seen.insert(item).second && named.size() < MostNamed)
            named.push_back(item);
    std::string names = Join(named, "、");
    if (const std::size_t others = seen.size() - named.size(); others > 0)
        names += Concat("及其他", IntToStr(static_cast<long long>(others)), unit);
    return names;
}

} // namespace

TFaultBox::TFaultBox(TControl* window, std::string name, std::string unit)
    : FBox(window, std::move(name)), FUnit(std::move(unit)) {}

void TFaultBox::Found(int page, const TStringList& items,
                      const std::function<std::string(std::string_view names)>& text) {
    // Compared as sets, so another order or a repeated item is no change.
    std::set<std::string> found(items.begin(), items.end());
    std::set<std::string>& last = FLast[page];
    if (found == last)
        return;
    last = std::move(found);
    if (!last.empty()) {
        FBox.Show(text(NameItems(items, FUnit)));
        FShownPage = page;
    } else if (FShownPage == page) {
        // What it named can be judged again.
        FBox.Close();
        FShownPage.reset();
    }
}
