#pragma once

#include <QString>

// How many of the status line's remembered lines contain the text (what "said once" checks).
int AppStatusLinesContaining(const QString& text);
