#include "layouteditor/ui/TFPLE_Setting_LayerBonus.h"

#include "layouteditor/ui/TFPLE_Sub_CounterRatioSetting.h"
#include "layouteditor/ui/TFPLE_Sub_CounterValueSetting.h"
#include "layouteditor/ui/TFramedVertScrollBox.h"
#include "mainwindow/ui/TForm_Main.h"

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
    AddCounterFrames();
    SetWheelScrolls(false);
}

void TFPLE_Setting_LayerBonus::AddCounterFrames() {
    TFramedVertScrollBox* bonusBoxes[6] = {FramedVertScrollBox_Bonus_Bonus1, FramedVertScrollBox_Bonus_Bonus2,
                                           FramedVertScrollBox_Bonus_Bonus3, FramedVertScrollBox_Bonus_Bonus4,
                                           FramedVertScrollBox_Bonus_Bonus5, FramedVertScrollBox_Bonus_Bonus6};
    for (int i = 0; i < 6; ++i) {
        const QString n = QString::number(i + 1);
        LayerBonus_CounterValueSetting_Bonus[i] = new TFPLE_Sub_CounterValueSetting;
        AddFrame(bonusBoxes[i], QStringLiteral("LayerBonus_CounterValueSetting_Bonus_Bonus") + n,
                 LayerBonus_CounterValueSetting_Bonus[i]);
        LayerBonus_CounterRatioSetting_Bonus[i] = new TFPLE_Sub_CounterRatioSetting;
        AddFrame(bonusBoxes[i], QStringLiteral("LayerBonus_CounterRatioSetting_Bonus_Bonus") + n,
                 LayerBonus_CounterRatioSetting_Bonus[i]);
    }
    LayerBonus_CounterRatioSetting_BonusCalcRatio1 = new TFPLE_Sub_CounterRatioSetting;
    AddFrame(FramedVertScrollBox_BonusCalcRatio1, QStringLiteral("LayerBonus_CounterRatioSetting_BonusCalcRatio1"),
             LayerBonus_CounterRatioSetting_BonusCalcRatio1);
    LayerBonus_CounterRatioSetting_BonusCalcRatio2 = new TFPLE_Sub_CounterRatioSetting;
    AddFrame(FramedVertScrollBox_BonusCalcRatio2, QStringLiteral("LayerBonus_CounterRatioSetting_BonusCalcRatio2"),
             LayerBonus_CounterRatioSetting_BonusCalcRatio2);
    LayerBonus_CounterValueSetting_BonusChainBestCount = new TFPLE_Sub_CounterValueSetting;
    AddFrame(FramedVertScrollBox_BonusChainBestCount,
             QStringLiteral("LayerBonus_CounterValueSetting_BonusChainBestCount"),
             LayerBonus_CounterValueSetting_BonusChainBestCount);
    LayerBonus_CounterValueSetting_BonusChainNowCount = new TFPLE_Sub_CounterValueSetting;
    AddFrame(FramedVertScrollBox_BonusChainNowCount,
             QStringLiteral("LayerBonus_CounterValueSetting_BonusChainNowCount"),
             LayerBonus_CounterValueSetting_BonusChainNowCount);
}

void TFPLE_Setting_LayerBonus::BindItems(TForm_Main* form) { BindCounters(form); }

void TFPLE_Setting_LayerBonus::BindCounters(TForm_Main* form) {
    for (int i = 0; i < 6; ++i) {
        const QChar n(u'１' + i);
        LayerBonus_CounterValueSetting_Bonus[i]->SetTargetCounter(form->BonusValueCounter(i), cgtBonusValue,
                                                                  QStringLiteral("回数：ボーナス回数") + n);
        LayerBonus_CounterRatioSetting_Bonus[i]->SetTargetRatio(form->BonusRatioCounter(i),
                                                                QStringLiteral("確率：ボーナス回数") + n);
    }
    LayerBonus_CounterRatioSetting_BonusCalcRatio1->SetTargetRatio(form->Counter_Bonus_BonusCalcRatio1_Value,
                                                                   QStringLiteral("確率：ボーナス合算１"));
    LayerBonus_CounterRatioSetting_BonusCalcRatio2->SetTargetRatio(form->Counter_Bonus_BonusCalcRatio2_Value,
                                                                   QStringLiteral("確率：ボーナス合算２"));
    LayerBonus_CounterValueSetting_BonusChainBestCount->SetTargetCounter(
        form->Counter_Bonus_BonusChain_BestChainCount_Value, cgtBonusChain, QStringLiteral("回数：最高継続回数"));
    LayerBonus_CounterValueSetting_BonusChainNowCount->SetTargetCounter(
        form->Counter_Bonus_BonusChain_NowChainCount_Value, cgtBonusChain, QStringLiteral("回数：現在継続回数"));
}
