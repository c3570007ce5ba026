/*
 * Shows one picture per scene-picture mode and cross-fades between them. Each mode's picture comes
 * from its own TFilePicture, from a file or from memory, and is copied into workScenePicture
 * through PictureChanged. ScenePictureChange picks a mode with ChooseScenePicture, puts its
 * picture on m_rear and restarts FloatAnimation_Opacity. The animation feeds
 * TrackBar_ImageOpacityChange, which sets the two draw opacities that paint applies. When the
 * animation finishes, the rear picture moves to m_front and the opacities return to rest, so the
 * next fade starts from what is on show.
 */
#include "mainwindow/ui/TFPScenePicture.h"

#include "core/CaptureState.h"
#include "mainwindow/FrameBoxLine.h"
#include "pictures/PictureFile.h"
#include "pictures/TPictureQueue.h"

#include <QPainter>
#include <QVariantAnimation>

TFPScenePicture::TFPScenePicture(QGraphicsItem* parent) : TDisplayItem(QSizeF(100, 100), parent) {
    // The 1x1 transparent image stands in for every empty picture, so workScenePicture and both
    // wrapped images never hold a null QImage.
    workScenePictureBitmapNull = QImage(1, 1, QImage::Format_ARGB32_Premultiplied);
    workScenePictureBitmapNull.fill(Qt::transparent);
    workScenePicture.fill(workScenePictureBitmapNull);
    m_front.SetImage(workScenePictureBitmapNull);
    m_rear.SetImage(workScenePictureBitmapNull);
    // Each mode asks in slot type and reads again in slot ScenePictureTypeCount + type, so the two
    // ranges never overlap; the limit lambda reads PictureLimit live, so a resize or a wrap-mode
    // change is seen at refit time.
    for (int type = 0; type < ScenePictureTypeCount; ++type)
        m_files[size_t(type)] = std::make_unique<TFilePicture>(
            this, type, ScenePictureTypeCount + type, [this] { return PictureLimit(); },
            [this, type] { PictureChanged(TScenePictureType(type)); });

    FloatAnimation_Opacity = new QVariantAnimation(this);
    FloatAnimation_Opacity->setStartValue(0.0);
    FloatAnimation_Opacity->setEndValue(100.0);
    FloatAnimation_Opacity->setDuration(ScenePictureCrossFadeMs);
    connect(FloatAnimation_Opacity, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { TrackBar_ImageOpacityChange(value.toReal()); });
    connect(FloatAnimation_Opacity, &QVariantAnimation::finished, this, &TFPScenePicture::FloatAnimation_OpacityFinish);

    // The fade starts at rest; the refresh below then runs a first fade right away.
    m_opacity = {1, 0};
    ScenePictureRefresh();
}

TFPScenePicture::~TFPScenePicture() = default;

void TFPScenePicture::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    const QRectF area = boundingRect();
    if (qAlpha(workBackGroundColor) != 0)
        painter->fillRect(area, QColor::fromRgba(workBackGroundColor));
    if (m_baseStroke > 0)
        FillRightAngleFrameLine(*painter, area, m_baseStroke, Qt::black);
    const qreal opacity = painter->opacity();
    // The rear image is drawn first and the front one over it, each scaled by the painter's own
    // opacity: with painter opacity 0.8 and Rear 0.25, the rear is drawn at 0.2.
    if (m_opacity.Rear > 0) {
        painter->setOpacity(opacity * m_opacity.Rear);
        m_rear.Draw(*painter, area);
    }
    if (m_opacity.Front > 0) {
        painter->setOpacity(opacity * m_opacity.Front);
        m_front.Draw(*painter, area);
    }
    // The opacity is restored so the one-pixel frame is drawn fully opaque.
    painter->setOpacity(opacity);
    FillRightAngleFrameLine(*painter, area, 1, Qt::black);
}

void TFPScenePicture::ScenePictureChange(Word BonusFlag) {
    const std::optional<TScenePictureType> chosen = ChooseScenePicture(BonusFlag, workShowPictureEnableFlag);
    m_rear.SetImage(chosen ? workScenePicture[*chosen] : workScenePictureBitmapNull);
    // Stopping first makes start() begin again at 0 even when a fade is already running.
    FloatAnimation_Opacity->stop();
    FloatAnimation_Opacity->start();
}

void TFPScenePicture::ScenePictureRefresh() {
    ScenePictureChange(NowBonusFlag);
    ShadowRefresh();
}

