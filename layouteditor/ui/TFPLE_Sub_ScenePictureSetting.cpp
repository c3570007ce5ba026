/*
 * Builds the scene picture's property frame, binds it to a TFPScenePicture and forwards each
 * control's change to that item. The frame stays closed until SetTargetScenePicture binds an item.
 * Binding reads the item's current state into the controls under signal blockers, so reading
 * nothing writes back, then hands the item its hint and a pointer back to the frame. The position
 * boxes move the item itself, and the size boxes set its full size together. Five test buttons
 * call ScenePictureChange with a fixed bonus flag while held down, and with NowBonusFlag once
 * released.
 */
#include "layouteditor/ui/TFPLE_Sub_ScenePictureSetting.h"

#include "core/CaptureState.h"
#include "core/CaptureTypes.h"
#include "core/ui/TColorButton.h"
#include "layouteditor/LayoutPicturePlacement.h"
#include "mainwindow/ui/TFPScenePicture.h"
#include "mainwindow/ui/TLayerItem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

#include <cmath>

TFPLE_Sub_ScenePictureSetting::TFPLE_Sub_ScenePictureSetting(QWidget* parent)
    : TFPLE_SubFrameBase(QStringLiteral("Scene画像設定"), parent) {
    QWidget* area = Rectangle_SettingBase;

    Switch_ShowScenePicture =
        NewSwitch(area, QStringLiteral("Switch_ShowScenePicture"), QStringLiteral("Scene画像を表示する"));
    settingLayout()->addWidget(Switch_ShowScenePicture);

    QGridLayout* placeGrid = nullptr;
    QGroupBox* placeGroup = NewGroup(area, QStringLiteral("表示位置"), &placeGrid);
    NumberBox_ScenePicture_PosX =
        NewNumberBox(placeGroup, QStringLiteral("NumberBox_ScenePicture_PosX"), -1920, 1920, 0);
    NumberBox_ScenePicture_PosY =
        NewNumberBox(placeGroup, QStringLiteral("NumberBox_ScenePicture_PosY"), -1200, 1200, 0);
    placeGrid->addWidget(NewLabel(placeGroup, QStringLiteral("左から")), 0, 0);
    placeGrid->addWidget(NumberBox_ScenePicture_PosX, 0, 1);
    placeGrid->addWidget(NewLabel(placeGroup, QStringLiteral("上から")), 0, 2);
    placeGrid->addWidget(NumberBox_ScenePicture_PosY, 0, 3);
    placeGrid->setColumnStretch(4, 1);
    settingLayout()->addWidget(placeGroup);

    QGridLayout* areaGrid = nullptr;
    QGroupBox* areaGroup = NewGroup(area, QStringLiteral("表示エリア"), &areaGrid);
    NumberBox_ScenePicture_AreaWidth =
        NewNumberBox(areaGroup, QStringLiteral("NumberBox_ScenePicture_AreaWidth"), 8, 1920, 100);
    NumberBox_ScenePicture_AreaHeight =
        NewNumberBox(areaGroup, QStringLiteral("NumberBox_ScenePicture_AreaHeight"), 8, 1200, 100);
    areaGrid->addWidget(NewLabel(areaGroup, QStringLiteral("幅")), 0, 0);
    areaGrid->addWidget(NumberBox_ScenePicture_AreaWidth, 0, 1);
    areaGrid->addWidget(NewLabel(areaGroup, QStringLiteral("高さ")), 0, 2);
    areaGrid->addWidget(NumberBox_ScenePicture_AreaHeight, 0, 3);
    areaGrid->setColumnStretch(4, 1);
    settingLayout()->addWidget(areaGroup);

    QGridLayout* lookGrid = nullptr;
    QGroupBox* lookGroup = NewGroup(area, QStringLiteral("表示設定"), &lookGrid);
    ColorButton_ScenePicture_BGColor = NewColorButton(lookGroup, QStringLiteral("ColorButton_ScenePicture_BGColor"));
    // The colour button starts at a fixed default; a bound item's own colour replaces it at
    // binding.
    ColorButton_ScenePicture_BGColor->setColor(0xFF000000u);
    Switch_ScenePicture_UseFrameBoxLine =
        NewSwitch(lookGroup, QStringLiteral("Switch_ScenePicture_UseFrameBoxLine"), QStringLiteral("枠を表示する"));
    Switch_ScenePicture_UseShadowEffect =
        NewSwitch(lookGroup, QStringLiteral("Switch_ScenePicture_UseShadowEffect"), QStringLiteral("影を付ける"));
    PopupBox_ScenePicture_ImageWrapType =
        NewPopupBox(lookGroup, QStringLiteral("PopupBox_ScenePicture_ImageWrapType"), PicturePlacementTexts());
    lookGrid->addWidget(NewLabel(lookGroup, QStringLiteral("背景色")), 0, 0);
    lookGrid->addWidget(ColorButton_ScenePicture_BGColor, 0, 1);
    lookGrid->addWidget(Switch_ScenePicture_UseFrameBoxLine, 0, 2);
    lookGrid->addWidget(Switch_ScenePicture_UseShadowEffect, 0, 3);
    lookGrid->addWidget(NewLabel(lookGroup, QStringLiteral("画像配置方法")), 1, 0);
    lookGrid->addWidget(PopupBox_ScenePicture_ImageWrapType, 1, 1, 1, 3);
    lookGrid->setColumnStretch(4, 1);
    settingLayout()->addWidget(lookGroup);

    QGridLayout* testGrid = nullptr;
    QGroupBox* testGroup = NewGroup(area, QStringLiteral("表示テスト"), &testGrid);
    // Each entry gives the member to fill, its object name, its caption and the bonus flag its
    // button shows. The normal button uses flag 0.
    const struct {
        QPushButton** button;
        const char* name;
        const char16_t* text;
        Word flag;
    } tests[] = {
        {&Button_ScenePicture_Test_Normal, "Button_ScenePicture_Test_Normal", u"通常時", 0},
        {&Button_ScenePicture_Test_BIG, "Button_ScenePicture_Test_BIG", u"BIG中", SignalBit::BIG},
        {&Button_ScenePicture_Test_REG, "Button_ScenePicture_Test_REG", u"REG中", SignalBit::REG},
        {&Button_ScenePicture_Test_ART, "Button_ScenePicture_Test_ART", u"ART中", SignalBit::ART},
        {&Button_ScenePicture_Test_OPT, "Button_ScenePicture_Test_OPT", u"OPT処理中", SignalBit::OPT},
    };
    int column = 0;
    for (const auto& t : tests) {
        // The new button is written through the stored member pointer, so each named field ends up
        // holding its own button.
        QPushButton* b = NewButton(testGroup, QString::fromLatin1(t.name), QString::fromUtf16(t.text));
        *t.button = b;
        testGrid->addWidget(b, 0, column++);
        // The flag is copied into the lambda by value because tests is a local array, and a
        // captured reference to t would dangle once the constructor returns.
        const Word flag = t.flag;
        // Pressed and released are used rather than clicked, so the mode's picture shows only
        // while the button is held down.
        connect(b, &QPushButton::pressed, this, [this, flag] { TestPressed(flag); });
        connect(b, &QPushButton::released, this, &TFPLE_Sub_ScenePictureSetting::TestReleased);
    }
    // After the loop column is 5, one past the last button, so the stretch packs the buttons to
    // the left.
    testGrid->setColumnStretch(column, 1);
    settingLayout()->addWidget(testGroup);

    connect(Switch_ShowScenePicture, &QCheckBox::toggled, this, [this](bool on) {
        if (workScenePicture)
            workScenePicture->setVisible(on);
    });
    connect(NumberBox_ScenePicture_PosX, &QSpinBox::valueChanged, this, &TFPLE_Sub_ScenePictureSetting::PositionChange);
    connect(NumberBox_ScenePicture_PosY, &QSpinBox::valueChanged, this, &TFPLE_Sub_ScenePictureSetting::PositionChange);
    connect(NumberBox_ScenePicture_AreaWidth, &QSpinBox::valueChanged, this,
            &TFPLE_Sub_ScenePictureSetting::SizeChange);
    connect(NumberBox_ScenePicture_AreaHeight, &QSpinBox::valueChanged, this,
            &TFPLE_Sub_ScenePictureSetting::SizeChange);
    connect(ColorButton_ScenePicture_BGColor, &TColorButton::colorChanged, this, [this](TAlphaColor c) {
        if (workScenePicture)
            workScenePicture->SetBackGroundColor(c);
    });
    connect(Switch_ScenePicture_UseFrameBoxLine, &QCheckBox::toggled, this, [this](bool on) {
        // The switch maps to a stroke thickness of 1 or 0. Binding reads the switch back as
        // thickness > 0, so an item with thickness 3 shows as checked, and turning the switch off
        // and on again leaves it at 1.
        if (workScenePicture)
            workScenePicture->SetBaseStrokeThickness(on ? 1 : 0);
    });
    connect(Switch_ScenePicture_UseShadowEffect, &QCheckBox::toggled, this, [this](bool on) {
        if (!workScenePicture)
            return;
        // Turning the shadow on or off is followed by a redraw, so the item shows the change at
        // once.
        workScenePicture->SetShadowEnabled(on);
        workScenePicture->ShadowRefresh();
    });
    connect(PopupBox_ScenePicture_ImageWrapType, &QComboBox::currentIndexChanged, this, [this](int index) {
        // The index -1 reported by an empty combo is skipped rather than turned into a placement
        // mode.
        if (workScenePicture && index >= 0)
            workScenePicture->SetImageWrapMode(PicturePlacementMode(index));
    });
    SetOpen(false);
}

