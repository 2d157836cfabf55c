/*
 * Tries a block of four thresholds per contract inside a small modal dialog, from what it shows to
 * what lands in the database. The fixture seeds two sets of kind 70. Each test opens the dialog,
 * works its controls by name and then checks the boxes shown and the stored rows or the requests
 * sent, where 6901 is the call that writes.
 */
#include "framework/thresholds/ThresholdBlock.h"

#include "platform/kvgear/Kvctrls.h"
#include "tests/support/ThresholdTest.h"

namespace {

/// The smallest dialog that can stand on a block: four whole numbers per contract.
class TfrmContracts : public TForm {
public:
    TfrmContracts() : TForm(Application(), {"TfrmContracts", "合同"}) {
        SetContent(Column{FRatios.Layout(), Row{Stretch{}, btnSave}});
        FRatios.Objects().SetItems({"A|甲", "B|乙"});
        FRatios.Load();
        btnSave.OnClick = [this] {
            if (FRatios.Save())
                ShowInformation(ThresholdsSaved);
        };
    }

private:
    TThresholdBlock FRatios{*this,
                            {.Store = {70, PerContract, FourLevels},
                             .Rows = LevelRows("edt#", 4),
                             .Style = {.Sign = "<"},
                             .ObjectBox = "cboContract"}};
    TKvBitBtn btnSave{this, "btnSave", "保 存", bkDefault};
};

class ThresholdBlockTest : public ThresholdTest {
protected:
    ThresholdBlockTest() {
        // The third value is the contract. The set of contract 0 shows while none is ticked, and B
        // has no set of its own.
        Given("(70, 'contract', 0, 1, 2, 3, 4, null), (70, 'contract', 'A', 5, 6.125, 7, 8, null)");
    }

    static void InContracts(const std::function<void(TForm&)>& work) {
        InDialog([] { TfrmContracts().ShowModal(); }, work);
    }
};

TEST_F(ThresholdBlockTest, AFractionSurvivesAnEditOfWholeNumbers) {
    InContracts([&](TForm& form) {
        EXPECT_EQ(ShownLevels(form, "edt#", 4), "1,2,3,4");
        Tick(form, "cboContract", "A");
        // Leaving the box is what loads A's set in place of 1,2,3,4.
        Focus(form, "edt2");
        EXPECT_EQ(ShownLevels(form, "edt#", 4), "5,6.125,7,8");
        Type(form, "edt4", "9");
        Focus(form, "cboContract");
        // A is still ticked, so Return must save the typed 9 and not load the stored 8 over it.
        Press("Return");
    });
    EXPECT_THAT(TakeBoxes(), ElementsAre(ThresholdsSaved));
    EXPECT_EQ(Stored("l_key = 70 and vc_contract_id = 'A'"), "5,6.125,7,9");
}

TEST_F(ThresholdBlockTest, SeveralOwnersGetWhatIsShown) {
    InContracts([&](TForm& form) {
        Tick(form, "cboContract", "A,B");
        Click(form, "btnSave");
    });
    EXPECT_THAT(TakeBoxes(), ElementsAre(ThresholdsSaved));
    // One request serves both contracts, and A's own 5,6.125,7,8 gives way to the 1,2,3,4 on the
    // screen.
    EXPECT_EQ(Client.SentTo(6901).size(), 1u);
    EXPECT_EQ(Stored("l_key = 70 and vc_contract_id in ('A', 'B')"), "1,1,2,2,3,3,4,4");
}

TEST_F(ThresholdBlockTest, TheClickWhoseReadFailsSavesNothing) {
    InContracts([&](TForm& form) {
        Tick(form, "cboContract", "A");
        // The click first takes the focus from the box, so the spoiled request is the read of A's
        // set. Saving after that would give A the figures of contract 0.
        Client.Spoil(1, TFault::ClientFailure);
        Click(form, "btnSave");
    });
    EXPECT_THAT(TakeBoxes(), ElementsAre(TScriptedClient::FaultText));
    EXPECT_THAT(Client.SentTo(6901), IsEmpty());
}

} // namespace
