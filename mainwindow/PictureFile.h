#pragma once

// Reading the picture files a layout names (backgrounds, scene pictures, digit strips, payout
// icons). A layout file comes from anywhere, so a picture is read only from a regular file of at
// most 64 MB and decoded under an allocation limit, at most 8192 pixels a side; anything else
// counts as missing. What an item keeps of a picture is no larger than the item can show it, and
// the picture is decoded no larger than that where its decoder can (a JPEG at a reduced scale or
// just the part kept, a PNG scaled row by row, a GIF in eight bits a pixel): only what is kept
// turns into 32-bit pixels. While a layout loads (TPictureLoadSession) a file is decoded once
// however many items name it, the pixels decoded stay within a budget checked against each
// picture's header before it is decoded, and the pictures kept stay within a memory budget.

#include <QImage>
#include <QSize>
#include <QString>

#include <cstdint>

inline constexpr std::int64_t PictureFileSizeLimit = 64 * 1024 * 1024;
inline constexpr int PictureSideLimit = 8192;

enum class TPictureFileStatus {
    Loaded,
    Missing,        // no such file (or no name)
    NotRegularFile, // a folder, a device, a pipe, ...
    Unreadable,     // the file exists but cannot be opened or read
    TooLarge,       // more bytes than PictureFileSizeLimit
    TooManyPixels,  // a side longer than PictureSideLimit
    Undecodable,    // not a picture the decoders know, or a damaged one
    OverBudget      // the pictures of the layout being loaded would take more memory, or decoding, than they may
};

// The most of a picture an item can show: what it keeps of a larger picture is cut down to that.
struct TPictureShowLimit {
    enum class TKeep {
        // The whole picture, scaled down (its proportions kept) until it just covers the box: an
        // item that scales the picture to its area, which is never larger than the box.
        Whole,
        // Each side cut down to the box's on its own: an item that stretches the picture over its
        // area whatever its proportions (a digit strip, whose glyphs a counter stretches).
        EachSide,
        // Unscaled, the part the box holds from the top-left corner (drawn at its own size from
        // there, or tiled), or around the centre (drawn at its own size, centred).
        TopLeft,
        Centre,
    };
    TKeep keep = TKeep::Whole;
    QSize box; // no limit while empty
    // The kept width stays a multiple of this (a digit strip holds fifteen glyphs side by side).
    int widthStep = 1;
    // How many copies of the kept picture the item holds: what it counts against the budget.
    int copies = 1;

    bool operator==(const TPictureShowLimit&) const = default;
};

struct TPictureFileResult {
    TPictureFileStatus Status = TPictureFileStatus::Missing;
    QImage Image; // null unless Loaded
    // The picture was cut down to the limit: Image holds less than the file.
    bool Reduced = false;
};

// The picture of a file, cut down to `limit`. Within a TPictureLoadSession a file read before is
// not decoded again, and a picture beyond either of the session's budgets is refused (OverBudget).
TPictureFileResult LoadPictureFile(const QString& path, const TPictureShowLimit& limit = {});

// The size of the picture a file holds, from its header alone; an invalid size when it cannot be
// read (the file is then loaded to say why).
QSize PictureFileSize(const QString& path);

// What `limit` keeps of a picture, in 32-bit premultiplied pixels.
QImage KeptPicture(const QImage& picture, const TPictureShowLimit& limit);

// The status-line message for a file that exists but was refused; empty for Loaded and Missing,
// which need none.
QString PictureFileStatusMessage(TPictureFileStatus status, const QString& path);

// LoadPictureFile, and the message on the status line when the file was refused.
TPictureFileResult LoadPictureFileReported(const QString& path, const TPictureShowLimit& limit = {});