// The pointer is stored before the null check, so nullptr unbinds the frame and leaves the
// controls as they were.
void TFPLE_Sub_ScenePictureSetting::SetTargetScenePicture(TFPScenePicture* item, const QString& hint) {
    workScenePicture = item;
    if (!item)
        return;
    {
        // The item's look as it stands; nothing is written back while it is read.
        const QSignalBlocker b0(Switch_ShowScenePicture), b1(NumberBox_ScenePicture_PosX),
            b2(NumberBox_ScenePicture_PosY), b3(NumberBox_ScenePicture_AreaWidth),
            b4(NumberBox_ScenePicture_AreaHeight), b5(ColorButton_ScenePicture_BGColor),
            b6(Switch_ScenePicture_UseFrameBoxLine), b7(Switch_ScenePicture_UseShadowEffect),
            b8(PopupBox_ScenePicture_ImageWrapType);
        Switch_ShowScenePicture->setChecked(item->isVisible());
        // The position is read only when the item sits on a layer, because setPos in
        // PositionChange places it relative to that parent.
        if (qobject_cast<TLayerItem*>(item->parentObject())) {
            // std::floor rounds toward minus infinity: x 10.9 gives 10, and x -0.5 gives -1.
            NumberBox_ScenePicture_PosX->setValue(int(std::floor(item->x())));
            NumberBox_ScenePicture_PosY->setValue(int(std::floor(item->y())));
        }
        NumberBox_ScenePicture_AreaWidth->setValue(int(std::floor(item->Width())));
        NumberBox_ScenePicture_AreaHeight->setValue(int(std::floor(item->Height())));
        ColorButton_ScenePicture_BGColor->setColor(item->BackGroundColor());
        Switch_ScenePicture_UseFrameBoxLine->setChecked(item->BaseStrokeThickness() > 0);
        Switch_ScenePicture_UseShadowEffect->setChecked(item->ShadowEnabled());
        PopupBox_ScenePicture_ImageWrapType->setCurrentIndex(PicturePlacementIndex(item->ImageWrapMode()));
    }
    item->SetHint(hint);
    item->SetShowHint(true);
    item->SynchronizeLayoutSettingFrame = this;
    // The frame opens only once an item is bound; the constructor leaves it closed.
    SetOpen(true);
}

