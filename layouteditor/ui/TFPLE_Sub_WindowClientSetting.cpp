/*
 * Builds the page of the main form's client area: its size, background colour, status bar and
 * background picture. Each control handler writes straight into m_form, its MainFormBackGround or
 * Layout_AppStatus, with no check for a bound item, so m_form must stay valid while the controls
 * can change. A picture is picked through the m_pickPicture callback the caller supplies; loading
 * a layout drives the ClearPicture and CheckPictureFile steps through RunLayoutStep, and
 * SetClientSizeBoxes lets other code put a size into the boxes.
 */
#include "layouteditor/ui/TFPLE_Sub_WindowClientSetting.h"

#include "core/ui/ControlValue.h"
#include "core/ui/TColorButton.h"
#include "layouteditor/LayoutPictureNames.h"
#include "layouteditor/LayoutPicturePlacement.h"
#include "layouteditor/ui/LayoutPictureChoice.h"
#include "mainwindow/ui/TFPBackGround.h"
#include "mainwindow/ui/TForm_Main.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

TFPLE_Sub_WindowClientSetting::TFPLE_Sub_WindowClientSetting(TForm_Main* form, std::function<QString()> pickPicture,
                                                             QWidget* parent)
    : TFPLE_SubFrameBase(QStringLiteral("メインフォーム クライアント領域設定"), parent), m_form(form),
      m_pickPicture(std::move(pickPicture)) {
    QWidget* area = Rectangle_SettingBase;

    QGridLayout* sizeGrid = nullptr;
    QGroupBox* sizeGroup = NewGroup(area, QStringLiteral("クライアント領域"), &sizeGrid);
    // Width runs from 220 to 1920 and height from 100 to 1200; both start at 750.
    NumberBox_ClientArea_Width = NewNumberBox(sizeGroup, QStringLiteral("NumberBox_ClientArea_Width"), 220, 1920, 750);
    NumberBox_ClientArea_Height =
        NewNumberBox(sizeGroup, QStringLiteral("NumberBox_ClientArea_Height"), 100, 1200, 750);
    ColorButton_ClientArea_BG_Color = NewColorButton(sizeGroup, QStringLiteral("ColorButton_ClientArea_BG_Color"));
    // The colour button starts with this value until a layout sets one.
    ColorButton_ClientArea_BG_Color->setColor(0xFF000000u);
    Switch_ClientArea_ShowStatusBar = NewSwitch(sizeGroup, QStringLiteral("Switch_ClientArea_ShowStatusBar"),
                                                QStringLiteral("ステータスバーを表示する"));
    sizeGrid->addWidget(NewLabel(sizeGroup, QStringLiteral("幅")), 0, 0);
    sizeGrid->addWidget(NumberBox_ClientArea_Width, 0, 1);
    sizeGrid->addWidget(NewLabel(sizeGroup, QStringLiteral("高さ")), 0, 2);
    sizeGrid->addWidget(NumberBox_ClientArea_Height, 0, 3);
    sizeGrid->addWidget(NewLabel(sizeGroup, QStringLiteral("背景色")), 0, 4);
    sizeGrid->addWidget(ColorButton_ClientArea_BG_Color, 0, 5);
    sizeGrid->addWidget(Switch_ClientArea_ShowStatusBar, 1, 0, 1, 6);
    sizeGrid->setColumnStretch(6, 1);
    settingLayout()->addWidget(sizeGroup);

    QGridLayout* imageGrid = nullptr;
    QGroupBox* imageGroup = NewGroup(area, QStringLiteral("背景画像"), &imageGrid);
    Switch_ClientArea_BG_UseImage =
        NewSwitch(imageGroup, QStringLiteral("Switch_ClientArea_BG_UseImage"), QStringLiteral("背景に画像を使用する"));
    // The picture switch starts on, although no picture has been chosen yet.
    Switch_ClientArea_BG_UseImage->setChecked(true);
    Edit_ClientArea_BG_ImageFile_FileName = NewEdit(imageGroup, QStringLiteral("Edit_ClientArea_BG_ImageFile_FileName"),
                                                    QStringLiteral("参照ボタンから画像ファイルを指定してください。"));
    // Read-only: the name comes only from the reference button or a layout, never from typing.
    Edit_ClientArea_BG_ImageFile_FileName->setReadOnly(true);
    Button_ClientArea_BG_ImageFile_Clear =
        NewButton(imageGroup, QStringLiteral("Button_ClientArea_BG_ImageFile_Clear"), QStringLiteral("クリア"));
    Button_ClientArea_BG_ImageFile_Reference =
        NewButton(imageGroup, QStringLiteral("Button_ClientArea_BG_ImageFile_Reference"), QStringLiteral("参照"));
    PopupBox_ClientArea_BG_ImageFile_ViewType =
        NewPopupBox(imageGroup, QStringLiteral("PopupBox_ClientArea_BG_ImageFile_ViewType"), PicturePlacementTexts());
    imageGrid->addWidget(Switch_ClientArea_BG_UseImage, 0, 0, 1, 4);
    imageGrid->addWidget(NewLabel(imageGroup, QStringLiteral("ファイル名")), 1, 0);
    imageGrid->addWidget(Edit_ClientArea_BG_ImageFile_FileName, 1, 1);
    imageGrid->addWidget(Button_ClientArea_BG_ImageFile_Clear, 1, 2);
    imageGrid->addWidget(Button_ClientArea_BG_ImageFile_Reference, 1, 3);
    imageGrid->addWidget(NewLabel(imageGroup, QStringLiteral("画像配置方法")), 2, 0);
    imageGrid->addWidget(PopupBox_ClientArea_BG_ImageFile_ViewType, 2, 1);
    imageGrid->setColumnStretch(1, 1);
    settingLayout()->addWidget(imageGroup);

    connect(NumberBox_ClientArea_Width, &QSpinBox::valueChanged, this,
            &TFPLE_Sub_WindowClientSetting::ClientAreaSizeChange);
    connect(NumberBox_ClientArea_Height, &QSpinBox::valueChanged, this,
            &TFPLE_Sub_WindowClientSetting::ClientAreaSizeChange);
    connect(ColorButton_ClientArea_BG_Color, &TColorButton::colorChanged, this,
            [this](TAlphaColor c) { m_form->MainFormBackGround->SetBackGroundColor(c); });
    connect(Switch_ClientArea_BG_UseImage, &QCheckBox::toggled, this,
            [this](bool on) { m_form->MainFormBackGround->SetUseBackGroundImage_Front(on); });
    connect(Switch_ClientArea_ShowStatusBar, &QCheckBox::toggled, this,
            [this](bool on) { m_form->Layout_AppStatus->setVisible(on); });
    // A QComboBox reports -1 when it has no current item; that index is skipped rather than turned
    // into a placement.
    connect(PopupBox_ClientArea_BG_ImageFile_ViewType, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            m_form->MainFormBackGround->SetBackGroundImageWrapMode_Front(PicturePlacementMode(index));
    });
    connect(Button_ClientArea_BG_ImageFile_Clear, &QPushButton::clicked, this,
            &TFPLE_Sub_WindowClientSetting::Button_ClientArea_BG_ImageFile_ClearClick);
    connect(Button_ClientArea_BG_ImageFile_Reference, &QPushButton::clicked, this,
            &TFPLE_Sub_WindowClientSetting::Button_ClientArea_BG_ImageFile_ReferenceClick);
}

