#pragma once

#include "mainwindow/CaptionLabelText.h"
#include "mainwindow/CounterTypes.h"
#include "mainwindow/TTextBitmap.h"
#include "mainwindow/ui/TDisplayItem.h"

#include <QFont>
#include <QHash>
#include <QImage>
#include <QRgb>

class TFrameBoxItem;

using TCaptionLabelFrameRotateReferencePoint = TCounterFrameRotateReferencePoint;

// The caption beside a counter: one text drawn with an outline, chosen by bonus mode. Each of
// the five modes keeps a default text from the program (built-in names, the model's captions,
// the sub-counter names) and a user text from the layout; the user text wins when it is not
// blank. The engine switches the coin captions' mode while a bonus runs; the layout editor and
// the layout file set the look.
class TFPCaptionLabel : public TDisplayItem {
    Q_OBJECT
public:
    explicit TFPCaptionLabel(QGraphicsItem* parent = nullptr);
    ~TFPCaptionLabel() override;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // Texts and mode.
    QString CaptionText() const { return workCaptionLabelText; }
    QString GetDefaultCaptionText_ModeNormal() const { return m_texts.Default[cltbmNormal]; }
    QString GetOverwriteCaptionText_ModeNormal() const { return m_texts.Overwrite[cltbmNormal]; }
    const TCaptionLabelTexts& Texts() const { return m_texts; }
    void SetDefaultText(TCaptionLabelTextBonusMode BonusMode, const QString& NewText);
    void SetOverwriteText(TCaptionLabelTextBonusMode BonusMode, const QString& NewText);
    void SetTextBonusMode(TCaptionLabelTextBonusMode NewMode);
    TCaptionLabelTextBonusMode GetTextBonusMode() const { return WorkTextBonusMode; }

    // Drawing.
    void CaptionLabelRefresh();
    void CalcTextFrameSize();
    void CallSynchronizeLayoutSetting_GetCounterCaptionSettingFromCaptionLabel();
    void FrameResized() override;
    QPainterPath OpaqueCoverage() const override;
    // The bitmap the caption shows now.
    QImage CaptionBitmap() const { return m_bitmap.Whole(); }

    // Look.
    QFont TextFont() const { return m_font; }
    void SetTextFont(const QFont& font);
    QRgb TextFontColor() const { return workTextFontColor; }
    void SetTextFontColor(QRgb color);
    QRgb TextBorderColor() const { return workTextBorderColor; }
    void SetTextBorderColor(QRgb color);
    int TextBorderThickness() const { return workTextBorderThickness; }
    void SetTextBorderThickness(int thickness);
    TTextAlign TextAlignHriz() const { return workTextDrawAlignHriz; }
    void SetTextAlignHriz(TTextAlign align);
    TTextAlign TextAlignVert() const { return workTextDrawAlignVert; }
    void SetTextAlignVert(TTextAlign align);
    int TextDrawMargin() const { return workTextDrawMargin; }
    void SetTextDrawMargin(int margin);
    QRgb BaseBGColor() const { return workBaseBGColor; }
    void SetBaseBGColor(QRgb color);
    int FrameBoxLineThickness() const { return workFrameBoxLineThickness; }
    void SetFrameBoxLineThickness(int thickness);
    QRgb FrameBoxLineColor() const;
    void SetFrameBoxLineColor(QRgb color);
    bool UseShadowEffect() const { return workUseShadowEffect; }
    void SetUseShadowEffect(bool use);
    bool AutoResize() const { return workAutoResize; }
    void SetAutoResize(bool on);
    bool CaptionLabelRefreshEnabled() const { return workCaptionLabelRefreshEnabled; }
    void SetCaptionLabelRefreshEnabled(bool on) { workCaptionLabelRefreshEnabled = on; }
    TCaptionLabelFrameRotateReferencePoint FrameRotateReferencePoint() const { return workFrameRotateReferencePoint; }
    void SetFrameRotateReferencePoint(TCaptionLabelFrameRotateReferencePoint point);

    // The text information window, whose row captions follow the captions' texts; or nullptr.
    class ITextInfomationWindowLink* TextInfomationWindow = nullptr;

protected:
    void DrawHeld() override { CaptionLabelRefresh(); }

private:
    void ApplyFrameBoxLine();

    bool workCaptionLabelRefreshEnabled = false;
    QString workCaptionLabelText;
    QRgb workBaseBGColor = 0;
    TTextAlign workTextDrawAlignHriz = TTextAlign::Leading;
    TTextAlign workTextDrawAlignVert = TTextAlign::Leading;
    QRgb workTextFontColor = 0xFF000000;
    QRgb workTextBorderColor = 0xFFFFFFFF;
    int workTextBorderThickness = 0;
    int workTextDrawMargin = 0;
    TCaptionLabelTexts m_texts; // WorkDefaultText_Mode* and WorkOverwriteText_Mode*
    TCaptionLabelTextBonusMode WorkTextBonusMode = cltbmNormal;
    int workFrameBoxLineThickness = 0;
    bool workUseShadowEffect = false;
    TCaptionLabelFrameRotateReferencePoint workFrameRotateReferencePoint = frrpCenter;
    bool workAutoResize = false;

    QFont m_font;
    TTextBitmap m_bitmap;
    // The bitmaps drawn for the look in force, by text: a caption shows a handful of texts (one a
    // bonus mode) again and again, and shaping Japanese text is the costly part of drawing it.
    QString m_drawnLook;
    QHash<QString, TTextBitmap> m_drawn;
    TFrameBoxItem* m_frameLine = nullptr;
};
