/*
 * Builds the paths of the automatic backup folders under the application path, and writes and
 * reads the small text file that describes one slot. BuildAutoBackupInfo produces the bytes that
 * ReadAutoBackupInfo parses back: four Name=Value lines behind a UTF-8 byte-order mark, which the
 * reader strips before it splits the lines. Every path hangs off AutoBackupRoot, so moving the
 * root moves the marker and slot folders with it.
 */
#include "playdata/AutoBackupInfo.h"

#include "capture/IAutoBackup.h"
#include "core/AppPaths.h"
#include "playdata/DurableFiles.h"
#include "playdata/PlayDataArchiveFormat.h"
#include "playdata/PlayDataMemoText.h"

#include <QFileInfo>

namespace AutoBackupFiles {

QString AutoBackupRoot() { return AppPath() + QStringLiteral("DataAutoBackup/"); }

QString MarkerFolder() { return AutoBackupRoot() + AutoBackupMarkerFolderName(); }

QString SlotFolder(const QString& deviceId, int slot) {
    return AutoBackupRoot() + AutoBackupSlotFolderName(deviceId, slot);
}

// Trailing slashes are dropped first, so "X_0/" and "X_0" give the same twin, and the result never
// ends in a slash. For example, ".../ABC_1/" becomes ".../ABC_1", and swapping its last character
// gives ".../ABC_0". A name ending in "_2", or with no suffix, gives an empty string, which
// callers must read as no twin.
QString OtherSlotFolder(const QString& slotFolder) {
    QString folder = slotFolder;
    while (folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    if (folder.endsWith(QLatin1String("_0")))
        return folder.left(folder.size() - 1) + QLatin1Char('1');
    if (folder.endsWith(QLatin1String("_1")))
        return folder.left(folder.size() - 1) + QLatin1Char('0');
    return {};
}

} // namespace AutoBackupFiles

namespace {
// Only C0 control characters and DEL become blanks and the length stays the same, so a name cannot
// split a Name=Value line; characters from 0x80 up pass through unchanged.
QString OneLine(QString value) {
    for (QChar& c : value)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = QLatin1Char(' ');
    return value;
}
} // namespace

QString FormatListTime(const QDateTime& time) { return time.toString(QStringLiteral("yyyy/MM/dd HH:mm:ss")); }

QByteArray BuildAutoBackupInfo(const QDateTime& time, const QString& deviceId, const QString& machineName,
                               const TGamesValue& games, const TCoinsValue_New_d1& coins) {
    // The third figure is coins out minus coins in, so 1200 out and 1000 in gives 200. The memo is
    // built from numbers only, so it does not go through OneLine.
    const QString memo = QStringLiteral("累計スタート数：%1 総回転数：%2 差枚：%3")
                             .arg(games.Total_AllStartGames)
                             .arg(games.Total_TotalGames)
                             .arg(coins.TotalCoinOut - coins.TotalCoinIn);
    const QString text = QStringLiteral("TimeStamp=") + FormatListTime(time) + QStringLiteral("\r\nDeviceID=") +
                         OneLine(deviceId) + QStringLiteral("\r\nMachineName=") + OneLine(machineName) +
                         QStringLiteral("\r\nMemo=") + memo + QStringLiteral("\r\n");
    return PlayDataArchive::Utf8BomText(text);
}

// Reads at most 1 << 20 bytes. On a failed read it returns false and leaves info untouched; the
// four fields are cleared only after a successful read. DataFolderName is never set here.
bool ReadAutoBackupInfo(const QString& fileName, TDataBackupInfo& info) {
    QByteArray bytes;
    if (!DurableFiles::ReadRegularFile(fileName, bytes, 1 << 20, nullptr))
        return false;
    info.TimeStamp.clear();
    info.DeviceID.clear();
    info.MachineName.clear();
    info.Memo.clear();
    // The byte-order mark is dropped only when present, so a file written without it reads the
    // same.
    const QString text = QString::fromUtf8(bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes);
    for (const QString& line : PlayDataMemoText::SplitTextLines(text)) {
        // The split is at the first '=', so a value may itself hold '='. Lines without '=' and
        // unknown names are skipped.
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        const QString name = line.left(eq);
        const QString value = line.mid(eq + 1);
        // The first line of a name holds, as a list of values reads it.
        if (name == QLatin1String("TimeStamp") && info.TimeStamp.isEmpty())
            info.TimeStamp = value;
        else if (name == QLatin1String("DeviceID") && info.DeviceID.isEmpty())
            info.DeviceID = value;
        else if (name == QLatin1String("MachineName") && info.MachineName.isEmpty())
            info.MachineName = value;
        else if (name == QLatin1String("Memo") && info.Memo.isEmpty())
            info.Memo = value;
    }
    return true;
}
