#pragma once

// Reading the picture files a layout names (backgrounds, scene pictures, digit strips, payout
// icons). A layout file comes from anywhere, so a picture is read only from a regular file of at
// most 64 MB, in one of the four formats the picture dialogs name (by its content), at most 8192
// pixels a side; anything else is refused. What an item keeps of a picture is no larger than the
// item shows it, and the picture is decoded no larger than that where its decoder can (a JPEG at
// a reduced scale or just the part kept, a PNG scaled row by row, a GIF in eight bits a pixel):
// only what is kept turns into 32-bit pixels. Each decoder's work is bounded by what the file's
// own header says (PictureDecode.h). A layout's pictures are read in the background, several at
// once (TPictureQueue); LoadPictureFile reads one on the calling thread.

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

#include <atomic>
#include <cstdint>

inline constexpr std::int64_t PictureFileSizeLimit = 64 * 1024 * 1024;

// Whether a read was told to stop (from another thread; no flag: never).
inline bool PictureStopAsked(const std::atomic<bool>* stop) {
    return stop && stop->load(std::memory_order_relaxed);
}
inline constexpr int PictureSideLimit = 8192;

enum class TPictureFileStatus {
    Loaded,
    Missing,        // no such file (or no name)
    NotRegularFile, // a folder, a device, a pipe, ...
    Unreadable,     // the file exists but cannot be opened or read
    TooLarge,       // more bytes than PictureFileSizeLimit
    TooManyPixels,  // a side longer than PictureSideLimit
    Undecodable,    // not a picture the decoders know, or a damaged one
    CutShort,       // a picture whose data ends before any of its rows (a header and no pixels)
    OverBudget      // the pictures of the layout being loaded would take more memory than they may keep
};

// The most of a picture an item can show: what it keeps of a larger picture is cut down to that.
struct TPictureShowLimit {
    enum class TKeep {
        // The whole picture, scaled down (its proportions kept) until it just covers the box: an
        // item that scales the picture to an area no larger than the box, whatever its proportions.
        Whole,
        // The whole picture, scaled down (its proportions kept) until it fits the box: an item
        // that shows it whole within an area of the box's size.
        Fit,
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
    // The picture's own size, as shown (its EXIF turn applied); valid when Loaded.
    QSize FullSize;
    // Loaded, but the file's data ends before the picture does, or breaks off on the way: what it
    // holds is shown, the rest as the decoder leaves it. The layout's report names such a file as
    // damaged.
    bool Damaged = false;
    // Damaged, and by data that is there but wrong rather than by data that ends early
    // (TDecodeResult::Broken): told in words of its own.
    bool Broken = false;
    // The read was stopped on the way (Status Undecodable): nothing is to be said of the file.
    bool Stopped = false;
};

// The picture of a file, cut down to `limit`, read and decoded on the calling thread. `stop`, when
// given, stops the read from another thread at any step, the decode and the making of what is
// kept included (the result is then Undecodable, Stopped).
TPictureFileResult LoadPictureFile(const QString& path, const TPictureShowLimit& limit = {},
                                   const std::atomic<bool>* stop = nullptr);

// What `limit` keeps of a picture, in 32-bit premultiplied pixels.
QImage KeptPicture(const QImage& picture, const TPictureShowLimit& limit);
// The size of what `limit` keeps of a picture of `picture` size.
QSize KeptPictureSize(const QSize& picture, const TPictureShowLimit& limit);

// The status-line message for a file that exists but was refused; empty for Loaded and Missing,
// which need none.
QString PictureFileStatusMessage(TPictureFileStatus status, const QString& path);
// A file's name as a message names it: a name of thousands of characters (a layout comes from
// anywhere) by its head and its end, where the file's own name stands.
QString PictureNameForMessage(const QString& name);
// Why a file that exists was not shown (a refusal's status), or why it was shown only in part
// (Loaded and `damaged`: its data ends early, or with `broken` is broken on the way); empty
// otherwise.
QString PictureFileStatusReason(TPictureFileStatus status, bool damaged = false, bool broken = false);

// ---- The steps of a read, for the picture workers (TPictureQueue) ----

struct TPictureHeader;

// A file's header: why the file cannot be read, or what its picture is (Status Loaded).
struct TPictureFileHeader {
    TPictureFileStatus Status = TPictureFileStatus::Missing;
    QSize Size;                 // the picture's size as shown
    std::int64_t FileBytes = 0; // the file's size
    std::int64_t WorkBytes = 0; // what a decode takes on its way (TPictureHeader::WorkBytes)
    bool Piecewise = false;     // the decode does not hold the file's bytes
    std::int64_t ScalingWorkBytes = 0; // TPictureHeader::ScalingWorkBytes
    bool Jpeg = false;          // a scaled decode is one of the JPEG decoder's eighths
};
// The file is walked a piece at a time (ReadPictureHeaderOf): a header read holds a few hundred
// kilobytes of it at most. `stop`, when given, ends the header read at any piece within a few
// milliseconds (Unreadable): the walk through what comes before the header (a JPEG's markers before
// its frame, a GIF's blocks before its first) or what it has to see (run lengths that write no
// pixel).
TPictureFileHeader ReadPictureFileHeader(const QString& path, const std::atomic<bool>* stop = nullptr);

// The memory decoding a file for these limits takes at most: its bytes (unless it is read a piece
// at a time), the decoders' work, the pictures decoded and what is cut from them.
std::int64_t PictureDecodeBytes(const TPictureFileHeader& header, const QList<TPictureShowLimit>& limits);

// The pictures of a file for several items at once, decoded no more often than their limits need
// (once for those that scale it, once for those that keep a part of it). The file is read anew; one
// whose picture no longer matches `header` (it changed since) is Undecodable. A stop makes every
// result Undecodable and Stopped, within a few rows of any step.
QList<TPictureFileResult> LoadPictureCuts(const QString& path, const TPictureFileHeader& header,
                                          const QList<TPictureShowLimit>& limits, const std::atomic<bool>* stop);

// For the tests and benchmarks of a stop that lands once the decoder is done: called on the
// reading thread each time a decode has returned within LoadPictureCuts, before what the items
// keep is cut from its picture. None by default; set it while no picture is being read.
using TPictureDecodedHook = void (*)(void* context);
void SetPictureDecodedHook(TPictureDecodedHook hook, void* context);
