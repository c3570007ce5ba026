#pragma once

// Reading the picture files a layout names (backgrounds, scene pictures). A layout file comes
// from anywhere, so a picture is read only from a regular file of at most 64 MB and decoded
// under an allocation limit, at most 8192 pixels a side; anything else counts as missing.

#include <QImage>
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
    Undecodable     // not a picture the decoders know, or a damaged one
};

struct TPictureFileResult {
    TPictureFileStatus Status = TPictureFileStatus::Missing;
    QImage Image; // null unless Loaded
};

TPictureFileResult LoadPictureFile(const QString& path);

// The status-line message for a file that exists but was refused; empty for Loaded and Missing,
// which need none.
QString PictureFileStatusMessage(TPictureFileStatus status, const QString& path);

// LoadPictureFile, and the message on the status line when the file was refused.
TPictureFileResult LoadPictureFileReported(const QString& path);
