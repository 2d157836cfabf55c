/*
 * Drives a stock input on a sample form through typed text and key presses, and checks the rows
 * its popup offers, the code it ends up with and the exchange type. The constructor fills the
 * input with items before each test. A test then types, presses keys where needed, and reads the
 * input back.
 */
#include "tests/platform/SampleFormTest.h"

#include <QAbstractItemView>
#include <QApplication>

namespace {

class KvStockInputTest : public SampleFormTest {
protected:
    KvStockInputTest() {
        TStringList items{"600000|600000|上海|浦发银行|1|PFYH",
                          "000001|000001|上海|上证指数|1|SZZS",
                          "000001|000001|深圳|平安银行|2|PAYH", "000002|000002|深圳|万科Ａ|2|WKA"};
        // Twenty thousand entries share the name 债券, so that name stands for no single security.
        for (int code = 100000; code < 120000; ++code)
            items.push_back(Concat(std::to_string(code), "||上海|债券|1|ZQ"));
        Input.SetItems(std::move(items));
    }

    static TStringList Offered() {
        TStringList rows;
        // Without an active list popup the cast gives null and the result stays empty, which is
        // how a text without matches shows.
        if (const auto* list = qobject_cast<QAbstractItemView*>(QApplication::activePopupWidget()))
            for (int row = 0; row < list->model()->rowCount(); ++row)
                rows.push_back(list->model()->index(row, 0).data().toString().toStdString());
        return rows;
    }

    TSampleForm& Form = OpenChild();
    TKvStockInput& Input = Form.edtStock;
};

TEST_F(KvStockInputTest, OffersByCodeNameOrAssistantCode) {
    for (const char* typed : {"60000", "浦发", "pf", "ＰＦ"}) {
        Type(Form, "edtStock", typed);
        EXPECT_THAT(Offered(), ElementsAre("600000 浦发银行  上海")) << typed;
    }
    Type(Form, "edtStock", "无此证券");
    EXPECT_THAT(Offered(), IsEmpty());
}

TEST_F(KvStockInputTest, ThePickedRowDecidesTheExchange) {
    Type(Form, "edtStock", "000001");
    for (const char* key : {"Down", "Return", "F4", "Return"})
        Press(key);
    // Two items share the code 000001, so the text alone cannot tell the exchange. Setting the
    // same items again must keep the picked one.
    Input.SetItems(Input.Items());
    EXPECT_EQ(Input.Text(), "000001");
    EXPECT_EQ(Input.ExchangeType(), "2");

    Input.SetText("999999");
    EXPECT_EQ(Input.ExchangeType(), "");
}

TEST_F(KvStockInputTest, LeavingPutsTheCodeInForANameThatOneSecurityHas) {
    // Equal halves mark a text that stays as typed and gets no exchange: 债券 is shared by many, and
    // 60000 is only part of a code.
    const std::pair<std::string, std::string> cases[] = {
        {"payh", "000001"}, {"万科a", "000002"}, {"债券", "债券"}, {"60000", "60000"}};
    for (const auto& [typed, code] : cases) {
        Type(Form, "edtStock", typed);
        Press("Tab");
        EXPECT_TRUE(Form.chkSound.Focused()) << typed;
        EXPECT_EQ(Input.Text(), code);
        EXPECT_EQ(Input.ExchangeType(), typed == code ? "" : "2");
    }
}

} // namespace
