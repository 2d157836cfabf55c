#pragma once

// All that the header of a monitor window needs, in one include.

#include "framework/monitor/AlertNotifier.h"
#include "framework/monitor/FaultBox.h"
#include "framework/monitor/MonitorControls.h"
#include "framework/monitor/MonitorForm.h"
#include "framework/monitor/MonitorGrid.h"
#include "framework/monitor/ObjectBoxes.h"
