#pragma once

#include <QString>

// The program's version as the build sets it ("major.minor.patch").
QString AppVersionString();
