#pragma once

#include "layouteditor/ui/TFPLE_SubFrameBase.h"
#include "mainwindow/ui/ILayoutItemPages.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class TColorButton;
class TComboTrackBar;
class TCaptionLabelFontTarget;
class TFPCaptionLabel;

// "カウンタ名称": the property frame of one caption label of a counter layer. Every control
// writes its value into the bound caption at once; the controls are the caption's stored look,
// which the layout file sets and reads. The font lives in the caption itself (the frame shows it
// and opens the font dialog on it).
class TFPLE_Sub_CounterCaptionSetting : public TFPLE_SubFrameBase, public ICaptionSettingPage {
    Q_OBJECT
public:
    explicit TFPLE_Sub_CounterCaptionSetting(QWidget* parent = nullptr);
    ~TFPLE_Sub_CounterCaptionSetting() override;

    QCheckBox* Switch_ShowCounterCaption = nullptr;
    QSpinBox* NumberBox_Caption_PosX = nullptr;
    QSpinBox* NumberBox_Caption_PosY = nullptr;
    QSpinBox* NumberBox_Caption_AreaWidth = nullptr;
    QSpinBox* NumberBox_Caption_AreaHeight = nullptr;
    QCheckBox* Switch_Caption_AutoResize = nullptr;
    TColorButton* ColorButton_Caption_BGColor = nullptr;
    QCheckBox* Switch_Caption_UseShadowEffect = nullptr;
    TComboTrackBar* ComboTrackBar_Caption_RotateAngle = nullptr;
    QComboBox* PopupBox_Caption_RotateAngleBasePoint = nullptr;
    QComboBox* PopupBox_Caption_FrameBoxLine_Thickness = nullptr;
    TColorButton* ColorButton_Caption_FrameBoxLine_LineColor = nullptr;
    QPushButton* Button_Caption_FontSelect = nullptr;
    QLabel* Label_Caption_FontName_Value = nullptr;
    QLabel* Label_Caption_FontSize_Value = nullptr;
    QComboBox* PopupBox_Caption_FontHorz = nullptr;
    QComboBox* PopupBox_Caption_FontVert = nullptr;
    QComboBox* PopupBox_Caption_Font_Border_Thickness = nullptr;
    TColorButton* ColorButton_Caption_Font_Border_Color = nullptr;
    QComboBox* PopupBox_Caption_Font_DrawMargin = nullptr;
    QGroupBox* GroupBox_Caption_ChangeText = nullptr;
    QLineEdit* Edit_Caption_ChangeText = nullptr;

    // Binds the frame to its caption for the run: the caption's look is read into the controls,
    // the caption gets its hint and keeps the frame as its page, and the frame opens.
    void SetTargetCaptionLabel(TFPCaptionLabel* caption, const QString& hint);
    TFPCaptionLabel* NowTargetCaptionLabel() const { return workCaptionLabel; }

    // ICaptionSettingPage
    void GetCounterCaptionSettingFromCaptionLabel() override;
    void ShowCaptionFont(const QFont& font) override;

    // Opens the font dialog with colour on the caption.
    void Button_Caption_FontSelectClick();
    // The auto-resize switch's handler: on, the caption takes the size of its text and the two
    // area boxes show it, disabled; off, the boxes size the caption again.
    void Switch_Caption_AutoResizeSwitch();

    void RunLayoutStep(TLayoutPageStep step) override;
    bool HasItemFont() const override { return true; }
    TLayoutFont ItemLayoutFont() const override;
    void SetItemLayoutFont(const TLayoutFont& font) override;

    QGraphicsObject* LayoutItem() const override;
    QSpinBox* PositionXBox() const override { return NumberBox_Caption_PosX; }
    QSpinBox* PositionYBox() const override { return NumberBox_Caption_PosY; }
    QSpinBox* WidthBox() const override { return NumberBox_Caption_AreaWidth; }
    QSpinBox* HeightBox() const override { return NumberBox_Caption_AreaHeight; }
    bool PositionRelativeToLayer() const override { return true; }

private:
    void BuildControls();
    void ConnectHandlers();
    void PositionChange();
    void AreaSizeChange();
    // Margin and outline change the size a caption that sizes itself takes.
    void ReapplyAutoResize();

    TFPCaptionLabel* workCaptionLabel = nullptr;
    std::unique_ptr<TCaptionLabelFontTarget> m_fontTarget;
};
