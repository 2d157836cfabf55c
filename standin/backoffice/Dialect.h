#pragma once

// The SQL that the module sends is written for the real server. This is as much of its dialect as
// the module uses, on top of SQLite; README.md lists it.

#include "standin/backoffice/SqlDatabase.h"

/// Adds the dialect's functions: charindex and convert.
void DefineDialectFunctions(TSqlDatabase& database);

/// Runs a batch and gives the rows of its last query.
TSqlResult RunDialectBatch(TSqlDatabase& database, std::string_view batch);
