#include "tests/support/TTempAppPath.h"

#include "core/AppPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

TTempAppPath::TTempAppPath(bool makeFolders) : m_previous(AppPath()) {
    SetAppPath(m_dir.path());
    if (makeFolders)
        MakeAppFolders();
}

TTempAppPath::~TTempAppPath() {
    if (!m_previous.isEmpty())
        SetAppPath(m_previous);
}

QString TTempAppPath::path() const { return AppPath(); }

QString TTempAppPath::writeFile(const QString& relativePath, const QByteArray& bytes) const {
    const QString full = AppPath() + relativePath;
    QDir().mkpath(QFileInfo(full).absolutePath());
    QFile f(full);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
    return full;
}
