#pragma once

// What the module shares with the host in memory is held to its byte offsets on the 32-bit target.
// A 64-bit build has the same declarations with wider pointers.

#include <cstddef>

#define ASSERT_HOST_OFFSET(Type, field, offset)                                                    \
    static_assert(sizeof(void*) != 4 || offsetof(Type, field) == (offset))
#define ASSERT_HOST_SIZE(Type, size) static_assert(sizeof(void*) != 4 || sizeof(Type) == (size))
