// Stands in for the sibling modules: it notes each call in the host record's list.

#include "platform/system/Library.h"
#include "services/HostContext.h"

#include <dlfcn.h>

namespace {

const char* Describe(void* module) {
    return module && dlsym(module, "WorkGroupRisk") ? "own handle" : "foreign handle";
}

} // namespace

RW_EXPORT void RW_STDCALL ClearanceSale(const char* account, void* module, TRHostContext* context) {
    context->AuxList->push_back(Concat("ClearanceSale ", account, ", ", Describe(module)));
}

RW_EXPORT void RW_STDCALL WorkGroupRisk(const char* branch, const char* account, void* module,
                                        TRHostContext* context) {
    context->AuxList->push_back(
        Concat("WorkGroupRisk ", branch, " ", account, ", ", Describe(module)));
    context->MenuId = 4042;
}
