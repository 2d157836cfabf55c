// rw_tour DIR [MENU_ID...]: works every window, or those named, and leaves the pictures and
// requests.tsv in DIR.

#include "platform/system/Numbers.h"
#include "tests/support/Files.h"
#include "tests/tour/Tour.h"

#include <dlfcn.h>

#include <filesystem>
#include <iostream>
#include <set>

namespace {

// Plays one route in a fresh workplace. A throw before the final loop adds nothing to requests, so
// a failed window leaves no lines there.
void Walk(int menuId, const std::string& folder, std::set<std::string>& requests) {
    TWorkplace place;
    TTour tour(place, menuId, folder);
    Routes().at(menuId)(tour);

    // Emptied before the reset, so that a box found afterwards comes from the closing and not from
    // the route.
    place.Boxes.clear();
    place.Module.reset();
    if (!place.Boxes.empty())
        throw Exception("box at closing: " + place.Boxes.front().Text);
    // RTLD_NOLOAD loads nothing; it gives a handle only if the library is still resident after the
    // reset.
    if (dlopen(TGuardModule::Path().c_str(), RTLD_NOW | RTLD_NOLOAD))
        throw Exception("the module stays loaded");

    for (const TSentRequest& request : place.Client.Requests)
        requests.insert(Concat(IntToStr(request.FuncNo), "\t",
                               request.Form == TPutForm::Inline ? "inline" : "call", "\t",
                               Join(request.Names, ","), "\n"));
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: rw_tour DIR [MENU_ID...]\n";
        return 2;
    }
    const std::string folder = argv[1];
    std::filesystem::create_directories(folder);

    std::vector<int> menuIds;
    // An argument that is no number becomes 0; an id without a route makes at() throw in Walk and
    // counts as failed.
    for (int i = 2; i < argc; ++i)
        menuIds.push_back(StrToIntDef(argv[i], 0));
    if (menuIds.empty())
        for (const auto& [menuId, route] : Routes())
            menuIds.push_back(menuId);

    // Shared by all walks: a request that two windows send alike gives one line, and the order is
    // sorted, whatever the order of the tour.
    std::set<std::string> requests;
    int failed = 0;
    for (const int menuId : menuIds) {
        try {
            Walk(menuId, folder, requests);
        } catch (const std::exception& failure) {
            std::cerr << menuId << ": " << failure.what() << '\n';
            ++failed;
        }
    }
    WriteBytes(folder + "/requests.tsv", Join({requests.begin(), requests.end()}, ""));
    std::cout << "Toured " << menuIds.size() << " windows, " << failed << " with faults; see "
              << folder << '\n';
    return failed == 0 ? 0 : 1;
}
