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
    const TStringList ManagersProjects{"11|青岚成长", "12|望舒价值", "13|栖梧精选"};
    const TStringList ClerksBranches{"2|固定收益部"};
    const TStringList ClerksProjects{"21|砚池稳健"};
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
    const struct {
        const char* Who;
        std::string_view Grant;
        TStringList Branches;
        const char* Chosen;
        TStringList Projects;
    } operators[] = {
        {"manager", "", ManagersBranches, "1", ManagersProjects},
        {"clerk", "", ClerksBranches, "2", ClerksProjects},
        // Of a department's projects, only those that are his.
        {"clerk",
         "insert into opbranchs values (1002, 1)",
         {"1|权益投资部", "2|固定收益部"},
         "1",
         {"11|青岚成长"}},
    };
    for (const auto& [who, grant, branches, chosen, projects] : operators) {
        if (!grant.empty())
            Server.Execute(grant);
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

TEST_F(ObjectBoxesTest, TheStockQueryDialogsOfferTheClerksOwnDepartment) {
    LogInAsClerk();
    // Statistics: one department, and its projects once a project is asked for.
    InDialog(Open(653), "btnQuery", [&](TForm& dialog) {
        EXPECT_EQ(Items(dialog, "cboBranch"), ClerksBranches);
        Find<TRadioGroup>(dialog, "RadioGroup1").SetItemIndex(1);
        EXPECT_EQ(Items(dialog, "cboBranch"), ClerksBranches);
        EXPECT_EQ(Items(dialog, "cboProject"), ClerksProjects);
        Click(dialog, "Button1");
    });
    // Rises and swings: any number of departments; none ticked leaves all his projects.
    for (const int menuId : {651, 652})
        InDialog(Open(menuId), "btnQuery", [&](TForm& dialog) {
            EXPECT_EQ(Items(dialog, "cboBranch"), ClerksBranches) << menuId;
            Find<TRadioGroup>(dialog, "RadioGroup1").SetItemIndex(1);
            EXPECT_EQ(Items(dialog, "cboBranch"), ClerksBranches) << menuId;
            EXPECT_THAT(Items(dialog, "cboProject"), ElementsAre("11|青岚成长", "21|砚池稳健"))
                << menuId;
            Click(dialog, "Button1");
        });
    EXPECT_THAT(TakeBoxes(), testing::IsEmpty());
}
