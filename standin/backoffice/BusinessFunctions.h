#pragma once

#include "standin/backoffice/SqlDatabase.h"

/// Runs the file of functions/ that serves the number, with the request's fields as parameters.
TSqlResult RunBusinessFunction(TSqlDatabase& book, int funcNo, TSqlParameters fields);
