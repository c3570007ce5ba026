#pragma once

#include "mainwindow/ImageWrap.h"
#include "mainwindow/TFilePicture.h"
#include "mainwindow/ui/TDisplayItem.h"

#include <QRgb>

#include <optional>

class TFrameBoxItem;

// A coloured area with an optional picture and a frame line on its edge: the main window's own
// background, the six free backgrounds of the back layer and the six object masks above the
// counters, which cover parts of what lies below.
class TFPBackGround : public TDisplayItem {
    Q_OBJECT
public:
    explicit TFPBackGround(QGraphicsItem* parent = nullptr);
    ~TFPBackGround() override;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    QRgb BackGroundColor() const { return workBackGroundColor; }
    void SetBackGroundColor(QRgb color);
    int FrameBoxLineThickness() const { return workFrameBoxLineThickness; }
    void SetFrameBoxLineThickness(int thickness);

    // Asks for the front picture of a file, kept no larger than the item shows it in its
    // placement: it replaces the picture when it comes (in the background, TPictureQueue). A file
    // that is missing, refused or cannot be decoded leaves the picture as it is (one that exists
    // is named on the status line).
    void SetBackGroundImage_Front(const QString& ImageFileName);
    // Whether a picture asked for, or read again for a new placement or size, has yet to come.
    bool FrontPicturePending() const { return m_frontPicture.Pending(); }
    // The front picture a file gave, read with `readWith` (this item's limit as it is now when not
    // given): a picture cut down to the placement and the size is read again when the placement
    // or size it is shown at needs another cut.
    void SetBackGroundImage_FrontPicture(const QString& ImageFileName, const TPictureFileResult& picture,
                                         const std::optional<TPictureShowLimit>& readWith = std::nullopt);
    // The front picture from a picture in memory (the program's own pictures, or none); a picture
    // still asked for of a file does not come any more.
    void SetBackGroundImage_FrontImage(const QImage& image);
    // What the item needs of a picture in its placement and size.
    TPictureShowLimit FrontPictureLimit() const { return WrappedPictureLimit(m_front.Mode(), Size().toSize()); }
    // The picture drawn: while one for a new placement or size is read, what stands in for it.
    const QImage& BackGroundImage_Front() const { return m_front.Image(); }
    TImageWrapMode BackGroundImageWrapMode_Front() const { return m_front.Mode(); }
    void SetBackGroundImageWrapMode_Front(TImageWrapMode mode);
    bool UseBackGroundImage_Front() const { return m_useFront; }
    void SetUseBackGroundImage_Front(bool use);

    void FrameResized() override;
    QPainterPath OpaqueCoverage() const override { return OpaqueBackgroundCoverage(workBackGroundColor); }

private:
    // The picture to draw changed.
    void FrontPictureChanged();

    QRgb workBackGroundColor = 0xFFE0E0E0;
    int workFrameBoxLineThickness = 0;
    TWrappedImage m_front;
    TFilePicture m_frontPicture;
    bool m_useFront = true;
    TFrameBoxItem* m_frameLine = nullptr;
};
