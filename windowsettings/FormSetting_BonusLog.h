#pragma once

// The bonus log window's settings document (root "FormSetting_BonusLog", file and archive part
// "FormBonusLog.Setting", user files "*.BonusLogSetting"): the window's placement and size, the
// header colours and shown columns, the bonuses the list shows, the four words appended to bonus
// names, the connected-line option, the grid font, the deselect option, the cell colours with
// opacity, darkening and mode, the column widths and the column order, in sections written in that
// order. Every key has a default, so a document of another window applies the defaults of every
// section. Values are kept within the ranges of the settings window's controls: a document cannot
// give the window a value its controls could not.
//
// Callers hold FormSettingLock around each call (see FormSettingLock.h).

#include <QByteArray>

class IBonusLogSettingTarget;

// Replaces the buffer's content with the document.
void FormSetting_BonusLog_DetailToStream(QByteArray& Stream, const IBonusLogSettingTarget& target);
// Applies the document. False when the bytes are not a well-formed document: nothing is applied
// then.
bool FormSetting_BonusLog_StreamToDetail(const QByteArray& Stream, IBonusLogSettingTarget& target,
                                         bool RestorePosition);

// The ranges of the settings window's controls.
inline constexpr int kBonusLogOpacityMax = 100;         // "不透明度", 0..100 percent
inline constexpr int kBonusLogDivideColorDownMax = 127; // the split-bonus darkening, 0..127
inline constexpr int kBonusLogColorModeMax = 2;         // "表示形式": signal, bonus type, counter
inline constexpr int kBonusLogMaxColumnWidth = 4000;    // what a grid column can usefully be

// The window-setting file in AppSetting\ and the user files' folder and extension.
inline constexpr const char* kBonusLogSettingFileName = "FormBonusLog.Setting";
inline constexpr const char* kBonusLogUserSettingFolder = "FormSetting/FormBonusLog/";
inline constexpr const char* kBonusLogUserSettingExtension = "BonusLogSetting";
