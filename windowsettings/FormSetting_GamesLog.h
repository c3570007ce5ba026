#pragma once

// The games log window's settings document (root "FormSetting_GamesLog", file and archive part
// "FormGamesLog.Setting", user files "*.GamesLogSetting"): the window's placement and size,
// the header colours and shown columns, the automatic bonus memo switches, the five user texts,
// the grid font, the deselect option, the cell colours with opacity and mode, the column widths
// and the column order, in sections written in that order. Every key has a default, so a
// document of another window applies the defaults of every section.
//
// Callers hold FormSettingLock around each call (see FormSettingLock.h).

#include <QByteArray>

class QString;

class IGamesLogSettingTarget;

// Replaces the buffer's content with the document.
void FormSetting_GamesLog_DetailToStream(QByteArray& Stream, const IGamesLogSettingTarget& target);
// Applies the document. False when the bytes are not a well-formed document: nothing is applied
// then, and errorText says why.
bool FormSetting_GamesLog_StreamToDetail(const QByteArray& Stream, IGamesLogSettingTarget& target, bool RestorePosition,
                                         QString* errorText = nullptr);

// The window-setting file in AppSetting\ and the user files' folder and extension.
inline constexpr const char* kGamesLogSettingFileName = "FormGamesLog.Setting";
inline constexpr const char* kGamesLogUserSettingFolder = "FormSetting/FormGamesLog";
inline constexpr const char* kGamesLogUserSettingExtension = "GamesLogSetting";
