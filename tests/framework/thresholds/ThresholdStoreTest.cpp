/*
 * Checks how threshold sets are read, written and compared against a scripted server, singly, in
 * bands and for several owners at once. The fixture seeds kind 70 with sets for different sorts of
 * owner, so a write that reaches too far shows up as a change in rows it should have left alone.
 * Requests are counted too, because the way a write is split into batches is part of what callers
 * rely on.
 */
#include "framework/thresholds/ThresholdStore.h"

#include "tests/support/ThresholdTest.h"

namespace {

class ThresholdStoreTest : public ThresholdTest {
protected:
    /// Gives kind 70 a set of every sort of owner.
    ThresholdStoreTest() {
        Given("(70, 'every', 0, 1, 2, 3, 4, 5), (70, 'every', 3, 1, 2, 3, 4, 5),"
              "(70, 'contract', 3, 1, 2, 3, 4, 5), (70, 'global', -1, 1, 2, 3, 4, 5)");
    }

    // A negative, a zero, four decimals and a figure beyond 32 bits: each must come back as the
    // same text.
    const TStringList Set{"-1.5", "0", "2.1234", "40", "10000000000.01"};
    const TThresholdStore Accounts{70, PerObject(AccountLevel)};
};

TEST_F(ThresholdStoreTest, ASetReadsBackAndNoOtherRowChanges) {
    const struct {
        TThresholdOwner Owner;
        const char* Id;
        const char* Rows;
    } cases[] = {
        {PerObject(AccountLevel), "3", "l_workgroup_id = 3"},
        {PerObject(ProjectLevel), "", "l_project_id = 0"},
        {PerObject(BranchLevel), "3", "l_branch_id = 3"},
        {PerObject(AssetGroupLevel), "3", "l_assetgroup_id = 3"},
        {PerContract, "A' or '1'='1", "vc_contract_id like 'A%'"},
        {WholeKind, "", "true"},
    };
    // For a project an empty id stands for object 0. The quotes in the contract id belong to one
    // plain value, which must land in rows of its own.
    for (const auto& [owner, id, rows] : cases) {
        SCOPED_TRACE(rows);
        const TThresholdStore store{70, owner};
        const TStringList others = RowsBut(Concat("l_key = 70 and ", rows));
        EXPECT_TRUE(store.Write(id, Set));
        EXPECT_EQ(store.Read(ThresholdIds(id).front()), Set);
        EXPECT_EQ(RowsBut(Concat("l_key = 70 and ", rows)), others);
    }
}

TEST_F(ThresholdStoreTest, GlobalRowsLeaveTheSetsOfObjectsAlone) {
    // The condition below does not look at vc_contract_id, so the contract's rows go first. Levels
    // 1 and 2 get a null asset group, which must count as global just like -1.
    Server.Execute("delete from alertset where vc_contract_id = '3';"
                   "update alertset set l_assetgroup_id = null"
                   " where l_assetgroup_id = -1 and l_value < 3");
    const std::string global = "l_key = 70 and max(l_branch_id, l_project_id, l_workgroup_id,"
                               " ifnull(l_assetgroup_id, -1)) = -1";
    const TStringList others = RowsBut(global);

    EXPECT_THAT((TThresholdStore{70, GlobalRows}.Read()), ElementsAre("1", "2", "3", "4", "5"));
    // Five stored rows are no set for a store of levels 1 and 5, so it reads nothing. Its write
    // still clears levels 2 to 4.
    const TThresholdStore limits{70, GlobalRows, {1, 5}};
    EXPECT_THAT(limits.Read(), IsEmpty());
    EXPECT_TRUE(limits.Write("", {"20", "80"}));
    EXPECT_THAT(Server.Query("select l_value, en_ratio from alertset where " + global),
                ElementsAre("1|20", "5|80"));
    EXPECT_EQ(RowsBut(global), others);
}

TEST_F(ThresholdStoreTest, AFailedBatchIsNeverASuccess) {
    const struct {
        TBatching Batching;
        int Failing;
        std::size_t Batches;
        TStringList Written;
    } cases[] = {
        {TBatching::OneForAll, 1, 1, {}},
        {TBatching::PerIdUntilFailure, 2, 2, {"101"}},
        {TBatching::PerIdTryingAll, 2, 3, {"101", "103"}},
    };
    // With three ids, one common batch that fails writes nothing. Stopping at the failed second
    // batch leaves 101 written, and trying on adds 103.
    for (const auto& [batching, failing, batches, written] : cases) {
        Server.Execute("delete from alertset");
        Client.Requests.clear();
        Client.Spoil(failing, TFault::ServerError);
        EXPECT_FALSE(Accounts.Write("101,102,103", Set, batching));
        EXPECT_THAT(TakeBoxes(), ElementsAre(TScriptedClient::FaultText));
        EXPECT_EQ(Client.Requests.size(), batches);
        EXPECT_EQ(Server.Query("select distinct l_workgroup_id from alertset order by 1"), written);
    }
}

TEST_F(ThresholdStoreTest, WhatIsNoNumberIsNotSent) {
    EXPECT_FALSE(Accounts.Write("3 or 1=1", Set));
    EXPECT_FALSE(Accounts.Write("3", {"1", "2", "3", "4", "5); drop table alertset"}));
    // The good band of 10 is not sent either: one bad value refuses the whole call.
    EXPECT_FALSE(Accounts.WriteBands("3", {{"10", Set}, {"x", Set}}));
    EXPECT_EQ(TakeBoxes().size(), 3u);
    EXPECT_THAT(Client.Requests, IsEmpty());
}

TEST_F(ThresholdStoreTest, BandsAreReplacedInOneBatchAndReadOnlyWhenWhole) {
    const TThresholdBand low{"9.5", Set}, high{"30", {"5", "4", "3", "2", "1"}};
    EXPECT_TRUE(Accounts.WriteBands("3", {high, low}));
    EXPECT_EQ(Client.Requests.size(), 1u);
    // Bands come back in numeric order, 9.5 before 30, although they were written the other way
    // round and 30 would sort first as text.
    EXPECT_THAT(Accounts.ReadBands("3"), ElementsAre(low, high));

    // Band 30 keeps one of its five levels, and this broken band makes the intact 9.5 unreadable
    // too.
    Server.Execute("delete from alertset where en_seg_value = 30 and l_value > 1");
    EXPECT_THAT(Accounts.ReadBands("3"), IsEmpty());
}

TEST_F(ThresholdStoreTest, OwnersShareASetOnlyWhenTheFirstOnesStandsForAll) {
    Given("(70, 'account', 4, 1, 2, 3, 4, 5), (70, 'account', 5, 1, 2, 3, 4, 6),"
          "(31, 'account', 4, '', '', '', '', '(1,2)'), (31, 'account', 5, '', '', '', '', '')");
    EXPECT_TRUE(Accounts.IsSameRation("3,4"));
    // Neither 8 nor 9 has a set, which counts as the same. Further down, 2 without a set and 3
    // with one differ.
    EXPECT_TRUE(Accounts.IsSameRation("8,9"));
    EXPECT_FALSE(Accounts.IsSameRation("3,5"));
    EXPECT_FALSE(Accounts.IsSameRation("2,3"));
    // The levels of accounts 4 and 5 are equally empty here, so the interval (1,2) alone tells
    // them apart.
    const TThresholdStore intervals{.Kind = 31, .Owner = Accounts.Owner, .Intervals = true};
    EXPECT_FALSE(intervals.IsSameRation("4,5"));
}

} // namespace
