#pragma once

#include "platform/system/Text.h"

/// The message of the Exception that the action raises.
template <class TAction>
std::string FailureOf(TAction action) {
    try {
        action();
    } catch (const Exception& failure) {
        return failure.what();
    }
    return "(nothing was raised)";
}
