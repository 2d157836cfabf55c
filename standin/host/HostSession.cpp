/*
 * Logs an operator in and fills the record that a module receives. Every query carries the
 * operator's code and password, so the first one already tests the login. The record holds raw
 * pointers into a TReferenceData that the session owns; LogIn builds a new one aside, points the
 * record at it and only then lets the old one go. The dictionary is filled here from the server,
 * while the other reference objects start without data.
 */
#include "standin/host/HostSession.h"

#include "platform/system/Environment.h"
#include "platform/system/Gbk.h"
#include "platform/system/Numbers.h"
#include "services/SysDictionary.h"
#include "services/reference/Branches.h"
#include "services/reference/BusinFlags.h"
#include "services/reference/Departments.h"
#include "services/reference/EntrustDirections.h"
#include "services/reference/Exchanges.h"
#include "services/reference/OperatorScope.h"
#include "services/reference/StockCodes.h"
#include "services/reference/StockTypes.h"
#include "services/reference/Switches.h"
#include "services/reference/SystemInfo.h"
#include "services/server/Packetx.h"

#include <algorithm>
#include <fstream>

namespace {

// The stand-in server takes any of these. They differ so that a mix-up shows in a test.
constexpr std::uint16_t InlineDestination = 11;
constexpr std::uint16_t CallDestination = 12;
constexpr int Station = 7;
constexpr int HostVersion = 200;

constexpr std::uint16_t SqlQuery = 6900;
constexpr int PutFlag = 5;
constexpr int GetTimeout = 20;

/// Runs a query under the operator's login, which the server thereby checks.
std::vector<TStringList> QueryAs(TCommClient& client, int opCode, std::string_view password,
                                 std::string_view sql) {
    TPack request;
    TPackSection& fields = request.GetSection(0);
    fields.SetRange(3, 1);
    for (const char* name : {"l_op_code", "vc_op_password", "SqlStr"})
        fields.AddField(name);
    fields.AddValue(opCode);
    fields.AddValue(password);
    fields.AddValue(sql);
    const std::string bytes = request.Bytes();
    client.Put(InlineDestination, SqlQuery, bytes.data(), static_cast<int>(bytes.size()), PutFlag);
    client.Get(GetTimeout);
    // Must come before the unpacking: in this case Data holds a plain GBK message and no packet.
    if (client.ErrorCode == TCommClient::ClientFailed)
        throw Exception(FromGbk(client.Data));

    const TUnpack reply({client.Data, static_cast<std::size_t>(client.DataLength)});
    const TUnpackSection& section = reply.GetSection(0);
    // A positive code is the server's refusal, and its reason is a field of the reply itself.
    if (client.ErrorCode > 0)
        throw Exception(std::string(section.FieldByName("error_info").GetAsString()));
    // The cells are copied out, as the caller uses them after the reply is gone.
    std::vector<TStringList> rows(section.RowCount());
    for (int row = 0; row < section.RowCount(); ++row)
        for (int column = 0; column < section.ColumnCount(); ++column)
            rows[row].emplace_back(section.FieldAt(row, column).GetAsString());
    return rows;
}

/// A value or caption that the dictionary lacks stands for itself.
class THostDictionary : public TSysDictionary {
public:
    void Add(int dictionaryNo, const std::string& value, const std::string& caption) {
        FEntries[dictionaryNo].push_back({value, caption});
    }

    void GetCaption(int dictionaryNo, std::string_view value, std::string& caption) override {
        caption = Map(dictionaryNo, &TEntry::Value, value, &TEntry::Caption);
    }

    void FillItems(int dictionaryNo, TStringList& list, char separator) override {
        list.clear();
        // An unknown dictionary number gets an empty entry list from operator[], so the result is
        // an empty list and no error.
        for (const TEntry& entry : FEntries[dictionaryNo])
            list.push_back(Concat(entry.Value, separator, entry.Caption));
    }

    void GetValue(int dictionaryNo, std::string_view caption, std::string& value) override {
        value = Map(dictionaryNo, &TEntry::Caption, caption, &TEntry::Value);
    }

private:
    struct TEntry {
        std::string Value;
        std::string Caption;
    };

