#pragma once

#include "mainwindow/TCounterSettings.h"
#include "mainwindow/ui/TDisplayItem.h"

#include <QFont>

class ICounterSettingPage;
class QGraphicsRectItem;
class QPropertyAnimation;
class TCounterValueImage;
class TFrameBoxItem;
struct TTextBitmap;

// One number of the main window (games, bonus counts, probabilities, coin figures, chains, sub
// counters), drawn as digit images from CounterImageTable or as outlined text, in one of five
// visual states. The counting engine and the sub counters push values, states and blink modes;
// the layout editor and the layout file set its look. Writing a look setting stores it and
// redraws as each setter says; while CounterDrawEnabled is False values are only remembered.
//
// The per-state settings (ImageIndex_Normal .. _PayoutCheck, TextFontColor_*, TextBorderColor_*,
// TextBackColor_*) are set by state: SetImageIndex(clsNormal, 0) is ImageIndex_Normal := 0.
//
// Change effects run on Qt's animation clock: a turn of the main value image, or the second
// value image sliding in with the new value or out with the old one.
//
// A new value is drawn with the next frame (TFrameDrawQueue): however often the engine changes
// it between two frames, the counter draws once, the last value, with the change effect from
// the value shown before. CounterTextValue answers the new value at once; state and look changes
// (blinking included) draw at once, with the newest value.
class TFPCounter : public TDisplayItem {
    Q_OBJECT
public:
    explicit TFPCounter(QGraphicsItem* parent = nullptr);
    ~TFPCounter() override;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // While False nothing is drawn; values are only remembered.
    bool CounterDrawEnabled = false;

    // Everything the counter keeps; the editor's pages and the layout file read it here.
    const TCounterSettings& Settings() const {
        CounterString();
        return m_work;
    }
    // The bitmap of the value area, with a value waiting for the next frame drawn first (null
    // when nothing is drawn).
    QImage ShownValueBitmap() const;
    // Whether a new value waits for the next frame.
    bool ValueDrawOwed() const { return m_valueOwed; }
    // Draws a value waiting for the next frame now.
    void DrawOwedValue();
    // Value bitmaps drawn so far (text or digit image), for the once-per-frame rule's tests.
    int ValueDrawCount() const { return m_valueDrawCount; }
    // The two value images: the main one shows the value, the second one slides in or out.
    const TCounterValueImage* ValueImageMain() const { return m_imageMain; }
    const TCounterValueImage* ValueImageSub() const { return m_imageSub; }

    // Resets every look setting to its default, then shows "0" as text in the normal state.
    void SettingInit();
    // Shows the current string again (with the change effect unless the editor stopped it).
    void CounterRefresh();
    void SetDefaultImageIndex_Counter();
    void SetRatioDigits(int NewIntegerDigits, int NewDicimalDigits);
    void StoreBasicObjectPositionWidth();
    void CallSynchronizeLayoutSetting_GetCounterSettingFromCounter();

    // Blinking: SetCounterBlinkMode starts a mode and takes its first step at once; the engine's
    // one-second timer calls ExecuteCounterBlink for the next steps.
    void SetCounterBlinkMode(TCounterBlinkType NewCounterBlinkType, int NewBlinkCount);
    void ExecuteCounterBlink();

    // Change effects.
    void CounterEffectAnimationStart_TextValue(const QString& LastValue, const QString& NewValue, bool TestFlag);
    void CounterEffectAnimationStart_Test();

    // The animations' finish handlers.
    void FloatAnimation_CounterValue_MainFinish();
    void FloatAnimation_CounterValue_SubFinish();
    // Whether a change effect is moving the value images now.
    bool CounterEffectRunning() const;

    // Mouse and size handlers (the item is 80 x 21 when created).
    void FrameDblClick();
    void FrameResized() override;
    QPainterPath OpaqueCoverage() const override;

    // Values.
    void SetCounterIntValue(int value);
    QString CounterTextValue() const { return CounterString(); }
    void SetCounterTextValue(const QString& value);
    void SetRatioCounterValue(float value);

    // States.
    TCounterValueType CounterValueType() const { return m_work.workCounterValueType; }
    void SetCounterValueType(TCounterValueType type);
    TCounterImageType CounterImageType() const { return m_work.workCounterImageType; }
    void SetCounterImageType(TCounterImageType type);
    TCounterImageType GetNowImageType() const { return m_work.workCounterImageType; }
    TCounterBlinkMode GetNowBlinkMode() const { return m_work.workExecuteBlinkMode; }
    TCounterGroupType CounterGroupType() const { return m_work.workCounterGroupType; }
    void SetCounterGroupType(TCounterGroupType group);
    TCounterInBonusType CounterInBonusType() const { return m_work.workCounterInBonusType; }
    void SetCounterInBonusType(TCounterInBonusType type);

