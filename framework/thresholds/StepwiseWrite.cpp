#include "framework/thresholds/StepwiseWrite.h"

#include "platform/system/Text.h"

void WriteOrPutBack(const std::function<void()>& write, const std::function<void()>& putBack) {
    try {
        write();
    } catch (const std::exception& failure) {
        try {
            putBack();
        } catch (const std::exception& second) {
            throw Exception(
                Concat(failure.what(), "\n原阀值未能恢复，请核对后重新设置：", second.what()));
        }
        throw;
    }
}
