#include "mainwindow/ui/TLayoutStandIn.h"

#include "mainwindow/ui/TFPBackGround.h"
#include "mainwindow/ui/TFPCaptionLabel.h"
#include "mainwindow/ui/TFPCounter.h"
#include "mainwindow/ui/TFPLayerBasePanel.h"
#include "mainwindow/ui/TFPScenePicture.h"
#include "mainwindow/ui/TForm_Main.h"
#include "mainwindow/ui/TFrameBoxItem.h"

#include <QFont>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>

namespace {

// Four columns over the display area, the coin-difference chart across the window below them;
// the status bar covers the last 24 pixels.
constexpr qreal kMargin = 8;
constexpr qreal kColumnWidth = 250;
constexpr qreal kColumnA = kMargin;
constexpr qreal kColumnB = kColumnA + kColumnWidth + kMargin;
constexpr qreal kColumnC = kColumnB + kColumnWidth + kMargin;
constexpr qreal kColumnCWidth = 228;
constexpr qreal kColumnD = kColumnC + kColumnCWidth + kMargin;
constexpr int kClientWidth = int(kColumnD + kColumnWidth + kMargin);
constexpr qreal kRowPitch = 26;
constexpr qreal kPanelPadding = 5;
constexpr QSizeF kCounterSize(80, 21);
constexpr QRgb kWindowColor = 0xFF0E1118;
constexpr QRgb kPanelColor = 0xFF182030;
constexpr QRgb kPanelLine = 0xFF34445E;
constexpr QRgb kCaptionColor = 0xFFC4D2E6;
constexpr QRgb kCaptionOutline = 0xFF0A0E16;
constexpr QRgb kValueColor = 0xFFF2F6FF;
// Below the four columns: the coin-difference chart across the window, then the status bar.
constexpr qreal kChartTop = 452;
constexpr qreal kChartHeight = 140;
constexpr int kStatusBarHeight = 24;

QFont PixelFont(int pixels, bool bold) {
    QFont font;
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// A panel whose rows start kPanelPadding below its top.
void PlacePanel(TFPLayerBasePanel* panel, qreal x, qreal y, int rows) {
    panel->setVisible(true);
    panel->setPos(x, y);
    panel->SetSize(QSizeF(kColumnWidth, rows * kRowPitch + 2 * kPanelPadding));
    panel->Rectangle_LayerBasePanel->SetFillColor(kPanelColor);
    panel->SetFrameBoxLineColor(kPanelLine);
    panel->SetFrameBoxLineCornerType(fblctInnerFrameRound);
    panel->SetFrameBoxLineCornerRadius(6);
    panel->SetFrameBoxLineThickness(1);
    panel->SetShadowEnabled(true);
}

void PlaceCaption(TFPCaptionLabel* caption, qreal x, qreal y, qreal width) {
    caption->setVisible(true);
    // Kana and kanji sit lower in their line than digits: a pixel up centres them on the value.
    caption->setPos(x, y - 1);
    caption->SetSize(QSizeF(width, kCounterSize.height()));
    caption->SetTextFont(PixelFont(13, false));
    caption->SetTextFontColor(kCaptionColor);
    caption->SetTextBorderColor(kCaptionOutline);
    caption->SetTextBorderThickness(0);
    caption->SetTextAlignHriz(TTextAlign::Leading);
    caption->SetTextAlignVert(TTextAlign::Center);
    caption->SetBaseBGColor(0);
    caption->SetUseShadowEffect(false);
    caption->CaptionLabelRefresh();
}

// Digit images keep the strips' own size; text is right-aligned in the same box.
void PlaceCounter(TFPCounter* counter, qreal x, qreal y, int textPixels = 15, QRgb textColor = kValueColor,
                  qreal width = kCounterSize.width()) {
    counter->setVisible(true);
    counter->setPos(x, y);
    counter->SetSize(QSizeF(width, kCounterSize.height()));
    counter->SetUseShadowEffect(false);
    if (counter->CounterValueType() == cvtText) {
        counter->SetTextFontColor(clsNormal, textColor);
        counter->SetTextFontColor(clsBlinkOFF, textColor);
        counter->SetCounterTextFont(PixelFont(textPixels, true));
        counter->SetCounterTextAlignHriz(TTextAlign::Trailing);
        counter->SetCounterTextAlignVert(TTextAlign::Center);
    }
    counter->CounterRefresh();
}

// The y of row `row` of a panel at panelY, centred in its pitch.
qreal RowY(qreal panelY, int row) {
    return panelY + kPanelPadding + row * kRowPitch + (kRowPitch - kCounterSize.height()) / 2;
}

} // namespace

TLayoutStandIn::TLayoutStandIn(TForm_Main* form) : m_form(form) {}

TLayoutStandIn::~TLayoutStandIn() = default;

void TLayoutStandIn::LayoutReset() {
    m_form->menuBar()->setEnabled(false);
    LoadAppDefaultLayout();
    m_form->menuBar()->setEnabled(true);
}

TLayoutFileResult TLayoutStandIn::LoadAppDefaultLayout() {
    TForm_Main* f = m_form;
    f->Label_LoadLayoutSplash_Caption->setText(QStringLiteral("レイアウト初期化中"));
    LayOutWindowClient();
    LayOutPictureItems();
    ApplyItemLooks();
    f->ProgressBar_LoadLayoutSplash->setValue(f->ProgressBar_LoadLayoutSplash->maximum());
    f->Layout_LoadLayoutSplash->hide();
    return {};
}

void TLayoutStandIn::LayOutWindowClient() {
    // What the default layout's window client section holds.
    TForm_Main* f = m_form;
    f->SetNewFormClientSize(kClientWidth, int(kChartTop + kChartHeight + kMargin) + kStatusBarHeight);
    f->MainFormBackGround->SetBackGroundColor(kWindowColor);
    f->MainFormBackGround->SetBackGroundImage_FrontImage(QImage());
    f->MainFormBackGround->SetUseBackGroundImage_Front(false);
}

void TLayoutStandIn::LayOutPictureItems() {
    // What the default layout holds for them: the masks, the free backgrounds and the scene
    // picture wait for the user's own pictures, hidden.
    TForm_Main* f = m_form;
    for (TFPBackGround* item : f->BackGround_BG)
        item->setVisible(false);
    for (TFPBackGround* item : f->ObjectMask_Mask)
        item->setVisible(false);
    f->ScenePicture->setVisible(false);
}

void TLayoutStandIn::ApplyItemLooks() {
    LayOutSubCounters();
}

void TLayoutStandIn::LayOutSubCounters() {
    // Name and value of each; the ratios wait for the user's own layout.
    TForm_Main* f = m_form;
    constexpr qreal y = kMargin;
    constexpr qreal width = kColumnCWidth;
    PlacePanel(f->LayerBasePanel_Layer6_SubCounter, kColumnC, y, 8);
    f->LayerBasePanel_Layer6_SubCounter->SetFrameWidth(width);
    const qreal valueX = kColumnC + width - 10 - kCounterSize.width();
    for (int i = 0; i < 8; ++i) {
        PlaceCaption(f->CaptionLabel_SubCounter[i], kColumnC + 10, RowY(y, i), valueX - kColumnC - 14);
        PlaceCounter(f->Counter_SubCounterValue[i], valueX, RowY(y, i));
        f->Counter_SubCounterRatio[i]->setVisible(false);
    }
}
