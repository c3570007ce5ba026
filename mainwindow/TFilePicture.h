#pragma once

#include "mainwindow/ImageWrap.h"
#include "pictures/PictureFile.h"

#include <QImage>
#include <QString>

#include <functional>

class QObject;

// One picture of a display item that comes from a file, read in the background (TPictureQueue)
// and kept no larger than the item shows it in its placement and size. A new placement, or a
// larger size, that needs what the picture held does not have reads the file again. Until that
// comes the item draws what the held picture can stand in with: itself for a larger size (a part
// where it lies, the rest empty), the matching part of the whole picture scaled for a new
// placement, and nothing where it holds another part: never a picture kept for another placement.
//
// The item's own asks take `slot` (a newer picture replaces one asked before, as the editor's
// pickers do with the same slot); the reads again take `rereadSlot`, so that they never replace a
// picture still asked for.
class TFilePicture {
public:
    // `limit` says what the item needs of a picture now; `changed` runs whenever Image() changed.
    TFilePicture(QObject* item, int slot, int rereadSlot, std::function<TPictureShowLimit()> limit,
                 std::function<void()> changed);
    TFilePicture(const TFilePicture&) = delete;
    TFilePicture& operator=(const TFilePicture&) = delete;

    // What the item draws: the picture, its stand-in while the file is read again, or null.
    const QImage& Image() const { return m_shown; }

    // Asks for the picture of a file; it replaces the picture when it comes. A file that is
    // missing, refused or cannot be decoded leaves the picture as it is, except in a layout's
    // load, which replaces it: the picture goes as the load asks.
    void Ask(const QString& file);
    // Whether a picture asked for, or read again, has yet to come.
    bool Pending() const;
    // The picture a file gave, read with `readWith` (what the item needed when it was read).
    void Take(const QString& file, const TPictureFileResult& picture, const TPictureShowLimit& readWith);
    // A picture from memory (the program's own pictures, or none): it holds all there is.
    void SetImage(const QImage& image);
    // The item's placement or size changed: the picture held serves, stands in, or gives way.
    void Refit();

private:
    void Show(const QImage& image);
    void ReadAgain(const TPictureShowLimit& now);

    QObject* m_item;
    int m_slot;
    int m_rereadSlot;
    std::function<TPictureShowLimit()> m_limit;
    std::function<void()> m_changed;
    // The picture as the file gave it, and where it came from.
    QImage m_held;
    TPictureFromFile m_from;
    QImage m_shown;
    // What the read again in progress was asked with.
    TPictureShowLimit m_rereadLimit;
};
