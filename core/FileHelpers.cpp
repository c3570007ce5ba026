#include "core/FileHelpers.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

bool CreateEmptyTextFile(const QString& fileName) {
    if (QFileInfo::exists(fileName))
        return false;
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write("\xEF\xBB\xBF", 3);
    return file.commit();
}

QString GetDesktopPath() {
    QString path = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}
