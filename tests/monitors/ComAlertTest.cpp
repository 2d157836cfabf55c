/*
 * Walks the departments of window 655, asks for the state of each through call 1007 and reads the
 * outcome from the status column. Scripted replies cover faults, a timeout, an empty answer and a
 * dead server. The last test clicks buttons while a walk is under way, to see which of them take
 * effect.
 */
#include "platform/forms/Buttons.h"
#include "tests/support/MonitorTest.h"

namespace {

class ComAlertTest : public MonitorTest {
protected:
    static TStringList Walk(TForm& window) {
        Click(window, "KvBitBtn2");
        return ShownColumn(Grid(window, "hlbdep"), "营业部状态");
    }

    static TScriptedReply Response(const char* text) { return ReplyRows({"Response"}, {{text}}); }
};

} // namespace

TEST_F(ComAlertTest, AsksEachDepartmentWithAnAddressAndForgetsAFaultThatIsOver) {
    TForm& window = Open(655);
    EXPECT_THAT(Walk(window),
                ElementsAre("", "A^405^N^柜台系统尚未开工^", "连接前置机192.0.2.13超时", ""));
    // Four rows, three requests: the last department has no address and is passed over.
    const std::vector<TSentRequest> sent = Client.SentTo(1007);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_THAT(sent[1].Fields(), ElementsAre("version=1", "Address=192.0.2.12",
                                              "Request=R||405|0102||0|-666999|0|1|3|2|"));
    EXPECT_EQ(sent[1].Form, TPutForm::Inline);
    EXPECT_THAT(sent[1].Gets, ElementsAre(70));

    // A third field of Y, whatever the blanks around it, reports no fault and clears the texts
    // left by the walk before.
    Client.Answer(1007, Response("A|B| Y |"));
    EXPECT_THAT(Walk(window), testing::Each(""));
}

TEST_F(ComAlertTest, DepartmentNumbersWithDecimalsAreAskedAsTheirIntegers) {
    // The numbers arrive as 1.0000 and 2.0000 and must still lead to the same two departments as 1
    // and 2.
    Client.AnswerSql(
        "from kvdatrun2..departmentinfo order by",
        ReplyRows({"l_department_no", "vc_department_no", "vc_department_name"},
                  {{"1.0000", "0101", "临溪营业部"}, {"2.0000", "0102", "云麓营业部"}}));
    TForm& window = Open(655);
    EXPECT_THAT(Walk(window), ElementsAre("", "A^405^N^柜台系统尚未开工^"));
    EXPECT_THAT(TakeBoxes(), IsEmpty());
    EXPECT_EQ(Client.SentTo(1007).at(1).Value("Request"), "R||405|0102||0|-666999|0|1|3|2|");
}

TEST_F(ComAlertTest, FailuresAreShownWithoutTheRelaysMarkers) {
    std::string longest;
    for (int i = 0; i < 128; ++i)
        longest += "億";
    // Of a text split by bars, the fourth field is shown. 128 of these wide characters still pass
    // whole, but one more character puts a general message in their place.
    const std::pair<TScriptedReply, std::string> cases[] = {
        {ClientFailure("A|net|N|timeout|over[9999]abc"), "timeout"},
        {ClientFailure(longest), longest},
        {ClientFailure(longest + "x"), "出现同步错误，可能是前置机或查询组件未开！"},
        {ServerError(7, "忙"), "忙[7]"},
        {Response(""), "前置机没有应答"},
    };
    TForm& window = Open(655);
    for (const auto& [reply, status] : cases) {
        Client.Answer(1007, reply);
        EXPECT_THAT(Walk(window), ElementsAre(status, status, status, ""));
    }
}

TEST_F(ComAlertTest, ADeadServerShowsInTheStatusAndOpensNoBox) {
    TForm& window = Open(655);
    // The text lands on each row, even on the one without an address.
    Client.Answer(6900, ClientFailure("断线"));
    EXPECT_THAT(Walk(window), testing::Each("断线"));
}

TEST_F(ComAlertTest, DuringAWalkRunDoesNothingAndCloseEndsIt) {
    TForm& window = Open(655);
    TStringList clicks{"KvBitBtn1", "KvBitBtn2"};
    // The names are taken from the end of the list. The first request posts KvBitBtn2, which must
    // not start a second walk, and the second posts KvBitBtn1, which closes the window, so the
    // third department is not asked.
    Client.Answer(1007, [&](const TSentRequest&) {
        window.Post([&window, name = clicks.back()] { Find<TButton>(window, name).Click(); });
        clicks.pop_back();
        return Response("A|B|N|");
    });
    Click(window, "KvBitBtn2");
    Settle();
    ASSERT_EQ(Client.SentTo(1007).size(), 2u);
    EXPECT_EQ(Client.Last(1007).Value("Address"), "192.0.2.12");
    EXPECT_THAT(Application().MDIChildren(), IsEmpty());
}