QGraphicsObject* TFPLE_Sub_ScenePictureSetting::LayoutItem() const { return workScenePicture; }

void TFPLE_Sub_ScenePictureSetting::PositionChange() {
    if (!workScenePicture)
        return;
    // Unlike the base panel, it is the scene picture itself that moves, not its layer.
    workScenePicture->setPos(NumberBox_ScenePicture_PosX->value(), NumberBox_ScenePicture_PosY->value());
    ReselectLayoutItem();
}

void TFPLE_Sub_ScenePictureSetting::SizeChange() {
    if (!workScenePicture)
        return;
    // Both boxes are read, so a change to either one sets the whole size: width 320 with height
    // 100 gives QSizeF(320, 100).
    workScenePicture->SetSize(
        QSizeF(NumberBox_ScenePicture_AreaWidth->value(), NumberBox_ScenePicture_AreaHeight->value()));
    ReselectLayoutItem();
}

// The flag passed in chooses the picture shown: 0 for the normal picture, or one SignalBit for a
// bonus mode.
void TFPLE_Sub_ScenePictureSetting::TestPressed(Word bonusFlag) {
    if (workScenePicture)
        workScenePicture->ScenePictureChange(bonusFlag);
}

// On release the picture returns to the one for NowBonusFlag, the live bonus state.
void TFPLE_Sub_ScenePictureSetting::TestReleased() {
    if (workScenePicture)
        workScenePicture->ScenePictureChange(NowBonusFlag);
}
