/*
 * Decides how much of a picture file an item needs and draws the picture into an item's area by
 * its wrap mode. WrappedPictureLimit gives the limit a picture is read with; TPictureFromFile
 * records it for a reduced picture, NeedsReading tells when a new limit wants more, and StandIn
 * builds what is shown meanwhile from the held pixels. WrappedImageRect places the picture for
 * both drawing paths, TWrappedImage keeping one scaled copy.
 */
#include "mainwindow/ImageWrap.h"

#include <QBrush>
#include <QColor>
#include <QImage>
#include <QPainter>

#include <algorithm>

TPictureShowLimit WrappedPictureLimit(TImageWrapMode mode, const QSize& area) {
    TPictureShowLimit limit;
    // An item of no size keeps a pixel, not the whole picture an empty box would let through.
    limit.box = area.expandedTo(QSize(1, 1));
    // Fit and place keep the whole scaled to fit, stretch each side on its own; original and tile
    // keep the top-left part, centre the middle part.
    switch (mode) {
    case iwFit:
    case iwPlace: limit.keep = TPictureShowLimit::TKeep::Fit; break;
    case iwStretch: limit.keep = TPictureShowLimit::TKeep::EachSide; break;
    case iwOriginal:
    case iwTile: limit.keep = TPictureShowLimit::TKeep::TopLeft; break;
    case iwCenter: limit.keep = TPictureShowLimit::TKeep::Centre; break;
    }
    return limit;
}

void TPictureFromFile::Took(const QString& fromFile, const TPictureFileResult& picture,
                            const TPictureShowLimit& readWith) {
    // Clearing first means a failed or unreduced result leaves an empty file, after which
    // NeedsReading and StandIn report nothing.
    Clear();
    if (picture.Status != TPictureFileStatus::Loaded || !picture.Reduced)
        return;
    file = fromFile;
    fullSize = picture.FullSize;
    cutTo = readWith;
}

bool TPictureFromFile::NeedsReading(const QSize& held, const TPictureShowLimit& now) const {
    if (file.isEmpty())
        return false;
    // A different kind of cut keeps other pixels, so it rereads whatever the sizes.
    if (now.keep != cutTo.keep)
        return true;
    // A smaller picture of the same kind is drawn from what is held.
    const QSize wanted = KeptPictureSize(fullSize, now);
    // Held 200 x 100 with wanted 300 x 100 rereads; wanted 150 x 100 does not.
    return wanted.width() > held.width() || wanted.height() > held.height();
}

namespace {
// The part of a picture of `full` size that a cut of `keep` to `kept` pixels shows, in the
// picture's own pixels: the whole where the cut scales it.
QRect ShownPart(const QSize& full, TPictureShowLimit::TKeep keep, const QSize& kept) {
    switch (keep) {
    case TPictureShowLimit::TKeep::TopLeft: return QRect(QPoint(0, 0), kept);
    case TPictureShowLimit::TKeep::Centre:
        // Full 1000 x 800 kept at 200 x 100 gives the part at (400, 350).
        return QRect(QPoint((full.width() - kept.width()) / 2, (full.height() - kept.height()) / 2), kept);
    case TPictureShowLimit::TKeep::Whole:
    case TPictureShowLimit::TKeep::Fit:
    case TPictureShowLimit::TKeep::EachSide: break;
    }
    return QRect(QPoint(0, 0), full);
}
} // namespace

QImage TPictureFromFile::StandIn(const QImage& held, const TPictureShowLimit& now) const {
    if (file.isEmpty() || held.isNull() || fullSize.isEmpty())
        return {};
    const QRect heldPart = ShownPart(fullSize, cutTo.keep, held.size());
    const QSize wanted = KeptPictureSize(fullSize, now);
    const QRect wantedPart = ShownPart(fullSize, now.keep, wanted);
    const bool samePart = now.keep == cutTo.keep;
    if (wanted.isEmpty() || (samePart && heldPart == wantedPart))
        return held;
    if (!samePart && !heldPart.contains(wantedPart))
        return {};
    QImage standIn(wanted, QImage::Format_ARGB32_Premultiplied);
    standIn.fill(Qt::transparent);
    QPainter painter(&standIn);
    // Source composition copies the held pixels, alpha included, in place of the transparent fill.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    if (samePart) {
        // The held part is shifted by how far its corner lies from the wanted part's; for top-left
        // cuts both start at (0, 0), so the held picture sits at the top left with the rest left
        // transparent.
        painter.drawImage(heldPart.topLeft() - wantedPart.topLeft(), held);
        return standIn;
    }
    // sx and sy map file pixels to held pixels: a whole 1000 x 800 file held at 250 x 200 gives
    // 0.25, so a wanted part at (400, 350) of 200 x 100 is read from (100, 87.5), 50 x 25.
    const double sx = double(held.width()) / heldPart.width(), sy = double(held.height()) / heldPart.height();
    const QRectF from((wantedPart.x() - heldPart.x()) * sx, (wantedPart.y() - heldPart.y()) * sy,
                      wantedPart.width() * sx, wantedPart.height() * sy);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(QPointF(0, 0), QSizeF(wanted)), held, from);
    return standIn;
}

