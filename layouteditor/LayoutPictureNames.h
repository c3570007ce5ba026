#pragma once

#include <QString>

// The names under which a layout keeps the pictures it uses (the window background, masks,
// backgrounds, scene pictures, digit strips, payout icons): relative to the program's Layout
// folder, in the backslash form layouts have always had ("pic.png", "sub\pic.png",
// "..\pic.png"). On this system every file shares one root, so a picked file is always stored
// relative, with ".." steps where needed.

// The stored name of a picture file (an absolute path).
QString StoreLayoutPictureName(const QString& filePath);

// The file a stored name stands for, or an empty text when it names none here: an empty name,
// and a name with a drive letter or a "\\host" prefix (a layout made on Windows), which can only
// be found on the computer that made it. Such a name stays in its edit and is written back.
QString ResolveLayoutPictureName(const QString& storedName);
