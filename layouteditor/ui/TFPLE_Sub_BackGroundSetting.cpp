/*
 * Provides the settings frame for one background or object-mask item. The constructor lays out a
 * show switch and four groups (place, area, look, picture). It wires every control so that a
 * change goes straight into the bound item, and each handler does nothing while no item is bound.
 * SetTargetBackGround binds the item and copies its state into the controls with their signals
 * blocked, so that copy writes nothing back. It then gives the item its hint and a pointer back to
 * this frame. The picture path runs through the reference and clear buttons and
 * CheckFileExistImageFile, and RunLayoutStep calls the last two on request from the layout page.
 */
#include "layouteditor/ui/TFPLE_Sub_BackGroundSetting.h"

#include "core/ui/TColorButton.h"
#include "layouteditor/LayoutPictureNames.h"
#include "layouteditor/LayoutPicturePlacement.h"
#include "layouteditor/ui/LayoutPictureChoice.h"
#include "mainwindow/ui/TFPBackGround.h"
#include "mainwindow/ui/TLayerItem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

#include <cmath>

// The picture callback is kept for the reference button. The frame is built closed and opens only
// when SetTargetBackGround binds an item.
TFPLE_Sub_BackGroundSetting::TFPLE_Sub_BackGroundSetting(std::function<QString()> pickPicture, QWidget* parent)
    : TFPLE_SubFrameBase(QStringLiteral("バックグラウンド設定"), parent), m_pickPicture(std::move(pickPicture)) {
    QWidget* area = Rectangle_SettingBase;

    Switch_ShowBackGround =
        NewSwitch(area, QStringLiteral("Switch_ShowBackGround"), QStringLiteral("バックグラウンドを表示する"));
    Switch_ShowBackGround->setChecked(true);
    settingLayout()->addWidget(Switch_ShowBackGround);

    QGridLayout* placeGrid = nullptr;
    QGroupBox* placeGroup = NewGroup(area, QStringLiteral("表示位置"), &placeGrid);
    // X runs from -1920 to 1920 and Y from -1200 to 1200, both starting at 0, so an item can be
    // placed partly off the left or top edge.
    NumberBox_BackGround_PosX = NewNumberBox(placeGroup, QStringLiteral("NumberBox_BackGround_PosX"), -1920, 1920, 0);
    NumberBox_BackGround_PosY = NewNumberBox(placeGroup, QStringLiteral("NumberBox_BackGround_PosY"), -1200, 1200, 0);
    placeGrid->addWidget(NewLabel(placeGroup, QStringLiteral("左から")), 0, 0);
    placeGrid->addWidget(NumberBox_BackGround_PosX, 0, 1);
    placeGrid->addWidget(NewLabel(placeGroup, QStringLiteral("上から")), 0, 2);
    placeGrid->addWidget(NumberBox_BackGround_PosY, 0, 3);
    placeGrid->setColumnStretch(4, 1);
    settingLayout()->addWidget(placeGroup);

    QGridLayout* areaGrid = nullptr;
    QGroupBox* areaGroup = NewGroup(area, QStringLiteral("表示エリア"), &areaGrid);
    // Width and height start at 50 and cannot go below 8.
    NumberBox_BackGround_AreaWidth =
        NewNumberBox(areaGroup, QStringLiteral("NumberBox_BackGround_AreaWidth"), 8, 1920, 50);
    NumberBox_BackGround_AreaHeight =
        NewNumberBox(areaGroup, QStringLiteral("NumberBox_BackGround_AreaHeight"), 8, 1200, 50);
    areaGrid->addWidget(NewLabel(areaGroup, QStringLiteral("幅")), 0, 0);
    areaGrid->addWidget(NumberBox_BackGround_AreaWidth, 0, 1);
    areaGrid->addWidget(NewLabel(areaGroup, QStringLiteral("高さ")), 0, 2);
    areaGrid->addWidget(NumberBox_BackGround_AreaHeight, 0, 3);
    areaGrid->setColumnStretch(4, 1);
    settingLayout()->addWidget(areaGroup);

    QGridLayout* lookGrid = nullptr;
    QGroupBox* lookGroup = NewGroup(area, QStringLiteral("表示設定"), &lookGrid);
    ColorButton_BackGround_BGColor = NewColorButton(lookGroup, QStringLiteral("ColorButton_BackGround_BGColor"));
    ColorButton_BackGround_BGColor->setColor(0xFF000000u);
    Switch_BackGround_UseFrameBoxLine =
        NewSwitch(lookGroup, QStringLiteral("Switch_BackGround_UseFrameBoxLine"), QStringLiteral("枠を表示する"));
    Switch_BackGround_UseShadowEffect =
        NewSwitch(lookGroup, QStringLiteral("Switch_BackGround_UseShadowEffect"), QStringLiteral("影を付ける"));
    Switch_BackGround_UseShadowEffect->setChecked(true);
    lookGrid->addWidget(NewLabel(lookGroup, QStringLiteral("背景色")), 0, 0);
    lookGrid->addWidget(ColorButton_BackGround_BGColor, 0, 1);
    lookGrid->addWidget(Switch_BackGround_UseFrameBoxLine, 0, 2);
    lookGrid->addWidget(Switch_BackGround_UseShadowEffect, 0, 3);
    lookGrid->setColumnStretch(4, 1);
    settingLayout()->addWidget(lookGroup);

    QGridLayout* imageGrid = nullptr;
    GroupBox_BackGround_Image =
        NewGroup(area, QStringLiteral("背景画像"), &imageGrid, QStringLiteral("GroupBox_BackGround_Image"));
    QGroupBox* imageGroup = GroupBox_BackGround_Image;
    Switch_BackGround_UseImage =
        NewSwitch(imageGroup, QStringLiteral("Switch_BackGround_UseImage"), QStringLiteral("背景に画像を使用する"));
    Switch_BackGround_UseImage->setChecked(true);
    Edit_BackGround_ImageFile_FileName = NewEdit(imageGroup, QStringLiteral("Edit_BackGround_ImageFile_FileName"),
                                                 QStringLiteral("参照ボタンから画像ファイルを指定してください。"));
    // Read-only: the name changes only through the reference or clear button or from code, so it
    // always matches what those paths set on the item.
    Edit_BackGround_ImageFile_FileName->setReadOnly(true);
    Button_BackGround_ImageFile_Clear =
        NewButton(imageGroup, QStringLiteral("Button_BackGround_ImageFile_Clear"), QStringLiteral("クリア"));
    Button_BackGround_ImageFile_Reference =
        NewButton(imageGroup, QStringLiteral("Button_BackGround_ImageFile_Reference"), QStringLiteral("参照"));
    PopupBox_BackGround_ImageFile_ViewType =
        NewPopupBox(imageGroup, QStringLiteral("PopupBox_BackGround_ImageFile_ViewType"), PicturePlacementTexts());
    imageGrid->addWidget(Switch_BackGround_UseImage, 0, 0, 1, 4);
    imageGrid->addWidget(NewLabel(imageGroup, QStringLiteral("ファイル名")), 1, 0);
    imageGrid->addWidget(Edit_BackGround_ImageFile_FileName, 1, 1);
    imageGrid->addWidget(Button_BackGround_ImageFile_Clear, 1, 2);
    imageGrid->addWidget(Button_BackGround_ImageFile_Reference, 1, 3);
    imageGrid->addWidget(NewLabel(imageGroup, QStringLiteral("画像配置方法")), 2, 0);
    imageGrid->addWidget(PopupBox_BackGround_ImageFile_ViewType, 2, 1);
    imageGrid->setColumnStretch(1, 1);
    settingLayout()->addWidget(imageGroup);

    // Hiding or showing the item also refreshes its shadow. Toggling before any item is bound only
    // changes the switch.
    connect(Switch_ShowBackGround, &QCheckBox::toggled, this, [this](bool on) {
        if (!workBackGround)
            return;
        workBackGround->setVisible(on);
        workBackGround->ShadowRefresh();
    });
    connect(NumberBox_BackGround_PosX, &QSpinBox::valueChanged, this, &TFPLE_Sub_BackGroundSetting::PositionChange);
    connect(NumberBox_BackGround_PosY, &QSpinBox::valueChanged, this, &TFPLE_Sub_BackGroundSetting::PositionChange);
    connect(NumberBox_BackGround_AreaWidth, &QSpinBox::valueChanged, this, &TFPLE_Sub_BackGroundSetting::SizeChange);
    connect(NumberBox_BackGround_AreaHeight, &QSpinBox::valueChanged, this, &TFPLE_Sub_BackGroundSetting::SizeChange);
    connect(ColorButton_BackGround_BGColor, &TColorButton::colorChanged, this, [this](TAlphaColor c) {
        if (workBackGround)
            workBackGround->SetBackGroundColor(c);
    });
    connect(Switch_BackGround_UseFrameBoxLine, &QCheckBox::toggled, this, [this](bool on) {
        // The switch maps to a line thickness of 1 or 0. When an item is bound, any thickness
        // above 0 reads back as on, so a thickness of 3 shows as on and becomes 1 if the switch is
        // toggled off and on again.
        if (workBackGround)
            workBackGround->SetFrameBoxLineThickness(on ? 1 : 0);
    });
    connect(Switch_BackGround_UseShadowEffect, &QCheckBox::toggled, this, [this](bool on) {
        if (!workBackGround)
            return;
        workBackGround->SetShadowEnabled(on);
        workBackGround->ShadowRefresh();
    });
    connect(Switch_BackGround_UseImage, &QCheckBox::toggled, this, [this](bool on) {
        if (workBackGround)
            workBackGround->SetUseBackGroundImage_Front(on);
    });
    connect(PopupBox_BackGround_ImageFile_ViewType, &QComboBox::currentIndexChanged, this, [this](int index) {
        // QComboBox reports -1 when it has no current row, and that value must not reach
        // PicturePlacementMode.
        if (workBackGround && index >= 0)
            workBackGround->SetBackGroundImageWrapMode_Front(PicturePlacementMode(index));
    });
    connect(Button_BackGround_ImageFile_Reference, &QPushButton::clicked, this,
            &TFPLE_Sub_BackGroundSetting::Button_BackGround_ImageFile_ReferenceClick);
    connect(Button_BackGround_ImageFile_Clear, &QPushButton::clicked, this,
            &TFPLE_Sub_BackGroundSetting::Button_BackGround_ImageFile_ClearClick);
    // Stays closed until an item is bound.
    SetOpen(false);
}

