#include "mainwindow/ui/TLayoutStandIn.h"

#include "mainwindow/ui/TFPBackGround.h"
#include "mainwindow/ui/TFPScenePicture.h"
#include "mainwindow/ui/TForm_Main.h"

#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>

namespace {

// Four columns over the display area, the coin-difference chart across the window below them;
// the status bar covers the last 24 pixels.
constexpr qreal kMargin = 8;
constexpr qreal kColumnWidth = 250;
constexpr qreal kColumnCWidth = 228;
constexpr int kClientWidth = int(4 * kMargin + 3 * kColumnWidth + kColumnCWidth + kMargin);
constexpr QRgb kWindowColor = 0xFF0E1118;
// Below the four columns: the coin-difference chart across the window, then the status bar.
constexpr qreal kChartTop = 452;
constexpr qreal kChartHeight = 140;
constexpr int kStatusBarHeight = 24;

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
