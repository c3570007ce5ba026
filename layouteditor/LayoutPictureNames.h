#pragma once

#include "mainwindow/PictureFile.h"

#include <QString>

// The names under which a layout keeps the pictures it uses (the window background, masks,
// backgrounds, scene pictures, digit strips, payout icons): relative to the program's Layout
// folder, in the backslash form layouts have always had ("pic.png", "sub\pic.png",
// "..\pic.png"). On this system every file shares one root, so a picked file is always stored
// relative, with ".." steps where needed. Every page that shows a picture a layout names stores
// and finds it through these, and reads it through LoadLayoutPicture.

// The stored name of a picture file (an absolute path).
QString StoreLayoutPictureName(const QString& filePath);

// True for a name made on another computer: a drive letter ("C:\x\pic.png", "C:pic.png") or a
// "\\host\share" prefix. Such a name can never be found here.
bool LayoutPictureNameFromAnotherComputer(const QString& storedName);

// The file a stored name stands for, or an empty text when it names none here: an empty name,
// and a name from another computer (a layout made on Windows), which can only be found on the
// computer that made it. Such a name stays in its edit and is written back.
QString ResolveLayoutPictureName(const QString& storedName);

// The picture a stored name stands for, read through the display items' picture loader (regular
// files only, size and pixel limits) and cut down to `limit`. A name that names nothing here and
// a missing file give Missing without a word; a file that is refused or cannot be decoded counts
// as missing too and is reported on the status line with its name.
TPictureFileResult LoadLayoutPicture(const QString& storedName, const TPictureShowLimit& limit = {});
