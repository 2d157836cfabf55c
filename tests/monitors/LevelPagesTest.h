#pragma once

#include "platform/kvgear/Kvctrls.h"
#include "tests/support/MonitorTest.h"

/// For the tests of windows that have a page per object level.
class LevelPagesTest : public MonitorTest {
protected:
    void Reply(int function, std::string_view usual, const TStringList& rows = {""}) {
        Client.Answer(function, ReplyLike(usual, rows));
    }

    /// The fields of the function's last request behind its head: "name=value name=value".
    std::string Sent(int function) const {
        return Join(FieldsAfterHead(Client.Last(function)), " ");
    }

    /// Turns to the page, queries, and gives what was sent.
    std::string QueryPage(TForm& window, std::string_view page, int function) {
        TurnTo(window, page);
        Client.Requests.clear();
        Click(window, "btnQuery");
        EXPECT_EQ(Client.Last(function).Form, TPutForm::Inline);
        return Sent(function);
    }

    const std::string Today = "l_start_date=20240617 l_end_date=20240617 ";
};
