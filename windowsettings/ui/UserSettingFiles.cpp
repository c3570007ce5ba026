/*
 * Runs the load and save flows for a window's user settings files. Each flow asks for a path in
 * the kind's folder, filtered by its extension. It moves the bytes through the shared
 * settings-file helpers and the caller's reader or writer under the settings lock. Read, document
 * and write failures appear in an error dialog.
 */
#include "windowsettings/ui/UserSettingFiles.h"

#include "core/AppPaths.h"
#include "core/SharedTypes.h"
#include "core/ui/MessageDialog.h"
#include "core/ui/TFileDialogs.h"
#include "windowsettings/FormSettingLock.h"
#include "windowsettings/FormSettingRules.h"

#include <QByteArray>
#include <QFileInfo>

namespace {
QString Folder(const TUserSettingFileKind& kind) {
    // Without a program folder, the dialog gets an empty start folder.
    return AppPath().isEmpty() ? QString() : AppPath() + kind.folder + QLatin1Char('/');
}
QString Filter(const TUserSettingFileKind& kind) {
    return QStringLiteral("%1 (*.%2)").arg(kind.description, kind.extension);
}
} // namespace

bool LoadUserSettingFile(QWidget* parent, const TUserSettingFileKind& kind,
                         const std::function<bool(const QByteArray& stream)>& reader) {
    // Adapts the reader that gives no reason to the second overload, so `why` stays empty and the
    // message never names the file.
    return LoadUserSettingFile(parent, kind, [&reader](const QByteArray& stream, QString*) { return reader(stream); });
}

bool LoadUserSettingFile(QWidget* parent, const TUserSettingFileKind& kind,
                         const std::function<bool(const QByteArray& stream, QString* why)>& reader) {
    const QString file = TFileDialogs::getOpenFileName(parent, kind.loadTitle, Folder(kind), Filter(kind));
    if (file.isEmpty())
        return false;
    QByteArray bytes;
    QString error;
    if (!LoadSettingFileBytes(file, bytes, &error)) {
        ShowMsgDialog(mmdtError, kind.loadTitle,
                      error.isEmpty() ? QStringLiteral("ファイルが見つかりません：%1").arg(file) : error);
        return false;
    }
    QString why;
    if (!WithFormSettingLock([&] { return reader(bytes, &why); })) {
        QString text = QStringLiteral("%1のファイルではないか、壊れています。").arg(kind.description);
        // The file name and the reason are added only when the reader filled in `why`.
        if (!why.isEmpty())
            text += QStringLiteral("\r\n%1\r\n%2").arg(QFileInfo(file).fileName(), why);
        ShowMsgDialog(mmdtError, kind.loadTitle, text + QStringLiteral("\r\n設定は変更されていません。"));
        return false;
    }
    return true;
}

bool SaveUserSettingFile(QWidget* parent, const TUserSettingFileKind& kind,
                         const std::function<void(QByteArray& stream)>& writer) {
    QString file = TFileDialogs::getSaveFileName(parent, kind.saveTitle, Folder(kind), Filter(kind));
    if (file.isEmpty())
        return false;
    // A suffix differing in more than case is kept, not replaced: "a.txt" becomes
    // "a.txt.CoinChartSetting".
    if (QFileInfo(file).suffix().compare(kind.extension, Qt::CaseInsensitive) != 0) {
        file += QLatin1Char('.') + kind.extension;
        // The dialog asked about the name as typed; the completed name is asked about here.
        if (QFileInfo::exists(file) &&
            ShowMsgDialog(
                mmdtConfirm, kind.saveTitle,
                QStringLiteral("%1 は既に存在します。\r\n上書きしますか？").arg(QFileInfo(file).fileName())) != mrYes)
            return false;
    }
    QByteArray bytes;
    // The whole document is built in memory under the lock before SaveSettingFileBytes touches the
    // disk.
    WithFormSettingLock([&] { writer(bytes); });
    QString error;
    if (!SaveSettingFileBytes(file, bytes, &error)) {
        ShowMsgDialog(mmdtError, kind.saveTitle, error);
        return false;
    }
    return true;
}
