#include "framework/thresholds/StepwiseWrite.h"

#include "platform/system/Text.h"
#include "services/server/Request.h"

void TWriteSteps::Send(const std::function<void()>& request) {
    try {
        request();
        FMayHaveChanged = true;
    } catch (const ERefused&) {
        throw;
    } catch (const ECallError& failure) {
        FMayHaveChanged |= failure.ErrorNo <= 0;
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
