#include "pictures/PictureDecode.h"

#include "pictures/BmpPicture.h"
#include "pictures/GifPicture.h"
#include "pictures/JpegPicture.h"
#include "pictures/PngPicture.h"

#include <algorithm>
#include <cstring>

namespace {

bool StartsWith(const QByteArray& bytes, const char* lead, qsizetype length) {
    return bytes.size() >= length && std::memcmp(bytes.constData(), lead, size_t(length)) == 0;
}

// A GIF is read by the project's decoder whatever its shape, a piece at a time: a decode takes the
// frame's pixels, no more than its data can give, and a few rows, or for frames drawn one over
// another a band of the screen within what is counted here; the picture it gives is the caller's
// to count. A file whose data ends before the frame's first row (a header and a frame's
// descriptor, say, and no data) is answered here, with nothing to decode.
TPictureHeader ReadGifHeader(const QByteArray& head, bool* more, qint64 fileBytes) {
    const TGifFirstFrame frame = InspectGifFirstFrame(head, PictureSideLimit, fileBytes);
    TPictureHeader header;
    header.Format = TPictureFormat::Gif;
    header.Status = frame.status;
    if (!frame.complete && more)
        *more = true;
    if (frame.status != TPictureFileStatus::Loaded)
        return header;
    header.Size = frame.screen;
    header.Piecewise = true;
    header.WorkBytes = GifDecodeBytes(frame);
    return header;
}

// The file read whole this much at a time: a stop ends the read of the largest file within a few
// milliseconds.
// The whole file, for the decoders that read it whole; nothing once a stop is asked, or when it
// holds less than its size said.
QByteArray WholeFile(const TPictureInput& input, const TDecodeAsk& ask) {
    QByteArray bytes;
    if (!ReadPictureBytes(input, input.Size(), ask.stop, bytes) || bytes.size() != input.Size())
        return {};
    return bytes;
}

} // namespace

bool ReadPictureBytes(const TPictureInput& input, qint64 most, const std::atomic<bool>* stop, QByteArray& bytes) {
    constexpr qint64 kPiece = 1024 * 1024;
    bytes.resize(qsizetype(std::max<qint64>(std::min(most, input.Size()), 0)));
    for (qint64 at = 0; at < bytes.size();) {
        const qint64 piece = std::min<qint64>(kPiece, bytes.size() - at);
        const qint64 done = PictureStopAsked(stop) ? -1 : input.ReadAt(at, bytes.data() + at, piece);
        if (done < 0)
            return false;
        at += done;
        if (done < piece) {
            bytes.truncate(qsizetype(at));
            break;
        }
    }
    return true;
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

TPictureHeader ReadPictureHeader(const QByteArray& head, bool* more, qint64 fileBytes, const std::atomic<bool>* stop) {
    if (more)
        *more = false;
    if (fileBytes < 0)
        fileBytes = head.size();
    bool jpegMore = false;
    switch (SniffPictureFormat(head)) {
    case TPictureFormat::Png: return ReadPngHeader(head, fileBytes, stop);
    case TPictureFormat::Jpeg: {
        TJpegHeaderFacts facts;
        TPictureHeader header = ReadJpegHeader(head, &jpegMore, &facts, stop);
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
    case TPictureFormat::Bmp: return ReadBmpHeader(head, fileBytes, more, stop);
    case TPictureFormat::None: break;
    }
    return {};
}

TDecodeResult DecodePicture(const TPictureInput& file, const TPictureHeader& header, const TDecodeAsk& ask) {
    TDecodeResult result;
    if (header.Status != TPictureFileStatus::Loaded)
        return result;
    if (PictureStopAsked(ask.stop)) {
        result.Stopped = true;
        return result;
    }
    switch (header.Format) {
    case TPictureFormat::Jpeg: result = DecodeJpeg(WholeFile(file, ask), header, ask); break;
    case TPictureFormat::Png: result = DecodePng(WholeFile(file, ask), header, ask); break;
    case TPictureFormat::Gif: {
        TGifReadEnd end = TGifReadEnd::Undecodable;
        TGifReadFacts facts;
        QImage gif = ReadGifFirstPicture(file, PictureSideLimit, ask, &end, &facts, header.WorkBytes);
        switch (end) {
        case TGifReadEnd::Picture:
        case TGifReadEnd::Damaged:
            // Another screen than the header's is another file.
            if (facts.screen != header.Size)
                break;
            result.Status = TPictureFileStatus::Loaded;
            result.Image = std::move(gif);
            result.Damaged = end == TGifReadEnd::Damaged;
            break;
        case TGifReadEnd::CutShort: result.Status = TPictureFileStatus::CutShort; break;
        case TGifReadEnd::Stopped: result.Stopped = true; break;
        case TGifReadEnd::Undecodable: break;
        }
        break;
    }
    case TPictureFormat::Bmp: result = DecodeBmp(file, header, ask); break;
    case TPictureFormat::None: break;
    }
    if (PictureStopAsked(ask.stop)) {
        result = {};
        result.Stopped = true;
    }
    return result;
}