// Changes only the visible wording: the frame title, the show switch, the picture group title and
// the picture switch. Behaviour is the same for both uses. ChooseBackgroundPicture receives the
// title as changed here.
void TFPLE_Sub_BackGroundSetting::UseObjectMaskWording() {
    Label_SettingTitle->setText(QStringLiteral("オブジェクトマスク設定"));
    Switch_ShowBackGround->setText(QStringLiteral("オブジェクトマスクを表示する"));
    GroupBox_BackGround_Image->setTitle(QStringLiteral("画像設定"));
    Switch_BackGround_UseImage->setText(QStringLiteral("オブジェクトマスクに画像を使用する"));
}

// The pointer is stored before the null check, so passing null unbinds the frame but leaves the
// controls and the open state as they were.
void TFPLE_Sub_BackGroundSetting::SetTargetBackGround(TFPBackGround* item, const QString& hint) {
    workBackGround = item;
    if (!item)
        return;
    {
        // The item's look as it stands; nothing is written back while it is read.
        const QSignalBlocker b0(Switch_ShowBackGround), b1(NumberBox_BackGround_PosX), b2(NumberBox_BackGround_PosY),
            b3(NumberBox_BackGround_AreaWidth), b4(NumberBox_BackGround_AreaHeight), b5(ColorButton_BackGround_BGColor),
            b6(Switch_BackGround_UseImage), b7(Switch_BackGround_UseFrameBoxLine),
            b8(Switch_BackGround_UseShadowEffect), b9(PopupBox_BackGround_ImageFile_ViewType);
        Switch_ShowBackGround->setChecked(item->isVisible());
        // Position is copied only when the item's parent is a TLayerItem; otherwise both position
        // boxes keep their earlier values. Values are floored, so an x of 12.7 shows as 12 and
        // -0.5 shows as -1.
        if (qobject_cast<TLayerItem*>(item->parentObject())) {
            NumberBox_BackGround_PosX->setValue(int(std::floor(item->x())));
            NumberBox_BackGround_PosY->setValue(int(std::floor(item->y())));
        }
        // QSpinBox clamps into its range, so an item 5 wide shows 8. The blocked signals mean the
        // item itself is not resized by this.
        NumberBox_BackGround_AreaWidth->setValue(int(std::floor(item->Width())));
        NumberBox_BackGround_AreaHeight->setValue(int(std::floor(item->Height())));
        ColorButton_BackGround_BGColor->setColor(item->BackGroundColor());
        Switch_BackGround_UseImage->setChecked(item->UseBackGroundImage_Front());
        Switch_BackGround_UseFrameBoxLine->setChecked(item->FrameBoxLineThickness() > 0);
        Switch_BackGround_UseShadowEffect->setChecked(item->ShadowEnabled());
        PopupBox_BackGround_ImageFile_ViewType->setCurrentIndex(
            PicturePlacementIndex(item->BackGroundImageWrapMode_Front()));
    }
    // Runs after the blockers have gone out of scope, so the hint, the back-pointer, the shadow
    // refresh and opening the frame happen with signals live again.
    item->SetHint(hint);
    item->SetShowHint(true);
    item->SynchronizeLayoutSettingFrame = this;
    item->ShadowRefresh();
    SetOpen(true);
}

