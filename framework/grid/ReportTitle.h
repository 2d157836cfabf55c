#pragma once

// A report title is made from a format in which "(name)" stands for the value of a token.

#include "services/utils/Param.h"

/// A token that is not held leaves nothing; a "(" without its ")" is plain text. With a start
/// date among the tokens, the format's date masks are filled in first.
std::string ExpandTitle(std::string_view format, const TParam& tokens);

/// Tells the operator how to write a format with the tokens that are held.
std::string TitleFormatHelp(const TParam& tokens);
