#include "pictures/PictureDecode.h"

#include "pictures/GifPicture.h"
#include "pictures/JpegPicture.h"
#include "pictures/PngPicture.h"
#include "pictures/TPictureInputDevice.h"

#include <QImageReader>

#include <algorithm>
#include <cstring>
#include <mutex>

namespace {

bool StartsWith(const QByteArray& bytes, const char* lead, qsizetype length) {
    return bytes.size() >= length && std::memcmp(bytes.constData(), lead, size_t(length)) == 0;
}

std::uint32_t LittleEndian(const QByteArray& bytes, qsizetype at, int width) {
    std::uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = (value << 8) | std::uint8_t(bytes[at + i]);
    return value;
}

TPictureHeader Sized(TPictureFormat format, qint64 width, qint64 height, std::int64_t bytesPerPixel) {
    TPictureHeader header;
    header.Format = format;
    if (width < 1 || height < 1)
        return header;
    if (width > PictureSideLimit || height > PictureSideLimit) {
        header.Status = TPictureFileStatus::TooManyPixels;
        return header;
    }
    header.Status = TPictureFileStatus::Loaded;
    header.Size = QSize(int(width), int(height));
    header.WorkBytes = width * height * bytesPerPixel;
    return header;
}

// A GIF is counted by its logical screen, which its first picture fills. The project's decoder
// reads the file a piece at a time into the frame's eight-bit pixels; a file it leaves to Qt's
// decoder, from the start or on the way, is read by that a chunk at a time into 32-bit pixels.
TPictureHeader ReadGifHeader(const QByteArray& head, bool* more, qint64 fileBytes) {
    Q_UNUSED(fileBytes);
    if (head.size() < 13)
        return {};
    TPictureHeader header = Sized(TPictureFormat::Gif, LittleEndian(head, 6, 2), LittleEndian(head, 8, 2), 0);
    if (header.Status != TPictureFileStatus::Loaded)
        return header;
    header.Piecewise = true;
    const TGifFirstFrame frame = InspectGifFirstFrame(head, PictureSideLimit);
    if (!frame.complete && more)
        *more = true;
    if (frame.complete && frame.ours) {
        header.WorkBytes = GifDecodeBytes(frame);
        header.FallbackWorkBytes = QtGifWorkBytes(header.Size);
    } else {
        header.QtDecodes = true;
        header.WorkBytes = QtGifWorkBytes(header.Size);
    }
    return header;
}

// Where the rows of an uncompressed BMP (BI_RGB, or BI_BITFIELDS) end, as Qt's decoder reads them:
// from the offset the file header gives, each row padded to four bytes. 0 for any other form (run
// lengths, a JPEG or PNG inside) or an offset that points into the headers.
std::int64_t BmpDataEnd(const QByteArray& head, std::uint32_t infoSize, qint64 width, qint64 height) {
    if (head.size() < 34 && infoSize != 12)
        return 0;
    const std::int64_t offset = LittleEndian(head, 10, 4);
    const std::uint32_t bitsPerPixel = LittleEndian(head, infoSize == 12 ? 24 : 28, 2);
    const std::uint32_t compression = infoSize == 12 ? 0 : LittleEndian(head, 30, 4);
    constexpr std::uint32_t kRgb = 0, kBitFields = 3;
    if (compression != kRgb && compression != kBitFields)
        return 0;
    switch (bitsPerPixel) {
    case 1: case 4: case 8: case 16: case 24: case 32: break;
    default: return 0;
    }
    if (offset < 14 + std::int64_t(infoSize))
        return 0;
    return offset + (width * bitsPerPixel + 31) / 32 * 4 * height;
}

// The BMP file header and the size of the picture from the header after it (the old OS/2 form
// holds 16-bit sides, the others signed 32-bit ones, a negative height a picture stored top down).
TPictureHeader ReadBmpHeader(const QByteArray& head, qint64 fileBytes) {
    Q_UNUSED(fileBytes);
    if (head.size() < 26)
        return {};
    const std::uint32_t infoSize = LittleEndian(head, 14, 4);
    qint64 width = 0, height = 0;
    if (infoSize == 12) {
        width = LittleEndian(head, 18, 2);
        height = LittleEndian(head, 20, 2);
    } else if (infoSize >= 40 && infoSize <= 124) {
        width = std::int32_t(LittleEndian(head, 18, 4));
        height = std::int32_t(LittleEndian(head, 22, 4));
        if (height < 0)
            height = -height;
    } else {
        return {};
    }
    // Qt's decoder reads the file a row at a time into a picture of 32 bits a pixel at most (8
    // bits, or 1, for a picture of a colour table), with a row of the file beside it.
    TPictureHeader header = Sized(TPictureFormat::Bmp, width, height, 4);
    if (header.Status != TPictureFileStatus::Loaded)
        return header;
    header.Piecewise = true;
    header.QtDecodes = true;
    header.WorkBytes += width * 4;
    header.DataEnd = BmpDataEnd(head, infoSize, width, height);
    return header;
}

// The file read whole this much at a time: a stop ends the read of the largest file within a few
// milliseconds.
constexpr qint64 kWholeFileChunk = 1024 * 1024;

bool StopAsked(const TDecodeAsk& ask) { return ask.stop && ask.stop->load(std::memory_order_relaxed); }

// The whole file, for the decoders that read it whole; nothing once a stop is asked.
QByteArray WholeFile(const TPictureInput& input, const TDecodeAsk& ask) {
    QByteArray bytes(qsizetype(std::max<qint64>(input.Size(), 0)), Qt::Uninitialized);
    for (qint64 at = 0; at < bytes.size();) {
        if (StopAsked(ask))
            return {};
        const qint64 most = std::min<qint64>(kWholeFileChunk, bytes.size() - at);
        if (input.ReadAt(at, bytes.data() + at, most) != most)
            return {};
        at += most;
    }
    return bytes;
}

// A picture Qt decodes from the file, through the one handler the content names, reading it a
// piece at a time where the handler asks.
QImage QtDecoded(const TPictureInput& file, const char* format, const TPictureHeader& header, const TDecodeAsk& ask) {
    AllowLargestPicturesInQt();
    TPictureInputDevice device(file, ask.stop);
    QImageReader reader(&device, format);
    reader.setAutoDetectImageFormat(false);
    reader.setDecideFormatFromContent(false);
    QImage image;
    if (!reader.read(&image) || image.size() != header.Size)
        return {};
    return image;
}

// What an ask takes of a picture decoded whole at its own size: the part, or all of it (the
// scaling is the caller's, from the colour table where the picture has one).
TDecodeResult Asked(QImage whole, const TDecodeAsk& ask) {
    TDecodeResult result;
    if (whole.isNull())
        return result;
    result.Status = TPictureFileStatus::Loaded;
    result.Image = ask.part.isNull() ? std::move(whole) : whole.copy(ask.part);
    return result;
}

} // namespace

