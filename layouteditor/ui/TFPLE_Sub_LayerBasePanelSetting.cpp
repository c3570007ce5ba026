/*
 * Builds the layer base panel's property frame and ties each control to the panel bound by
 * SetTargetLayerBasePanel. The constructor lays out the controls in four bands and connects each
 * one to a handler that writes straight to workLayerBasePanel; until a panel is bound, every
 * handler returns without doing anything. The position boxes act on the TLayerItem that parents
 * the panel, found through Layer(), not on the panel itself. Handlers that change geometry call
 * ReselectLayoutItem afterwards, and most handlers end with ShadowRefresh so the shadow follows
 * the panel's new size, colour or line.
 */
#include "layouteditor/ui/TFPLE_Sub_LayerBasePanelSetting.h"

#include "core/ui/ControlValue.h"
#include "core/ui/TColorButton.h"
#include "mainwindow/ui/TFPLayerBasePanel.h"
#include "mainwindow/ui/TFrameBoxItem.h"
#include "mainwindow/ui/TLayerItem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QToolButton>

#include <cmath>

TFPLE_Sub_LayerBasePanelSetting::TFPLE_Sub_LayerBasePanelSetting(QWidget* parent)
    : TFPLE_SubFrameBase(QStringLiteral("レイヤーベースパネル設定"), parent) {
    // The panel's one frame on its tab stays open.
    SpeedButton_OpenClose->hide();
    // Every control is parented to the shared setting area, or to a group box inside it.
    QWidget* area = Rectangle_SettingBase;

    Switch_ShowLayerBasePanel =
        NewSwitch(area, QStringLiteral("Switch_ShowLayerBasePanel"), QStringLiteral("レイヤーベースパネルを表示する"));
    // The panel starts visible and shadowed (see the shadow switch below) until a bound panel's
    // state is read in.
    Switch_ShowLayerBasePanel->setChecked(true);
    settingLayout()->addWidget(Switch_ShowLayerBasePanel);

    // The position and area groups sit side by side, and the trailing stretch keeps them packed to
    // the left.
    auto* placeRow = new QHBoxLayout;
    QGridLayout* posGrid = nullptr;
    QGroupBox* posGroup = NewGroup(area, QStringLiteral("表示位置"), &posGrid);
    // The X range is -1920 to 1920 and the Y range is -1200 to 1200, so a layer can be placed
    // partly or wholly off the visible area.
    NumberBox_LayerBasePanel_PosX =
        NewNumberBox(posGroup, QStringLiteral("NumberBox_LayerBasePanel_PosX"), -1920, 1920, 0);
    NumberBox_LayerBasePanel_PosY =
        NewNumberBox(posGroup, QStringLiteral("NumberBox_LayerBasePanel_PosY"), -1200, 1200, 0);
    posGrid->addWidget(NewLabel(posGroup, QStringLiteral("左から")), 0, 0);
    posGrid->addWidget(NumberBox_LayerBasePanel_PosX, 0, 1);
    posGrid->addWidget(NewLabel(posGroup, QStringLiteral("上から")), 0, 2);
    posGrid->addWidget(NumberBox_LayerBasePanel_PosY, 0, 3);
    placeRow->addWidget(posGroup);
    QGridLayout* areaGrid = nullptr;
    QGroupBox* areaGroup = NewGroup(area, QStringLiteral("表示エリア"), &areaGrid);
    // Width and height cannot go below 8 from these boxes, and their ceilings match the position
    // ranges.
    NumberBox_LayerBasePanel_AreaWidth =
        NewNumberBox(areaGroup, QStringLiteral("NumberBox_LayerBasePanel_AreaWidth"), 8, 1920, 100);
    NumberBox_LayerBasePanel_AreaHeight =
        NewNumberBox(areaGroup, QStringLiteral("NumberBox_LayerBasePanel_AreaHeight"), 8, 1200, 100);
    areaGrid->addWidget(NewLabel(areaGroup, QStringLiteral("幅")), 0, 0);
    areaGrid->addWidget(NumberBox_LayerBasePanel_AreaWidth, 0, 1);
    areaGrid->addWidget(NewLabel(areaGroup, QStringLiteral("高さ")), 0, 2);
    areaGrid->addWidget(NumberBox_LayerBasePanel_AreaHeight, 0, 3);
    placeRow->addWidget(areaGroup);
    placeRow->addStretch(1);
    settingLayout()->addLayout(placeRow);

    auto* surfaceRow = new QHBoxLayout;
    surfaceRow->setSpacing(10);
    ColorButton_LayerBasePanel_BGColor = NewColorButton(area, QStringLiteral("ColorButton_LayerBasePanel_BGColor"));
    Switch_LayerBasePanel_UseShadowEffect =
        NewSwitch(area, QStringLiteral("Switch_LayerBasePanel_UseShadowEffect"), QStringLiteral("影を付ける"));
    Switch_LayerBasePanel_UseShadowEffect->setChecked(true);
    surfaceRow->addWidget(NewLabel(area, QStringLiteral("背景色")));
    surfaceRow->addWidget(ColorButton_LayerBasePanel_BGColor);
    surfaceRow->addWidget(Switch_LayerBasePanel_UseShadowEffect);
    surfaceRow->addStretch(1);
    settingLayout()->addLayout(surfaceRow);

    QGridLayout* lineGrid = nullptr;
    QGroupBox* lineGroup = NewGroup(area, QStringLiteral("枠線"), &lineGrid);
    // The entry text equals its index, and the handler passes the index on as the thickness:
    // choosing "3" gives index 3, which calls SetFrameBoxLineThickness(3).
    PopupBox_FrameBoxLine_Thickness = NewPopupBox(lineGroup, QStringLiteral("PopupBox_FrameBoxLine_Thickness"),
                                                  {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                                                   QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")});
    ColorButton_FrameBoxLine_LineColor =
        NewColorButton(lineGroup, QStringLiteral("ColorButton_FrameBoxLine_LineColor"));
    // The order of these six entries matters, because CornerTypeChange casts the selected index
    // straight to TFrameBoxLineCornerType.
    PopupBox_FrameBoxLine_CornerType =
        NewPopupBox(lineGroup, QStringLiteral("PopupBox_FrameBoxLine_CornerType"),
                    {QStringLiteral("内枠 直角"), QStringLiteral("内枠 円"), QStringLiteral("内枠 斜角"),
                     QStringLiteral("外枠 直角"), QStringLiteral("外枠 円"), QStringLiteral("外枠 斜角")});
    // The radius runs from 0 to 50 and starts at 5. It is also pushed to the panel each time the
    // corner type changes.
    NumberBox_FrameBoxLine_CornerRadius =
        NewNumberBox(lineGroup, QStringLiteral("NumberBox_FrameBoxLine_CornerRadius"), 0, 50, 5);
    lineGrid->addWidget(NewLabel(lineGroup, QStringLiteral("枠線太さ")), 0, 0);
    lineGrid->addWidget(PopupBox_FrameBoxLine_Thickness, 0, 1);
    lineGrid->addWidget(NewLabel(lineGroup, QStringLiteral("枠線色")), 0, 2);
    lineGrid->addWidget(ColorButton_FrameBoxLine_LineColor, 0, 3);
    lineGrid->addWidget(NewLabel(lineGroup, QStringLiteral("枠タイプ")), 1, 0);
    lineGrid->addWidget(PopupBox_FrameBoxLine_CornerType, 1, 1);
    lineGrid->addWidget(NewLabel(lineGroup, QStringLiteral("枠角半径")), 1, 2);
    lineGrid->addWidget(NumberBox_FrameBoxLine_CornerRadius, 1, 3);
    // Column 4 takes all the spare width, so the two label and control pairs stay at their natural
    // size.
    lineGrid->setColumnStretch(4, 1);
    settingLayout()->addWidget(lineGroup);

    // Showing or hiding the panel is the one panel edit here that does not refresh the shadow.
    connect(Switch_ShowLayerBasePanel, &QCheckBox::toggled, this, [this](bool on) {
        if (workLayerBasePanel)
            workLayerBasePanel->setVisible(on);
    });
    // Both position boxes share PositionChange, which reads both of them, so editing either box
    // writes the full position.
    connect(NumberBox_LayerBasePanel_PosX, &QSpinBox::valueChanged, this,
            &TFPLE_Sub_LayerBasePanelSetting::PositionChange);
    connect(NumberBox_LayerBasePanel_PosY, &QSpinBox::valueChanged, this,
            &TFPLE_Sub_LayerBasePanelSetting::PositionChange);
    // After the size changes the selection is redone for the new bounds, and then the shadow is
    // redrawn.
    connect(NumberBox_LayerBasePanel_AreaWidth, &QSpinBox::valueChanged, this, [this](int w) {
        if (!workLayerBasePanel)
            return;
        workLayerBasePanel->SetFrameWidth(w);
        ReselectLayoutItem();
        workLayerBasePanel->ShadowRefresh();
    });
    connect(NumberBox_LayerBasePanel_AreaHeight, &QSpinBox::valueChanged, this, [this](int h) {
        if (!workLayerBasePanel)
            return;
        workLayerBasePanel->SetFrameHeight(h);
        ReselectLayoutItem();
        workLayerBasePanel->ShadowRefresh();
    });
    connect(ColorButton_LayerBasePanel_BGColor, &TColorButton::colorChanged, this, [this](TAlphaColor c) {
        if (!workLayerBasePanel)
            return;
        workLayerBasePanel->Rectangle_LayerBasePanel->SetFillColor(c);
        workLayerBasePanel->ShadowRefresh();
    });
    connect(Switch_LayerBasePanel_UseShadowEffect, &QCheckBox::toggled, this, [this](bool on) {
        if (!workLayerBasePanel)
            return;
        workLayerBasePanel->SetShadowEnabled(on);
        workLayerBasePanel->ShadowRefresh();
    });
    connect(PopupBox_FrameBoxLine_Thickness, &QComboBox::currentIndexChanged, this, [this](int index) {
        // QComboBox reports -1 when it has no current item; that case is ignored rather than cast
        // to a thickness.
        if (!workLayerBasePanel || index < 0)
            return;
        workLayerBasePanel->SetFrameBoxLineThickness(index);
        workLayerBasePanel->ShadowRefresh();
    });
    connect(ColorButton_FrameBoxLine_LineColor, &TColorButton::colorChanged, this, [this](TAlphaColor c) {
        if (!workLayerBasePanel)
            return;
        workLayerBasePanel->SetFrameBoxLineColor(c);
        workLayerBasePanel->ShadowRefresh();
    });
    connect(PopupBox_FrameBoxLine_CornerType, &QComboBox::currentIndexChanged, this,
            &TFPLE_Sub_LayerBasePanelSetting::CornerTypeChange);
    connect(NumberBox_FrameBoxLine_CornerRadius, &QSpinBox::valueChanged, this, [this](int radius) {
        if (!workLayerBasePanel)
            return;
        workLayerBasePanel->SetFrameBoxLineCornerRadius(radius);
        workLayerBasePanel->ShadowRefresh();
    });
}

// The result is nullptr when no panel is bound or when the panel's parent is not a TLayerItem.
TLayerItem* TFPLE_Sub_LayerBasePanelSetting::Layer() const {
    return workLayerBasePanel ? qobject_cast<TLayerItem*>(workLayerBasePanel->parentObject()) : nullptr;
}

// The pointer is stored before the null check, so passing nullptr unbinds the frame and every
// handler then does nothing.
void TFPLE_Sub_LayerBasePanelSetting::SetTargetLayerBasePanel(TFPLayerBasePanel* panel, const QString& hint) {
    workLayerBasePanel = panel;
    if (!panel)
        return;
    SetControlValue_Bool(Switch_ShowLayerBasePanel, panel->isVisible());
    // Without a parent layer the position boxes keep whatever values they already held.
    if (const TLayerItem* layer = Layer()) {
        // std::floor rounds toward minus infinity before the int conversion: x 12.7 gives 12, and
        // x -3.2 gives -4, not -3.
        SetControlValue_Int(NumberBox_LayerBasePanel_PosX, int(std::floor(layer->x())));
        SetControlValue_Int(NumberBox_LayerBasePanel_PosY, int(std::floor(layer->y())));
    }
    SetControlValue_Int(NumberBox_LayerBasePanel_AreaWidth, int(std::floor(panel->Width())));
    SetControlValue_Int(NumberBox_LayerBasePanel_AreaHeight, int(std::floor(panel->Height())));
    SetControlValue_Color(ColorButton_LayerBasePanel_BGColor, panel->Rectangle_LayerBasePanel->FillColor());
    panel->SetHint(hint);
    panel->SetShowHint(true);
    // The panel keeps a pointer back to this frame as its page.
    panel->SynchronizeLayoutSettingFrame = this;
}

QGraphicsObject* TFPLE_Sub_LayerBasePanelSetting::LayoutItem() const { return workLayerBasePanel; }

// Moving the layer carries the panel and everything else on that layer with it.
void TFPLE_Sub_LayerBasePanelSetting::PositionChange() {
    TLayerItem* layer = Layer();
    if (!layer)
        return;
    layer->setPos(NumberBox_LayerBasePanel_PosX->value(), NumberBox_LayerBasePanel_PosY->value());
    ReselectLayoutItem();
}

// Reads the combo itself rather than a signal argument, so it always uses the current selection.
void TFPLE_Sub_LayerBasePanelSetting::CornerTypeChange() {
    const int index = PopupBox_FrameBoxLine_CornerType->currentIndex();
    if (!workLayerBasePanel || index < 0)
        return;
    // Square corners make the panel forget its radius: the box's radius goes in first.
    workLayerBasePanel->SetFrameBoxLineCornerRadius(NumberBox_FrameBoxLine_CornerRadius->value());
    // The index maps to the enum by position in the entry list: index 4 is the outer round corner,
    // as long as the enum keeps that order.
    workLayerBasePanel->SetFrameBoxLineCornerType(TFrameBoxLineCornerType(index));
    workLayerBasePanel->ShadowRefresh();
}
