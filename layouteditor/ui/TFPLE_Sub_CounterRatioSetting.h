#pragma once

#include "layouteditor/ui/TFPLE_Sub_CounterSettingBase.h"

// The property page of one ratio counter ("確率数値"): the odds of the bonuses, the two combined
// odds, the payout ratio and the sub counters' odds. It shows only the normal state's rows: the
// four bonus states' choices and colours stay in their hidden rows, are read and written by the
// layout file and handed to the counter like the others. Instead of the value page's effect and
// base digits it chooses the format of the ratio.
class TFPLE_Sub_CounterRatioSetting : public TFPLE_Sub_CounterSettingBase {
    Q_OBJECT
public:
    explicit TFPLE_Sub_CounterRatioSetting(QWidget* parent = nullptr);

    // Binds the page to its ratio for the run. The binding reads only the size, the rendering
    // choice, the alignment, the font and the previews; the format list is filled for the kind
    // of ratio and its default chosen.
    void SetTargetRatio(TFPCounter* TargetRatio, const QString& HintMessage);
    TFPCounter* NowTargetRatio() const { return BoundCounter(); }
    // Reads the bound counter's settings into the controls.
    void GetCounterRatioSettingFromCounter();
    void GetSettingFromCounter() override { GetCounterRatioSettingFromCounter(); }

    QCheckBox* Switch_ShowCounterRatio = nullptr;
    QSpinBox* NumberBox_Ratio_PosX = nullptr;
    QSpinBox* NumberBox_Ratio_PosY = nullptr;
    QSpinBox* NumberBox_Ratio_AreaWidth = nullptr;
    QSpinBox* NumberBox_Ratio_AreaHeight = nullptr;
    QCheckBox* Switch_Ratio_UseShadowEffect = nullptr;
    TColorButton* ColorButton_Ratio_BGColor = nullptr;
    QComboBox* PopupBox_Ratio_RotateAngleBasePoint = nullptr;
    TComboTrackBar* ComboTrackBar_Ratio_RotateAngle = nullptr;
    QComboBox* PopupBox_Ratio_FrameBoxLine_Thickness = nullptr;
    TColorButton* ColorButton_Ratio_FrameBoxLine_LineColor = nullptr;
    QComboBox* PopupBox_Ratio_ValueType = nullptr;
    QComboBox* PopupBox_Ratio_ValueFormatType = nullptr;
    QSpinBox* NumberBox_ImageTypeProperty_CalcAreaSize_BaseWidth = nullptr;
    QSpinBox* NumberBox_ImageTypeProperty_CalcAreaSize_BaseHeight = nullptr;
    QPushButton* Button_ImageTypeProperty_CalcAreaSize = nullptr;
    QPushButton* Button_ImageTypeProperty_CalcAreaSize_BaseOriginal = nullptr;
    TTaggedImage* Image_CounterImage_Normal = nullptr;
    TTaggedImage* Image_CounterImage_Bonus_AlwaysOn = nullptr;
    TTaggedImage* Image_CounterImage_Bonus_Blink_On = nullptr;
    TTaggedImage* Image_CounterImage_Bonus_Blink_Off = nullptr;
    TTaggedImage* Image_CounterImage_Bonus_PayoutCheck = nullptr;
    QComboBox* PopupBox_Ratio_FontHorz = nullptr;
    QComboBox* PopupBox_Ratio_FontVert = nullptr;
    QComboBox* PopupBox_CounterRatio_Font_TextDrawMargin = nullptr;
    QComboBox* PopupBox_CounterRatio_Font_TextBorder_Thickness = nullptr;
    QLabel* Label_Ratio_FontName_Value = nullptr;
    QLabel* Label_Ratio_FontSize_Value = nullptr;
    QPushButton* Button_Ratio_FontSelect = nullptr;

protected:
    int PreviewIndex(int state, int index) const override;
    int PushIndex(int state, int tag) const override;
    void BeforeCounterImagePreviews() override;
    void OpenImagePicker(int state) override;
    int CalcAreaCells() const override;
};
