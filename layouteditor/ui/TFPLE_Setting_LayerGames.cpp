#include "layouteditor/ui/TFPLE_Setting_LayerGames.h"

#include "layouteditor/ui/TFramedVertScrollBox.h"

#include <QTabWidget>

TFPLE_Setting_LayerGames::TFPLE_Setting_LayerGames(QWidget* parent)
    : TFPLE_SettingPageBase(QStringLiteral("レイヤー２(ゲーム数）の設定"),
                            QStringLiteral("ゲーム数カウンタ等の設定を行う"), parent) {
    FramedVertScrollBox_LayerBasePanel =
        AddScrollTab(TabControl_Main, QStringLiteral("TabItem01_LayerBasePanel"),
                     QStringLiteral("レイヤーベースパネル"), QStringLiteral("FramedVertScrollBox_LayerBasePanel"));
    FramedVertScrollBox_Games_AllStartGames =
        AddScrollTab(TabControl_Main, QStringLiteral("TabItem02_AllStartGames"), QStringLiteral("累計スタート数"),
                     QStringLiteral("FramedVertScrollBox_Games_AllStartGames"));
    FramedVertScrollBox_Games_TotalGames =
        AddScrollTab(TabControl_Main, QStringLiteral("TabItem03_TotalGames"), QStringLiteral("総ゲーム数"),
                     QStringLiteral("FramedVertScrollBox_Games_TotalGames"));
    FramedVertScrollBox_Games_NowGames1st =
        AddScrollTab(TabControl_Main, QStringLiteral("TabItem04_NowGames1st"), QStringLiteral("ゲーム数１"),
                     QStringLiteral("FramedVertScrollBox_Games_NowGames1st"));
    FramedVertScrollBox_Games_NowGames2nd =
        AddScrollTab(TabControl_Main, QStringLiteral("TabItem05_NowGames2nd"), QStringLiteral("ゲーム数２"),
                     QStringLiteral("FramedVertScrollBox_Games_NowGames2nd"));
    FramedVertScrollBox_CounterSettingCopy = AddScrollTab(
        TabControl_Main, QStringLiteral("TabItem09_CounterSettingCopy"), QStringLiteral("カウンタ表示設定の統一"),
        QStringLiteral("FramedVertScrollBox_CounterSettingCopy"));
    ShowTab(QStringLiteral("TabItem01_LayerBasePanel"));
    SetWheelScrolls(false);
}
