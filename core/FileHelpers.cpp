#include "core/FileHelpers.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

bool CreateEmptyTextFile(const QString& fileName) {
    if (QFileInfo::exists(fileName))
        return false;
    return WriteFileReplacing(fileName, QByteArrayLiteral("\xEF\xBB\xBF"));
}

bool WriteFileReplacing(const QString& fileName, const QByteArray& bytes, QString* errorText) {
    return WriteFileReplacingWith(
        fileName, [&bytes](QIODevice& file) { return file.write(bytes) == bytes.size(); }, errorText);
}

bool WriteFileReplacingWith(const QString& fileName, const std::function<bool(QIODevice&)>& write, QString* errorText) {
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
