/*
 * Tracks whether a write made of several requests may have altered the stored data, and puts the
 * old state back if it fails after that. Each request has to go through Send, or the record is
 * incomplete.
 */
#include "framework/thresholds/StepwiseWrite.h"

#include "platform/system/Text.h"
#include "services/server/Request.h"

bool IsRefusal(const std::exception& failure) {
    if (dynamic_cast<const ERefused*>(&failure))
        return true;
    // A call error counts as a refusal only with a positive number; with 0 or less the outcome is
    // unknown.
    const auto* call = dynamic_cast<const ECallError*>(&failure);
    return call && call->ErrorNo > 0;
}

void DeleteWhereStored(const std::function<void()>& erase, const std::function<bool()>& holdsNone) {
    try {
        erase();
    } catch (const std::exception& failure) {
        // holdsNone is asked only after a refusal, so a delete that succeeds costs no further
        // query.
        if (!IsRefusal(failure) || !holdsNone())
            throw;
    }
}

void TWriteSteps::Send(const std::function<void()>& request) {
    try {
        request();
        FMayHaveChanged = true;
    } catch (const std::exception& failure) {
        // A refusal adds nothing but must not clear the mark: if request 1 succeeded and request 2
        // is refused, there is still something to put back.
        FMayHaveChanged |= !IsRefusal(failure);
        throw;
    } catch (...) {
        FMayHaveChanged = true;
        throw;
    }
}

void WriteOrPutBack(const std::function<void(TWriteSteps&)>& write,
                    const std::function<void()>& putBack) {
    TWriteSteps steps;
    try {
        write(steps);
    } catch (const std::exception& failure) {
        if (!steps.MayHaveChanged())
            throw;
        try {
            putBack();
        } catch (const std::exception& second) {
            throw Exception(
                Concat(failure.what(), "\n原阀值未能恢复，请核对后重新设置：", second.what()));
        }
        throw;
    }
}
