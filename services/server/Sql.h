#pragma once

// The SQL road. Texts enter a statement through StrToSQLStr, and numbers and id lists that are
// still text through SqlNumber and SqlIdList, wherever they come from.

#include "services/server/Request.h"

/// The text as a literal: in single quotes, with those inside it doubled.
std::string StrToSQLStr(std::string_view text);
/// The number that the text holds; raises EConvertError when it holds none.
std::string SqlNumber(std::string_view text);
/// "3, 12," gives "3,12" and a blank text an empty one; raises EConvertError on anything but
/// integers between the commas.
std::string SqlIdList(std::string_view ids);

/// The query between the statements that let it read without locks, and end that.
std::string Uncommitted(std::string_view query);
/// The query between "set rowcount" of so many rows and "set rowcount 0".
std::string LimitRows(std::string_view query, int maxRows);

/// Function 6900 on the inline road, with the text as it stands.
TReply QuerySql(std::string_view sql, TRefusalText refusal = TRefusalText::InfoAlone);
/// The usual read: the same, Uncommitted, and with a row limit if one is given.
TReply ReadSql(std::string_view query, TRefusalText refusal = TRefusalText::InfoAlone);
TReply ReadSql(std::string_view query, int maxRows);
/// Function 6900 through a TFuncBase, with the text as it stands. Raises ECallError.
TReply CallSql(std::string_view sql);
/// The same through a TFunc6900.
TReply CallSql6900(std::string_view sql);

/// Function 6901: a batch of inserts, updates and deletes.
void ExecuteSql(std::string_view statements, TRefusalText refusal = TRefusalText::InfoAlone);
