#pragma once

#include "core/ui/IFontDialogTarget.h"
#include "layouteditor/ui/TFPLE_SubFrameBase.h"
#include "mainwindow/PayoutLogIcons.h"
#include "mainwindow/ui/ILayoutItemPages.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTabWidget;
class TColorButton;
class TFPCoinPayoutLog;
class TFPLE_Sub_CoinPayoutLogSetting_Sub_IconSelect;
class TPayoutLogIconView;

// The property frame of the coin payout log ("払出枚数履歴", page 5): visibility, position, cell
// size and count, frames, background and shadow, number or icon form, the number font and its
// outline, how a payout of 0 shows, the cell background per bonus state, the five icon grids
// (one per bonus state) that choose the icon of each payout, and 17 number samples drawn as the
// strip draws its cells. Every change goes into the log at once. Besides its controls the frame
// writes the shared payout icon table, which the layout file reads and writes through it.
class TFPLE_Sub_CoinPayoutLogSetting : public TFPLE_SubFrameBase,
                                       public ICoinPayoutLogSettingPage,
                                       public IFontDialogTarget {
    Q_OBJECT
public:
    static constexpr int kSampleCount = PayoutLogIconMaxShownValue + 1;

    explicit TFPLE_Sub_CoinPayoutLogSetting(QWidget* parent = nullptr);
    ~TFPLE_Sub_CoinPayoutLogSetting() override;

    // Binds the frame to the log: reads its visibility, position, cell size and form into the
    // controls (their handlers write the same values back), shows its font and becomes its page.
    void SetTargetCoinPayoutLog(TFPCoinPayoutLog* TargetCoinPayoutLog);
    TFPCoinPayoutLog* TargetCoinPayoutLog() const { return workTargetCoinPayoutLog; }
    // The 17 samples drawn anew.
    void RefreshTextValueSample();

    QCheckBox* Switch_ShowCoinPayoutLog = nullptr;
    QSpinBox* NumberBox_CoinPayoutLog_PosX = nullptr;
    QSpinBox* NumberBox_CoinPayoutLog_PosY = nullptr;
    QSpinBox* NumberBox_CoinPayoutLog_ItemHeight = nullptr;
    QSpinBox* NumberBox_CoinPayoutLog_ItemWidth = nullptr;
    QComboBox* PopupBox_CoinPayoutLog_ShowLogCount = nullptr;
    QCheckBox* Switch_CoinPayoutLog_UseIconBoxLine = nullptr;
    TColorButton* ColorButton_CoinPayoutLog_IconBoxLine_LineColor = nullptr;
    // Normal, BIG, REG, ART, OPT.
    std::array<TColorButton*, PayoutLogBonusStateCount> ColorButton_CoinPayoutLog_ItemBGColor{};
    QCheckBox* Switch_CoinPayoutLog_UseFrameBoxLine = nullptr;
    QCheckBox* Switch_CoinPayoutLog_UseShadowEffect = nullptr;
    TColorButton* ColorButton_CoinPayoutLog_BGColor = nullptr;
    TColorButton* ColorButton_CoinPayoutLog_FrameBoxLine_LineColor = nullptr;
    QComboBox* PopupBox_CoinPayoutLog_ValueType = nullptr;
    QTabWidget* TabControl_CoinPayoutLog_ValueType = nullptr;
    QWidget* TabItem_CoinPayoutLog_ValueType_Image = nullptr;
    QWidget* TabItem_CoinPayoutLog_ValueType_Font = nullptr;
    QCheckBox* Switch_CoinPayoutLog_ValueType_Image_IconImageStretchEnable = nullptr;
    QCheckBox* Switch_CoinPayoutLog_ValueType_Image_UseMiniValue = nullptr;
    QTabWidget* TabControl_PayoutLogIconImage2 = nullptr;
    QPushButton* Button_CoinPayoutLog_ValueType_Text_FontSelect = nullptr;
    QLabel* Label_CoinPayoutLog_Valuetype_Text_FontName_Value = nullptr;
    QLabel* Label_CoinPayoutLog_Valuetype_Text_FontSize_Value = nullptr;
    QComboBox* PopupBox_CoinPayoutLog_ValueType_Font_Border_Thickness = nullptr;
    TColorButton* ColorButton_CoinPayoutLog_ValueType_Font_Border_Color = nullptr;
    QComboBox* PopupBox_CoinPayoutLog_ValueType_Text_SampleBGColor = nullptr;
    QComboBox* PopupBox_CoinPayoutLog_TextValueZeroShowType = nullptr;

    // The five grids (Normal, BIG, REG, ART, OPT), also published as PayoutLogIconSelectFrames.
    TFPLE_Sub_CoinPayoutLogSetting_Sub_IconSelect* IconSelect_SignalNormal = nullptr;
    TFPLE_Sub_CoinPayoutLogSetting_Sub_IconSelect* IconSelect_SignalBIG = nullptr;
    TFPLE_Sub_CoinPayoutLogSetting_Sub_IconSelect* IconSelect_SignalREG = nullptr;
    TFPLE_Sub_CoinPayoutLogSetting_Sub_IconSelect* IconSelect_SignalART = nullptr;
    TFPLE_Sub_CoinPayoutLogSetting_Sub_IconSelect* IconSelect_SignalOPT = nullptr;
    TFPLE_Sub_CoinPayoutLogSetting_Sub_IconSelect* IconSelect(int state) const;
    // The number samples 0..16.
    std::array<TPayoutLogIconView*, kSampleCount> TextValueSampleIcon{};

    void Button_CoinPayoutLog_ValueType_Text_FontSelectClick();

    // ---- The log's calls ----
    void SetCoinPayoutLogValueTypeIndex(int index) override;
    void ShowCoinPayoutLogFont(const QFont& font) override;
    void SetSampleTextColor(QRgb color) override;

    // ---- The font dialog ----
    QFont FontDialogFont() const override;
    TAlphaColor FontDialogFontColor() const override;
    void ApplyFontDialogFont(const QFont& font, TAlphaColor color, bool withColor) override;

    // ---- The layout file and the selection ----
    void RunLayoutStep(TLayoutPageStep step) override;
    bool HasItemFont() const override { return true; }
    TLayoutFont ItemLayoutFont() const override;
    void SetItemLayoutFont(const TLayoutFont& font) override;
    void SetLayoutTableEntry(const QString& table, int index, int value) override;
    int LayoutTableEntry(const QString& table, int index) const override;
    QGraphicsObject* LayoutItem() const override;
    QSpinBox* PositionXBox() const override { return NumberBox_CoinPayoutLog_PosX; }
    QSpinBox* PositionYBox() const override { return NumberBox_CoinPayoutLog_PosY; }

private:
    QWidget* BuildImageTab(QWidget* parent);
    QWidget* BuildFontTab(QWidget* parent);
    void PositionChange();
    void ValueTypeChange(int index);
    void ItemBGColorChange(int state, TAlphaColor color);
    void BGColorChange(TAlphaColor color);
    void SampleBGColorChange();
    void ZeroSampleText();
    template <typename F> void Push(F&& apply, bool reselect = false);

    TFPCoinPayoutLog* workTargetCoinPayoutLog = nullptr;
};
