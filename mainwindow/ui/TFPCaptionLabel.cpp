/*
 * Draws a caption as one outlined text bitmap over an optional background, with a frame line as a
 * child item above it. Setting a default or user text for the mode in force re-selects that mode,
 * which picks the text, resizes the item when auto-resize is on, and redraws. Drawing goes through
 * CaptionLabelRefresh, which keeps rendered bitmaps by text for as long as the font, colours,
 * border, alignment, margin and pixel size stay the same, so going back to a text already drawn
 * only swaps the bitmap. Look setters store their value and then redraw, resize or refresh the
 * shadow as that value needs.
 */
#include "mainwindow/ui/TFPCaptionLabel.h"

#include "mainwindow/CounterRender.h"
#include "mainwindow/DisplayItemLook.h"
#include "mainwindow/ui/ILayoutItemPages.h"
#include "mainwindow/ui/ITextInfomationWindowLink.h"
#include "mainwindow/ui/TFrameBoxItem.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

TFPCaptionLabel::TFPCaptionLabel(QGraphicsItem* parent) : TDisplayItem(QSizeF(90, 21), parent) {
    m_font = MainWindowCanvasFont();
    // The frame line must exist before ApplyFrameBoxLine, which sizes it; a z value of 1 puts it
    // above the caption's own painting.
    m_frameLine = new TFrameBoxItem(this);
    m_frameLine->setZValue(1);
    ApplyFrameBoxLine();
    ApplyRotationCentre(workFrameRotateReferencePoint);
}

TFPCaptionLabel::~TFPCaptionLabel() = default;

void TFPCaptionLabel::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    // A fully transparent background is not filled at all, and the caption bitmap is drawn
    // straight over whatever lies beneath.
    if (qAlpha(workBaseBGColor) != 0)
        painter->fillRect(boundingRect(), QColor::fromRgba(workBaseBGColor));
    m_bitmap.Draw(painter, boundingRect());
}

// ---- Texts -----------------------------------------------------------------------------------

void TFPCaptionLabel::SetDefaultText(TCaptionLabelTextBonusMode BonusMode, const QString& NewText) {
    // Modes at or past CaptionLabelTextBonusModeCount are ignored, so the text arrays are never
    // indexed out of range.
    if (int(BonusMode) >= CaptionLabelTextBonusModeCount)
        return;
    m_texts.Default[BonusMode] = NewText;
    // Only a change to the mode in force alters what is shown; re-selecting that mode re-picks the
    // text, resizes and redraws.
    if (BonusMode == WorkTextBonusMode)
        SetTextBonusMode(BonusMode);
    // The text information window is told in every case, whether or not the changed mode is the
    // one shown.
    if (TextInfomationWindow)
        TextInfomationWindow->GetCounterCaptionText();
}

// Same path as SetDefaultText, for the user text of the layout.
void TFPCaptionLabel::SetOverwriteText(TCaptionLabelTextBonusMode BonusMode, const QString& NewText) {
    if (int(BonusMode) >= CaptionLabelTextBonusModeCount)
        return;
    m_texts.Overwrite[BonusMode] = NewText;
    if (BonusMode == WorkTextBonusMode)
        SetTextBonusMode(BonusMode);
    if (TextInfomationWindow)
        TextInfomationWindow->GetCounterCaptionText();
}

void TFPCaptionLabel::SetTextBonusMode(TCaptionLabelTextBonusMode NewMode) {
    WorkTextBonusMode = NewMode;
    workCaptionLabelText = m_texts.TextOf(NewMode);
    // The size is fixed before the redraw, because the bitmap is rendered at the item's current
    // width and height.
    if (workAutoResize)
        CalcTextFrameSize();
    CaptionLabelRefresh();
}

// ---- Drawing ---------------------------------------------------------------------------------

