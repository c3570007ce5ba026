#include "core/FileHelpers.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>

bool CreateEmptyTextFile(const QString& fileName) {
    if (QFileInfo::exists(fileName))
        return false;
    return WriteFileReplacing(fileName, QByteArrayLiteral("\xEF\xBB\xBF"));
}

namespace {
// Where the file system has no unnamed temporary files, the temporary of a save is
// "<name>.XXXXXX" (six letters) beside the file; a save killed before its rename leaves it
// there for good unless a later save of the file takes it away.
void RemoveStaleTemporaries(const QString& fileName) {
    const QFileInfo info(fileName);
    const QString prefix = info.fileName() + QLatin1Char('.');
    const auto isLetter = [](QChar c) {
        return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
    };
    QDir dir = info.absoluteDir();
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& e : entries) {
        if (e.size() != prefix.size() + 6 || !e.startsWith(prefix))
            continue;
        if (std::all_of(e.begin() + prefix.size(), e.end(), isLetter))
            dir.remove(e);
    }
}
} // namespace

bool WriteFileReplacing(const QString& fileName, const QByteArray& bytes, QString* errorText) {
    return WriteFileReplacingWith(
        fileName, [&bytes](QIODevice& file) { return file.write(bytes) == bytes.size(); }, errorText);
}

bool WriteFileReplacingWith(const QString& fileName, const std::function<bool(QIODevice&)>& write, QString* errorText) {
    RemoveStaleTemporaries(fileName);
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        if (errorText)
            *errorText = QStringLiteral("ファイルを作成できません：%1").arg(file.errorString());
        return false;
    }
    if (!write(file)) {
        if (errorText)
            *errorText = QStringLiteral("ファイルを書き込めません：%1").arg(file.errorString());
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        if (errorText)
            *errorText = QStringLiteral("ファイルを書き込めません：%1").arg(file.errorString());
        return false;
    }
    return true;
}

QString GetDesktopPath() {
    QString path = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}
