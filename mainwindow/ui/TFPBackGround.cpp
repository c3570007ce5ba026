#include "mainwindow/ui/TFPBackGround.h"

#include "mainwindow/PictureFile.h"
#include "mainwindow/ui/TFrameBoxItem.h"

#include <QPainter>

#include <algorithm>

TFPBackGround::TFPBackGround(QGraphicsItem* parent) : TDisplayItem(QSizeF(100, 100), parent) {
    m_frameLine = new TFrameBoxItem(this);
    m_frameLine->setZValue(1);
    FrameResized();
}

TFPBackGround::~TFPBackGround() = default;

void TFPBackGround::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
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

bool TFPBackGround::SetBackGroundImage_Front(const QString& ImageFileName) {
    const TPictureFileResult picture = LoadPictureFileReported(ImageFileName, FrontPictureLimit());
    if (picture.Status != TPictureFileStatus::Loaded)
        return false;
    SetBackGroundImage_FrontPicture(ImageFileName, picture);
    return true;
}

void TFPBackGround::SetBackGroundImage_FrontPicture(const QString& ImageFileName, const TPictureFileResult& picture) {
    const QString file = ImageFileName; // may be m_frontFile itself, which the next line empties
    SetBackGroundImage_FrontImage(picture.Image);
    if (picture.Reduced) {
        m_frontFile = file;
        m_frontCutTo = FrontPictureLimit();
    }
}

void TFPBackGround::SetBackGroundImage_FrontImage(const QImage& image) {
    m_frontFile.clear();
    m_front.SetImage(image);
    update();
    ShadowRefresh();
}

void TFPBackGround::SetBackGroundImageWrapMode_Front(TImageWrapMode mode) {
    m_front.SetMode(mode);
    // A picture cut down for the placement before needs the file again for this one.
    if (!m_frontFile.isEmpty() && FrontPictureLimit() != m_frontCutTo)
        SetBackGroundImage_Front(m_frontFile);
    update();
    ShadowRefresh();
}

void TFPBackGround::SetUseBackGroundImage_Front(bool use) {
    m_useFront = use;
    update();
    ShadowRefresh();
}

void TFPBackGround::FrameResized() { SetFrameBoxLineThickness(workFrameBoxLineThickness); }