std::int64_t QtGifWorkBytes(QSize screen) { return 2 * std::int64_t(screen.width()) * screen.height() * 4; }

void AllowLargestPicturesInQt() {
    static std::once_flag once;
    std::call_once(once, [] {
        constexpr std::int64_t kLargestPicture = std::int64_t(PictureSideLimit) * PictureSideLimit * 4;
        constexpr int kLargestPictureMb = int((kLargestPicture + (1 << 20) - 1) >> 20);
        const int limit = QImageReader::allocationLimit();
        if (limit > 0 && limit < kLargestPictureMb)
            QImageReader::setAllocationLimit(kLargestPictureMb);
    });
}

qint64 TPictureBytes::ReadAt(qint64 at, char* into, qint64 most) const {
    if (at < 0 || most < 0)
        return -1;
    const qint64 n = std::clamp<qint64>(m_bytes.size() - at, 0, most);
    if (n > 0)
        std::memcpy(into, m_bytes.constData() + at, size_t(n));
    return n;
}

TPictureFormat SniffPictureFormat(const QByteArray& head) {
    if (StartsWith(head, "\x89PNG\r\n\x1a\n", 8))
        return TPictureFormat::Png;
    if (StartsWith(head, "\xFF\xD8\xFF", 3))
        return TPictureFormat::Jpeg;
    if (StartsWith(head, "GIF87a", 6) || StartsWith(head, "GIF89a", 6))
        return TPictureFormat::Gif;
    if (StartsWith(head, "BM", 2))
        return TPictureFormat::Bmp;
    return TPictureFormat::None;
}

