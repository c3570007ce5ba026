#pragma once

#include <QString>

// The names under which a layout keeps the pictures it uses (the window background, masks,
// backgrounds, scene pictures, digit strips, payout icons): relative to the program's Layout
// folder, in the backslash form layouts have always had ("pic.png", "sub\pic.png",
// "..\pic.png"). On this system every file shares one root, so a picked file is always stored
// relative, with ".." steps where needed. Every page that shows a picture a layout names stores
// and finds it through these.

// The stored name of a picture file (an absolute path).
QString StoreLayoutPictureName(const QString& filePath);

// True for a name made on another computer: a drive letter ("C:\x\pic.png", "C:pic.png") or a
// "\\host\share" prefix. Such a name can never be found here.
bool LayoutPictureNameFromAnotherComputer(const QString& storedName);

// The file a stored name stands for, or an empty text when it names none here: an empty name,
// and a name from another computer (a layout made on Windows), which can only be found on the
// computer that made it. Such a name stays in its edit and is written back. Blanks around the
// name are not part of it (a hand-edited layout), as the page's box shows it.
QString ResolveLayoutPictureName(const QString& storedName);

// Whether a file resolved from a stored name is there (of any kind): a layout turns a picture's
// use off only for a file that is not, and keeps its switch and name for one that exists but
// cannot be shown.
bool LayoutPictureFileExists(const QString& resolvedPath);