void TFPCaptionLabel::CaptionLabelRefresh() {
    // While drawing is held nothing is rendered; DrawHeld is overridden to come back here.
    if (!DrawNow())
        return;
    // Sizes are floored and kept at least 1: a width of 90.7 draws at 90 and one of 0.4 at 1, so
    // an empty bitmap is never asked for.
    const int width = std::max(int(std::floor(Width())), 1);
    const int height = std::max(int(std::floor(Height())), 1);
    // The key holds every setting that shapes the bitmap except the text itself; the text is the
    // key within m_drawn.
    const QString look = QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9")
                             .arg(m_font.key())
                             .arg(workTextFontColor)
                             .arg(workTextBorderColor)
                             .arg(workTextBorderThickness)
                             .arg(int(workTextDrawAlignHriz))
                             .arg(int(workTextDrawAlignVert))
                             .arg(workTextDrawMargin)
                             .arg(width)
                             .arg(height);
    // A change of look makes every kept bitmap stale, so all of them are dropped; the cache is
    // also dropped once it holds more than twice the mode count, which bounds it when texts keep
    // changing.
    if (look != m_drawnLook || m_drawn.size() > 2 * CaptionLabelTextBonusModeCount) {
        m_drawn.clear();
        m_drawnLook = look;
    }
    // A text already drawn under this look is shown without rendering again, with the same repaint
    // and shadow refresh as a fresh draw.
    if (const auto drawn = m_drawn.constFind(workCaptionLabelText); drawn != m_drawn.cend()) {
        m_bitmap = *drawn;
        update();
        ShadowRefresh();
        return;
    }
    TCounterTextDraw draw;
    draw.Text = workCaptionLabelText;
    draw.Font = m_font;
    draw.FontColor = workTextFontColor;
    draw.BorderColor = workTextBorderColor;
    // The background is painted by paint() instead, so the text bitmap itself stays transparent.
    draw.BackColor = 0;
    draw.AlignHriz = workTextDrawAlignHriz;
    draw.AlignVert = workTextDrawAlignVert;
    draw.Margin = workTextDrawMargin;
    draw.BorderThickness = workTextBorderThickness;
    draw.Width = width;
    draw.Height = height;
    m_bitmap = DrawCounterTextBitmap(draw);
    m_drawn.insert(workCaptionLabelText, m_bitmap);
    update();
    ShadowRefresh();
}

namespace {
// The width of a text, as far as it matters for a caption of at most `most` pixels: of a text of
// thousands of characters (read from a layout) only a head is measured, first as many characters
// as would make `most` at a quarter of a line's height each, then four times as many at every
// try, until a head is that wide already; the whole is measured only when none is. Shaping large
// glyphs is costly, and a few dozen of them make the widest caption.
qreal TextWidthUpTo(const QFontMetricsF& metrics, const QString& text, int most) {
    // A quarter of the line height stands for a narrow character; it is at least 1 so that the
    // division below is never by zero.
    const qsizetype narrow = std::max<qsizetype>(qsizetype(metrics.height() / 4), 1);
    // For a limit of 400 and a line height of 20, narrow is 5 and the heads tried are 96, 384,
    // 1536 and so on, while each is shorter than the text; the added 16 gives at least 16
    // characters, and a text no longer than the first head skips the loop and is measured whole.
    for (qsizetype head = most / narrow + 16; head < text.size(); head *= 4) {
        qsizetype cut = head;
        // A cut between the two halves of a surrogate pair would measure half a character, so the
        // cut steps back one; head is at least 16 here, so cut - 1 is a valid index.
        if (text.at(cut - 1).isHighSurrogate())
            --cut;
        if (const qreal width = metrics.horizontalAdvance(text.left(cut)); width >= most)
            return width;
    }
    return metrics.horizontalAdvance(text);
}
} // namespace

void TFPCaptionLabel::CalcTextFrameSize() {
    // Without auto-resize the size set in the layout stays, so callers may call this
    // unconditionally.
    if (!workAutoResize)
        return;
    const QFontMetricsF metrics(DrawingFont(m_font));
    // The width is measured only as far as kCaptionMaxWidth needs; the height is one line of the
    // drawing font.
    const QSizeF text(TextWidthUpTo(metrics, workCaptionLabelText, kCaptionMaxWidth), metrics.height());
    SetSize(CaptionAutoSize(text, workTextDrawMargin, workTextBorderThickness));
    // The frame line follows the new size.
    ApplyFrameBoxLine();
}

void TFPCaptionLabel::CallSynchronizeLayoutSetting_GetCounterCaptionSettingFromCaptionLabel() {
    // Only a bound caption settings page is asked to read the settings back; any other page, or
    // none, does nothing.
    if (auto* page = dynamic_cast<ICaptionSettingPage*>(SynchronizeLayoutSettingFrame))
        page->GetCounterCaptionSettingFromCaptionLabel();
}

