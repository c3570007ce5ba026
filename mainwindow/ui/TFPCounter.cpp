/*
 * Shows a counter value as text or as a digit image on a main image item, with a sub image inside
 * it for change effects that turn or slide the value. Value changes made while drawing is on are
 * stored at once but drawn once per frame: OweValueDraw queues DrawOwedValue through
 * TFrameDrawQueue and remembers the string shown before the first change, so the effect runs from
 * it. ShowCounterString is the common drawing path: it picks the look slot, renders text or
 * digits, lets CounterValueBitmapPlacement decide which image gets the bitmap, and starts the
 * effect. Blink steps switch the image type, each switch re-rendering the value, and the shadow
 * stays off while an animation runs and is refreshed when it ends. While CounterDrawEnabled is
 * false, values are stored without being rendered.
 */
#include "mainwindow/ui/TFPCounter.h"

#include "core/ui/TFrameDrawQueue.h"
#include "mainwindow/CounterBlink.h"
#include "mainwindow/CounterEffect.h"
#include "mainwindow/CounterFormat.h"
#include "mainwindow/CounterRender.h"
#include "mainwindow/DisplayImages.h"
#include "mainwindow/DisplayItemLook.h"
#include "mainwindow/ui/ICounterSettingPage.h"
#include "mainwindow/ui/IObjectMoveSelection.h"
#include "mainwindow/ui/TCounterValueImage.h"
#include "mainwindow/ui/TFrameBoxItem.h"

#include <QGraphicsRectItem>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>

#include <algorithm>
#include <cmath>
#include <utility>

TFPCounter::TFPCounter(QGraphicsItem* parent) : TDisplayItem(QSizeF(80, 21), parent) {
    // The value layout rect clips the value images to the counter's bounds, so an image parked
    // outside or sliding in stays hidden past the edge; it takes no mouse buttons, so clicks reach
    // the counter.
    m_valueLayout = new QGraphicsRectItem(this);
    m_valueLayout->setPen(Qt::NoPen);
    m_valueLayout->setBrush(Qt::NoBrush);
    m_valueLayout->setAcceptedMouseButtons(Qt::NoButton);
    m_valueLayout->setFlag(QGraphicsItem::ItemClipsChildrenToShape);

    m_imageMain = new TCounterValueImage(m_valueLayout);
    m_imageMain->setAcceptedMouseButtons(Qt::NoButton);
    m_imageMain->setFlag(QGraphicsItem::ItemClipsChildrenToShape);

    // The sub image is a child of the main image, so it moves and turns with it and is clipped to
    // its shape; it starts hidden.
    m_imageSub = new TCounterValueImage(m_imageMain);
    m_imageSub->setAcceptedMouseButtons(Qt::NoButton);
    m_imageSub->SetSize(QSizeF(80, 21));
    m_imageSub->setVisible(false);

    // Main turns by its rotation and sub slides along y, and PrepareCounterEffect switches sub to
    // x where the effect needs it; the 500 ms here equals the default duration of 0.5 seconds that
    // SettingInit writes.
    m_animationMain = new QPropertyAnimation(m_imageMain, "rotation", this);
    m_animationSub = new QPropertyAnimation(m_imageSub, "y", this);
    for (QPropertyAnimation* animation : {m_animationMain, m_animationSub})
        animation->setDuration(500);
    connect(m_animationMain, &QPropertyAnimation::finished, this, &TFPCounter::FloatAnimation_CounterValue_MainFinish);
    connect(m_animationSub, &QPropertyAnimation::finished, this, &TFPCounter::FloatAnimation_CounterValue_SubFinish);

    m_frameLine = new TFrameBoxItem(this);
    m_frameLine->setZValue(1);

    // The shadow is on from creation until UseShadowEffect is first written.
    SetShadowEnabled(true);
    m_textFont = MainWindowCanvasFont();
    // Sizes the value layout, both images and the frame line to the initial 80 by 21.
    FrameResized();
}

