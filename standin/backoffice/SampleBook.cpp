/*
 * Keeps a sample database in step with the SQL files built into the binary, and checks operators'
 * passwords against it. PrepareSampleBook compares the stored version with a hash of the files and
 * rebuilds on a mismatch. Dates and password hashes are then renewed in the same transaction, so a
 * failure there leaves no half-made book.
 */
#include "standin/backoffice/SampleBook.h"

#include "platform/system/Numbers.h"
#include "standin/backoffice/Logins.h"
#include "standin/backoffice/SqlFiles.h"

#include <climits>

namespace {

/// Changes with any of the book's files, so that nobody has to count versions. Never 0.
int BookVersion() {
    std::string all;
    for (const TSqlFile& file : BookFiles())
        all += file.Text;
    // The remainder is 0 to INT_MAX - 1, so the sum fits the signed 32-bit user_version and
    // differs from the 0 of a new database.
    return static_cast<int>(std::hash<std::string>()(all) % INT_MAX) + 1;
}

bool IsCurrent(TSqlDatabase& book) {
    try {
        return book.Value("pragma user_version").Integer() == BookVersion();
    } catch (const EServerError&) {
        return false; // damaged
    }
}

void Make(TSqlDatabase& book) {
    for (const TSqlFile& file : BookFiles()) {
        try {
            book.Run(file.Text);
        } catch (const EServerError& error) {
            throw Exception(Concat("book/", file.Name, ": ", error.what()));
        }
    }
    book.Run("pragma user_version = " + IntToStr(BookVersion()));
}

void RollDates(TSqlDatabase& book) {
    const TSqlValue days = book.Value("select days_between(l_init_date, today()) from systeminfo");
    if (days.Integer() == 0)
        return;
    // SQL cannot bind table and column names as parameters, so they go into the text; only the day
    // count is bound.
    for (const TSqlRow& row : book.Run("select vc_table, vc_column from rollingdates").Rows) {
        // By way of negative dates, so that no row meets its neighbour's key.
        const std::string script =
            "update {table} set {date} = -add_days({date}, :days) where {date} > 0;"
            "update {table} set {date} = -{date} where {date} < -1";
        book.Run(ReplaceAll(ReplaceAll(script, "{table}", row[0].Text()), "{date}", row[1].Text()),
                 {{"days", days}});
    }
}

} // namespace

void PrepareSampleBook(TSqlDatabase& book) {
    // Emptying runs a vacuum, which SQLite refuses inside a transaction. The version is asked
    // again under the write lock, as another host may have made the book meanwhile.
    if (!IsCurrent(book))
        book.Empty();
    book.InTransaction([&] {
        if (!IsCurrent(book))
            Make(book);
        RollDates(book);
        for (const TOperatorLogin& login : {ManagerLogin(), ClerkLogin()})
            book.Run("replace into oppasswords values (:op_code, :hash)",
                     {{"op_code", login.OpCode}, {"hash", HashPassword(login.Password)}});
    });
}

void CheckOperatorLogin(TSqlDatabase& book, const TSqlValue& opCode, const std::string& password) {
    // An unknown or cancelled operator gives no row, so the password is compared with an empty
    // hash.
    const TSqlValue hash =
        book.Value("select vc_hash from oppasswords join operators using (l_op_code)"
                   " where l_op_code = :op_code and c_op_status <> '3'",
                   {{"op_code", opCode}});
    if (!PasswordMatches(password, hash.Text()))
        throw EServerError(EServerError::BadLogin, "操作员代码或密码错误");
}
