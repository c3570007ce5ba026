#include "layouteditor/ui/TFPLE_Setting_LayerSubCounter.h"

#include "layouteditor/ui/TFramedVertScrollBox.h"

#include <QTabWidget>

TFPLE_Setting_LayerSubCounter::TFPLE_Setting_LayerSubCounter(QWidget* parent)
    : TFPLE_SettingPageBase(QStringLiteral("レイヤー６(サブカウンタ）の設定"),
                            QStringLiteral("サブカウンタの設定を行う"), parent) {
    FramedVertScrollBox_LayerBasePanel =
        AddScrollTab(TabControl_Main, QStringLiteral("TabItem01_LayerBasePanel"),
                     QStringLiteral("レイヤーベースパネル"), QStringLiteral("FramedVertScrollBox_LayerBasePanel"));
    {
        QTabWidget* sub =
            AddSubTabs(TabControl_Main, QStringLiteral("TabItem02_SubCounter"), QStringLiteral("サブカウンタ"));
        FramedVertScrollBox_SubCounter1 =
            AddScrollTab(sub, QStringLiteral("TabItem_SubCounter_Counter1"), QStringLiteral("項目１"),
                         QStringLiteral("FramedVertScrollBox_SubCounter1"));
        FramedVertScrollBox_SubCounter2 =
            AddScrollTab(sub, QStringLiteral("TabItem_SubCounter_Counter2"), QStringLiteral("項目２"),
                         QStringLiteral("FramedVertScrollBox_SubCounter2"));
        FramedVertScrollBox_SubCounter3 =
            AddScrollTab(sub, QStringLiteral("TabItem_SubCounter_Counter3"), QStringLiteral("項目３"),
                         QStringLiteral("FramedVertScrollBox_SubCounter3"));
        FramedVertScrollBox_SubCounter4 =
            AddScrollTab(sub, QStringLiteral("TabItem_SubCounter_Counter4"), QStringLiteral("項目４"),
                         QStringLiteral("FramedVertScrollBox_SubCounter4"));
        FramedVertScrollBox_SubCounter5 =
            AddScrollTab(sub, QStringLiteral("TabItem_SubCounter_Counter5"), QStringLiteral("項目５"),
                         QStringLiteral("FramedVertScrollBox_SubCounter5"));
        FramedVertScrollBox_SubCounter6 =
            AddScrollTab(sub, QStringLiteral("TabItem_SubCounter_Counter6"), QStringLiteral("項目６"),
                         QStringLiteral("FramedVertScrollBox_SubCounter6"));
        FramedVertScrollBox_SubCounter7 =
            AddScrollTab(sub, QStringLiteral("TabItem_SubCounter_Counter7"), QStringLiteral("項目７"),
                         QStringLiteral("FramedVertScrollBox_SubCounter7"));
        FramedVertScrollBox_SubCounter8 =
            AddScrollTab(sub, QStringLiteral("TabItem_SubCounter_Counter8"), QStringLiteral("項目８"),
                         QStringLiteral("FramedVertScrollBox_SubCounter8"));
    }
    FramedVertScrollBox_CounterSettingCopy_LayerSubCounter =
        AddScrollTab(TabControl_Main, QStringLiteral("TabItem99_SettingCopy"), QStringLiteral("カウンタ表示設定の統一"),
                     QStringLiteral("FramedVertScrollBox_CounterSettingCopy_LayerSubCounter"));
    ShowTab(QStringLiteral("TabItem_SubCounter_Counter1"));
    ShowTab(QStringLiteral("TabItem01_LayerBasePanel"));
    SetWheelScrolls(false);
}