TFPCounter::~TFPCounter() = default;

void TFPCounter::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    // Only the background is painted here; the value is shown by the child images.
    if (qAlpha(m_work.workCounterBackGroundColor) != 0)
        painter->fillRect(boundingRect(), QColor::fromRgba(m_work.workCounterBackGroundColor));
}

QImage TFPCounter::ShownValueBitmap() const {
    // A value still queued for the next frame is drawn first, so the bitmap returned shows the
    // latest value and not the one from a frame before.
    const_cast<TFPCounter*>(this)->DrawOwedValue();
    return m_imageMain->Bitmap();
}

void TFPCounter::DrawOwedValue() {
    if (!m_valueOwed)
        return;
    // The flag is cleared before drawing, so any change made from here on queues a new frame
    // instead of being lost.
    m_valueOwed = false;
    // The effect runs from what the screen showed before the first of the changes.
    m_shownString = m_owedFrom;
    // The effect wish is consumed here, so a later draw runs without an effect unless a new change
    // asks for one.
    ShowCounterString(CounterString(), std::exchange(m_effectOwed, false), false);
}

const QString& TFPCounter::CounterString() const {
    // Ratio text is formatted only on the first read after SetRatioCounterValue; later reads
    // return the stored string.
    if (m_ratioTextOwed) {
        m_ratioTextOwed = false;
        auto* self = const_cast<TFPCounter*>(this);
        self->m_work.workCounterString =
            FormatRatioCounterValue(m_work.workRatioSingleValue, m_work.workRatioIntegerDigits,
                                    m_work.workRatioDecimalDigits, m_work.workRatioCounterFormatType);
    }
    return m_work.workCounterString;
}

// ---- Operations ------------------------------------------------------------------------------

void TFPCounter::SettingInit() {
    // Drawing is off while the defaults are written, so the setters below store their values
    // without rendering each step.
    CounterDrawEnabled = false;
    SetFrameRotateReferencePoint(frrpCenter);
    // Normal, AlwaysON, BlinkON, BlinkOFF, PayoutCheck.
    constexpr QRgb fontColors[] = {0xFF000000, 0xFFFFFFFF, 0xFFFFFFFF, 0xFF000000, 0xFFFFFFFF};
    constexpr QRgb backColors[] = {0x00000000, 0xFFFF0000, 0xFFFF0000, 0x00000000, 0xFF0080FF};
    for (int look = 0; look < CounterLookSlotCount; ++look) {
        const auto slot = TCounterLookSlot(look);
        m_work.TextFontColor(slot) = fontColors[slot];
        m_work.TextBorderColor(slot) = 0xFFFFFFFF;
        m_work.TextBackColor(slot) = backColors[slot];
    }
    m_work.workTextBorderThickness = 0;
    SetCounterBackGroundColor(0);
    m_work.workTextDrawMargin = 0;
    SetFrameBoxLineThickness(0);
    m_work.workCounterEffectType = cetNormal;
    m_work.workCounterEffectDuration = 0.5f;
    m_work.workCounterEffectOnlyBlinkOn = false;
    m_work.workCounterEffectNoResetStartPos = false;
    m_work.workCounterEffectStop_NowLayoutEditing = false;
    m_work.workCounterInBonusType = cibtNormal;
    SetDefaultImageIndex_Counter();
    m_textFont = MainWindowCanvasFont();
    m_work.workTextDrawAlignHriz = TTextAlign::Leading;
    m_work.workTextDrawAlignVert = TTextAlign::Leading;
    SetCounterGroupType(cgtGames);
    // The owed-ratio flag is dropped before the string is set, or the next read would overwrite
    // the "0" with ratio text.
    m_ratioTextOwed = false;
    m_work.workCounterString = QStringLiteral("0");
    m_work.workCounterBaseDigits = 5;
    m_work.workCounterImageType = citNormal;
    m_work.workCounterTextAdditionalText.clear();
    m_work.workRatioIntegerDigits = 2;
    m_work.workRatioDecimalDigits = 1;
    m_work.workRatioCounterFormatType = rcftRatioPercent;
    m_work.workRatioSingleValue = 0.0f;
    SetCounterValueType(cvtText);
    SetCounterBlinkMode(cbtInit, 0);
    // With drawing back on, CounterRefresh goes through SetCounterTextValue and queues one draw of
    // "0" for the next frame.
    CounterDrawEnabled = true;
    CounterRefresh();
    ShadowRefresh();
}

