#include "pictures/PictureDecode.h"

#include "pictures/GifPicture.h"
#include "pictures/JpegPicture.h"
#include "pictures/PngPicture.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>
#include <cstring>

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
// decoder is read whole into a 32-bit screen.
TPictureHeader ReadGifHeader(const QByteArray& head, bool* more) {
    if (head.size() < 13)
        return {};
    TPictureHeader header = Sized(TPictureFormat::Gif, LittleEndian(head, 6, 2), LittleEndian(head, 8, 2), 4);
    if (header.Status != TPictureFileStatus::Loaded)
        return header;
    const TGifFirstFrame frame = InspectGifFirstFrame(head, PictureSideLimit);
    if (!frame.complete && more)
        *more = true;
    if (frame.complete && frame.ours) {
        header.Piecewise = true;
        header.FallbackWorkBytes = header.WorkBytes;
        header.WorkBytes = GifDecodeBytes(frame);
    }
    return header;
}

// The BMP file header and the size of the picture from the header after it (the old OS/2 form
// holds 16-bit sides, the others signed 32-bit ones, a negative height a picture stored top down).
TPictureHeader ReadBmpHeader(const QByteArray& head) {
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
    return Sized(TPictureFormat::Bmp, width, height, 4);
}

// The whole file, for the decoders that read it whole.
QByteArray WholeFile(const TPictureInput& input) {
    QByteArray bytes(qsizetype(std::max<qint64>(input.Size(), 0)), Qt::Uninitialized);
    if (input.ReadAt(0, bytes.data(), bytes.size()) != bytes.size())
        return {};
    return bytes;
}

// A picture Qt decodes from the bytes, through the one handler the content names.
QImage QtDecoded(const QByteArray& file, const char* format, const TPictureHeader& header) {
    QByteArray bytes = file;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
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

bool StopAsked(const TDecodeAsk& ask) { return ask.stop && ask.stop->load(std::memory_order_relaxed); }

} // namespace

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

TPictureHeader ReadPictureHeader(const QByteArray& head, bool* more) {
    if (more)
        *more = false;
    bool jpegMore = false;
    switch (SniffPictureFormat(head)) {
    case TPictureFormat::Png: return ReadPngHeader(head);
    case TPictureFormat::Jpeg: {
        TPictureHeader header = ReadJpegHeader(head, &jpegMore);
        if (more)
            *more = jpegMore;
        return header;
    }
    case TPictureFormat::Gif: return ReadGifHeader(head, more);
    case TPictureFormat::Bmp: return ReadBmpHeader(head);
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
    case TPictureFormat::Jpeg: result = DecodeJpeg(WholeFile(file), header, ask); break;
    case TPictureFormat::Png: result = DecodePng(WholeFile(file), header, ask); break;
    case TPictureFormat::Gif: {
        QImage gif = header.Piecewise ? ReadGifFirstPicture(file, PictureSideLimit) : QImage();
        if (gif.isNull() && !StopAsked(ask)) {
            // Qt's decoder reads the file whole into a screen of its own: the memory for that is
            // the fallback's.
            if (header.Piecewise && !ask.mayFallBack) {
                result.NeedsFallback = true;
                return result;
            }
            gif = QtDecoded(WholeFile(file), "gif", header);
        }
        result = Asked(gif.size() == header.Size ? gif : QImage(), ask);
        break;
    }
    case TPictureFormat::Bmp: result = Asked(QtDecoded(WholeFile(file), "bmp", header), ask); break;
    case TPictureFormat::None: break;
    }
    if (StopAsked(ask)) {
        result = {};
        result.Stopped = true;
    }
    return result;
}
