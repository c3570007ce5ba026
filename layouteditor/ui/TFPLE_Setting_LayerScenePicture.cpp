/*
 * Builds the scene picture layer page: a first tab with one frame for the scene picture itself,
 * then five tabs, one per play mode, each with a detail frame that gets the picture picker. The
 * modes table ties each tab to its public fields, its object names and its TScenePictureType.
 * m_details is indexed by that type, so SettingDetail and the type loop can go by number.
 * BindItems points the main frame and every detail frame at the form's one ScenePicture.
 */
#include "layouteditor/ui/TFPLE_Setting_LayerScenePicture.h"

#include "layouteditor/ui/TFPLE_Sub_ScenePictureSetting.h"
#include "layouteditor/ui/TFPLE_Sub_ScenePictureSetting_Detail.h"
#include "layouteditor/ui/TFramedVertScrollBox.h"
#include "mainwindow/ui/TForm_Main.h"

#include <QTabWidget>

TFPLE_Setting_LayerScenePicture::TFPLE_Setting_LayerScenePicture(std::function<QString()> pickPicture, QWidget* parent)
    : TFPLE_SettingPageBase(QStringLiteral("レイヤー７(Scene画像）の設定"),
                            QStringLiteral("通常時、ボーナス中に表示する画像の設定を行う"), parent) {
    FramedVertScrollBox_ScenePictureSettingMain =
        AddScrollTab(TabControl_Main, QStringLiteral("TabItem01_ScenePictureSettingMain"), QStringLiteral("Scene画像"),
                     QStringLiteral("FramedVertScrollBox_ScenePictureSettingMain"));
    LayerScenePicure_ScenePictureSetting = new TFPLE_Sub_ScenePictureSetting;
    AddFrame(FramedVertScrollBox_ScenePictureSettingMain, QStringLiteral("LayerScenePicure_ScenePictureSetting"),
             LayerScenePicure_ScenePictureSetting);

    // One row per play mode: where to store the box and the frame, the tab's object name and
    // visible text, the box's and the frame's object names, and the mode the frame edits.
    const struct {
        TFramedVertScrollBox** box;
        TFPLE_Sub_ScenePictureSetting_Detail** frame;
        const char* tab;
        const char16_t* text;
        const char* scroll;
        const char* field;
        TScenePictureType type;
    } modes[] = {
        {&FramedVertScrollBox_Mode_Normal, &LayerScenePicure_SettingDetail_Normal, "TabItem02_Mode_Normal", u"通常時",
         "FramedVertScrollBox_Mode_Normal", "LayerScenePicure_SettingDetail_Normal", sptNormal},
        {&FramedVertScrollBox_Mode_InBIG, &LayerScenePicure_SettingDetail_BIG, "TabItem03_Mode_InBIG", u"BIG中",
         "FramedVertScrollBox_Mode_InBIG", "LayerScenePicure_SettingDetail_BIG", sptBIG},
        {&FramedVertScrollBox_Mode_InREG, &LayerScenePicure_SettingDetail_REG, "TabItem04_Mode_InREG", u"REG中",
         "FramedVertScrollBox_Mode_InREG", "LayerScenePicure_SettingDetail_REG", sptREG},
        {&FramedVertScrollBox_Mode_InART, &LayerScenePicure_SettingDetail_ART, "TabItem05_Mode_InART", u"ART中",
         "FramedVertScrollBox_Mode_InART", "LayerScenePicure_SettingDetail_ART", sptART},
        {&FramedVertScrollBox_Mode_InOPT, &LayerScenePicure_SettingDetail_OPT, "TabItem06_Mode_InOPT", u"OPT処理中",
         "FramedVertScrollBox_Mode_InOPT", "LayerScenePicure_SettingDetail_OPT", sptOPT},
    };
    for (const auto& m : modes) {
        *m.box = AddScrollTab(TabControl_Main, QString::fromLatin1(m.tab), QString::fromUtf16(m.text),
                              QString::fromLatin1(m.scroll));
        auto* frame = new TFPLE_Sub_ScenePictureSetting_Detail(pickPicture);
        AddFrame(*m.box, QString::fromLatin1(m.field), frame);
        *m.frame = frame;
        // Slots follow the type, not the row order; each of the five types must appear once, or a
        // slot is left nullptr for the loop below.
        m_details[size_t(m.type)] = frame;
    }
    // Runs only after every slot is filled; the frame in slot sptBIG, for instance, is given
    // TScenePictureType(sptBIG).
    for (int mode = 0; mode < int(m_details.size()); ++mode)
        m_details[size_t(mode)]->SetScenePictureType(TScenePictureType(mode));
    ShowTab(QStringLiteral("TabItem01_ScenePictureSettingMain"));
    SetWheelScrolls(false);
}

// Valid modes are 0..4; any other value gives nullptr.
TFPLE_Sub_ScenePictureSetting_Detail* TFPLE_Setting_LayerScenePicture::SettingDetail(int mode) const {
    return mode >= 0 && mode < int(m_details.size()) ? m_details[size_t(mode)] : nullptr;
}

void TFPLE_Setting_LayerScenePicture::BindItems(TForm_Main* form) {
    LayerScenePicure_ScenePictureSetting->SetTargetScenePicture(form->ScenePicture, QStringLiteral("Scene画像"));
    // The mode frames always work on the one scene picture.
    for (TFPLE_Sub_ScenePictureSetting_Detail* detail : m_details)
        detail->SetTargetScenePicture(form->ScenePicture);
    ShowTab(QStringLiteral("TabItem01_ScenePictureSettingMain"));
}