void TFPScenePicture::ScenePictureLoad(TScenePictureType ScenePictureType, const QString& PictureFileName) {
    if (int(ScenePictureType) >= ScenePictureTypeCount)
        return;
    // The mode is emptied first, so its old picture does not stay while the file is awaited;
    // m_settingImage keeps this emptying from starting a fade.
    ScenePictureSetImage(ScenePictureType, QImage());
    m_files[ScenePictureType]->Ask(PictureFileName);
}

bool TFPScenePicture::ScenePicturePending(TScenePictureType ScenePictureType) const {
    return int(ScenePictureType) < ScenePictureTypeCount && m_files[ScenePictureType]->Pending();
}

void TFPScenePicture::ScenePictureSetPicture(TScenePictureType ScenePictureType, const QString& PictureFileName,
                                             const TPictureFileResult& picture,
                                             const std::optional<TPictureShowLimit>& readWith) {
    if (int(ScenePictureType) >= ScenePictureTypeCount)
        return;
    // When readWith is not given, the limit is taken as it stands at this call.
    m_files[ScenePictureType]->Take(PictureFileName, picture, readWith.value_or(PictureLimit()));
}

void TFPScenePicture::ScenePictureSetImage(TScenePictureType ScenePictureType, const QImage& image) {
    if (int(ScenePictureType) >= ScenePictureTypeCount)
        return;
    // PictureChanged checks this flag for any callback made during SetImage and then starts no
    // cross-fade.
    m_settingImage = true;
    m_files[ScenePictureType]->SetImage(image);
    m_settingImage = false;
}

void TFPScenePicture::PictureChanged(TScenePictureType ScenePictureType) {
    const QImage& image = m_files[ScenePictureType]->Image();
    workScenePicture[ScenePictureType] = image.isNull() ? workScenePictureBitmapNull : image;
    // The mode on show fades to its new picture.
    if (!m_settingImage &&
        ChooseScenePicture(NowBonusFlag, workShowPictureEnableFlag) == std::optional(ScenePictureType))
        ScenePictureRefresh();
}

void TFPScenePicture::ScenePictureClear(TScenePictureType ScenePictureType) {
    if (int(ScenePictureType) >= ScenePictureTypeCount)
        return;
    // No cross-fade starts here, so what is on show stays until the next ScenePictureChange.
    ScenePictureSetImage(ScenePictureType, QImage());
    ShadowRefresh();
}

void TFPScenePicture::ReadAgainWhenCut() {
    for (const std::unique_ptr<TFilePicture>& file : m_files)
        file->Refit();
}

const QImage& TFPScenePicture::ScenePicture(TScenePictureType ScenePictureType) const {
    return int(ScenePictureType) < ScenePictureTypeCount ? workScenePicture[ScenePictureType]
                                                         : workScenePictureBitmapNull;
}

void TFPScenePicture::SetShowPictureEnabled(TScenePictureType ScenePictureType, bool ShowEnabled) {
    if (int(ScenePictureType) >= ScenePictureTypeCount)
        return;
    workShowPictureEnableFlag[ScenePictureType] = ShowEnabled;
    // The refresh restarts the fade even when the shown mode is unchanged.
    ScenePictureRefresh();
}

bool TFPScenePicture::ShowPictureEnabled(TScenePictureType ScenePictureType) const {
    return int(ScenePictureType) < ScenePictureTypeCount && workShowPictureEnableFlag[ScenePictureType];
}

void TFPScenePicture::SetBackGroundColor(QRgb color) {
    workBackGroundColor = color;
    update();
    ShadowRefresh();
}

void TFPScenePicture::SetImageWrapMode(TImageWrapMode mode) {
    m_front.SetMode(mode);
    m_rear.SetMode(mode);
    // PictureLimit depends on m_front's mode, so every file picture is refitted to the new wrap
    // mode.
    ReadAgainWhenCut();
    update();
    ShadowRefresh();
}

void TFPScenePicture::SetBaseStrokeThickness(int thickness) {
    // A negative thickness becomes 0, which paint skips.
    m_baseStroke = std::max(thickness, 0);
    update();
}

void TFPScenePicture::TrackBar_ImageOpacityChange(qreal value) {
    m_opacityValue = value;
    // value runs from 0 to 100 over the animation; ScenePictureCrossFade turns it into the two
    // draw opacities.
    m_opacity = ScenePictureCrossFade(value);
    update();
    ShadowRefresh();
}

void TFPScenePicture::FloatAnimation_OpacityFinish() {
    // The front image always holds the picture on show.
    m_front.SetImage(m_rear.Image());
    // Back at rest, so paint shows only the front image until the next fade.
    m_opacity = {1, 0};
    update();
}

bool TFPScenePicture::CrossFadeRunning() const {
    return FloatAnimation_Opacity->state() == QAbstractAnimation::Running;
}