// Both boxes share this handler, so either change resizes the form with both values; each is taken
// at no less than its box's minimum, so a width below 220 would reach the form as 220.
void TFPLE_Sub_WindowClientSetting::ClientAreaSizeChange() {
    const int w = std::max(NumberBox_ClientArea_Width->value(), NumberBox_ClientArea_Width->minimum());
    const int h = std::max(NumberBox_ClientArea_Height->value(), NumberBox_ClientArea_Height->minimum());
    m_form->SetNewFormClientSize(w, h);
}

void TFPLE_Sub_WindowClientSetting::SetClientSizeBoxes(int width, int height) {
    SetControlValue_Int(NumberBox_ClientArea_Width, width);
    SetControlValue_Int(NumberBox_ClientArea_Height, height);
}

// The name and switch are cleared first, then an empty QImage drops the picture itself; unchecking
// fires the switch handler, which turns picture use off on the background when the switch was on.
void TFPLE_Sub_WindowClientSetting::Button_ClientArea_BG_ImageFile_ClearClick() {
    Edit_ClientArea_BG_ImageFile_FileName->clear();
    Switch_ClientArea_BG_UseImage->setChecked(false);
    m_form->MainFormBackGround->SetBackGroundImage_FrontImage(QImage());
}

// The shared helper gets the picker callback, the dialog title, the background to load into and
// the edit that shows the chosen name.
void TFPLE_Sub_WindowClientSetting::Button_ClientArea_BG_ImageFile_ReferenceClick() {
    ChooseBackgroundPicture(m_pickPicture, QStringLiteral("クライアント領域の背景画像"), m_form->MainFormBackGround,
                            Edit_ClientArea_BG_ImageFile_FileName);
}

void TFPLE_Sub_WindowClientSetting::CheckFileExistImageFile() {
    // The current picture is dropped before anything else, so a missing file leaves no old picture
    // behind.
    TFPBackGround* bg = m_form->MainFormBackGround;
    bg->SetBackGroundImage_FrontImage(QImage());
    // Only a file that is not there turns picture use off; one that exists is read in the
    // background and, should it be refused (said on the status line), leaves the switch and the
    // name as the layout has them.
    const QString file = ResolveLayoutPictureName(Edit_ClientArea_BG_ImageFile_FileName->text());
    if (LayoutPictureFileExists(file))
        bg->SetBackGroundImage_Front(file);
    else
        Switch_ClientArea_BG_UseImage->setChecked(false);
    // Applied in every case: when the switch was already off, setChecked emits nothing, so this
    // line is what makes the background match the switch.
    bg->SetUseBackGroundImage_Front(Switch_ClientArea_BG_UseImage->isChecked());
}

// Any other step does nothing on this page.
void TFPLE_Sub_WindowClientSetting::RunLayoutStep(TLayoutPageStep step) {
    switch (step) {
    case TLayoutPageStep::ClearPicture: Button_ClientArea_BG_ImageFile_ClearClick(); break;
    case TLayoutPageStep::CheckPictureFile: CheckFileExistImageFile(); break;
    default: break;
    }
}