void TFPCounter::CounterRefresh() { SetCounterTextValue(CounterString()); }

void TFPCounter::SetDefaultImageIndex_Counter() {
    // The group decides the image index of every look slot.
    const TCounterImageIndexes indexes = DefaultCounterImageIndexes(m_work.workCounterGroupType);
    for (int slot = 0; slot < CounterLookSlotCount; ++slot)
        m_work.ImageIndex(TCounterLookSlot(slot)) = indexes[slot];
}

void TFPCounter::SetRatioDigits(int NewIntegerDigits, int NewDicimalDigits) {
    m_work.workRatioIntegerDigits = NewIntegerDigits;
    m_work.workRatioDecimalDigits = NewDicimalDigits;
    // Setting the current value again reformats it with the new digit counts.
    SetRatioCounterValue(m_work.workRatioSingleValue);
}

void TFPCounter::StoreBasicObjectPositionWidth() {
    // Position and size are floored to whole pixels.
    m_work.workBasicObjectPosition_X = int(std::floor(pos().x()));
    m_work.workBasicObjectPosition_Y = int(std::floor(pos().y()));
    m_work.workBasicObjectWidth = int(std::floor(Width()));
    m_work.workBasicObjectHeight = int(std::floor(Height()));
}

ICounterSettingPage* TFPCounter::BoundCounterPage() const {
    return dynamic_cast<ICounterSettingPage*>(SynchronizeLayoutSettingFrame);
}

void TFPCounter::CallSynchronizeLayoutSetting_GetCounterSettingFromCounter() {
    if (ICounterSettingPage* page = BoundCounterPage())
        page->GetSettingFromCounter();
}

// ---- Blinking --------------------------------------------------------------------------------

void TFPCounter::SetCounterBlinkMode(TCounterBlinkType NewCounterBlinkType, int NewBlinkCount) {
    // The new mode is stored and its first step runs at once.
    m_work.workExecuteBlinkMode = {NewCounterBlinkType, NewBlinkCount, true};
    ExecuteCounterBlink();
}

void TFPCounter::ExecuteCounterBlink() {
    const TCounterBlinkStep step = ExecuteCounterBlinkStep(m_work.workExecuteBlinkMode, m_work.LastExecuteBlinkMode,
                                                           m_work.workCounterEffectOnlyBlinkOn);
    // An init step only resets the stored image type, without a redraw.
    if (step.InitOnly) {
        m_work.workCounterImageType = citNormal;
        return;
    }
    if (step.PhaseState)
        SetCounterImageType(*step.PhaseState);
    // The blink's own showing keeps the blink's timing: it draws now, with a value still
    // waiting for the frame.
    if (step.ReplayValue) {
        // A value queued for the frame is taken now: its from-string becomes the shown one so the
        // effect starts at what the screen showed, and the owed flag is cleared so the queued
        // DrawOwedValue finds nothing left to do.
        const bool effect = !m_work.workCounterEffectStop_NowLayoutEditing;
        if (std::exchange(m_valueOwed, false))
            m_shownString = m_owedFrom;
        m_effectOwed = false;
        ShowCounterString(CounterString(), effect, false);
    }
    if (step.EndToNormal)
        SetCounterImageType(citNormal);
    // The shadow is refreshed only when the blink moved on a step.
    if (step.Stepped)
        ShadowRefresh();
}