QGraphicsObject* TFPLE_Sub_BackGroundSetting::LayoutItem() const { return workBackGround; }

// Serves both position boxes and reads both, so changing X moves the item to the new X at the
// current Y. The selection is redone before the shadow is refreshed.
void TFPLE_Sub_BackGroundSetting::PositionChange() {
    if (!workBackGround)
        return;
    workBackGround->setPos(NumberBox_BackGround_PosX->value(), NumberBox_BackGround_PosY->value());
    ReselectLayoutItem();
    workBackGround->ShadowRefresh();
}

// Serves both size boxes. Unlike PositionChange, it does not refresh the shadow.
void TFPLE_Sub_BackGroundSetting::SizeChange() {
    if (!workBackGround)
        return;
    workBackGround->SetSize(QSizeF(NumberBox_BackGround_AreaWidth->value(), NumberBox_BackGround_AreaHeight->value()));
    ReselectLayoutItem();
}

// Passes the frame title as it currently reads, the item and the name box. ChooseBackgroundPicture
// gets the file through the stored callback and updates both the item and the box.
void TFPLE_Sub_BackGroundSetting::Button_BackGround_ImageFile_ReferenceClick() {
    if (!workBackGround)
        return;
    ChooseBackgroundPicture(m_pickPicture, Label_SettingTitle->text(), workBackGround,
                            Edit_BackGround_ImageFile_FileName);
}

