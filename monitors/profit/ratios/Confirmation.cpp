/*
 * Sends one request for each selected grid row, to confirm it or to take its confirmation back,
 * and shows the operator a single text at the end. Both entry points insist on a selection first,
 * then hand the rows to SendRows, which stops at the first failure that it cannot pass over. Rows
 * sent before that failure stay as sent.
 */
#include "monitors/profit/ratios/Confirmation.h"

#include "framework/grid/Selection.h"
#include "services/Kvutilsx.h"
#include "services/reference/StockCodes.h"

namespace {

constexpr int SetConfirmation = 6855;
constexpr int AlreadyConfirmed = 685502;

enum class TAction { Confirm = 1, Cancel = 3 };

/// Raises ECallError.
void ValidateSet(TAction action, const TLevelPage& page, std::string_view line) {
    const int id = TryReplyInt(page.Grid.GetFieldByName(line, page.Level.IdField)).value_or(0);
    const std::string code = page.Grid.GetFieldByName(line, "vc_stock_code");

    Request request(SetConfirmation);
    request.Head().Add("l_action_in", static_cast<int>(action)).Add("l_date", GetDate());
    // The row's id goes under the page's own level and -1 under the other three, so a project row
    // gives -1 for asset group, department and account.
    for (const TObjectLevel& level : {AssetGroupLevel, BranchLevel, ProjectLevel, AccountLevel})
        request.Add(level.IdField, level == page.Level ? id : -1);
    request.Add("c_exchange_type", StockCodes().GetExchangeType(code))
        .Add("vc_stock_code", code)
        .Add("c_validate_status", "1")
        .Add("l_reserve", 0)
        .Add("vc_reserve", "")
        .Call();
}

/// Sends the rows until one fails, and gives what the operator is to be told.
std::string SendRows(TAction action, const TLevelPage& page, const TStringList& lines) {
    for (const std::string& line : lines) {
        try {
            ValidateSet(action, page, line);
        } catch (const ECallError& failure) {
            // When confirming, a row that is confirmed already does not stop the rest: if the
            // second of three is, the third is still sent and the text is that of success.
            if (action != TAction::Confirm || failure.ErrorNo != AlreadyConfirmed)
                return failure.what();
            if (lines.size() == 1)
                return "本条信息已经确认！";
        }
    }
    return "操作成功！";
}

} // namespace

bool ConfirmSelected(const TLevelPage& page) {
    if (!RequireSelection(page.Grid))
        return false;
    ShowInformation(SendRows(TAction::Confirm, page, SelectedLinesFromLast(page.Grid)), mbYes);
    return true;
}

bool CancelConfirmation(const TLevelPage& page) {
    if (!RequireSelection(page.Grid))
        return false;
    const TStringList lines = SelectedLinesFromLast(page.Grid);
    // A lone row is checked before anything is sent; several are sent whatever their status.
    const std::string status = page.Grid.GetFieldByName(lines.front(), "c_validate_status");
    if (!Require(lines.size() > 1 || status == Confirmed, "本条信息未确认！"))
        return false;
    ShowInformation(SendRows(TAction::Cancel, page, lines), mbYes);
    return true;
}