// ---- Change effects --------------------------------------------------------------------------

void TFPCounter::PrepareCounterEffect() {
    // Both images go back to the origin, unscaled and unturned, turning about their own centres,
    // before any effect is set up.
    for (TCounterValueImage* image : {m_imageMain, m_imageSub}) {
        image->setPos(0, 0);
        image->setScale(1);
        image->setRotation(0);
        image->setTransformOriginPoint(image->Size().width() / 2, image->Size().height() / 2);
    }
    // The sub image starts as a copy of the value shown.
    m_imageSub->SetBitmap(m_imageMain->TextBitmap());
    const TCounterEffectSetup setup = CounterEffectSetup(m_work.workCounterEffectType, Width(), Height());
    // An effect that needs no animation stops here, after the reset.
    if (setup.ResetOnly)
        return;
    m_valueLayout->setFlag(QGraphicsItem::ItemClipsChildrenToShape, setup.ClipValueLayout);
    m_imageSub->setPos(setup.SubParkedAt);
    m_imageMain->setVisible(true);
    m_imageSub->setVisible(false);
    // Running animations are stopped before their values are changed.
    m_animationMain->stop();
    m_animationSub->stop();
    if (setup.Animation == TEffectAnimation::Main) {
        const QSizeF size = m_imageMain->Size();
        // The rotation centre is given as a fraction of the image size: a centre of (0.5, 1.0) on
        // an 80 by 21 image turns about (40, 21).
        m_imageMain->setTransformOriginPoint(size.width() * setup.MainRotationCentre.x(),
                                             size.height() * setup.MainRotationCentre.y());
        m_animationMain->setStartValue(setup.From);
        m_animationMain->setEndValue(setup.To);
    } else if (setup.Animation == TEffectAnimation::Sub) {
        m_animationSub->setPropertyName(setup.Property == TEffectProperty::PositionX ? "x" : "y");
        m_animationSub->setStartValue(setup.From);
        m_animationSub->setEndValue(setup.To);
    }
}

void TFPCounter::CounterEffectAnimationStart_TextValue(const QString& LastValue, const QString& NewValue,
                                                       bool TestFlag) {
    Q_UNUSED(TestFlag);
    const TCounterEffectStart start = CounterEffectStart(m_work.workCounterEffectType, LastValue, NewValue, Height());
    QPropertyAnimation* keep = start.KeepWhenRunning == TEffectAnimation::Main  ? m_animationMain
                               : start.KeepWhenRunning == TEffectAnimation::Sub ? m_animationSub
                                                                                : nullptr;
    // A running turn or slide goes on undisturbed, its image in view.
    if (keep && keep->state() == QAbstractAnimation::Running && m_work.workCounterEffectNoResetStartPos)
        return;
    // Sub is hidden first, so it shows only when this start asks for it.
    m_imageSub->setVisible(false);
    if (start.ShowMain)
        m_imageMain->setVisible(true);
    if (start.ShowSub)
        m_imageSub->setVisible(true);
    QPropertyAnimation* animation = start.Start == TEffectAnimation::Main  ? m_animationMain
                                    : start.Start == TEffectAnimation::Sub ? m_animationSub
                                                                           : nullptr;
    if (!animation)
        return;
    animation->stop();
    // An unset start or end keeps the value PrepareCounterEffect gave the animation.
    if (start.From)
        animation->setStartValue(*start.From);
    if (start.To)
        animation->setEndValue(*start.To);
    animation->start();
    // The shadow would have to be rendered anew for every step: it is off while the value moves.
    if (m_work.workUseShadowEffect)
        SetShadowEnabled(false);
}

void TFPCounter::CounterEffectAnimationStart_Test() {
    // The current string serves as both old and new value, so the effect plays without a change of
    // value.
    CounterEffectAnimationStart_TextValue(CounterString(), CounterString(), true);
}

