/*
 * Builds the object mask layer page: six tabs, each a scroll box holding one background-setting
 * frame switched to mask wording. Every frame is kept both in its numbered public field and in
 * m_frames, which ObjectMaskSetting and BindItems index. BindItems binds frame i to the form's
 * ObjectMask_Mask[i], names it with the tab's text and returns to the first tab.
 */
#include "layouteditor/ui/TFPLE_Setting_LayerObjectMask.h"

#include "layouteditor/ui/TFPLE_Sub_BackGroundSetting.h"
#include "layouteditor/ui/TFramedVertScrollBox.h"
#include "mainwindow/ui/TForm_Main.h"

#include <QTabWidget>

namespace {
constexpr const char16_t* kTabTexts[] = {u"オブジェクトマスク１", u"オブジェクトマスク２", u"オブジェクトマスク３",
                                         u"オブジェクトマスク４", u"オブジェクトマスク５", u"オブジェクトマスク６"};
} // namespace

TFPLE_Setting_LayerObjectMask::TFPLE_Setting_LayerObjectMask(std::function<QString()> pickPicture, QWidget* parent)
    : TFPLE_SettingPageBase(QStringLiteral("レイヤー１(オブジェクトマスク）の設定"),
                            QStringLiteral("レイアウトオブジェクトを隠すマスクの設定を行う"), parent) {
    TFramedVertScrollBox** boxes[] = {&FramedVertScrollBox_ObjectMask1, &FramedVertScrollBox_ObjectMask2,
                                      &FramedVertScrollBox_ObjectMask3, &FramedVertScrollBox_ObjectMask4,
                                      &FramedVertScrollBox_ObjectMask5, &FramedVertScrollBox_ObjectMask6};
    TFPLE_Sub_BackGroundSetting** frames[] = {&LayerObjectMask_ObjectMaskSetting1, &LayerObjectMask_ObjectMaskSetting2,
                                              &LayerObjectMask_ObjectMaskSetting3, &LayerObjectMask_ObjectMaskSetting4,
                                              &LayerObjectMask_ObjectMaskSetting5, &LayerObjectMask_ObjectMaskSetting6};
    // Only the tab item's name pads the number to two digits: for n = 3 the tab is
    // TabItem03_ObjectMask3 and the box is FramedVertScrollBox_ObjectMask3.
    for (int i = 0; i < 6; ++i) {
        const int n = i + 1;
        *boxes[i] = AddScrollTab(
            TabControl_Main, QStringLiteral("TabItem%1_ObjectMask%2").arg(n, 2, 10, QLatin1Char('0')).arg(n),
            QString::fromUtf16(kTabTexts[i]), QStringLiteral("FramedVertScrollBox_ObjectMask%1").arg(n));
        auto* frame = new TFPLE_Sub_BackGroundSetting(pickPicture);
        AddFrame(*boxes[i], QStringLiteral("LayerObjectMask_ObjectMaskSetting%1").arg(n), frame);
        *frames[i] = frame;
        m_frames[size_t(i)] = frame;
    }
    // The same frame as a background's, in a mask's words.
    for (TFPLE_Sub_BackGroundSetting* frame : m_frames)
        frame->UseObjectMaskWording();
    // Opens the page on mask 1 once all six tabs exist.
    ShowTab(QStringLiteral("TabItem01_ObjectMask1"));
    SetWheelScrolls(false);
}

TFPLE_Sub_BackGroundSetting* TFPLE_Setting_LayerObjectMask::ObjectMaskSetting(int n) const {
    // Maps 1..6 to slots 0..5; n = 0 or n = 7 gives nullptr.
    return n >= 1 && n <= int(m_frames.size()) ? m_frames[size_t(n - 1)] : nullptr;
}

void TFPLE_Setting_LayerObjectMask::BindItems(TForm_Main* form) {
    // Reads form->ObjectMask_Mask at indexes 0..5, so the form must hold at least six masks there.
    for (int i = 0; i < 6; ++i)
        m_frames[size_t(i)]->SetTargetBackGround(form->ObjectMask_Mask[i], QString::fromUtf16(kTabTexts[i]));
    ShowTab(QStringLiteral("TabItem01_ObjectMask1"));
}
