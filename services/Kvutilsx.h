#pragma once

// The module's small helpers, all in one include. StrToSQLStr is in services/server/Sql.h.

#include "platform/system/Lines.h"
#include "platform/system/Numbers.h"
#include "platform/system/Text.h"
#include "services/utils/DateTimes.h"
#include "services/utils/Figures.h"
#include "services/utils/IfThen.h"
#include "services/utils/LineLists.h"
#include "services/utils/Param.h"
#include "services/utils/Strings.h"
