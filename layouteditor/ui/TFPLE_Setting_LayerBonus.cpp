#include "layouteditor/ui/TFPLE_Setting_LayerBonus.h"

#include "layouteditor/ui/TFramedVertScrollBox.h"

#include <QTabWidget>

TFPLE_Setting_LayerBonus::TFPLE_Setting_LayerBonus(QWidget* parent)
    : TFPLE_SettingPageBase(QStringLiteral("レイヤー３(ボーナス回数）の設定"),
                            QStringLiteral("ボーナスカウンタ等の設定を行う"), parent) {
    FramedVertScrollBox_LayerBaseFrame =
        AddScrollTab(TabControl_Main, QStringLiteral("TabItem01_LayerBasePanel"),
                     QStringLiteral("レイヤーベースパネル"), QStringLiteral("FramedVertScrollBox_LayerBaseFrame"));
    {
        QTabWidget* sub =
            AddSubTabs(TabControl_Main, QStringLiteral("TabItem02_BonusCount_Base"), QStringLiteral("ボーナス回数"));
        FramedVertScrollBox_Bonus_Bonus1 =
            AddScrollTab(sub, QStringLiteral("TabItem_BonusCount_Bonus1"), QStringLiteral("ボーナス１"),
                         QStringLiteral("FramedVertScrollBox_Bonus_Bonus1"));
        FramedVertScrollBox_Bonus_Bonus2 =
            AddScrollTab(sub, QStringLiteral("TabItem_BonusCount_Bonus2"), QStringLiteral("ボーナス２"),
                         QStringLiteral("FramedVertScrollBox_Bonus_Bonus2"));
        FramedVertScrollBox_Bonus_Bonus3 =
            AddScrollTab(sub, QStringLiteral("TabItem_BonusCount_Bonus3"), QStringLiteral("ボーナス３"),
                         QStringLiteral("FramedVertScrollBox_Bonus_Bonus3"));
        FramedVertScrollBox_Bonus_Bonus4 =
            AddScrollTab(sub, QStringLiteral("TabItem_BonusCount_Bonus4"), QStringLiteral("ボーナス４"),
                         QStringLiteral("FramedVertScrollBox_Bonus_Bonus4"));
        FramedVertScrollBox_Bonus_Bonus5 =
            AddScrollTab(sub, QStringLiteral("TabItem_BonusCount_Bonus5"), QStringLiteral("ボーナス５"),
                         QStringLiteral("FramedVertScrollBox_Bonus_Bonus5"));
        FramedVertScrollBox_Bonus_Bonus6 =
            AddScrollTab(sub, QStringLiteral("TabItem_BonusCount_Bonus6"), QStringLiteral("ボーナス６"),
                         QStringLiteral("FramedVertScrollBox_Bonus_Bonus6"));
    }
    {
        QTabWidget* sub = AddSubTabs(TabControl_Main, QStringLiteral("TabItem03_BonusCalcRatio_Base"),
                                     QStringLiteral("ボーナス合算"));
        FramedVertScrollBox_BonusCalcRatio1 =
            AddScrollTab(sub, QStringLiteral("TabItem_BonusCalcRatio_BonusCalcRatio1"), QStringLiteral("合算１"),
                         QStringLiteral("FramedVertScrollBox_BonusCalcRatio1"));
        FramedVertScrollBox_BonusCalcRatio2 =
            AddScrollTab(sub, QStringLiteral("TabItem_BonusCalcRatio_BonusCalcRatio2"), QStringLiteral("合算２"),
                         QStringLiteral("FramedVertScrollBox_BonusCalcRatio2"));
    }
    {
        QTabWidget* sub = AddSubTabs(TabControl_Main, QStringLiteral("TabItem04_BonusChainCount_Base"),
                                     QStringLiteral("ボーナス継続回数"));
        FramedVertScrollBox_BonusChainBestCount =
            AddScrollTab(sub, QStringLiteral("TabItem_BonusChainCount_BestChainCount"), QStringLiteral("最高継続回数"),
                         QStringLiteral("FramedVertScrollBox_BonusChainBestCount"));
        FramedVertScrollBox_BonusChainNowCount =
            AddScrollTab(sub, QStringLiteral("TabItem_BonusChainCount_NowChainCount"), QStringLiteral("現在継続回数"),
                         QStringLiteral("FramedVertScrollBox_BonusChainNowCount"));
    }
    FramedVertScrollBox_CounterSettingCopy_LayerBonus = AddScrollTab(
        TabControl_Main, QStringLiteral("TabItem09_CounterSettingCopy"), QStringLiteral("カウンタ表示設定の統一"),
        QStringLiteral("FramedVertScrollBox_CounterSettingCopy_LayerBonus"));
    ShowTab(QStringLiteral("TabItem_BonusCount_Bonus1"));
    ShowTab(QStringLiteral("TabItem_BonusCalcRatio_BonusCalcRatio1"));
    ShowTab(QStringLiteral("TabItem_BonusChainCount_NowChainCount"));
    ShowTab(QStringLiteral("TabItem01_LayerBasePanel"));
    SetWheelScrolls(false);
}
