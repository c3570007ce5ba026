#include "layouteditor/ui/TFPLE_Setting_LayerCoins.h"

#include "layouteditor/ui/TFramedVertScrollBox.h"

#include <QTabWidget>

TFPLE_Setting_LayerCoins::TFPLE_Setting_LayerCoins(QWidget* parent)
    : TFPLE_SettingPageBase(QStringLiteral("レイヤー４(コイン数）の設定"),
                            QStringLiteral("コイン数カウンタ等の設定を行う"), parent) {
    FramedVertScrollBox_LayerBasePanel =
        AddScrollTab(TabControl_Main, QStringLiteral("TabItem01_LayerBasePanel"),
                     QStringLiteral("レイヤーベースパネル"), QStringLiteral("FramedVertScrollBox_LayerBasePanel"));
    {
        QTabWidget* sub = AddSubTabs(TabControl_Main, QStringLiteral("TabItem02_TotalCoins"), QStringLiteral("差枚数"));
        FramedVertScrollBox_TotalCoins_NowTotalCoins =
            AddScrollTab(sub, QStringLiteral("TabItem_TotalCoins_NowTotalCoins"), QStringLiteral("現在差枚数"),
                         QStringLiteral("FramedVertScrollBox_TotalCoins_NowTotalCoins"));
        FramedVertScrollBox_TotalCoins_HighestTotalCoins =
            AddScrollTab(sub, QStringLiteral("TabItem_TotalCoins_HighestTotalCoins"), QStringLiteral("最高差枚数"),
                         QStringLiteral("FramedVertScrollBox_TotalCoins_HighestTotalCoins"));
        FramedVertScrollBox_TotalCoins_LowestTotalCoins =
            AddScrollTab(sub, QStringLiteral("TabItem_TotalCoins_LowestTotalCoins"), QStringLiteral("最低差枚数"),
                         QStringLiteral("FramedVertScrollBox_TotalCoins_LowestTotalCoins"));
    }
    FramedVertScrollBox_Coins_PayoutRatio =
        AddScrollTab(TabControl_Main, QStringLiteral("TabItem03_PayoutRatio"), QStringLiteral("出玉率"),
                     QStringLiteral("FramedVertScrollBox_Coins_PayoutRatio"));
    {
        QTabWidget* sub =
            AddSubTabs(TabControl_Main, QStringLiteral("TabItem04_HoldingCoins_Base"), QStringLiteral("手持ち枚数"));
        FramedVertScrollBox_Coins_BestHoldingCoins =
            AddScrollTab(sub, QStringLiteral("TabItem_HoldingCoins_BestHoldingCoins"), QStringLiteral("最高手持ち枚数"),
                         QStringLiteral("FramedVertScrollBox_Coins_BestHoldingCoins"));
        FramedVertScrollBox_Coins_NowHoldingCoins =
            AddScrollTab(sub, QStringLiteral("TabItem_HoldingCoins_NowHoldingCoins"), QStringLiteral("現在手持ち枚数"),
                         QStringLiteral("FramedVertScrollBox_Coins_NowHoldingCoins"));
    }
    {
        QTabWidget* sub =
            AddSubTabs(TabControl_Main, QStringLiteral("TabItem05_ContinuousCoins_Base"), QStringLiteral("継続枚数"));
        FramedVertScrollBox_Coins_BestCoinsContinuousTotal = AddScrollTab(
            sub, QStringLiteral("TabItem_ContinuousCoins_BestCoinsContinuousTotal"), QStringLiteral("最高継続枚数"),
            QStringLiteral("FramedVertScrollBox_Coins_BestCoinsContinuousTotal"));
        FramedVertScrollBox_Coins_NowCoinsContinuousTotal = AddScrollTab(
            sub, QStringLiteral("TabItem_ContinuousCoins_NowCoinsContinuousTotal"), QStringLiteral("現在継続枚数"),
            QStringLiteral("FramedVertScrollBox_Coins_NowCoinsContinuousTotal"));
    }
    {
        QTabWidget* sub =
            AddSubTabs(TabControl_Main, QStringLiteral("TabItem06_TotalCoin_InOut_Base"), QStringLiteral("累計枚数"));
        FramedVertScrollBox_Coins_TotalCoin_AllCoinIn =
            AddScrollTab(sub, QStringLiteral("TabItem_TotalCoin_AllCoinIn"), QStringLiteral("累計投入枚数"),
                         QStringLiteral("FramedVertScrollBox_Coins_TotalCoin_AllCoinIn"));
        FramedVertScrollBox_Coins_TotalCoin_AllCoinOut =
            AddScrollTab(sub, QStringLiteral("TabItem_TotalCoin_AllCoinOut"), QStringLiteral("累計払出枚数"),
                         QStringLiteral("FramedVertScrollBox_Coins_TotalCoin_AllCoinOut"));
    }
    {
        QTabWidget* sub = AddSubTabs(TabControl_Main, QStringLiteral("TabItem07_BonusGetCoins_Base"),
                                     QStringLiteral("ボーナス獲得枚数"));
        FramedVertScrollBox_Coins_BonusGetCoins_BasicSetting =
            AddScrollTab(sub, QStringLiteral("TabItem_BonusGetCoins_BasicSetting"), QStringLiteral("基本設定"),
                         QStringLiteral("FramedVertScrollBox_Coins_BonusGetCoins_BasicSetting"));
        FramedVertScrollBox_Coins_BonusGetCoins_AdditionalSetting =
            AddScrollTab(sub, QStringLiteral("TabItem_BonusGetCoins_AdditionalSetting"), QStringLiteral("追加設定"),
                         QStringLiteral("FramedVertScrollBox_Coins_BonusGetCoins_AdditionalSetting"));
    }
    FramedVertScrollBox_CounterSettingCopy_LayerCoins_Base =
        AddScrollTab(TabControl_Main, QStringLiteral("TabItem99_SettingCopy"), QStringLiteral("カウンタ表示設定の統一"),
                     QStringLiteral("FramedVertScrollBox_CounterSettingCopy_LayerCoins_Base"));
    ShowTab(QStringLiteral("TabItem_TotalCoins_NowTotalCoins"));
    ShowTab(QStringLiteral("TabItem_HoldingCoins_BestHoldingCoins"));
    ShowTab(QStringLiteral("TabItem_ContinuousCoins_BestCoinsContinuousTotal"));
    ShowTab(QStringLiteral("TabItem_TotalCoin_AllCoinIn"));
    ShowTab(QStringLiteral("TabItem_BonusGetCoins_BasicSetting"));
    ShowTab(QStringLiteral("TabItem01_LayerBasePanel"));
    SetWheelScrolls(false);
}
