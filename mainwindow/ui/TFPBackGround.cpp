#include "mainwindow/ui/TFPBackGround.h"

#include "mainwindow/ui/TFrameBoxItem.h"
#include "pictures/PictureFile.h"
#include "pictures/TPictureQueue.h"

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

void TFPBackGround::SetBackGroundImage_Front(const QString& ImageFileName) {
    TPictureQueue::TAsk ask;
    ask.path = ImageFileName;
    ask.limit = [this] { return FrontPictureLimit(); };
    ask.receiver = this;
    ask.done = [this, ImageFileName](const TPictureFileResult& picture) {
        if (picture.Status != TPictureFileStatus::Loaded)
            return;
        SetBackGroundImage_FrontPicture(ImageFileName, picture);
        // The item may have grown while the picture was read.
        ReadAgainWhenCut();
    };
    TPictureQueue::Instance().Ask(std::move(ask));
}

bool TFPBackGround::FrontPicturePending() const { return TPictureQueue::Instance().Pending(this, 0); }

void TFPBackGround::SetBackGroundImage_FrontPicture(const QString& ImageFileName, const TPictureFileResult& picture) {
    TPictureQueue::Instance().Forget(this, 0);
    PutFrontImage(picture.Image);
    m_frontFile.Took(ImageFileName, picture, FrontPictureLimit());
}

void TFPBackGround::SetBackGroundImage_FrontImage(const QImage& image) {
    TPictureQueue::Instance().Forget(this, 0);
    PutFrontImage(image);
}

void TFPBackGround::PutFrontImage(const QImage& image) {
    m_frontFile.Clear();
    m_front.SetImage(image);
    update();
    ShadowRefresh();
}

void TFPBackGround::ReadAgainWhenCut() {
    if (m_frontFile.NeedsReading(m_front.Image().size(), FrontPictureLimit()) && !FrontPicturePending())
        SetBackGroundImage_Front(m_frontFile.file);
}

void TFPBackGround::SetBackGroundImageWrapMode_Front(TImageWrapMode mode) {
    m_front.SetMode(mode);
    ReadAgainWhenCut();
    update();
    ShadowRefresh();
}

void TFPBackGround::SetUseBackGroundImage_Front(bool use) {
    m_useFront = use;
    update();
    ShadowRefresh();
}

void TFPBackGround::FrameResized() {
    SetFrameBoxLineThickness(workFrameBoxLineThickness);
    ReadAgainWhenCut();
}