// Clearing the name box does not touch the item. Unchecking the switch fires its toggled handler
// only if it was checked, which turns picture use off on the item. Setting an empty QImage then
// removes the picture.
void TFPLE_Sub_BackGroundSetting::Button_BackGround_ImageFile_ClearClick() {
    if (!workBackGround)
        return;
    Edit_BackGround_ImageFile_FileName->clear();
    Switch_BackGround_UseImage->setChecked(false);
    workBackGround->SetBackGroundImage_FrontImage(QImage());
}

// The current picture is dropped first, so a missing file leaves the item with no picture at all.
void TFPLE_Sub_BackGroundSetting::CheckFileExistImageFile() {
    if (!workBackGround)
        return;
    workBackGround->SetBackGroundImage_FrontImage(QImage());
    // Only a file that is not there turns picture use off, so that the next save writes it off;
    // one that exists is read in the background and, should it be refused (said on the status
    // line), leaves the switch and the name as the layout has them.
    const QString file = ResolveLayoutPictureName(Edit_BackGround_ImageFile_FileName->text());
    // The name in the box is resolved before the check, so a stored name is turned into a file
    // path first.
    if (LayoutPictureFileExists(file))
        workBackGround->SetBackGroundImage_Front(file);
    else
        Switch_BackGround_UseImage->setChecked(false);
    // Set explicitly because unchecking an already unchecked switch emits no signal, and an
    // existing file leaves the switch untouched. This way the item always ends with the switch's
    // state.
    workBackGround->SetUseBackGroundImage_Front(Switch_BackGround_UseImage->isChecked());
    // Visibility is re-applied from the show switch after loading, and the shadow is refreshed
    // last.
    workBackGround->setVisible(Switch_ShowBackGround->isChecked());
    workBackGround->ShadowRefresh();
}

// Only ClearPicture and CheckPictureFile do anything; every other step is ignored by this frame.
void TFPLE_Sub_BackGroundSetting::RunLayoutStep(TLayoutPageStep step) {
    switch (step) {
    case TLayoutPageStep::ClearPicture: Button_BackGround_ImageFile_ClearClick(); break;
    case TLayoutPageStep::CheckPictureFile: CheckFileExistImageFile(); break;
    default: break;
    }
}
