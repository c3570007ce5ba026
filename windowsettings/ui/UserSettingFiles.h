#pragma once

#include <QString>

#include <functional>

class QByteArray;
class QWidget;

// The user settings files a settings window loads and saves from its "ファイル" menu
// ("*.CoinChartSetting", "*.PayoutCountSetting", ...), kept under FormSetting\<window>\.
struct TUserSettingFileKind {
    QString loadTitle; // the open dialog's title, also the caption of its messages
    QString saveTitle;
    QString folder;      // below AppPath, "FormSetting/FormCoinChart"
    QString description; // "差枚数ウィンドウ表示設定"
    QString extension;   // "CoinChartSetting"
};

// Asks for a file in the kind's folder and applies it through the document reader under
// FormSettingLock. A file that cannot be read or is not a document of the program is said in a
// message and changes nothing. Returns whether a document was applied (a cancel is false).
bool LoadUserSettingFile(QWidget* parent, const TUserSettingFileKind& kind,
                         const std::function<bool(const QByteArray& stream)>& reader);
// The same with a reader that tells why a file is no document; the message names the file and
// gives the reason.
bool LoadUserSettingFile(QWidget* parent, const TUserSettingFileKind& kind,
                         const std::function<bool(const QByteArray& stream, QString* why)>& reader);
// Asks for a name in the kind's folder (the extension added when left out), builds the document
// through the writer under FormSettingLock and writes it through a temporary file. A failed write
// is said in a message and keeps any earlier file. Returns whether the file was written.
bool SaveUserSettingFile(QWidget* parent, const TUserSettingFileKind& kind,
                         const std::function<void(QByteArray& stream)>& writer);
