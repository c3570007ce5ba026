// The GIF decoder of large pictures against Qt's own: any bytes are read or left to Qt's decoder
// (and the read says which); what it reads is a picture of eight bits a pixel within the size
// limit, pixel for pixel what Qt's decoder shows of the same bytes.
//
// Input: the bytes of a GIF file.

#include "fuzz/FuzzRequire.h"
#include "pictures/GifPicture.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImageReader>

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
    TGifReadEnd end = TGifReadEnd::Stopped;
    const QImage read = ReadGifFirstPicture(TPictureBytes(bytes), kSideLimit, nullptr, &end);
    FuzzRequire(end != TGifReadEnd::Stopped, "stopped with no stop asked");
    FuzzRequire(read.isNull() == (end != TGifReadEnd::Picture), "a picture and its end disagree");
    if (read.isNull())
        return 0;
    FuzzRequire(read.format() == QImage::Format_Indexed8, "not eight bits a pixel");
    FuzzRequire(read.width() <= kSideLimit && read.height() <= kSideLimit, "past the size limit");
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