void TFPCaptionLabel::FrameResized() {
    // A new size changes the look key, so this redraw renders afresh at the new pixel size before
    // the frame line and rotation centre follow it.
    CaptionLabelRefresh();
    ApplyFrameBoxLine();
    ApplyRotationCentre(workFrameRotateReferencePoint);
    ShadowRefresh();
}

QPainterPath TFPCaptionLabel::OpaqueCoverage() const {
    return OpaqueBackgroundCoverage(workBaseBGColor, workFrameBoxLineThickness, FrameBoxLineColor());
}

void TFPCaptionLabel::ApplyFrameBoxLine() { m_frameLine->SetLineAround(Size(), workFrameBoxLineThickness); }

// ---- Look ------------------------------------------------------------------------------------

void TFPCaptionLabel::SetTextFont(const QFont& font) {
    m_font.setFamily(font.family());
    // A pixel-sized font keeps pixel sizing and any other takes the point size; only family, size,
    // style, weight, underline and strike-out are copied, and the other properties of the canvas
    // font stay.
    if (font.pixelSize() > 0)
        m_font.setPixelSize(font.pixelSize());
    else
        m_font.setPointSizeF(font.pointSizeF());
    m_font.setStyle(font.style());
    m_font.setWeight(font.weight());
    m_font.setUnderline(font.underline());
    m_font.setStrikeOut(font.strikeOut());
    // The page is shown the merged font, and the caption is redrawn only while a caption settings
    // page is bound.
    if (auto* page = dynamic_cast<ICaptionSettingPage*>(SynchronizeLayoutSettingFrame)) {
        page->ShowCaptionFont(m_font);
        CaptionLabelRefresh();
    }
}

void TFPCaptionLabel::SetTextFontColor(QRgb color) {
    workTextFontColor = color;
    CaptionLabelRefresh();
}

void TFPCaptionLabel::SetTextBorderColor(QRgb color) {
    workTextBorderColor = color;
    CaptionLabelRefresh();
}

void TFPCaptionLabel::SetTextBorderThickness(int thickness) {
    workTextBorderThickness = thickness;
    CaptionLabelRefresh();
}

void TFPCaptionLabel::SetTextAlignHriz(TTextAlign align) {
    workTextDrawAlignHriz = align;
    // Redrawn only while a settings page is bound; otherwise the new alignment is used at the next
    // refresh.
    if (SynchronizeLayoutSettingFrame)
        CaptionLabelRefresh();
}

void TFPCaptionLabel::SetTextAlignVert(TTextAlign align) {
    workTextDrawAlignVert = align;
    if (SynchronizeLayoutSettingFrame)
        CaptionLabelRefresh();
}

void TFPCaptionLabel::SetTextDrawMargin(int margin) {
    workTextDrawMargin = margin;
    // The margin feeds the auto size, so the size is recomputed before the redraw.
    CalcTextFrameSize();
    CaptionLabelRefresh();
}

void TFPCaptionLabel::SetBaseBGColor(QRgb color) {
    workBaseBGColor = color;
    // The background is painted by paint() and not baked into the bitmap, so a repaint is enough.
    update();
    ShadowRefresh();
}

void TFPCaptionLabel::SetFrameBoxLineThickness(int thickness) {
    workFrameBoxLineThickness = thickness;
    ApplyFrameBoxLine();
    ShadowRefresh();
}

QRgb TFPCaptionLabel::FrameBoxLineColor() const { return m_frameLine->LineColor(); }

void TFPCaptionLabel::SetFrameBoxLineColor(QRgb color) {
    m_frameLine->SetLineColor(color);
    ShadowRefresh();
}

void TFPCaptionLabel::SetUseShadowEffect(bool use) {
    workUseShadowEffect = use;
    SetShadowEnabled(use);
}

void TFPCaptionLabel::SetAutoResize(bool on) {
    workAutoResize = on;
    // Turning auto-resize on fits the size to the text at once; turning it off keeps the current
    // size.
    CalcTextFrameSize();
    CaptionLabelRefresh();
}

void TFPCaptionLabel::SetFrameRotateReferencePoint(TCaptionLabelFrameRotateReferencePoint point) {
    workFrameRotateReferencePoint = point;
    ApplyRotationCentre(workFrameRotateReferencePoint);
}
