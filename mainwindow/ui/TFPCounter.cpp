#include "mainwindow/ui/TFPCounter.h"

#include "mainwindow/CounterBlink.h"
#include "mainwindow/CounterFormat.h"
#include "mainwindow/CounterRender.h"
#include "mainwindow/ui/ICounterSettingPage.h"
#include "mainwindow/ui/IObjectMoveSelection.h"
#include "mainwindow/ui/TCounterValueImage.h"

#include <QGraphicsDropShadowEffect>
#include <QGraphicsRectItem>
#include <QGraphicsSceneMouseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QPen>

#include <cmath>
#include <numbers>

namespace {

// The main window draws its items with the application font at 12 pixels.
QFont MainWindowCanvasFont() {
    QFont font = QGuiApplication::font();
    font.setPixelSize(12);
    return font;
}

QPointF RotationCentreFraction(TCounterFrameRotateReferencePoint point) {
    switch (point) {
    case frrpUpperLeft: return {0.0001, 0.0001};
    case frrpUpperRight: return {0.9999, 0.0001};
    case frrpLowerRight: return {0.9999, 0.9999};
    case frrpLowerLeft: return {0.0001, 0.9999};
    case frrpCenter: break;
    }
    return {0.5, 0.5};
}

} // namespace

TFPCounter::TFPCounter(QGraphicsItem* parent) : QGraphicsObject(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);

    m_valueLayout = new QGraphicsRectItem(this);
    m_valueLayout->setPen(Qt::NoPen);
    m_valueLayout->setBrush(Qt::NoBrush);
    m_valueLayout->setAcceptedMouseButtons(Qt::NoButton);
    m_valueLayout->setFlag(QGraphicsItem::ItemClipsChildrenToShape);

    m_imageMain = new TCounterValueImage(m_valueLayout);
    m_imageMain->setAcceptedMouseButtons(Qt::NoButton);
    m_imageMain->setFlag(QGraphicsItem::ItemClipsChildrenToShape);

    m_imageSub = new TCounterValueImage(m_imageMain);
    m_imageSub->setAcceptedMouseButtons(Qt::NoButton);
    m_imageSub->SetSize(QSizeF(80, 21));
    m_imageSub->setVisible(false);

    m_frameLine = new QGraphicsRectItem(this);
    m_frameLine->setBrush(Qt::NoBrush);
    m_frameLine->setAcceptedMouseButtons(Qt::NoButton);
    m_frameLine->setZValue(1);
    QPen framePen(QColor::fromRgba(0xFF000000));
    framePen.setJoinStyle(Qt::MiterJoin);
    m_frameLine->setPen(framePen);

    m_shadow = new QGraphicsDropShadowEffect;
    // Distance 3 towards 45 degrees (down and to the right).
    m_shadow->setOffset(3 * std::cos(std::numbers::pi / 4), 3 * std::sin(std::numbers::pi / 4));
    m_shadow->setBlurRadius(3);
    m_shadow->setColor(QColor(0, 0, 0, 153));
    setGraphicsEffect(m_shadow);

    m_textFont = MainWindowCanvasFont();
    FrameResized();
}

TFPCounter::~TFPCounter() = default;

QRectF TFPCounter::boundingRect() const { return QRectF(QPointF(0, 0), m_size); }

void TFPCounter::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    if (qAlpha(m_work.workCounterBackGroundColor) != 0)
        painter->fillRect(boundingRect(), QColor::fromRgba(m_work.workCounterBackGroundColor));
}

void TFPCounter::SetSize(const QSizeF& size) {
    if (size == m_size)
        return;
    prepareGeometryChange();
    m_size = size;
    FrameResized();
}

const QImage& TFPCounter::ShownValueBitmap() const { return m_imageMain->Bitmap(); }

// ---- Operations ------------------------------------------------------------------------------

void TFPCounter::SettingInit() {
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
    CounterDrawEnabled = true;
    CounterRefresh();
    ShadowRefresh();
}

void TFPCounter::CounterRefresh() { SetCounterTextValue(m_work.workCounterString); }

void TFPCounter::SetDefaultImageIndex_Counter() {
    const TCounterImageIndexes indexes = DefaultCounterImageIndexes(m_work.workCounterGroupType);
    for (int slot = 0; slot < CounterLookSlotCount; ++slot)
        m_work.ImageIndex(TCounterLookSlot(slot)) = indexes[slot];
}

void TFPCounter::SetRatioDigits(int NewIntegerDigits, int NewDicimalDigits) {
    m_work.workRatioIntegerDigits = NewIntegerDigits;
    m_work.workRatioDecimalDigits = NewDicimalDigits;
    SetRatioCounterValue(m_work.workRatioSingleValue);
}

