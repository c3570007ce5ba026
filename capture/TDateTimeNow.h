#pragma once

// The current local time as a TDateTime (days since 1899-12-30, time of day as the fraction).

#include "core/CaptureTypes.h"

TDateTime TDateTimeNow();