QRectF WrappedImageRect(const QSizeF& image, const QRectF& area, TImageWrapMode mode) {
    if (image.isEmpty())
        return {};
    const auto centred = [&area](const QSizeF& size) {
        return QRectF(area.center() - QPointF(size.width() / 2, size.height() / 2), size);
    };
    switch (mode) {
    case iwStretch: return area;
    case iwCenter: return centred(image);
    case iwFit:
    case iwPlace: {
        // A 400 x 200 image in a 100 x 100 area scales by 0.25 to 100 x 50, centred 25 down; place
        // keeps a 50 x 20 image at its own size.
        qreal scale = std::min(area.width() / image.width(), area.height() / image.height());
        if (mode == iwPlace)
            scale = std::min(scale, 1.0);
        return centred(image * scale);
    }
    case iwOriginal:
    case iwTile: break;
    }
    return QRectF(area.topLeft(), image);
}

void DrawWrappedImage(QPainter& painter, const QRectF& area, const QImage& image, TImageWrapMode mode) {
    if (image.isNull() || area.isEmpty())
        return;
    if (mode == iwTile) {
        painter.save();
        // The brush origin at the area's corner starts the tiles there; save and restore keep it
        // from reaching later drawing.
        painter.setBrushOrigin(area.topLeft());
        painter.fillRect(area, QBrush(image));
        painter.restore();
        return;
    }
    const QRectF target = WrappedImageRect(QSizeF(image.size()), area, mode);
    // A clip is set only when the placed picture spills over the area, and it intersects with any
    // clip already set.
    const bool cut = !area.contains(target);
    if (cut) {
        painter.save();
        painter.setClipRect(area, Qt::IntersectClip);
    }
    painter.drawImage(target, image);
    if (cut)
        painter.restore();
}

void TWrappedImage::SetImage(const QImage& image) {
    m_image = image;
    // Dropping the scaled copy makes the next Draw scale anew.
    m_scaled = QImage();
}

void TWrappedImage::SetMode(TImageWrapMode mode) {
    m_mode = mode;
    m_scaled = QImage();
}

void TWrappedImage::Draw(QPainter& painter, const QRectF& area) {
    if (m_image.isNull() || area.isEmpty())
        return;
    const bool scales = m_mode == iwFit || m_mode == iwStretch || m_mode == iwPlace;
    const QRectF target = WrappedImageRect(QSizeF(m_image.size()), area, m_mode);
    const QSize size = target.size().toSize();
    // The cached copy is made at the target size in the painter's units, so a painter that scales,
    // rotates or shears draws the original instead.
    if (!scales || size.isEmpty() || size == m_image.size() || painter.transform().type() > QTransform::TxTranslate) {
        DrawWrappedImage(painter, area, m_image, m_mode);
        return;
    }
    // A picture of one pixel (the scene picture's empty stand-in among them) scales to its colour:
    // filling is what the window can afford, where a smooth copy of a window-sized area is not.
    if (m_image.size() == QSize(1, 1)) {
        painter.fillRect(QRectF(target.topLeft(), QSizeF(size)), m_image.pixelColor(0, 0));
        return;
    }
    // The copy is keyed by size alone, since SetImage and SetMode drop it: a resize from 300 x 200
    // to 310 x 200 scales once and later draws reuse it.
    if (m_scaled.isNull() || m_scaledFor != size) {
        m_scaled = m_image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        m_scaledFor = size;
    }
    painter.drawImage(QPointF(target.topLeft()), m_scaled);
}