TPictureHeader ReadPictureHeader(const QByteArray& head, bool* more, qint64 fileBytes) {
    if (more)
        *more = false;
    if (fileBytes < 0)
        fileBytes = head.size();
    bool jpegMore = false;
    switch (SniffPictureFormat(head)) {
    case TPictureFormat::Png: return ReadPngHeader(head, fileBytes);
    case TPictureFormat::Jpeg: {
        TJpegHeaderFacts facts;
        TPictureHeader header = ReadJpegHeader(head, &jpegMore, &facts);
        const bool whole = head.size() >= fileBytes;
        // A frame and no scan in the whole file; or a file of several scans too short to code
        // each block once, whose decode would keep every block's coefficients (hundreds of
        // megabytes for the largest pictures) for the few it holds. A whole one of a single
        // colour holds more: 8192 x 8192 pixels in some 200 KB.
        if ((facts.endsBeforeItsScans && (whole || !jpegMore)) ||
            (header.Status == TPictureFileStatus::Loaded && fileBytes < facts.leastFileBytes)) {
            header.Status = TPictureFileStatus::CutShort;
            jpegMore = false;
        }
        if (more)
            *more = jpegMore;
        return header;
    }
    case TPictureFormat::Gif: return ReadGifHeader(head, more, fileBytes);
    case TPictureFormat::Bmp: return ReadBmpHeader(head, fileBytes);
    case TPictureFormat::None: break;
    }
    return {};
}

TDecodeResult DecodePicture(const TPictureInput& file, const TPictureHeader& header, const TDecodeAsk& ask) {
    TDecodeResult result;
    if (header.Status != TPictureFileStatus::Loaded)
        return result;
    if (StopAsked(ask)) {
        result.Stopped = true;
        return result;
    }
    switch (header.Format) {
    case TPictureFormat::Jpeg: result = DecodeJpeg(WholeFile(file, ask), header, ask); break;
    case TPictureFormat::Png: result = DecodePng(WholeFile(file, ask), header, ask); break;
    case TPictureFormat::Gif: {
        TGifReadEnd end = TGifReadEnd::Left;
        QImage gif = header.QtDecodes ? QImage() : ReadGifFirstPicture(file, PictureSideLimit, ask.stop, &end);
        if (gif.isNull() && end != TGifReadEnd::Stopped && !StopAsked(ask)) {
            // Qt's decoder reads the file into a screen of its own: the memory for that is the
            // fallback's.
            if (!header.QtDecodes && !ask.mayFallBack) {
                result.NeedsFallback = true;
                return result;
            }
            gif = QtDecoded(file, "gif", header, ask);
        }
        result = Asked(gif.size() == header.Size ? gif : QImage(), ask);
        // What Qt's decoder shows of a first frame whose data ends early.
        result.Damaged = result.Status == TPictureFileStatus::Loaded && end == TGifReadEnd::CutShort;
        break;
    }
    case TPictureFormat::Bmp:
        result = Asked(QtDecoded(file, "bmp", header, ask), ask);
        result.Damaged = result.Status == TPictureFileStatus::Loaded && header.DataEnd > file.Size();
        break;
    case TPictureFormat::None: break;
    }
    if (StopAsked(ask)) {
        result = {};
        result.Stopped = true;
    }
    return result;
}
