#include "core/AppVersion.h"

// Only this file sees the version, so a new version rebuilds one object.
#ifndef PC_APP_VERSION
#error "PC_APP_VERSION must come from the build"
#endif

QString AppVersionString() { return QStringLiteral(PC_APP_VERSION); }
