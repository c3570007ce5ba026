#pragma once

#include "layouteditor/ui/TFPLE_SubFrameBase.h"
#include "mainwindow/ui/ILayoutSettingPage.h"

class QCheckBox;
class QComboBox;
class QSpinBox;
class TColorButton;
class TFPLayerBasePanel;
class TLayerItem;

// "レイヤーベースパネル設定": the property frame of a counter layer's base panel. The panel lies at
// its layer's origin, so its position boxes move the whole layer with everything on it; the other
// controls give the panel its size, fill, frame line and shadow.
class TFPLE_Sub_LayerBasePanelSetting : public TFPLE_SubFrameBase, public ILayoutSettingPage {
    Q_OBJECT
public:
    explicit TFPLE_Sub_LayerBasePanelSetting(QWidget* parent = nullptr);

    QCheckBox* Switch_ShowLayerBasePanel = nullptr;
    QSpinBox* NumberBox_LayerBasePanel_PosX = nullptr;
    QSpinBox* NumberBox_LayerBasePanel_PosY = nullptr;
    QSpinBox* NumberBox_LayerBasePanel_AreaWidth = nullptr;
    QSpinBox* NumberBox_LayerBasePanel_AreaHeight = nullptr;
    TColorButton* ColorButton_LayerBasePanel_BGColor = nullptr;
    QCheckBox* Switch_LayerBasePanel_UseShadowEffect = nullptr;
    QComboBox* PopupBox_FrameBoxLine_Thickness = nullptr;
    TColorButton* ColorButton_FrameBoxLine_LineColor = nullptr;
    QComboBox* PopupBox_FrameBoxLine_CornerType = nullptr;
    QSpinBox* NumberBox_FrameBoxLine_CornerRadius = nullptr;

    // Binds the frame to its panel for the run: visibility, the layer's position, the size and
    // the fill are read into the controls (frame line, corners and shadow keep what the layout
    // set); the panel gets its hint and keeps the frame as its page.
    void SetTargetLayerBasePanel(TFPLayerBasePanel* panel, const QString& hint);
    TFPLayerBasePanel* NowTargetLayerBasePanel() const { return workLayerBasePanel; }

    QGraphicsObject* LayoutItem() const override;
    QSpinBox* PositionXBox() const override { return NumberBox_LayerBasePanel_PosX; }
    QSpinBox* PositionYBox() const override { return NumberBox_LayerBasePanel_PosY; }
    QSpinBox* WidthBox() const override { return NumberBox_LayerBasePanel_AreaWidth; }
    QSpinBox* HeightBox() const override { return NumberBox_LayerBasePanel_AreaHeight; }

private:
    // The layer that holds the panel, or nullptr.
    TLayerItem* Layer() const;
    void PositionChange();
    void CornerTypeChange();

    TFPLayerBasePanel* workLayerBasePanel = nullptr;
};