void TFPCounter::StoreBasicObjectPositionWidth() {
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
    m_work.workExecuteBlinkMode = {NewCounterBlinkType, NewBlinkCount, true};
    ExecuteCounterBlink();
}

void TFPCounter::ExecuteCounterBlink() {
    const TCounterBlinkStep step = ExecuteCounterBlinkStep(m_work.workExecuteBlinkMode, m_work.LastExecuteBlinkMode,
                                                           m_work.workCounterEffectOnlyBlinkOn);
    if (step.InitOnly) {
        m_work.workCounterImageType = citNormal;
        return;
    }
    if (step.PhaseState)
        SetCounterImageType(*step.PhaseState);
    if (step.ReplayValue)
        SetCounterTextValue(m_work.workCounterString);
    if (step.EndToNormal)
        SetCounterImageType(citNormal);
    if (step.Stepped)
        ShadowRefresh();
}

// ---- Change effects --------------------------------------------------------------------------
// Only the plain change (cetNormal) is drawn so far: the value images are set up for it and the
// rotations and slides keep their settings for the animations that will run them.

void TFPCounter::PrepareCounterEffect() {
    for (TCounterValueImage* image : {m_imageMain, m_imageSub}) {
        image->setPos(0, 0);
        image->setScale(1);
        image->setRotation(0);
        image->setTransformOriginPoint(image->Size().width() / 2, image->Size().height() / 2);
    }
    m_imageSub->SetBitmap(m_imageMain->Bitmap());
    m_valueLayout->setFlag(QGraphicsItem::ItemClipsChildrenToShape, true);
    m_imageSub->setPos(0, Height());
    m_imageMain->setVisible(true);
    m_imageSub->setVisible(false);
}

void TFPCounter::CounterEffectAnimationStart_TextValue(const QString& LastValue, const QString& NewValue,
                                                       bool TestFlag) {
    Q_UNUSED(LastValue);
    Q_UNUSED(NewValue);
    Q_UNUSED(TestFlag);
    m_imageSub->setVisible(false);
}

void TFPCounter::CounterEffectAnimationStart_Test() {
    CounterEffectAnimationStart_TextValue(m_work.workCounterString, m_work.workCounterString, true);
}

void TFPCounter::PlaceValueBitmap(const QImage& bitmap, bool forced) {
    Q_UNUSED(forced);
    m_imageMain->SetBitmap(bitmap);
}

// ---- Drawing ---------------------------------------------------------------------------------

void TFPCounter::ShowCounterString(const QString& text, bool wantEffect, bool forced) {
    const QString last = m_work.workCounterString;
    m_work.workCounterString = text;
    const TCounterLookSlot slot = m_work.LookSlot();
    if (m_work.workCounterValueType == cvtImage) {
        m_work.workCounterSegImageIndex = m_work.ImageIndex(slot);
        DrawDigitImage(forced);
    } else if (m_work.workCounterValueType == cvtText) {
        DrawText(slot, forced);
    }
    if (CounterDrawEnabled) {
        if (wantEffect)
            CounterEffectAnimationStart_TextValue(last, text, false);
        ShadowRefresh();
    }
}

void TFPCounter::Redraw() { ShowCounterString(m_work.workCounterString, false, false); }

void TFPCounter::DrawDigitImage(bool forced) {
    if (!CounterDrawEnabled)
        return;
    PlaceValueBitmap(
        DrawCounterDigitImage(m_work.workCounterString, m_work.workCounterBaseDigits, m_work.workCounterSegImageIndex),
        forced);
    ShadowRefresh();
}

void TFPCounter::DrawText(TCounterLookSlot slot, bool forced) {
    TCounterTextDraw draw;
    draw.Text = m_work.workCounterString + m_work.workCounterTextAdditionalText;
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
    PlaceValueBitmap(DrawCounterTextImage(draw), forced);
    ShadowRefresh();
}

void TFPCounter::ShadowRefresh() {
    if (!m_work.workUseShadowEffect)
        return;
    m_shadow->setEnabled(false);
    m_shadow->setEnabled(true);
}

void TFPCounter::ApplyFrameBoxLine() {
    const int t = m_work.workFrameBoxLineThickness;
    if (t <= 0) {
        // A zero-width pen would still draw a hairline.
        m_frameLine->setVisible(false);
        return;
    }
    QPen pen = m_frameLine->pen();
    pen.setWidth(t);
    m_frameLine->setPen(pen);
    // The stroke lies on the rectangle's edge, so this puts the whole line outside the value area.
    m_frameLine->setRect(-t / 2.0, -t / 2.0, Width() + t, Height() + t);
    m_frameLine->setVisible(true);
}

