/*
 * Paints a background item: a fill in its colour, then the front picture when it is in use, with a
 * frame line child drawn above both. Each setter stores its value, repaints and asks for the
 * shadow anew so that the shadow follows the new look. The front picture comes through a
 * file-picture holder that calls FrontPictureChanged whenever its image changes. A size change
 * lays the frame line out again and has the holder refit the picture to the limit of the new size.
 */
#include "mainwindow/ui/TFPBackGround.h"

#include "mainwindow/ui/TFrameBoxItem.h"
#include "pictures/PictureFile.h"
#include "pictures/TPictureQueue.h"

#include <QPainter>

#include <algorithm>

// The item's own asks take slot 0 (as the editor's picker does), its reads again slot 1.
TFPBackGround::TFPBackGround(QGraphicsItem* parent)
    : TDisplayItem(QSizeF(100, 100), parent),
      m_frontPicture(
          this, 0, 1, [this] { return FrontPictureLimit(); }, [this] { FrontPictureChanged(); }) {
    // The frame line is a child placed above the item's own painting (z 1). FrameResized then lays
    // it out for the starting 100 by 100 size with a line of 0.
    m_frameLine = new TFrameBoxItem(this);
    m_frameLine->setZValue(1);
    FrameResized();
}

TFPBackGround::~TFPBackGround() = default;

void TFPBackGround::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    // The fill comes first and the picture over it, so the transparent parts of a picture show the
    // colour.
    if (qAlpha(workBackGroundColor) != 0)
        painter->fillRect(boundingRect(), QColor::fromRgba(workBackGroundColor));
    if (m_useFront)
        m_front.Draw(*painter, boundingRect());
}

void TFPBackGround::SetBackGroundColor(QRgb color) {
    workBackGroundColor = color;
    update();
    ShadowRefresh();
}

void TFPBackGround::SetFrameBoxLineThickness(int thickness) {
    workFrameBoxLineThickness = thickness;
    // Backgrounds keep the line on their own edge.
    const int t = std::max(thickness, 0);
    m_frameLine->SetGeometry(FrameBoxLineRect(fblctInnerFrameRightAngle, t, Size()), TFrameCornerShape::RightAngle, 0,
                             t);
    update();
    ShadowRefresh();
}

void TFPBackGround::SetBackGroundImage_Front(const QString& ImageFileName) { m_frontPicture.Ask(ImageFileName); }

void TFPBackGround::SetBackGroundImage_FrontPicture(const QString& ImageFileName, const TPictureFileResult& picture,
                                                    const std::optional<TPictureShowLimit>& readWith) {
    // With no readWith, the current limit is passed, so the picture counts as read for the
    // placement and size as they are now.
    m_frontPicture.Take(ImageFileName, picture, readWith.value_or(FrontPictureLimit()));
}

void TFPBackGround::SetBackGroundImage_FrontImage(const QImage& image) { m_frontPicture.SetImage(image); }

void TFPBackGround::FrontPictureChanged() {
    m_front.SetImage(m_frontPicture.Image());
    update();
    ShadowRefresh();
}

void TFPBackGround::SetBackGroundImageWrapMode_Front(TImageWrapMode mode) {
    // FrontPictureLimit reads m_front.Mode(), so the mode must be set before Refit, which then
    // sees the new limit.
    m_front.SetMode(mode);
    m_frontPicture.Refit();
    update();
    ShadowRefresh();
}

void TFPBackGround::SetUseBackGroundImage_Front(bool use) {
    m_useFront = use;
    update();
    ShadowRefresh();
}

void TFPBackGround::FrameResized() {
    // Applying the stored thickness again lays the frame line out for the new size.
    SetFrameBoxLineThickness(workFrameBoxLineThickness);
    m_frontPicture.Refit();
}
