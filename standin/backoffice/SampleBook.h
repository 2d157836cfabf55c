#pragma once

#include "standin/backoffice/SqlDatabase.h"

/// Makes the book from the files of book/, unless the database was made from these very files.
/// Then moves its sample dates up to today and sets the operators' passwords.
void PrepareSampleBook(TSqlDatabase& book);

/// Raises unless the operator exists, is not cancelled and has this password.
void CheckOperatorLogin(TSqlDatabase& book, const TSqlValue& opCode, const std::string& password);
