#pragma once

#include "layouteditor/ui/TFPLE_Sub_CounterSettingBase.h"

class QLineEdit;

// The property page of one number counter ("カウンタ数値"): the games counters, the bonus counts,
// the chain counts, the coin counters and the sub-counter values. Besides what every counter page
// has it chooses the base number of digits, a suffix for the text rendering and the effect the
// counter plays when its value changes. The kind of counter given at binding decides which of
// the four bonus-state rows show and how they are named.
class TFPLE_Sub_CounterValueSetting : public TFPLE_Sub_CounterSettingBase {
    Q_OBJECT
public:
    explicit TFPLE_Sub_CounterValueSetting(QWidget* parent = nullptr);

    // Binds the page to its counter for the run: the rows of the counter's kind, the counter's
    // settings read into the controls, the hint, and the page opened.
    void SetTargetCounter(TFPCounter* TargetCounter, TCounterGroupType CounterGroupType, const QString& HintMessage);
    TFPCounter* NowTargetCounter() const { return BoundCounter(); }
    // Reads every setting of the bound counter into the controls.
    void GetCounterValueSettingFromCounter();
    void GetSettingFromCounter() override { GetCounterValueSettingFromCounter(); }

    QCheckBox* Switch_ShowCounterValue = nullptr;
    QSpinBox* NumberBox_CounterValue_PosX = nullptr;
    QSpinBox* NumberBox_CounterValue_PosY = nullptr;
    QSpinBox* NumberBox_CounterValue_AreaWidth = nullptr;
    QSpinBox* NumberBox_CounterValue_AreaHeight = nullptr;
    QCheckBox* Switch_CounterValue_UseShadowEffect = nullptr;
    TColorButton* ColorButton_Counter_BGColor = nullptr;
    TComboTrackBar* ComboTrackBar_CounterValue_RotateAngle = nullptr;
    QComboBox* PopupBox_CounterValue_RotateAngleBasePoint = nullptr;
    QComboBox* PopupBox_CounterValue_FrameBoxLine_Thickness = nullptr;
    TColorButton* ColorButton_CounterValue_FrameBoxLine_LineColor = nullptr;
    QComboBox* PopupBox_CounterValue_ValueType = nullptr;
    QComboBox* PopupBox_ImageTypeProperty_CalcAreaSize_BaseDigits = nullptr;
    QSpinBox* NumberBox_ImageTypeProperty_CalcAreaSize_BaseWidth = nullptr;
    QSpinBox* NumberBox_ImageTypeProperty_CalcAreaSize_BaseHeight = nullptr;
    QPushButton* Button_ImageTypeProperty_CalcAreaSize = nullptr;
    QPushButton* Button_ImageTypeProperty_CalcAreaSize_BaseOriginal = nullptr;
    TTaggedImage* Image_CounterImage_Normal = nullptr;
    TTaggedImage* Image_CounterImage_Bonus_AlwaysOn = nullptr;
    TTaggedImage* Image_CounterImage_Bonus_Blink_On = nullptr;
    TTaggedImage* Image_CounterImage_Bonus_Blink_Off = nullptr;
    TTaggedImage* Image_CounterImage_Bonus_PayoutCheck = nullptr;
    QComboBox* PopupBox_CounterValue_FontHorz = nullptr;
    QComboBox* PopupBox_CounterValue_FontVert = nullptr;
    QComboBox* PopupBox_CounterValue_Font_TextDrawMargin = nullptr;
    QComboBox* PopupBox_CounterValue_Font_TextBorder_Thickness = nullptr;
    QLineEdit* Edit_CounterValue_Font_AdditionalText = nullptr;
    QLabel* Label_CounterValue_FontName_Value = nullptr;
    QLabel* Label_CounterValue_FontSize_Value = nullptr;
    QPushButton* Button_CounterValue_FontSelect = nullptr;
    QComboBox* PopupBox_CounterEffect_EffectType = nullptr;
    QComboBox* PopupBox_CounterEffect_EffectDirection = nullptr;
    QComboBox* PopupBox_CounterEffect_EffectDuration = nullptr;
    QCheckBox* Switch_CounterEffect_EffectOnlyBlinkOn = nullptr;
    QCheckBox* Switch_CounterEffect_EffectNoResetStartPos = nullptr;
    QPushButton* Button_CounterEffect_ExecuteTest = nullptr;

protected:
    int PreviewIndex(int state, int index) const override;
    int PushIndex(int state, int tag) const override;
    void BeforeCounterImagePreviews() override;
    void OpenImagePicker(int state) override;
    int CalcAreaCells() const override;

private:
    void BuildValueControls();
    void EffectTypeChanged(int index);
    // The counter's effect from the type and direction chosen; a pair without an effect changes
    // nothing.
    void SetCounterEffectTypeToCounter();
};
