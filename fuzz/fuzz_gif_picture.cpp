// The GIF decoder over any bytes: it reads every file itself, never past what the file's data can
// fill nor beyond the memory its header counts, and says how its read ended in agreement with the
// look at the file's first bytes; a picture is within the size limit at the size asked, and the
// same composed a few rows at a time. Where it keeps Qt's look (the usual shapes
// read whole, GifPicture.h), what it gives is pixel for pixel what Qt's decoder shows.
//
// Input: the bytes of a GIF file.

#include "fuzz/FuzzRequire.h"
#include "pictures/GifPicture.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImageReader>

#include <algorithm>
#include <cstdint>

namespace {
// Small enough that each input decodes in a moment.
constexpr int kSideLimit = 512;
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const TPictureBytes input(bytes);
    TGifReadEnd end = TGifReadEnd::Stopped;
    TGifReadFacts facts;
    const QImage read = ReadGifFirstPicture(input, kSideLimit, TDecodeAsk(), &end, &facts);
    FuzzRequire(end != TGifReadEnd::Stopped, "stopped with no stop asked");
    const bool shown = end == TGifReadEnd::Picture || end == TGifReadEnd::Damaged;
    FuzzRequire(read.isNull() != shown, "a picture and its end disagree");

    // The look before the decode says what it does, and counts no less than it takes.
    const TGifFirstFrame frame = InspectGifFirstFrame(bytes, kSideLimit);
    FuzzRequire(frame.complete, "no final answer from the whole file");
    FuzzRequire(facts.pixels <= frame.mostPixels, "decoded more pixels than the data can give");
    // Its frame's pixels, or the band it composes frames in (a row at the least), beside its rows;
    // a file whose header is refused is never decoded.
    const std::int64_t rows = 32 * std::int64_t(frame.screen.width());
    FuzzRequire(frame.status != TPictureFileStatus::Loaded ||
                    facts.workBytes <= std::max(GifDecodeBytes(frame) - rows, rows / 8),
                "held more than its header counts");
    const bool refused = frame.status == TPictureFileStatus::Undecodable || frame.status == TPictureFileStatus::TooManyPixels;
    FuzzRequire(refused == (end == TGifReadEnd::Undecodable), "the look and the read disagree on a picture");
    FuzzRequire(!shown || frame.status == TPictureFileStatus::Loaded, "a picture of a file the look refused");
    if (frame.status == TPictureFileStatus::CutShort)
        FuzzRequire(end == TGifReadEnd::CutShort, "a file cut short before its data was read");
    if (!shown)
        return 0;

    FuzzRequire(read.format() == QImage::Format_Indexed8 || read.format() == QImage::Format_RGB32 ||
                    read.format() == QImage::Format_ARGB32_Premultiplied,
                "neither eight bits a pixel nor 32");
    FuzzRequire(read.size() == facts.screen && read.size() == frame.screen, "not its screen's size");
    FuzzRequire(read.width() <= kSideLimit && read.height() <= kSideLimit, "past the size limit");
    // A part and a smaller size, as asked.
    TDecodeAsk part;
    part.part = QRect(read.width() / 3, read.height() / 2, (read.width() + 1) / 2, (read.height() + 2) / 3);
    FuzzRequire(ReadGifFirstPicture(input, kSideLimit, part).size() == part.part.size(), "another part than asked");
    TDecodeAsk scaled;
    scaled.scaledTo = QSize((read.width() + 2) / 3, (read.height() + 1) / 2);
    const QImage smaller = ReadGifFirstPicture(input, kSideLimit, scaled);
    FuzzRequire(smaller.width() >= scaled.scaledTo.width() && smaller.height() >= scaled.scaledTo.height() &&
                    smaller.width() <= read.width() && smaller.height() <= read.height(),
                "scaled to another size than asked");
    // Composed a few rows at a time, the file read again for each band: the same picture.
    TGifReadEnd bandedEnd = TGifReadEnd::Stopped;
    const QImage banded = ReadGifFirstPicture(input, kSideLimit, TDecodeAsk(), &bandedEnd, nullptr, rows + rows / 8 * 3);
    FuzzRequire(bandedEnd == end && banded.convertToFormat(QImage::Format_ARGB32_Premultiplied) ==
                                        read.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                "another picture composed in bands");
    if (!facts.qtLook)
        return 0;
    FuzzRequire(end == TGifReadEnd::Picture, "Qt's look of a picture cut short");
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "gif");
    const QImage qts = reader.read();
    FuzzRequire(!qts.isNull(), "read what Qt's decoder refuses");
    FuzzRequire(qts.size() == read.size(), "another size than Qt's decoder");
    // As the program keeps pictures: a transparent pixel is nothing, whatever colour it names.
    FuzzRequire(read.convertToFormat(QImage::Format_ARGB32_Premultiplied) ==
                    qts.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                "other pixels than Qt's decoder");
    return 0;
}
