/*
 * Checks which departments and projects the monitor windows and stock query dialogs offer to the
 * operator at work, who is either the manager, for whom no login is made here, or the clerk.
 * Windows are opened by menu id, and box items are compared as id|name. The clerk's case is the
 * subtle one: his own department is 2, but his project 11 lies in department 1, so department 1 is
 * offered in some places and left out in others.
 */
#include "framework/monitor/ObjectBoxes.h"

#include "platform/forms/Buttons.h"
#include "tests/support/MonitorTest.h"

using testing::ElementsAre;

namespace {

class ObjectBoxesTest : public MonitorTest {
protected:
    static const TStringList& Items(const TComponent& form, std::string_view box) {
        return Find<TKvItemsControl>(form, box).Items();
    }

    const TStringList ManagersBranches{"1|权益投资部", "2|固定收益部", "3|量化对冲部"};
    // These are the projects of department 1, the one chosen for the manager.
    const TStringList ManagersProjects{"11|青岚成长", "12|望舒价值", "13|栖梧精选"};
    const TStringList ClerksBranches{"1|权益投资部", "2|固定收益部"};
};

} // namespace

TEST_F(ObjectBoxesTest, EachWindowOffersTheDepartmentsAndProjectsOfTheOperator) {
    const struct {
        int MenuId;
        const char* ProjectPage;
        const char* Branch;
        const char* Project;
    } windows[] = {
        {645, "TabSheet2", "cboBranch", "cboProject"},
        {646, "TabSheet2", "cboBranch", "cboProject"},
        {660, "TabSheet2", "cboBranch", "cboProject"},
        {662, "tbsProjectFloatProfitRatio", "cbxBranch", "cbxProject"},
        {664, "TabSheet2", "cboBranch", "cboProject"},
    };
    // The manager's row must come first, as the loop logs the clerk in and never the manager back.
    const struct {
        const char* Who;
        std::string_view Grant;
        TStringList Branches;
        const char* Chosen;
        TStringList Projects;
    } operators[] = {
        {"manager", "", ManagersBranches, "1", ManagersProjects},
        // His department, and that of his project 11, of whose projects only 11 is his.
        {"clerk", "", ClerksBranches, "1", {"11|青岚成长"}},
        {"clerk", "", ClerksBranches, "2", {"21|砚池稳健"}},
    };
    for (const auto& [who, grant, branches, chosen, projects] : operators) {
        if (!grant.empty())
            Server.Execute(grant);
        // who is a plain char pointer; the string_view makes this compare text instead of
        // addresses.
        if (who == std::string_view("clerk"))
            LogInAsClerk();
        for (const auto& it : windows) {
            TForm& window = Open(it.MenuId);
            EXPECT_EQ(Items(window, it.Branch), branches) << who << " " << it.MenuId;
            TurnTo(window, it.ProjectPage);
            Choose(window, it.Branch, chosen);
            Focus(window, it.Project);
            EXPECT_EQ(Items(window, it.Project), projects) << who << " " << it.MenuId;
            Close(window);
        }
    }
    EXPECT_THAT(TakeBoxes(), testing::IsEmpty());
}

TEST_F(ObjectBoxesTest, TheDepartmentOfHisProjectLeadsTheClerkToItButShowsHimNoFigureOfItsOwn) {
    LogInAsClerk();
    TForm& window = Open(646);
    TurnTo(window, "TabSheet2");
    Choose(window, "cboBranch", "1");
    Focus(window, "cboProject");
    Choose(window, "cboProject", "11");
    Click(window, "btnQuery");
    EXPECT_GT(Grid(window, "dxlProject").Count(), 0);
    TurnTo(window, "TabSheet3");
    Choose(window, "cboBranch", "1");
    Click(window, "btnQuery");
    // Department 1 can be chosen, but it has no row for him here, although his project 11 had rows
    // on the project page.
    EXPECT_EQ(Grid(window, "dxlBranch").Count(), 0);
    EXPECT_THAT(TakeBoxes(), testing::IsEmpty());
}

TEST_F(ObjectBoxesTest, TheStockQueryDialogsOfferTheClerksDepartments) {
    LogInAsClerk();
    // Statistics: one department, and its projects once a project is asked for.
    InDialog(Open(653), "btnQuery", [&](TForm& dialog) {
        EXPECT_EQ(Items(dialog, "cboBranch"), ClerksBranches);
        Find<TRadioGroup>(dialog, "RadioGroup1").SetItemIndex(1);
        EXPECT_EQ(Items(dialog, "cboBranch"), ClerksBranches);
        // Project 21 of department 2 is missing, since this dialog lists the projects of one
        // department at a time.
        EXPECT_EQ(Items(dialog, "cboProject"), TStringList{"11|青岚成长"});
        Click(dialog, "Button1");
    });
    // Rises and swings: any number of his departments; none ticked leaves all his projects.
    const TStringList ownBranch{"2|固定收益部"};
    // Department 1 is not offered here because he has just a project in it, yet that project stays
    // in the list of projects.
    for (const int menuId : {651, 652})
        InDialog(Open(menuId), "btnQuery", [&](TForm& dialog) {
            EXPECT_EQ(Items(dialog, "cboBranch"), ownBranch) << menuId;
            Find<TRadioGroup>(dialog, "RadioGroup1").SetItemIndex(1);
            EXPECT_EQ(Items(dialog, "cboBranch"), ownBranch) << menuId;
            EXPECT_THAT(Items(dialog, "cboProject"), ElementsAre("11|青岚成长", "21|砚池稳健"))
                << menuId;
            Click(dialog, "Button1");
        });
    EXPECT_THAT(TakeBoxes(), testing::IsEmpty());
}
