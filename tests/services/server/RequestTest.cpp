#include "services/server/Request.h"

#include "platform/system/Numbers.h"
#include "services/HostContext.h"
#include "services/server/FuncBaseClass.h"
#include "services/server/Sql.h"
#include "services/server/Transport.h"
#include "tests/support/Failure.h"
#include "tests/support/ScriptedClient.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::FieldsAre;

namespace {

class RequestRoad : public testing::Test {
protected:
    RequestRoad() { HostContext = &Host; }
    ~RequestRoad() override { HostContext = nullptr; }

    /// Function, put form, destination, flag and gets of the last request.
    auto Route() const {
        const TSentRequest& sent = Client.Last();
        return std::tuple(sent.FuncNo, sent.Form, sent.Destination, sent.Flag, sent.Gets);
    }

    TScriptedClient Client;
    TRHostContext Host{.MenuId = 669,
                       .DestNo = 3,
                       .OpCode = 1001,
                       .OpPassword = "secret",
                       .FuncDestNo = 4,
                       .CommClient = &Client,
                       .StationNo = 17,
                       .Version = 8};
};

} // namespace

TEST_F(RequestRoad, InlineRequestGoesOutInOrderAndItsRowsComeBack) {
    Client.Answer(6801, ReplyRows({"id", "name"}, {{"1.00", "甲|乙"}, {"2", ""}}));
    const TReply reply = Request(6801).Head().Add("c", '1').Add("en", 0.125, 2).Send();

    EXPECT_THAT(Route(), FieldsAre(6801, TPutForm::Inline, 3, 5, ElementsAre(20)));
    EXPECT_THAT(Client.Last().Fields(),
                ElementsAre("version=1", "l_op_code=1001", "vc_op_password=secret",
                            "l_station_no=17", "c=1", "en=0.13"));
    TStringList rows;
    for (const TRow& row : reply)
        rows.push_back(Concat(IntToStr(row.Int("id")), row[*reply.IndexOf("name")]));
    EXPECT_THAT(rows, ElementsAre("1甲|乙", "2"));
    EXPECT_FALSE(reply.Front().Has("ID"));
}

TEST_F(RequestRoad, ARowOutlivesItsReplyAndTheNextRequest) {
    Client.AnswerOnce(1, ReplyRows({"a"}, {{"first"}}));
    Client.AnswerOnce(1, ReplyRows({"a"}));
    const TRow row = Request(1).Head().Send().Front();
    const TReply none = Request(1).Head().Send();
    EXPECT_EQ(row.Text("a"), "first");
    EXPECT_TRUE(none.Empty());
    EXPECT_THROW(none.Front(), Exception);
}

TEST_F(RequestRoad, AReplyWithoutBytesServesAStatementButIsNoEmptyResult) {
    Client.AnswerSql("", TScriptedReply{});
    EXPECT_NO_THROW(ExecuteSql("delete t"));
    EXPECT_THROW(QuerySql("select 1").Empty(), Exception);
}

TEST_F(RequestRoad, EachRoadWordsItsFailuresInItsOwnWay) {
    const struct {
        std::function<void()> Send;
        const char* ClientFailure;
        const char* Refusal;
    } roads[] = {
        {[] { Request(6900).Head().Send(); }, " 断线 ", "无权限[12]"},
        {[] { ReadSql("select 1"); }, " 断线 ", "无权限"},
        {[] { CallSql("select 1"); }, "执行6900: 断线 ", "执行6900:[12]无权限"},
        {[] { CallSql6900("select 1"); }, "执行6900错 断线 ", "执行6900错[12]无权限"},
    };
    for (const auto& road : roads) {
        Client.Answer(6900, ClientFailure(" 断线 "));
        EXPECT_EQ(FailureOf(road.Send), road.ClientFailure);
        Client.Answer(6900, ServerError(12, "无权限"));
        EXPECT_EQ(FailureOf(road.Send), road.Refusal);
        Client.Spoil(1, TFault::TruncatedPacket);
        EXPECT_THAT(FailureOf(road.Send), testing::EndsWith("行、列数与实际不符"));
    }
}

TEST_F(RequestRoad, AValueThatCannotTravelSendsNothing) {
    EXPECT_THROW(QuerySql("a\x01"), Exception);
    EXPECT_THROW(CallSql("a\x01"), ECallError);
    EXPECT_THROW(CallSql6900("a\x01"), ECallError);
    EXPECT_TRUE(Client.Requests.empty());
}

TEST_F(RequestRoad, SqlIsFramedAsTheServerExpects) {
    Client.AnswerSql("", ReplyDone());
    ReadSql("select 1", 5);
    EXPECT_THAT(Client.Last(6900).Fields(),
                ElementsAre("SqlStr=set transaction isolation level read uncommitted "
                            "set rowcount 5 select 1 set rowcount 0 "
                            "set transaction isolation level read committed"));
    ExecuteSql("delete t");
    EXPECT_THAT(Client.Last(6901).Fields(), ElementsAre("SqlStr=delete t"));
    CallSql("select 1");
    EXPECT_THAT(Client.Last().Fields(), ElementsAre("SqlStr=select 1"));
    CallSql6900("SET ROWCOUNT 1");
    EXPECT_THAT(Client.Last().Fields(),
                ElementsAre("version=8", "SqlStr=set rowcount 0 SET ROWCOUNT 1"));
    CallSql6900("a set rowcount 9");
    EXPECT_EQ(Client.Last().Sql(), "a set rowcount 9");
}