bool TFPCounter::CounterEffectRunning() const {
    // True while either the turn or the slide runs.
    return m_animationMain->state() == QAbstractAnimation::Running ||
           m_animationSub->state() == QAbstractAnimation::Running;
}

// No animation runs any more, so ShadowRefresh restarts the shadow that the effect start turned
// off.
void TFPCounter::FloatAnimation_CounterValue_MainFinish() { ShadowRefresh(); }

void TFPCounter::FloatAnimation_CounterValue_SubFinish() {
    // The property read back tells whether the slide ran along x or y.
    m_imageSub->setVisible(false);
    const QByteArray property = m_animationSub->propertyName();
    const TSubAnimationFinish finish = CounterSubAnimationFinish(
        m_work.workCounterEffectType, property == "x" ? TEffectProperty::PositionX : TEffectProperty::PositionY,
        Width(), Height());
    // Where the finish asks for it, main takes over sub's bitmap before sub is moved to the given
    // place.
    if (finish.CopySubToMain)
        m_imageMain->SetBitmap(m_imageSub->TextBitmap());
    if (finish.ParkX)
        m_imageSub->setX(*finish.ParkX);
    if (finish.ParkY)
        m_imageSub->setY(*finish.ParkY);
    ShadowRefresh();
}

void TFPCounter::PlaceValueBitmap(const TTextBitmap& bitmap, bool forced) {
    const TValueBitmapPlacement placement = CounterValueBitmapPlacement(
        m_work.workCounterEffectType, m_work.workCounterImageType, forced, m_work.workCounterEffectOnlyBlinkOn);
    // Order matters: sub copies the old main bitmap before main is given the new one, so sub can
    // still show the value being replaced.
    if (placement.SubTakesOldMain)
        m_imageSub->SetBitmap(m_imageMain->TextBitmap());
    if (placement.Sub)
        m_imageSub->SetBitmap(bitmap);
    if (placement.Main)
        m_imageMain->SetBitmap(bitmap);
}

// ---- Drawing ---------------------------------------------------------------------------------

void TFPCounter::ShowCounterString(const QString& text, bool wantEffect, bool forced) {
    // The string shown so far becomes the effect's starting value.
    const QString last = std::exchange(m_shownString, text);
    // An explicit text replaces any ratio text still owed.
    m_ratioTextOwed = false;
    m_work.workCounterString = text;
    const TCounterLookSlot slot = m_work.LookSlot();
    // A value type other than image or text renders nothing but still stores the string.
    if (m_work.workCounterValueType == cvtImage) {
        m_work.workCounterSegImageIndex = m_work.ImageIndex(slot);
        DrawDigitImage(forced);
    } else if (m_work.workCounterValueType == cvtText) {
        DrawText(slot, forced);
    }
    // With drawing off, neither the effect nor the shadow refresh is started.
    if (CounterDrawEnabled) {
        if (wantEffect)
            CounterEffectAnimationStart_TextValue(last, text, false);
        ShadowRefresh();
    }
}

void TFPCounter::Redraw() { ShowCounterString(CounterString(), false, false); }

void TFPCounter::DrawDigitImage(bool forced) {
    if (!CounterDrawEnabled)
        return;
    // Counts every render of the value, as in DrawText.
    ++m_valueDrawCount;
    PlaceValueBitmap(TTextBitmap::Of(DrawCounterDigitImage(CounterString(), m_work.workCounterBaseDigits,
                                                           m_work.workCounterSegImageIndex)),
                     forced);
    // The digits are stretched over the counter: a strip read smaller is read again when they show larger.
    const int cells = std::max(CounterDigitCellCount(CounterString(), m_work.workCounterBaseDigits), 1);
    NoteCounterGlyphShown(m_work.workCounterSegImageIndex,
                          QSize(int(std::ceil(Width() / cells)), int(std::ceil(Height()))));
    // ShadowRefresh does nothing here while an effect animation runs.
    ShadowRefresh();
}

