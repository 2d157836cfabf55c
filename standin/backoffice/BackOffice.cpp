#include "standin/backoffice/BackOffice.h"

#include "platform/system/Gbk.h"
#include "platform/system/Numbers.h"
#include "services/server/Packetx.h"
#include "standin/backoffice/BuildingBlocks.h"
#include "standin/backoffice/BusinessFunctions.h"
#include "standin/backoffice/Dialect.h"
#include "standin/backoffice/Relay.h"
#include "standin/backoffice/SampleBook.h"

#include <algorithm>
#include <memory>

namespace {

constexpr int SqlQuery = 6900;
constexpr int SqlStatements = 6901;

/// A field is a number where its prefix says so. An empty one stays a text, and one that is no
/// number is refused, as a real server does: SQL would take its leading digits ("2,500" as 2).
TSqlValue TypedValue(std::string_view name, std::string_view text) {
    const bool integral = name.starts_with("l_");
    if ((!integral && !name.starts_with("en_")) || TrimView(text).empty())
        return std::string(text);
    if (const std::optional<int> integer = integral ? TryStrToInt(text) : std::nullopt)
        return *integer;
    if (const std::optional<double> number = TryStrToFloat(text))
        return *number;
    throw EServerError(EServerError::BadRequest,
                       Concat("参数", name, "的值[", text, "]不是有效的数值"));
}

TSqlParameters Unpack(std::string_view packet) {
    const TUnpack reader(packet);
    const TUnpackSection& section = reader.GetSection(0);
    TSqlParameters fields;
    for (int column = 0; column < section.ColumnCount(); ++column) {
        const std::string_view name = section.ColumnName(column);
        fields.emplace(name, TypedValue(name, section.FieldAt(0, column).GetAsString()));
    }
    return fields;
}

std::string Pack(const TSqlResult& result) {
    TPack writer;
    TPackSection& section = writer.GetSection(0);
    section.SetRange(static_cast<int>(result.Columns.size()), static_cast<int>(result.Rows.size()));
    for (const std::string& column : result.Columns)
        section.AddField(column);
    for (const TSqlRow& row : result.Rows)
        for (const TSqlValue& value : row)
            section.AddValue(value.Text());
    return writer.Bytes();
}

/// A section cannot be without columns, so a reply with nothing to say is this one without rows.
TSqlResult ErrorRows(std::vector<TSqlRow> rows) {
    return {{"error_no", "error_info"}, std::move(rows)};
}

} // namespace

TBackOffice::TBackOffice() : TBackOffice(":memory:") {}

TBackOffice::TBackOffice(const std::string& path) : FBook(path) {
    DefineDialectFunctions(FBook);
    DefineBuildingBlocks(FBook);
    FBook.Define("request", 1, [this](const TSqlRow& name) { return FFields[name[0].Text()]; });
    // Who made the request being served: 0, who holds no right, before any password was proved;
    // null for the book's own statements.
    FBook.Define("login", 0, [this](const TSqlRow&) {
        if (!FServing)
            return TSqlValue();
        return FLogin.IsNull() ? TSqlValue(std::int64_t{0}) : FLogin;
    });
    FBook.Define("set_request", 2,
                 [this](const TSqlRow& given) { return FFields[given[0].Text()] = given[1]; });
    PrepareSampleBook(FBook);
}

void TBackOffice::Put(std::uint16_t destination, std::uint16_t funcNo, const char* bytes,
                      std::int32_t length, std::int32_t flag) {
    Put(destination, funcNo, funcNo, bytes, length, flag);
}

void TBackOffice::Put(std::uint16_t, std::uint16_t, std::int32_t longFuncNo, const char* bytes,
                      std::int32_t length, std::int32_t) {
    FPending = {longFuncNo, std::string(bytes, static_cast<std::size_t>(std::max(length, 0)))};
}

void TBackOffice::Get(std::int32_t) {
    if (FPending) {
        ReplyFuncNo = FPending->FuncNo;
        try {
            FReply = Pack(Serve(FPending->FuncNo, Unpack(FPending->Packet)));
            ErrorCode = 0;
        } catch (const Exception& failure) {
            const auto* refusal = dynamic_cast<const EServerError*>(&failure);
            ErrorCode = refusal ? refusal->ErrorNo : EServerError::BadRequest;
            // What the text quotes of a broken request may not fit into a packet.
            const std::string info = ReplaceAll(FromGbk(ToGbk(failure.what())), "\x01", " ");
            FReply = Pack(ErrorRows({{ErrorCode, info}}));
        }
        FPending.reset();
    } else {
        ErrorCode = ClientFailed;
        FReply = ToGbk("没有等待应答的请求");
    }
    Data = FReply.c_str();
    DataLength = static_cast<std::int32_t>(FReply.size());
}

TSqlResult TBackOffice::Serve(int funcNo, const TSqlParameters& fields) {
    FFields = fields;
    // Once checked, the password is out of reach of all SQL.
    if (const auto password = FFields.extract("vc_op_password")) {
        CheckOperatorLogin(FBook, FFields["l_op_code"], password.mapped().Text());
        FLogin = FFields["l_op_code"];
    }
    if (funcNo == RelayFunction)
        return AnswerAsFrontEnd(FFields["Address"].Text());

    TSqlResult result;
    FServing = true;
    const std::unique_ptr<bool, void (*)(bool*)> served(&FServing,
                                                        [](bool* serving) { *serving = false; });
    FBook.InTransaction([&] {
        if (funcNo != SqlQuery && funcNo != SqlStatements)
            result = RunBusinessFunction(FBook, funcNo, FFields);
        else if (FFields.contains("SqlStr"))
            result = RunDialectBatch(FBook, FFields["SqlStr"].Text());
        else
            throw EServerError(EServerError::BadRequest, "请求缺少SqlStr");
    });
    return result.Columns.empty() || funcNo == SqlStatements ? ErrorRows({}) : result;
}

void TBackOffice::Execute(std::string_view sql) {
    FBook.Run(sql);
}

TStringList TBackOffice::Query(std::string_view sql) {
    TStringList lines;
    for (const TSqlRow& row : FBook.Run(sql).Rows) {
        TStringList texts;
        std::ranges::transform(row, std::back_inserter(texts), &TSqlValue::Text);
        lines.push_back(Join(texts, "|"));
    }
    return lines;
}