TEST(SqlValues, CannotChangeTheStatement) {
    EXPECT_EQ(StrToSQLStr("'; drop '東"), "'''; drop ''東'");
    EXPECT_EQ(SqlIdList(" 3, -1,007, "), "3,-1,7");
    EXPECT_EQ(SqlIdList(" "), "");
    EXPECT_EQ(SqlNumber(" 1.50"), "1.5");
    for (const char* text : {"1) or (1=1", "1,,2", ",", "1 2"}) {
        EXPECT_THROW(SqlIdList(text), EConvertError) << text;
        EXPECT_THROW(SqlNumber(text), EConvertError) << text;
    }
}

TEST_F(RequestRoad, ACallWaitsForItsOwnReplyButNotForEver) {
    Client.Answer(6855, ReplyRows({"a"}, {{"own"}}));
    Client.ForeignReplies = 2;
    EXPECT_EQ(Request(6855).Head().Call().Front().Text("a"), "own");
    EXPECT_THAT(Route(), FieldsAre(6855, TPutForm::Call, 4, 20, ElementsAre(60, 60, 60)));
    EXPECT_EQ(Client.Last().LongFuncNo, 6855);

    Client.ForeignReplies = 1000;
    EXPECT_THROW(Request(6855).Head().Call(), ECallError);
    EXPECT_EQ(Client.Last().Gets.size(), MaxForeignReplies);
}

TEST_F(RequestRoad, ACallObjectKeepsItsFailureUntilItSucceeds) {
    Client.AnswerOnce(6900, ServerError(685502, "[7]已确认"));
    Client.AnswerOnce(6900, ClientFailure("断线"));
    Client.AnswerOnce(6900, ReplyDone());
    TFuncBase call;
    call.Request = Request(6900).Head().Pack();
    const auto outcome = [&] {
        const bool done = call.Execute(9);
        return std::tuple(done, call.ErrorNo, call.ErrorText);
    };
    EXPECT_THAT(outcome(), FieldsAre(false, 685502, "执行6900:[7]已确认"));
    EXPECT_THAT(outcome(), FieldsAre(false, -1, "执行6900:断线"));
    EXPECT_THAT(outcome(), FieldsAre(true, 0, ""));
    EXPECT_EQ(Client.Last().Destination, 9);
}

TEST_F(RequestRoad, MessageCallsSendAllTheirFields) {
    TFunc5209 cancel;
    cancel.SetOperator();
    cancel.l_msg_serial_no = 42;
    cancel.Execute();
    EXPECT_THAT(Route(), FieldsAre(5209, TPutForm::Call, 4, 60, ElementsAre(120)));
    EXPECT_EQ(Join(Client.Last().Fields(), " "),
              "version=8 l_op_code=1001 vc_op_password=secret l_station_no=17 l_menu_id=669 "
              "l_action_in=0 l_date=0 l_msg_serial_no=42 l_subscribe_op=0 c_msg_status=");

    TFunc6843 query;
    query.vc_msg_level = "1001,1002,1003,1004,1005,1006,100";
    EXPECT_EQ(FailureOf([&] { query.Execute(); }),
              "所选的消息级别过多（连同逗号不能超过32个字符），请减少选择后再查询！");
    query.vc_msg_level.pop_back();
    query.vc_stock_code = "1一二三四五六七八";
    query.Execute();
    EXPECT_EQ(
        Join(Client.Last(6843).Fields(), " "),
        "version=8 l_op_code=0 vc_op_password= l_station_no=0 l_menu_id=0 l_action_in=0 "
        "l_begin_date=0 l_end_date=0 vc_msg_id= vc_msg_level=1001,1002,1003,1004,1005,1006,10 "
        "vc_operator_id= vc_branch_id= vc_project_id= vc_workgroup_id= vc_exchange_type= "
        "vc_stock_code=1一二三四五六七");
}

TEST_F(RequestRoad, TheModeOfAMessageCallDecidesWhatIsRaised) {
    TFunc5209 call;
    Client.Answer(5209, ServerError(5, "已作废"));
    EXPECT_EQ(call.Execute(), 5);
    EXPECT_EQ(call.Reply.Front().Text("error_info"), "已作废");
    call.Mode = TCallMode::RaiseAll;
    EXPECT_EQ(FailureOf([&] { call.Execute(); }), "错误号:5\r\n错误信息:已作废");

    Client.Answer(5209, ClientFailure(" 断线 "));
    EXPECT_EQ(FailureOf([] { TFunc5209().Execute(); }), "断线");
    call.Mode = TCallMode::RaiseNothing;
    EXPECT_EQ(call.Execute(), -1);
}
