#pragma once

#include "extras/SubCounterTypes.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class TForm_SubCounterSetting;

// The settings page of one sub counter, on a tab of the settings window: its name, how it
// counts, the ratio it shows, the settings of its trigger type and its sounds. It edits the
// controls only; "適用" stores them as the counter's settings in force.
class TFPSubCounter_Setting : public QWidget {
    Q_OBJECT
public:
    TFPSubCounter_Setting(TForm_SubCounterSetting* owner, QWidget* parent = nullptr);

    // Binds the page to counter Index (0..7), hands the counter's settings to its tile once and
    // shows them.
    void SetTargetSubCounterIndex(int Index);
    // Binds the page to counter Index and shows its settings, leaving the tile as it is.
    void BindToSubCounter(int Index);
    int TargetSubCounterIndex() const { return workTargetSubCounterIndex; }
    // Shows the stored settings (discarding edits not applied).
    void RefreshSettingDetail();
    // "適用": the controls become the counter's settings in force.
    void Button_SettingWriteClick();
    // The settings the controls hold now.
    TSubCounterSetting_NEW_v2 SettingFromControls() const;

    QLineEdit* Edit_CounterCaption = nullptr;
    QComboBox* PopupBox_TriggerType = nullptr;
    QComboBox* PopupBox_RatioCalcBase = nullptr;
    QStackedWidget* TabControl_TriggerType = nullptr;
    QCheckBox* Switch_Manual_EnableMinusValue = nullptr;
    QComboBox* PopupBox_PayoutCount_TriggerValue = nullptr;
    QCheckBox* Switch_PayoutCount_ExceptBIG = nullptr;
    QCheckBox* Switch_PayoutCount_ExceptREG = nullptr;
    QCheckBox* Switch_PayoutCount_ExceptART = nullptr;
    QCheckBox* Switch_PayoutCount_ExceptOPT = nullptr;
    QComboBox* PopupBox_AutoCountUp_TriggerValue = nullptr;
    QCheckBox* Switch_AutoCountUp_NoReWrite = nullptr;
    QSpinBox* NumberBox_AutoCountUp_MaxValue = nullptr;
    QCheckBox* Switch_AutoCountUp_MaxToReset = nullptr;
    QComboBox* PopupBox_AutoCountDown_TriggerValue = nullptr;
    QCheckBox* Switch_AutoCountDown_NoReWrite = nullptr;
    QCheckBox* Switch_AutoCountDown_CountStartInNextGame = nullptr;
    QSpinBox* NumberBox_AutoCountDown_StartValue = nullptr;
    std::array<QCheckBox*, kSubCounterCount> Switch_CalcTargetCounter{};
    std::array<QLabel*, kSubCounterCount> Label_CounterPointMag{};
    std::array<QSpinBox*, kSubCounterCount> NumberBox_CounterPointMag{};
    QCheckBox* Switch_SE_ValueIncDec = nullptr;
    QCheckBox* Switch_SE_EndClear = nullptr;
    QCheckBox* Switch_SE_Start = nullptr;
    QPushButton* Button_SettingWrite = nullptr;

private:
    QWidget* BuildTriggerPages();
    void TriggerTypeChange(int type);
    // The three payout sizes are one choice: any of them sets the other two.
    void PayoutSizeChange(QComboBox* changed);

    TForm_SubCounterSetting* m_owner;
    int workTargetSubCounterIndex = 0;
};
