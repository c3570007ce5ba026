#pragma once

// The decoders of layout pictures, one for each of the four formats the picture dialogs name
// (BMP, GIF, JPEG, PNG), chosen by the file's content, never by its name. Each reads what its
// header says the picture holds and no more, whatever the file holds after it, and each can be
// stopped from another thread in the middle of its work. Thread-safe: decodes run side by side on
// the picture workers (TPictureQueue).

#include "pictures/PictureFile.h"

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>

#include <atomic>
#include <cstdint>
#include <memory>

enum class TPictureFormat { None, Bmp, Gif, Jpeg, Png };

// The bytes of a picture file as a decoder reads them: a piece at a time where it can, so that a
// decode need not hold the whole file.
class TPictureInput {
public:
    virtual ~TPictureInput() = default;
    virtual qint64 Size() const = 0;
    // Up to `most` bytes from `at` into `into`: how many were read (fewer only at the end), -1
    // when the file cannot be read.
    virtual qint64 ReadAt(qint64 at, char* into, qint64 most) const = 0;
};

// The first `most` bytes of a picture file (all of it when it is shorter) into `bytes`, a
// megabyte at a time: a stop ends the read of the largest file within milliseconds. False when
// the file cannot be read or a stop came.
bool ReadPictureBytes(const TPictureInput& input, qint64 most, const std::atomic<bool>* stop, QByteArray& bytes);

// Bytes in memory as a picture file.
class TPictureBytes final : public TPictureInput {
public:
    explicit TPictureBytes(const QByteArray& bytes) : m_bytes(bytes) {}
    qint64 Size() const override { return m_bytes.size(); }
    qint64 ReadAt(qint64 at, char* into, qint64 most) const override;

private:
    const QByteArray& m_bytes;
};

// What a walk through a file's bytes sees of them at a time: a window of at most `capacity`
// bytes, read anew from where the walk asks once it asks past it. A walk through the largest file
// holds no more than the window, and hears the stop each time the window moves.
class TPictureWindow {
public:
    TPictureWindow(const TPictureInput& input, qint64 capacity, const std::atomic<bool>* stop = nullptr);

    // The bytes from `at` on, at least `least` of them (no more than the capacity): where they lie
    // in memory, and in `held` how many the window holds from there. Null where the file holds
    // fewer, or a read failed or a stop came.
    const uchar* At(qint64 at, qint64 least, qint64* held);

private:
    const TPictureInput& m_input;
    qint64 m_capacity;
    const std::atomic<bool>* m_stop;
    std::unique_ptr<uchar[]> m_buffer;
    qint64 m_from = 0;
    qint64 m_to = 0;
};

// The format a file's first bytes say it is in; None for anything else.
TPictureFormat SniffPictureFormat(const QByteArray& head);

// What a file says of its picture before any pixel is decoded.
struct TPictureHeader {
    // Loaded: the header was read and the picture may be decoded. TooManyPixels: a side longer
    // than PictureSideLimit. CutShort: the file ends before the picture's first row (a GIF with no
    // data for it). Undecodable: not one of the four formats, or a damaged header. Unreadable: a
    // read of the file failed, or a stop came.
    TPictureFileStatus Status = TPictureFileStatus::Undecodable;
    TPictureFormat Format = TPictureFormat::None;
    // The picture's size as shown: a JPEG's turn (its EXIF orientation) applied, a GIF's logical
    // screen.
    QSize Size;
    // The most memory a decode takes on its way besides the file's bytes and what it gives, in
    // bytes: a progressive JPEG's coefficients, a GIF's frame in eight bits a pixel, the rows a
    // run-length BMP's data can write; each bounded by what the file's bytes can fill where the
    // format says how much that is. The picture workers run decodes side by side within a cap on
    // these.
    std::int64_t WorkBytes = 0;
    // The decoder reads the file a piece at a time: a decode does not hold the file's bytes (a
    // GIF, a BMP).
    bool Piecewise = false;
    // What a decode that scales the picture down takes more on its way: up to twice the bytes of
    // the 32-bit picture it gives, never more than this (an interlaced PNG sums its passes at the
    // size it gives, in the rows the file's bytes can reach); 0 where scaling takes nothing more.
    std::int64_t ScalingWorkBytes = 0;

