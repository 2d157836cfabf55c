/*
 * Ties a loaded library to an object: a failed load throws from the constructor, so the destructor
 * never closes a null handle.
 */
#include "platform/system/Library.h"

#include "platform/system/Environment.h"

#include <dlfcn.h>

TLibrary::TLibrary(std::string_view path)
    : FHandle(dlopen(ResolvePath(path).c_str(), RTLD_NOW | RTLD_LOCAL)) {
    if (!FHandle)
        throw Exception(Concat("无法加载", path, "：", dlerror()));
}

TLibrary::~TLibrary() {
    if (!FKept)
        dlclose(FHandle);
}

void* TLibrary::Address(const char* name) const {
    return dlsym(FHandle, name);
}
