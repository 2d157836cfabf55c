#pragma once

#include "standin/backoffice/SqlDatabase.h"

/// Adds the SQL functions that the book and the business functions share: id lists, dates,
/// refusal and the level rule. README.md describes them.
void DefineBuildingBlocks(TSqlDatabase& database);
