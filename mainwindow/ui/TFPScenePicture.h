#pragma once

#include "mainwindow/ImageWrap.h"
#include "mainwindow/ScenePictureRules.h"
#include "mainwindow/TFilePicture.h"
#include "mainwindow/ui/TDisplayItem.h"

#include <QRgb>

#include <array>
#include <memory>
#include <optional>

class QVariantAnimation;

// The picture of the bonus in progress: one for normal play and one each for BIG, REG, ART and
// OPT, each with its own show switch. A change of the bonus state cross-fades from the picture
// on show (front) to the chosen one (rear) in 0.3 seconds; "none" fades out to the background
// colour. A fixed one-pixel black line frames it.
class TFPScenePicture : public TDisplayItem {
    Q_OBJECT
public:
    explicit TFPScenePicture(QGraphicsItem* parent = nullptr);
    ~TFPScenePicture() override;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // Chooses the picture for the bonus flag word and starts the cross-fade (always, also when
    // nothing or the same picture was chosen).
    void ScenePictureChange(Word BonusFlag);
    // ScenePictureChange with the engine's current bonus flags.
    void ScenePictureRefresh();
    // Empties one mode's picture and asks for the file's, kept no larger than the item shows it in
    // its placement and size: it takes the mode's place when it comes (in the background,
    // TPictureQueue), and shows at once when the mode is on show. A missing, refused or
    // undecodable file leaves the mode empty (one that exists is named on the status line).
    void ScenePictureLoad(TScenePictureType ScenePictureType, const QString& PictureFileName);
    // Whether a mode's picture asked for, or read again for a new placement or size, has yet to
    // come.
    bool ScenePicturePending(TScenePictureType ScenePictureType) const;
    // One mode's picture as a file gave it, read with `readWith` (this item's limit as it is now
    // when not given): a picture cut down to the placement and size is read again when the
    // placement or size it is shown at needs another cut; meanwhile the mode shows what stands in
    // for it, or nothing.
    void ScenePictureSetPicture(TScenePictureType ScenePictureType, const QString& PictureFileName,
                                const TPictureFileResult& picture,
                                const std::optional<TPictureShowLimit>& readWith = std::nullopt);
    // What the item needs of a picture in its placement and size.
    TPictureShowLimit PictureLimit() const { return WrappedPictureLimit(m_front.Mode(), Size().toSize()); }
    // One mode's picture from a picture in memory (the program's own pictures, or none); a
    // picture still asked for of a file does not come any more.
    void ScenePictureSetImage(TScenePictureType ScenePictureType, const QImage& image);
    void ScenePictureClear(TScenePictureType ScenePictureType);
    const QImage& ScenePicture(TScenePictureType ScenePictureType) const;
    void SetShowPictureEnabled(TScenePictureType ScenePictureType, bool ShowEnabled);
    bool ShowPictureEnabled(TScenePictureType ScenePictureType) const;

    QRgb BackGroundColor() const { return workBackGroundColor; }
    void SetBackGroundColor(QRgb color);
    TImageWrapMode ImageWrapMode() const { return m_front.Mode(); }
    void SetImageWrapMode(TImageWrapMode mode);
    // The stroke of the base rectangle, under the pictures (the layout editor's frame-line
    // switch sets 1 or 0); the fixed line in front is always drawn.
    int BaseStrokeThickness() const { return m_baseStroke; }
    void SetBaseStrokeThickness(int thickness);

    QPainterPath OpaqueCoverage() const override { return OpaqueBackgroundCoverage(workBackGroundColor); }
    void FrameResized() override { ReadAgainWhenCut(); }

    // The cross-fade's position, 0 (the front picture alone) to 100 (the rear picture alone),
    // and its change handler.
    qreal ImageOpacityValue() const { return m_opacityValue; }
    void TrackBar_ImageOpacityChange(qreal value);
    void FloatAnimation_OpacityFinish();
    bool CrossFadeRunning() const;
    // The pictures on the two images.
    const QImage& FrontImage() const { return m_front.Image(); }
    const QImage& RearImage() const { return m_rear.Image(); }

private:
    // A mode's picture to show changed.
    void PictureChanged(TScenePictureType ScenePictureType);
    // The pictures held serve the placement and size, stand in, or give way.
    void ReadAgainWhenCut();

    QRgb workBackGroundColor = 0xFFE0E0E0;
    QImage workScenePictureBitmapNull;
    std::array<QImage, ScenePictureTypeCount> workScenePicture;
    std::array<bool, ScenePictureTypeCount> workShowPictureEnableFlag{};
    // Each mode's picture as its file gave it (asks in the mode's slot, reads again in the slot
    // after the last mode's).
    std::array<std::unique_ptr<TFilePicture>, ScenePictureTypeCount> m_files;
    // A picture from memory takes the mode's place without a change of what is on show.
    bool m_settingImage = false;
    TWrappedImage m_front;
    TWrappedImage m_rear;
    TScenePictureOpacities m_opacity;
    qreal m_opacityValue = 0;
    int m_baseStroke = 0;
    QVariantAnimation* FloatAnimation_Opacity = nullptr;
};