void TFPCounter::DrawText(TCounterLookSlot slot, bool forced) {
    TCounterTextDraw draw;
    draw.Text = CounterString() + m_work.workCounterTextAdditionalText;
    // The drawn colours are stored before the draw-enabled check, so they follow the look slot
    // even while drawing is off.
    m_work.workTextFontColor_DrawColor = draw.FontColor = m_work.TextFontColor(slot);
    m_work.workTextBorderColor_DrawColor = draw.BorderColor = m_work.TextBorderColor(slot);
    m_work.workTextBackColor_DrawColor = draw.BackColor = m_work.TextBackColor(slot);
    draw.Width = int(std::floor(Width()));
    draw.Height = int(std::floor(Height()));
    if (!CounterDrawEnabled)
        return;
    draw.Font = m_textFont;
    draw.AlignHriz = m_work.workTextDrawAlignHriz;
    draw.AlignVert = m_work.workTextDrawAlignVert;
    draw.Margin = m_work.workTextDrawMargin;
    draw.BorderThickness = m_work.workTextBorderThickness;
    ++m_valueDrawCount;
    PlaceValueBitmap(DrawCounterTextBitmap(draw), forced);
    ShadowRefresh();
}

void TFPCounter::ShadowRefresh() {
    // While an animation runs the shadow stays off; the finish handlers refresh it afterwards.
    if (!m_work.workUseShadowEffect || CounterEffectRunning())
        return;
    RestartShadow();
}

QPainterPath TFPCounter::OpaqueCoverage() const {
    return OpaqueBackgroundCoverage(m_work.workCounterBackGroundColor, m_work.workFrameBoxLineThickness,
                                    FrameBoxLineColor());
}

void TFPCounter::ApplyFrameBoxLine() { m_frameLine->SetLineAround(Size(), m_work.workFrameBoxLineThickness); }

// ---- Handlers --------------------------------------------------------------------------------

void TFPCounter::FrameDblClick() {
    // In the editor's selection mode a double click belongs to the selection, not to the counter.
    const IObjectMoveSelection* selection = ObjectMoveSelection();
    if (selection && selection->EnabledSelection())
        return;
    // Only the stored type flips here; this method redraws nothing.
    m_work.workCounterValueType = m_work.workCounterValueType == cvtImage ? cvtText : cvtImage;
    // The page's handler applies the new type to this counter, so page and counter stay equal.
    if (ICounterSettingPage* page = BoundCounterPage())
        page->SetValueTypeControl(m_work.workCounterValueType == cvtImage ? 0 : 1);
}

void TFPCounter::FrameResized() {
    m_valueLayout->setRect(boundingRect());
    m_imageMain->SetSize(Size());
    m_imageSub->SetSize(Size());
    // Sub is parked at the bottom-right corner, outside the clipped layout, until an effect moves
    // it.
    m_imageSub->setPos(Width(), Height());
    ApplyFrameBoxLine();
    ApplyRotationCentre(m_work.workFrameRotateReferencePoint);
    // Redrawn at the new size only while a settings page is bound.
    if (SynchronizeLayoutSettingFrame)
        Redraw();
}

void TFPCounter::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) {
    event->accept();
    FrameDblClick();
}

// ---- Values and states -----------------------------------------------------------------------

void TFPCounter::SetCounterIntValue(int value) { SetCounterTextValue(FormatCounterIntValue(value)); }

void TFPCounter::SetCounterTextValue(const QString& value) {
    // The effect is suppressed while the layout editor has stopped it.
    const bool effect = !m_work.workCounterEffectStop_NowLayoutEditing;
    // While drawing is off the value is only remembered, as before.
    if (!CounterDrawEnabled) {
        ShowCounterString(value, effect, false);
        return;
    }
    m_ratioTextOwed = false;
    // The string is stored at once, so CounterString returns the new value before the queued draw
    // runs.
    m_work.workCounterString = value;
    OweValueDraw(effect);
}

