#pragma once

#include <QString>

// Creates an empty UTF-8 text file (the byte-order mark and nothing else) when the file does
// not exist yet. False when it exists already (it is left alone) or cannot be written.
bool CreateEmptyTextFile(const QString& fileName);

// The user's desktop folder with a trailing "/"; "/" alone when the system names none.
QString GetDesktopPath();
