#pragma once

#include <QString>

// The program's version as the build sets it ("major.minor.patch").
QString AppVersionString();

// The build as the program shows it to the user ("build20250720.0"): the build date and a
// sub-build digit. The update check compares the two as one number.
inline constexpr int kAppBuildDate = 20250720;
inline constexpr int kAppBuildSub = 0;
inline constexpr double kAppBuildNumber = kAppBuildDate + kAppBuildSub * 0.1;