void TFPCounter::OweValueDraw(bool effect) {
    // The last change decides: the layout editor stops the effect around its own changes.
    m_effectOwed = effect;
    // Further changes within the same frame only update the effect wish; the draw is already
    // queued, and m_owedFrom keeps the value from before the first change.
    if (m_valueOwed)
        return;
    m_valueOwed = true;
    m_owedFrom = m_shownString;
    // The queued callback casts back to the counter it was queued for.
    TFrameDrawQueue::Queue(this, [](QObject* part) { static_cast<TFPCounter*>(part)->DrawOwedValue(); });
}

void TFPCounter::SetRatioCounterValue(float value) {
    m_work.workRatioSingleValue = value;
    if (!CounterDrawEnabled) {
        // With drawing off, the text is formatted and stored at once.
        SetCounterTextValue(FormatRatioCounterValue(value, m_work.workRatioIntegerDigits, m_work.workRatioDecimalDigits,
                                                    m_work.workRatioCounterFormatType));
        ShadowRefresh();
        return;
    }
    // The text is made when it is drawn or asked for: the engine sets the ratios at every game
    // and coin, the screen shows one of them a frame.
    m_ratioTextOwed = true;
    // With drawing on only the flag is set, and the queued draw formats the latest ratio once.
    OweValueDraw(!m_work.workCounterEffectStop_NowLayoutEditing);
}

void TFPCounter::SetCounterValueType(TCounterValueType type) {
    m_work.workCounterValueType = type;
    // Redrawn with forced placement and no effect, since the look changed and not the value.
    ShowCounterString(CounterString(), false, true);
}

void TFPCounter::SetCounterImageType(TCounterImageType type) {
    m_work.workCounterImageType = type;
    ShowCounterString(CounterString(), false, true);
}

void TFPCounter::SetCounterGroupType(TCounterGroupType group) {
    m_work.workCounterGroupType = group;
    // A new group resets every slot's image index to the group's defaults.
    SetDefaultImageIndex_Counter();
}

void TFPCounter::SetCounterInBonusType(TCounterInBonusType type) { m_work.workCounterInBonusType = type; }

void TFPCounter::SetCounterBaseDigits(int digits) {
    m_work.workCounterBaseDigits = digits;
    // Base digits only shape the digit image; a text-rendered counter keeps its text.
    if (m_work.workCounterValueType == cvtImage)
        DrawDigitImage(false);
}

void TFPCounter::SetImageIndex(TCounterLookSlot slot, int index) {
    m_work.ImageIndex(slot) = index;
    // Redraws only when the changed slot is the one shown now; the comparison treats image types
    // and look slots as the same numbers.
    if (int(m_work.workCounterImageType) == int(slot))
        Redraw();
}

// ---- Text ------------------------------------------------------------------------------------

void TFPCounter::SetTextFontColor(TCounterLookSlot slot, QRgb color) {
    m_work.TextFontColor(slot) = color;
    CounterRefresh();
}

void TFPCounter::SetTextBorderColor(TCounterLookSlot slot, QRgb color) {
    m_work.TextBorderColor(slot) = color;
    CounterRefresh();
}

void TFPCounter::SetTextBackColor(TCounterLookSlot slot, QRgb color) {
    m_work.TextBackColor(slot) = color;
    CounterRefresh();
}

void TFPCounter::SetTextBorderThickness(int thickness) {
    m_work.workTextBorderThickness = thickness;
    CounterRefresh();
}

void TFPCounter::SetCounterTextAdditionalText(const QString& text) {
    m_work.workCounterTextAdditionalText = text;
    // The additional text is drawn only in text mode, so other modes need no redraw.
    if (m_work.workCounterValueType == cvtText)
        CounterRefresh();
}

