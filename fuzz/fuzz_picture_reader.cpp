// The reader of layout pictures as the picture workers run it, on any bytes: the file's header, then
// the cuts several items keep of it. Whatever the bytes, each decoder gives a picture of the size
// the header counted (scaled or cut as asked) or refuses it, and what an item gets is what its
// limit keeps of a picture of that size.
//
// Input: the bytes of a picture file (BMP, GIF, JPEG, PNG or anything else).

#include "fuzz/FuzzRequire.h"
#include "pictures/BmpPicture.h"
#include "pictures/PictureDecode.h"
#include "pictures/PictureFile.h"
#include "tests/support/TStopAfterReads.h"

#include <QGuiApplication>

#include <atomic>
#include <cstdint>
#include <sys/mman.h>
#include <unistd.h>

namespace {
// Pictures larger than this are read only as far as their headers: decoding them would make each
// input take seconds (their bounds are the decoders' tests' to show).
constexpr std::int64_t kDecodedPixels = 1024 * 1024;

// What the items of a layout ask of one file: a panel fitting it in, a tiled one, a centred one,
// a digit strip and an icon.
const QList<TPictureShowLimit> kLimits = {
    {TPictureShowLimit::TKeep::Fit, QSize(64, 48)},
    {TPictureShowLimit::TKeep::TopLeft, QSize(40, 30)},
    {TPictureShowLimit::TKeep::Centre, QSize(33, 21)},
    {TPictureShowLimit::TKeep::EachSide, QSize(45, 20), 15, 4},
    {TPictureShowLimit::TKeep::Whole, QSize(16, 16)},
};

// A header read stopped from its start, or after a read or two, gives the answer of the walk
// unstopped or none at all (Unreadable, nothing more to read): never another that looks decided.
void RequireStoppedWalksDecideNothing(const QByteArray& bytes, const TPictureHeader& whole) {
    for (int reads = 0; reads <= 2; ++reads) {
        std::atomic<bool> stop{false};
        const TPictureHeader stopped = ReadPictureHeaderOf(TStopAfterReads(bytes, reads, stop), &stop);
        FuzzRequire(stopped == whole || stopped == TPictureHeader{TPictureFileStatus::Unreadable},
                    "a stopped header read gives another answer");
    }
    // Below that read, which gives nothing once the stop came whatever the walk said: the BMP
    // header's own walk through run lengths.
    if (SniffPictureFormat(bytes.left(8)) != TPictureFormat::Bmp)
        return;
    bool wholeMore = false;
    const TPictureHeader bmp = ReadBmpHeader(TPictureBytes(bytes), -1, &wholeMore);
    for (int reads = 0; reads <= 2; ++reads) {
        std::atomic<bool> stop{false};
        bool more = false;
        const TPictureHeader stopped = ReadBmpHeader(TStopAfterReads(bytes, reads, stop), -1, &more, &stop);
        const bool same = stopped == bmp && more == wholeMore;
        const bool none = stopped.Status == TPictureFileStatus::Unreadable && !more;
        FuzzRequire(same || none, "a stopped walk through a BMP's run lengths gives another answer");
    }
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const TPictureHeader header = ReadPictureHeader(bytes);
    // A file's header read walks its first bytes a piece at a time (and all of it, where the header
    // lies further in): whatever it decides, it decides as the walk of the bytes in one piece.
    if (std::int64_t(size) <= PictureHeaderBytes) {
        FuzzRequire(ReadPictureHeaderOf(TPictureBytes(bytes)) == header,
                    "the header walked in pieces is not the header of the bytes whole");
        RequireStoppedWalksDecideNothing(bytes, header);
    }
    if (header.Status == TPictureFileStatus::Loaded) {
        FuzzRequire(header.Size.width() >= 1 && header.Size.height() >= 1, "a picture of no size");
        FuzzRequire(header.Size.width() <= PictureSideLimit && header.Size.height() <= PictureSideLimit,
                    "a side past the limit");
        FuzzRequire(header.WorkBytes >= 0, "less than no work");
    }
    if (header.Status != TPictureFileStatus::Loaded ||
        std::int64_t(header.Size.width()) * header.Size.height() > kDecodedPixels)
        return 0;

    // The bytes as a file, which the reader opens by its name.
    const int fd = memfd_create("picture", MFD_CLOEXEC);
    FuzzRequire(fd >= 0, "no file for the bytes");
    FuzzRequire(size == 0 || write(fd, data, size) == ssize_t(size), "the bytes not written");
    const QString path = QStringLiteral("/proc/self/fd/%1").arg(fd);
    const TPictureFileHeader fileHeader = ReadPictureFileHeader(path);
    FuzzRequire(fileHeader.Status == header.Status && fileHeader.Size == header.Size,
                "the file's header is not the bytes' header");
    const QList<TPictureFileResult> cuts = LoadPictureCuts(path, fileHeader, kLimits, nullptr);
    close(fd);
    FuzzRequire(cuts.size() == kLimits.size(), "not a cut for each item");
    const bool loaded = cuts.first().Status == TPictureFileStatus::Loaded;
    for (int i = 0; i < cuts.size(); ++i) {
        const TPictureFileResult& cut = cuts[i];
        // A file is read whole or refused for every item alike.
        FuzzRequire((cut.Status == TPictureFileStatus::Loaded) == loaded, "read for some items only");
        if (!loaded)
            continue;
        FuzzRequire(cut.FullSize == header.Size, "another size than the header counted");
        FuzzRequire(cut.Image.size() == KeptPictureSize(header.Size, kLimits[i]), "not what the item keeps");
        FuzzRequire(cut.Image.format() == QImage::Format_ARGB32_Premultiplied, "not in the kept pixels");
    }
    return 0;
}
