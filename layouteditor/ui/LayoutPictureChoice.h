#pragma once

#include "pictures/PictureFile.h"

#include <QString>

#include <functional>

class QLineEdit;
class QObject;
class TFPBackGround;

// A picture the user picked for a layout: its stored name (relative to the Layout folder), the
// file that name leads to, and the picture itself, read through the display items' picture
// loader and cut down to what the item shows.
struct TChosenLayoutPicture {
    QString StoredName;
    QString Path;
    TPictureFileResult Picture;
    // What the item kept of the picture when it was handed to be read: the placement or size may
    // have changed since.
    TPictureShowLimit ReadWith;
};

// What a page asks for when the user picks a picture for one of its items.
struct TLayoutPictureChoice {
    // Runs the picture dialog: the chosen file, empty on cancel.
    std::function<QString()> pick;
    // The name the page's box holds now, when it has one: a pick of the very file it leads to
    // keeps it as the layout spells it.
    std::function<QString()> held;
    // The message dialog's caption for a file that is no usable picture.
    QString caption;
    // Its caption for a picture taken though it is not whole (a file cut short): the page's own
    // caption where `caption` names the refusal; `caption` when empty.
    QString keptCaption;
    // What the item keeps of the picture.
    std::function<TPictureShowLimit()> limit;
    // The item's picture the pick replaces (TPictureQueue: a picture it still waits for, from a
    // layout load say, no longer comes).
    QObject* receiver = nullptr;
    int slot = 0;
    int rank = 0;
    // A picture read whole may yet be refused by the page (a digit strip of the wrong width): its
    // reason, or empty.
    std::function<QString(const TChosenLayoutPicture&)> refusal;
    // The picture, once read.
    std::function<void(const TChosenLayoutPicture&)> take;
};

// Runs the picture dialog and reads the chosen file in the background, so that the window answers
// while a large picture decodes. When it comes, `take` gets it. Nothing happens when the user
// cancels, and nothing when the file is no usable picture (a folder, a pipe, too large, not a
// picture, refused by the page): the message dialog says so under the caption, and the page keeps
// the name and picture it had. A file whose data ends early or is broken is taken as far as it
// goes, and the message dialog says so in the words of a layout load's report. Every message names
// the file as the page's box shows it once picked: by the name a pick stores, or by the box's own
// where the file is the one the box names already.
void ChooseLayoutPicture(const TLayoutPictureChoice& choice);

// ChooseLayoutPicture for a background item (the window's, a mask, a background): the picture
// goes into the item, its stored name into the page's file-name box.
void ChooseBackgroundPicture(const std::function<QString()>& pick, const QString& caption, TFPBackGround* item,
                             QLineEdit* fileName);
