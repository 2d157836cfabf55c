#pragma once

#include "platform/system/Library.h"

class TForm;
struct TRHostContext;

/// The module's only export: opens the window of the record's menu id. Null for an id that has
/// none. The record must stay valid while any window is open.
RW_EXPORT TForm* RW_STDCALL Entry(TRHostContext* context);