    // Digit images.
    int CounterBaseDigits() const { return m_work.workCounterBaseDigits; }
    void SetCounterBaseDigits(int digits);
    int ImageIndex(TCounterLookSlot slot) const { return m_work.ImageIndex(slot); }
    void SetImageIndex(TCounterLookSlot slot, int index);

    // Text.
    void SetTextFontColor(TCounterLookSlot slot, QRgb color);
    void SetTextBorderColor(TCounterLookSlot slot, QRgb color);
    void SetTextBackColor(TCounterLookSlot slot, QRgb color);
    void SetTextBorderThickness(int thickness);
    void SetCounterTextAdditionalText(const QString& text);
    QFont CounterTextFont() const { return m_textFont; }
    void SetCounterTextFont(const QFont& font);
    QRgb CounterTextFontColor() const { return m_work.workTextDrawFontColor; }
    void SetCounterTextFontColor(QRgb color);
    TTextAlign CounterTextAlignHriz() const { return m_work.workTextDrawAlignHriz; }
    void SetCounterTextAlignHriz(TTextAlign align);
    TTextAlign CounterTextAlignVert() const { return m_work.workTextDrawAlignVert; }
    void SetCounterTextAlignVert(TTextAlign align);
    void SetCounterTextDrawMargin(int margin);

    // Ratios.
    void SetRatioIntegerDigits(int digits);
    void SetRatioDicimalDigits(int digits);
    void SetRatioCounterFormatType(TRatioCounterFormatType format);

    // Frame, background, shadow, rotation.
    QRgb CounterBackGroundColor() const { return m_work.workCounterBackGroundColor; }
    void SetCounterBackGroundColor(QRgb color);
    void SetFrameBoxLineThickness(int thickness);
    QRgb FrameBoxLineColor() const;
    void SetFrameBoxLineColor(QRgb color);
    void SetUseShadowEffect(bool use);
    TCounterFrameRotateReferencePoint FrameRotateReferencePoint() const { return m_work.workFrameRotateReferencePoint; }
    void SetFrameRotateReferencePoint(TCounterFrameRotateReferencePoint point);

    // Effect settings.
    void SetCounterEffectType(TCounterEffectType type);
    void SetCounterEffectDuration(float seconds);
    void SetCounterEffectOnlyBlonkOn(bool on);
    void SetCounterEffectNoResetStartPos(bool on);
    void SetCounterEffectStop_NowLayotEditing(bool on);

    // The geometry kept by StoreBasicObjectPositionWidth.
    int GetBasicObjectPositionX() const { return m_work.workBasicObjectPosition_X; }
    int GetBasicObjectPositionY() const { return m_work.workBasicObjectPosition_Y; }
    int GetBasicObjectWidth() const { return m_work.workBasicObjectWidth; }
    int GetBasicObjectHeight() const { return m_work.workBasicObjectHeight; }

protected:
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

private:
    // Shows a string: keeps it, draws it in the look in force and, when drawing is on, starts
    // the change effect if wanted. `forced` marks a redraw caused by a state or type change.
    void ShowCounterString(const QString& text, bool wantEffect, bool forced);
    // Shows the current string again without the change effect.
    void Redraw();
    // The current string; a ratio set since the last drawing is written out first.
    const QString& CounterString() const;
    // A new value waits for the next frame.
    void OweValueDraw(bool effect);
    void DrawDigitImage(bool forced);
    void DrawText(TCounterLookSlot slot, bool forced);
    // Puts a newly drawn value bitmap on the value images.
    void PlaceValueBitmap(const TTextBitmap& bitmap, bool forced);
    // Prepares the value images and animations for the configured change effect.
    void PrepareCounterEffect();
    void ApplyFrameBoxLine();
    void ShadowRefresh() override;
    ICounterSettingPage* BoundCounterPage() const;

    TCounterSettings m_work;
    QFont m_textFont;                              // the font the text rendering uses
    QGraphicsRectItem* m_valueLayout = nullptr;    // clips the value images
    TCounterValueImage* m_imageMain = nullptr;     // shows the value
    TCounterValueImage* m_imageSub = nullptr;      // slides in or out in the frame effects
    QPropertyAnimation* m_animationMain = nullptr; // turns the main image
    QPropertyAnimation* m_animationSub = nullptr;  // moves the second image
    TFrameBoxItem* m_frameLine = nullptr;          // frame line around the value area
    QString m_shownString;                         // the string of the last showing
    QString m_owedFrom;                            // what was shown when the owed value came
    bool m_valueOwed = false;                      // a new value waits for the next frame
    bool m_effectOwed = false;                     // ... and wants the change effect
    mutable bool m_ratioTextOwed = false;          // the string is still to be made of the ratio
    int m_valueDrawCount = 0;
};
