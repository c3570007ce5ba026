#pragma once

#include "mainwindow/PictureFile.h"

#include <QImage>
#include <QString>

#include <functional>
#include <optional>

// A picture the user picked for a layout: its stored name (relative to the Layout folder), the
// file that name leads to, and the picture itself, read through the display items' picture
// loader and cut down to what the item can show.
struct TChosenLayoutPicture {
    QString StoredName;
    QString Path;
    TPictureFileResult Picture;
};

// Runs the picture dialog (`pick` returns the chosen file, empty on cancel) and reads the file,
// cut down to `limit`. Nothing when the user cancelled, and nothing when the file is no usable
// picture (a folder, a pipe, too large, not a picture): the message dialog says so under
// `caption`, and the page keeps the name and picture it had.
std::optional<TChosenLayoutPicture> ChooseLayoutPicture(const std::function<QString()>& pick, const QString& caption,
                                                        const TPictureShowLimit& limit = {});
