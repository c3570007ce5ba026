/*
 * Builds the background page: six tabs, each a scroll box holding one TFPLE_Sub_BackGroundSetting,
 * and every frame gets the same picture-picking function. Each frame is kept three ways: in its
 * numbered member, in m_frames for indexed access, and under its field name in the base page.
 * BindItems then ties frame n to form->BackGround_BG[n - 1].
 */
#include "layouteditor/ui/TFPLE_Setting_LayerBackGround.h"

#include "layouteditor/ui/TFPLE_Sub_BackGroundSetting.h"
#include "layouteditor/ui/TFramedVertScrollBox.h"
#include "mainwindow/ui/TForm_Main.h"

#include <QTabWidget>

namespace {
// The third tab's digit is half-width, as it has always been.
constexpr const char16_t* kTabTexts[] = {u"バックグラウンド１", u"バックグラウンド２", u"バックグラウンド3",
                                         u"バックグラウンド４", u"バックグラウンド５", u"バックグラウンド６"};
} // namespace

TFPLE_Setting_LayerBackGround::TFPLE_Setting_LayerBackGround(std::function<QString()> pickPicture, QWidget* parent)
    : TFPLE_SettingPageBase(QStringLiteral("レイヤー８(バックグラウンド）の設定"),
                            QStringLiteral("バックグラウンド等の設定を行う"), parent) {
    // Pointers to the members let one loop fill all twelve fields.
    TFramedVertScrollBox** boxes[] = {&FramedVertScrollBox_BackGround1, &FramedVertScrollBox_BackGround2,
                                      &FramedVertScrollBox_BackGround3, &FramedVertScrollBox_BackGround4,
                                      &FramedVertScrollBox_BackGround5, &FramedVertScrollBox_BackGround6};
    TFPLE_Sub_BackGroundSetting** frames[] = {
        &LayerBackGround_BackGroundSetting_BG1, &LayerBackGround_BackGroundSetting_BG2,
        &LayerBackGround_BackGroundSetting_BG3, &LayerBackGround_BackGroundSetting_BG4,
        &LayerBackGround_BackGroundSetting_BG5, &LayerBackGround_BackGroundSetting_BG6};
    for (int i = 0; i < 6; ++i) {
        // For n = 3 the tab is named TabItem03_BackGround3 (the first number padded to two digits)
        // and the field LayerBackGround_BackGroundSetting_BG3.
        const int n = i + 1;
        *boxes[i] = AddScrollTab(
            TabControl_Main, QStringLiteral("TabItem%1_BackGround%2").arg(n, 2, 10, QLatin1Char('0')).arg(n),
            QString::fromUtf16(kTabTexts[i]), QStringLiteral("FramedVertScrollBox_BackGround%1").arg(n));
        auto* frame = new TFPLE_Sub_BackGroundSetting(pickPicture);
        AddFrame(*boxes[i], QStringLiteral("LayerBackGround_BackGroundSetting_BG%1").arg(n), frame);
        *frames[i] = frame;
        m_frames[size_t(i)] = frame;
    }
    ShowTab(QStringLiteral("TabItem01_BackGround1"));
}

TFPLE_Sub_BackGroundSetting* TFPLE_Setting_LayerBackGround::BackGroundSetting(int n) const {
    // Anything outside 1..6 gives nullptr; n = 6 returns m_frames[5].
    return n >= 1 && n <= int(m_frames.size()) ? m_frames[size_t(n - 1)] : nullptr;
}

void TFPLE_Setting_LayerBackGround::BindItems(TForm_Main* form) {
    // Frame i is bound to form->BackGround_BG[i] with a half-width digit in its hint, e.g.
    // バックグラウンド2 for i = 1; form must not be null.
    for (int i = 0; i < 6; ++i)
        m_frames[size_t(i)]->SetTargetBackGround(form->BackGround_BG[i],
                                                 QStringLiteral("バックグラウンド%1").arg(i + 1));
    // Before the first show this only queues the first tab again; after it, the tab comes forward
    // at once.
    ShowTab(QStringLiteral("TabItem01_BackGround1"));
}
