#pragma once

// The six built-in machine types of the editor's quick-setup page. Applying one starts from the
// editor's reset record, so a preset never inherits what an earlier one set.

#include "capture/TXMLMachineConfigSetting.h"

#include <QStringList>

struct TQuickSetupPreset {
    QString ListItem;
    QString MachineName;
    QString Counter2Caption;
    int Counter2ContentType;    // -1 keeps the reset value
    int BigPin, RegPin, ArtPin; // 0 PIN3, 1 PIN4, 2 PIN5, 3 PIN7, 4 PIN8, 5 not used
    bool ArtCountedAtSignalOn;  // into bonus counter 2
    bool ArtCountsGames;        // games counted during ART, games count 1 kept at its end
    QStringList Detail;         // the lines the page's description shows
};

constexpr int QuickSetupPresetCount = 6;
const TQuickSetupPreset& QuickSetupPreset(int index); // 0..5
QString QuickSetupPresetDetail(int index);            // the description, lines joined by '\n'

// The editor's reset record with the preset applied. Index out of range gives the reset record.
TXMLMachineConfigSetting QuickSetupPresetSetting(int index);

inline constexpr const char16_t* QuickSetupCaption = u"機種定義クイックセットアップ";
inline constexpr const char16_t* QuickSetupConfirmText = u"選択した内容で機種定義を設定しますか？";
inline constexpr const char16_t* QuickSetupDoneText =
    u"選択した内容で機種定義を変更しました。\r\n必要に応じて追加で内容を変更して機種定義ファイルを保存してください";
