#include "pictures/PictureDecode.h"

#include "pictures/BmpPicture.h"
#include "pictures/GifPicture.h"
#include "pictures/JpegPicture.h"
#include "pictures/PngPicture.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace {

bool StartsWith(const QByteArray& bytes, const char* lead, qsizetype length) {
    return bytes.size() >= length && std::memcmp(bytes.constData(), lead, size_t(length)) == 0;
}

// A GIF is read by the project's decoder whatever its shape, a piece at a time: a decode takes the
// frame's pixels, no more than its data can give, and a few rows, or for frames drawn one over
// another a band of the screen within what is counted here; the picture it gives is the caller's
// to count. A file whose data ends before the frame's first row (a header and a frame's
// descriptor, say, and no data) is answered here, with nothing to decode.
TPictureHeader ReadGifHeader(const TPictureInput& bytes, bool* more, qint64 fileBytes) {
    const TGifFirstFrame frame = InspectGifFirstFrame(bytes, PictureSideLimit, fileBytes);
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

// The bytes a header read walks: once the stop is asked, or a read has failed, every read fails,
// so that each walk ends at its next piece, whatever it walks.
class THeaderInput final : public TPictureInput {
public:
    THeaderInput(const TPictureInput& input, const std::atomic<bool>* stop) : m_input(input), m_stop(stop) {}
    qint64 Size() const override { return m_input.Size(); }
    qint64 ReadAt(qint64 at, char* into, qint64 most) const override {
        const qint64 read = m_failed || PictureStopAsked(m_stop) ? -1 : m_input.ReadAt(at, into, most);
        m_failed = read < 0;
        return read;
    }
    bool Failed() const { return m_failed; }

private:
    const TPictureInput& m_input;
    const std::atomic<bool>* m_stop;
    mutable bool m_failed = false;
};

// The first `most` bytes of a file.
class TFileHead final : public TPictureInput {
public:
    TFileHead(const TPictureInput& input, qint64 most) : m_input(input), m_size(std::min(most, input.Size())) {}
    qint64 Size() const override { return m_size; }
    qint64 ReadAt(qint64 at, char* into, qint64 most) const override {
        return m_input.ReadAt(at, into, std::min(most, std::max<qint64>(m_size - at, 0)));
    }

private:
    const TPictureInput& m_input;
    qint64 m_size;
};

TPictureHeader ReadHeaderFrom(const TPictureInput& bytes, bool* more, qint64 fileBytes, const std::atomic<bool>* stop) {
    if (more)
        *more = false;
    if (fileBytes < 0)
        fileBytes = bytes.Size();
    // The longest signature.
    QByteArray lead(qsizetype(std::clamp<qint64>(bytes.Size(), 0, 8)), Qt::Uninitialized);
    if (bytes.ReadAt(0, lead.data(), lead.size()) != lead.size())
        lead.clear();
    bool jpegMore = false;
    switch (SniffPictureFormat(lead)) {
    case TPictureFormat::Png: return ReadPngHeader(bytes, fileBytes, stop);
    case TPictureFormat::Jpeg: {
        TJpegHeaderFacts facts;
        TPictureHeader header = ReadJpegHeader(bytes, &jpegMore, &facts, stop);
        const bool whole = bytes.Size() >= fileBytes;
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
    case TPictureFormat::Gif: return ReadGifHeader(bytes, more, fileBytes);
    case TPictureFormat::Bmp: return ReadBmpHeader(bytes, fileBytes, more, stop);
    case TPictureFormat::None: break;
    }
    return {};
}

// A header read whose walk heard the stop, or whose file could not be read, gives nothing.
TPictureHeader ReadHeaderHeard(const TPictureInput& bytes, bool* more, qint64 fileBytes, const std::atomic<bool>* stop) {
    const THeaderInput input(bytes, stop);
    TPictureHeader header = ReadHeaderFrom(input, more, fileBytes, stop);
    if (input.Failed() || PictureStopAsked(stop)) {
        header = {};
        header.Status = TPictureFileStatus::Unreadable;
        if (more)
            *more = false;
    }
    return header;
}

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

TPictureWindow::TPictureWindow(const TPictureInput& input, qint64 capacity, const std::atomic<bool>* stop)
    : m_input(input), m_capacity(std::max<qint64>(capacity, 1)), m_stop(stop) {}

const uchar* TPictureWindow::At(qint64 at, qint64 least, qint64* held) {
    if (at < m_from || at + least > m_to) {
        m_from = m_to = 0;
        if (at < 0 || least > m_capacity || PictureStopAsked(m_stop))
            return nullptr;
        const qint64 most = std::min(m_capacity, m_input.Size() - at);
        if (most < least)
            return nullptr;
        // No larger than the file: a walk through a few bytes in memory holds no more.
        if (!m_buffer) {
            m_capacity = std::min(m_capacity, std::max<qint64>(m_input.Size(), least));
            m_buffer.reset(new (std::nothrow) uchar[size_t(m_capacity)]);
            if (!m_buffer)
                return nullptr;
        }
        const qint64 read = m_input.ReadAt(at, reinterpret_cast<char*>(m_buffer.get()), std::min(most, m_capacity));
        if (read < least)
            return nullptr;
        m_from = at;
        m_to = at + read;
    }
    *held = m_to - at;
    return m_buffer.get() + (at - m_from);
}

TPictureHeader ReadPictureHeader(const QByteArray& head, bool* more, qint64 fileBytes, const std::atomic<bool>* stop) {
    return ReadHeaderHeard(TPictureBytes(head), more, fileBytes, stop);
}

TPictureHeader ReadPictureHeaderOf(const TPictureInput& file, const std::atomic<bool>* stop) {
    const TFileHead head(file, PictureHeaderBytes);
    bool more = false;
    const TPictureHeader header = ReadHeaderHeard(head, &more, file.Size(), stop);
    if (more && head.Size() < file.Size())
        return ReadHeaderHeard(file, nullptr, file.Size(), stop);
    return header;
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
            result.Broken = result.Damaged && facts.broken;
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
