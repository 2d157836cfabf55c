#pragma once

// The server's table `tradeabledate`: when an account may sell its locked shares of a stock.
// Everything here raises on a failure.

#include "platform/system/Text.h"
#include "services/server/Reply.h"

/// All but the remark tell it from the other records.
struct TTradeableDate {
    int Date = 0;
    int WorkgroupId = 0;
    std::string ExchangeType;
    std::string StockCode;
    std::string Remark;
};

/// Those of the operator's accounts.
TReply ReadTradeableDates();
/// The id and name of each of these accounts.
TReply ReadTradeableWorkgroups();
/// The codes that have a date in the account; in any of the operator's for an id below 1.
TStringList ReadTradeableStockCodes(int workgroupId);
bool TradeableDateExists(const TTradeableDate& record);

/// Of a record that exists it changes the remark.
void AddTradeableDate(const TTradeableDate& record);
void ModifyTradeableDate(const TTradeableDate& record, int newDate, std::string_view newRemark);
void DeleteTradeableDate(const TTradeableDate& record);