    // The member pointers choose the direction, so one search serves both ways. With the entry
    // {"1", "A"}, looking up value "1" gives "A", caption "A" gives "1" and an unknown "9" stays
    // "9". Of several matches the first added wins.
    std::string Map(int dictionaryNo, std::string TEntry::*from, std::string_view text,
                    std::string TEntry::*to) {
        const std::vector<TEntry>& entries = FEntries[dictionaryNo];
        const auto found = std::ranges::find(entries, text, from);
        return found == entries.end() ? std::string(text) : (*found).*to;
    }

    std::unordered_map<int, std::vector<TEntry>> FEntries;
};

// Fills a fixed GBK field of the record. The last byte stays zero as the terminator, and the rest
// is cleared so that nothing of a longer earlier text remains. The cut is made before the
// conversion, because cutting the converted bytes could split a two-byte character.
template <std::size_t Size>
void StoreText(char (&field)[Size], std::string_view text) {
    std::ranges::fill(field, '\0');
    ToGbk(CutToGbkWidth(text, Size - 1)).copy(field, Size - 1);
}

} // namespace

// The record points at these members, so the object must stay alive and in place while the record
// is in use. It is defined here, which keeps the reference headers out of HostSession.h.
struct THostSession::TReferenceData {
    TOperatorScope OpScope;
    THostDictionary Dictionary;
    TBusinFlagDict BusinFlags;
    TExchangeDict Exchanges;
    TStockCodeDict StockCodes;
    TStockTypeDict StockTypes;
    TEntrustDirectionDict EntrustDirections;
    TDepartmentDict Departments;
    TSystemInfo SystemInfo;
    TBranchDict Branches;
    TSwitchDict Switches;
};

THostSession::THostSession(TCommClient& client, int opCode, std::string_view password) {
    // Set before LogIn, which sends its queries through this pointer.
    Context.CommClient = &client;
    Context.DestNo = InlineDestination;
    Context.FuncDestNo = CallDestination;
    Context.StationNo = Station;
    Context.Version = HostVersion;
    LogIn(opCode, password);
}

// Defined in this file because destroying FReferenceData needs the complete TReferenceData.
// Deleting a null AuxList does nothing.
THostSession::~THostSession() {
    delete Context.AuxList;
}

void THostSession::LogIn(int opCode, std::string_view password) {
    // Counts GBK bytes, so a Chinese character takes two, and leaves one byte for the terminator.
    // Without the check StoreText would shorten the password silently.
    if (ToGbk(password).size() >= sizeof Context.OpPassword)
        throw Exception("密码不能超过10个字符");
    const auto query = [&](const std::string& sql) {
        return QueryAs(*Context.CommClient, opCode, password, sql);
    };
    // The server refuses a bad login here, before anything in the record changes. If the query
    // gives no row, at(0) throws.
    const TStringList person =
        query("select vc_op_name, l_branch_id from kvdatrun2..operators where l_op_code = " +
              IntToStr(opCode))
            .at(0);
    // Kept local until all queries are done, so a failure among them leaves the earlier login
    // whole.
    auto data = std::make_unique<TReferenceData>();
    data->OpScope.OpCode = opCode;
    for (const TStringList& entry :
         query("select l_key, c_value, vc_caption from kvdatrun2..dictionary order by 1, 2"))
        data->Dictionary.Add(StrToInt(entry[0]), entry[1], entry[2]);

    Context.OpBranchId = StrToInt(person[1]);
    Context.OpCode = static_cast<std::int16_t>(opCode);
    StoreText(Context.OpName, person[0]);
    StoreText(Context.OpPassword, password);
    Context.OpScope = &data->OpScope;
    Context.Dictionary = &data->Dictionary;
    Context.BusinFlags = &data->BusinFlags;
    Context.Exchanges = &data->Exchanges;
    Context.StockCodes = &data->StockCodes;
    Context.StockTypes = &data->StockTypes;
    Context.EntrustDirections = &data->EntrustDirections;
    Context.Departments = &data->Departments;
    Context.SystemInfo = &data->SystemInfo;
    Context.Branches = &data->Branches;
    Context.Switches = &data->Switches;
    // Comes last: the move keeps the object's address, so the pointers set above stay valid, and
    // the old data is freed only when the record no longer points to it.
    FReferenceData = std::move(data);
}

void CreateHostIniFiles() {
    // Opening the stream is enough to make an empty file. The check matters, since opening an
    // existing file this way would wipe its settings.
    for (const char* name : {"KvGear.ini", "kvgearclient.ini"})
        if (!FileExists(HostDirectory() + name))
            std::ofstream(HostDirectory() + name);
}
