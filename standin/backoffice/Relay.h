#pragma once

#include "standin/backoffice/SqlDatabase.h"

inline constexpr int RelayFunction = 1007;

/// Answers in the place of the front end at the address, and opens no connection: of the sample
/// departments the first is well, the second refuses and the third times out.
TSqlResult AnswerAsFrontEnd(std::string_view address);