void TFPCounter::ApplyRotationCentre() {
    const QPointF fraction = RotationCentreFraction(m_work.workFrameRotateReferencePoint);
    setTransformOriginPoint(Width() * fraction.x(), Height() * fraction.y());
}

// ---- Handlers --------------------------------------------------------------------------------

void TFPCounter::FrameClick() {
    IObjectMoveSelection* selection = ObjectMoveSelection();
    if (selection && selection->EnabledSelection() && SynchronizeLayoutSettingFrame)
        selection->SetSelectionTarget(this);
}

void TFPCounter::FrameDblClick() {
    const IObjectMoveSelection* selection = ObjectMoveSelection();
    if (selection && selection->EnabledSelection())
        return;
    m_work.workCounterValueType = m_work.workCounterValueType == cvtImage ? cvtText : cvtImage;
    // The page's handler applies the new type to this counter, so page and counter stay equal.
    if (ICounterSettingPage* page = BoundCounterPage())
        page->SetValueTypeControl(m_work.workCounterValueType == cvtImage ? 0 : 1);
}

void TFPCounter::FrameResized() {
    m_valueLayout->setRect(boundingRect());
    m_imageMain->SetSize(m_size);
    m_imageSub->SetSize(m_size);
    m_imageSub->setPos(Width(), Height());
    ApplyFrameBoxLine();
    ApplyRotationCentre();
    if (SynchronizeLayoutSettingFrame)
        Redraw();
}

void TFPCounter::mousePressEvent(QGraphicsSceneMouseEvent* event) { event->accept(); }

void TFPCounter::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) {
    if (boundingRect().contains(event->pos()))
        FrameClick();
}

void TFPCounter::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) {
    event->accept();
    FrameDblClick();
}

// ---- Values and states -----------------------------------------------------------------------

void TFPCounter::SetCounterIntValue(int value) { SetCounterTextValue(FormatCounterIntValue(value)); }

void TFPCounter::SetCounterTextValue(const QString& value) {
    ShowCounterString(value, !m_work.workCounterEffectStop_NowLayoutEditing, false);
}

void TFPCounter::SetRatioCounterValue(float value) {
    m_work.workRatioSingleValue = value;
    SetCounterTextValue(FormatRatioCounterValue(value, m_work.workRatioIntegerDigits, m_work.workRatioDecimalDigits,
                                                m_work.workRatioCounterFormatType));
    ShadowRefresh();
}

void TFPCounter::SetCounterValueType(TCounterValueType type) {
    m_work.workCounterValueType = type;
    ShowCounterString(m_work.workCounterString, false, true);
}

void TFPCounter::SetCounterImageType(TCounterImageType type) {
    m_work.workCounterImageType = type;
    ShowCounterString(m_work.workCounterString, false, true);
}

void TFPCounter::SetCounterGroupType(TCounterGroupType group) {
    m_work.workCounterGroupType = group;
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
    if (m_work.workCounterValueType == cvtText)
        CounterRefresh();
}

void TFPCounter::SetCounterTextFont(const QFont& font) {
    m_textFont = font;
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

QRgb TFPCounter::FrameBoxLineColor() const { return m_frameLine->pen().color().rgba(); }

void TFPCounter::SetFrameBoxLineColor(QRgb color) {
    QPen pen = m_frameLine->pen();
    pen.setColor(QColor::fromRgba(color));
    m_frameLine->setPen(pen);
}

void TFPCounter::SetUseShadowEffect(bool use) {
    m_work.workUseShadowEffect = use;
    m_shadow->setEnabled(use);
}

int TFPCounter::FrameRotateAngle() const { return int(std::floor(rotation())); }

void TFPCounter::SetFrameRotateAngle(int degrees) { setRotation(degrees); }

void TFPCounter::SetFrameRotateReferencePoint(TCounterFrameRotateReferencePoint point) {
    m_work.workFrameRotateReferencePoint = point;
    ApplyRotationCentre();
}

// ---- Effect settings -------------------------------------------------------------------------

void TFPCounter::SetCounterEffectType(TCounterEffectType type) {
    m_work.workCounterEffectType = type;
    PrepareCounterEffect();
}

void TFPCounter::SetCounterEffectDuration(float seconds) { m_work.workCounterEffectDuration = seconds; }

void TFPCounter::SetCounterEffectOnlyBlonkOn(bool on) { m_work.workCounterEffectOnlyBlinkOn = on; }

void TFPCounter::SetCounterEffectNoResetStartPos(bool on) { m_work.workCounterEffectNoResetStartPos = on; }

void TFPCounter::SetCounterEffectStop_NowLayotEditing(bool on) { m_work.workCounterEffectStop_NowLayoutEditing = on; }
