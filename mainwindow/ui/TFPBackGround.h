#pragma once

#include "mainwindow/ImageWrap.h"
#include "mainwindow/ui/TDisplayItem.h"

#include <QRgb>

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

    // Loads the front picture from a file, kept no larger than the item can show it in its
    // placement. A missing file leaves the picture as it was; so does a file that is refused or
    // cannot be decoded, which is reported on the status line. True when the picture was replaced.
    bool SetBackGroundImage_Front(const QString& ImageFileName);
    // The front picture a file gave (read with this item's limit): a picture cut down to the
    // placement is read again when another placement needs more of it.
    void SetBackGroundImage_FrontPicture(const QString& ImageFileName, const TPictureFileResult& picture);
    // The front picture from a picture in memory (the program's own pictures).
    void SetBackGroundImage_FrontImage(const QImage& image);
    // What the item needs of a picture in its placement.
    TPictureShowLimit FrontPictureLimit() const { return WrappedPictureLimit(m_front.Mode()); }
    const QImage& BackGroundImage_Front() const { return m_front.Image(); }
    TImageWrapMode BackGroundImageWrapMode_Front() const { return m_front.Mode(); }
    void SetBackGroundImageWrapMode_Front(TImageWrapMode mode);
    bool UseBackGroundImage_Front() const { return m_useFront; }
    void SetUseBackGroundImage_Front(bool use);

    void FrameResized() override;
    QPainterPath OpaqueCoverage() const override { return OpaqueBackgroundCoverage(workBackGroundColor); }

private:
    QRgb workBackGroundColor = 0xFFE0E0E0;
    int workFrameBoxLineThickness = 0;
    TWrappedImage m_front;
    // The file a cut-down front picture came from, and the limit it was cut to.
    QString m_frontFile;
    TPictureShowLimit m_frontCutTo;
    bool m_useFront = true;
    TFrameBoxItem* m_frameLine = nullptr;
};