void TFPCounter::SetCounterTextFont(const QFont& font) {
    m_textFont = font;
    // With no settings page bound, the font is only stored.
    if (!SynchronizeLayoutSettingFrame)
        return;
    Redraw();
    if (ICounterSettingPage* page = BoundCounterPage())
        page->ShowCounterFont(m_textFont);
}

void TFPCounter::SetCounterTextFontColor(QRgb color) {
    m_work.workTextDrawFontColor = color;
    ShadowRefresh();
}

void TFPCounter::SetCounterTextAlignHriz(TTextAlign align) {
    m_work.workTextDrawAlignHriz = align;
    if (SynchronizeLayoutSettingFrame)
        Redraw();
    ShadowRefresh();
}

void TFPCounter::SetCounterTextAlignVert(TTextAlign align) {
    m_work.workTextDrawAlignVert = align;
    if (SynchronizeLayoutSettingFrame)
        Redraw();
    ShadowRefresh();
}

void TFPCounter::SetCounterTextDrawMargin(int margin) {
    m_work.workTextDrawMargin = margin;
    if (SynchronizeLayoutSettingFrame)
        Redraw();
}

// ---- Ratios ----------------------------------------------------------------------------------

void TFPCounter::SetRatioIntegerDigits(int digits) {
    m_work.workRatioIntegerDigits = digits;
    SetRatioCounterValue(m_work.workRatioSingleValue);
}

void TFPCounter::SetRatioDicimalDigits(int digits) {
    m_work.workRatioDecimalDigits = digits;
    SetRatioCounterValue(m_work.workRatioSingleValue);
}

void TFPCounter::SetRatioCounterFormatType(TRatioCounterFormatType format) {
    m_work.workRatioCounterFormatType = format;
    SetRatioCounterValue(m_work.workRatioSingleValue);
}

// ---- Frame, background, shadow, rotation -----------------------------------------------------

void TFPCounter::SetCounterBackGroundColor(QRgb color) {
    m_work.workCounterBackGroundColor = color;
    update();
    ShadowRefresh();
}

void TFPCounter::SetFrameBoxLineThickness(int thickness) {
    m_work.workFrameBoxLineThickness = thickness;
    ApplyFrameBoxLine();
    ShadowRefresh();
}

QRgb TFPCounter::FrameBoxLineColor() const { return m_frameLine->LineColor(); }

void TFPCounter::SetFrameBoxLineColor(QRgb color) { m_frameLine->SetLineColor(color); }

void TFPCounter::SetUseShadowEffect(bool use) {
    m_work.workUseShadowEffect = use;
    // A running effect keeps the shadow off; its finish handler brings it back.
    SetShadowEnabled(use && !CounterEffectRunning());
}

void TFPCounter::SetFrameRotateReferencePoint(TCounterFrameRotateReferencePoint point) {
    m_work.workFrameRotateReferencePoint = point;
    ApplyRotationCentre(m_work.workFrameRotateReferencePoint);
}

// ---- Effect settings -------------------------------------------------------------------------

void TFPCounter::SetCounterEffectType(TCounterEffectType type) {
    m_work.workCounterEffectType = type;
    // The images are reset and the animations set up for the new effect at once.
    PrepareCounterEffect();
}

void TFPCounter::SetCounterEffectDuration(float seconds) {
    m_work.workCounterEffectDuration = seconds;
    // Seconds become milliseconds, rounded and never negative: 0.5 gives 500 and -1 gives 0.
    const int ms = std::max(int(std::lround(double(seconds) * 1000)), 0);
    m_animationMain->setDuration(ms);
    m_animationSub->setDuration(ms);
}

void TFPCounter::SetCounterEffectOnlyBlonkOn(bool on) { m_work.workCounterEffectOnlyBlinkOn = on; }

void TFPCounter::SetCounterEffectNoResetStartPos(bool on) { m_work.workCounterEffectNoResetStartPos = on; }

void TFPCounter::SetCounterEffectStop_NowLayotEditing(bool on) { m_work.workCounterEffectStop_NowLayoutEditing = on; }
