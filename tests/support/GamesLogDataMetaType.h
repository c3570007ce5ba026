// The games-log record as a QTest data column: declared once for every test that needs it, so that
// tests compiled together declare it only once.
#pragma once

#include "core/CaptureRecords.h"

#include <QMetaType>

Q_DECLARE_METATYPE(TGamesLogData_New_d1)