    bool operator==(const TPictureHeader&) const = default;
};

// The header of a picture, from the file's first bytes. `more` is set when the header may lie
// beyond them (a JPEG whose frame header follows large markers): read more and ask again.
// `fileBytes` is the whole file's size (-1: `head` is the whole file): what a decode takes is
// counted from what the bytes present can hold, not only from what the header claims. `stop`, when
// given, ends a header read that walks a long file (a JPEG's markers before its frame header, a
// PNG's chunks, a run-length BMP's runs, a GIF's blocks before its frame) within a few
// milliseconds; what it gives then (Unreadable) is to be dropped.
TPictureHeader ReadPictureHeader(const QByteArray& head, bool* more = nullptr, qint64 fileBytes = -1,
                                 const std::atomic<bool>* stop = nullptr);

// How much of a file its header is first read from: headers lie at its start.
inline constexpr qint64 PictureHeaderBytes = 256 * 1024;

// The header of a whole file, as ReadPictureHeader gives it for the file's first
// PictureHeaderBytes, or for all of it where those say it lies further in (`more`). The file is
// walked a piece at a time: the read holds a few hundred kilobytes of it at most, whatever its
// size, and hears the stop at each piece. Unreadable when a read fails or the stop came.
TPictureHeader ReadPictureHeaderOf(const TPictureInput& file, const std::atomic<bool>* stop = nullptr);

// What a decode is asked for: the whole picture scaled down to no less than `scaledTo` in either
// side (the decoder gives the smallest size of its own it can at or above it: a JPEG's reduced
// scales, a PNG's whole-pixel blocks), or (with `part` set) just that part of it at its own size.
// Both in the picture's shown coordinates; an empty `scaledTo` and a null `part` ask for the whole
// picture at its own size.
struct TDecodeAsk {
    QSize scaledTo;
    QRect part;
    // Checked as the decoder goes (every few rows, every scan, every chunk of the file read, and
    // every few milliseconds of what comes before the first row: a JPEG's markers, a PNG's chunks):
    // once set, the decode stops within a few rows and gives nothing (Status Undecodable, Stopped
    // true).
    const std::atomic<bool>* stop = nullptr;
};

struct TDecodeResult {
    // Loaded; CutShort, a file whose data ends before the picture's first row (a GIF); otherwise
    // Undecodable.
    TPictureFileStatus Status = TPictureFileStatus::Undecodable;
    // The picture, or its part, turned as shown. Any 32-bit or 8-bit format (Format_RGB32,
    // Format_ARGB32_Premultiplied, Format_Indexed8); no side smaller than asked, none larger than
    // the picture's own.
    QImage Image;
    bool Stopped = false;
    // Loaded, but the file's data ends before the picture does (a JPEG cut short in the scans it
    // needs, a BMP whose data ends before its last pixel, a GIF whose first frame's data ends
    // early), or breaks off or turns unreadable on the way (a JPEG whose coded data libjpeg warns
    // it lost): the picture holds what the data gives, the rest as the decoder leaves it.
    bool Damaged = false;
    // Damaged by data that is there but wrong, not (only) by data that ends: a JPEG whose coded
    // data libjpeg warns of before it ran out (a bad code, a marker in a scan or in place of the
    // restart marker due, scans that do not follow on), a BMP whose runs or jumps go past a row's
    // end or the picture's top, a GIF whose codes name nothing yet.
    bool Broken = false;
};

// Decodes a file whose header was read (`header.Status` Loaded), reading it a piece at a time
// where the header says so and whole otherwise. A picture that turns out to be larger than its
// header said, or that needs more than its header allows (a JPEG of too many scans), is
// Undecodable.
TDecodeResult DecodePicture(const TPictureInput& file, const TPictureHeader& header, const TDecodeAsk& ask);
inline TDecodeResult DecodePicture(const QByteArray& file, const TPictureHeader& header, const TDecodeAsk& ask) {
    return DecodePicture(TPictureBytes(file), header, ask);
}
