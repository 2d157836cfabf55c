#pragma once

// The usual captions of common fields. What the table lacks comes back unchanged.

#include <string>
#include <string_view>

std::string FieldCaption(std::string_view field);
std::string CaptionField(std::string_view caption);
